/*
 * Settles which language the roller speaks, from two sources: the environment's locale settings
 * and a --language argument. The environment path gathers four variables and hands them to a pure
 * function, which picks one locale, drops out early for a plain C one, then tries the LANGUAGE
 * entries before the locale itself. The argument path scans the raw arguments and shares its table
 * of accepted names with the parsed option. No state is kept between calls.
 */
#include "cli/roller_language.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace crepomante::cli {
namespace {

// A locale or a LANGUAGE entry names a language by its first letters: en, en_GB, en_GB.UTF-8,
// en@quot.
std::optional<text::Language> languageOf(std::string_view locale)
{
    for (const auto& [code, language] :
         {std::pair{std::string_view("en"), text::Language::English},
          std::pair{std::string_view("it"), text::Language::Italian}}) {
        // The code must end the text or be followed by one of "_.@", so en_GB matches but "eng"
        // does not. The size test comes first and keeps the index within the text.
        if (locale.starts_with(code) &&
            (locale.size() == code.size() ||
             std::string_view("_.@").find(locale[code.size()]) != std::string_view::npos))
            return language;
    }
    return std::nullopt;
}

bool isPlainC(std::string_view locale)
{
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

}  // namespace

text::Language localeLanguage(const LocaleSettings& settings)
{
    std::string_view locale;
    for (const char* value : {settings.lcAll, settings.lcMessages, settings.lang}) {
        // A variable set to an empty text counts as unset, so the search goes on to the next one.
        if (value && *value) {
            locale = value;
            break;
        }
    }
    if (isPlainC(locale))
        return text::Language::Italian;
    std::string_view list = settings.language ? settings.language : "";
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(':'), list.size());
        // Entries in other languages are passed over: "fr:en_GB:it" gives English.
        if (const std::optional<text::Language> language = languageOf(list.substr(0, end)))
            return *language;
        // The last entry has no colon after it, so end equals the size there; the min keeps the
        // removal within the view and leaves it empty, which ends the loop.
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return languageOf(locale).value_or(text::Language::Italian);
}

text::Language environmentLanguage()
{
    // The values fill LocaleSettings by position, so their order must stay that of its fields.
    return localeLanguage({std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"),
                           std::getenv("LANGUAGE")});
}

std::optional<text::Language> languageNamed(std::string_view name)
{
    if (name == "it")
        return text::Language::Italian;
    if (name == "en")
        return text::Language::English;
    return std::nullopt;
}

std::optional<text::Language> languageAsked(const std::vector<std::string>& arguments)
{
    std::optional<text::Language> asked;
    for (std::size_t i = 0; i < arguments.size() && arguments[i] != "--"; ++i) {
        const std::string_view argument = arguments[i];
        // The value is consumed here, so a "--" in its place does not end the scan. A later
        // unknown value clears an earlier good one: "--language en --language=fr" gives nothing.
        if (argument == "--language" && i + 1 < arguments.size())
            asked = languageNamed(arguments[++i]);
        else if (argument.starts_with("--language="))
            asked = languageNamed(argument.substr(std::string_view("--language=").size()));
    }
    return asked;
}

}  // namespace crepomante::cli
