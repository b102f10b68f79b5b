#pragma once

#include "text/language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crepomante::cli {

// The locale's settings that choose a language, as the environment holds them (nullptr where a
// variable is not set).
struct LocaleSettings {
    const char* lcAll = nullptr;
    const char* lcMessages = nullptr;
    const char* lang = nullptr;
    const char* language = nullptr;  // LANGUAGE: a list of languages apart by colons
};

// The language of the roller's messages, read as a gettext program reads its locale: LC_ALL,
// else LC_MESSAGES, else LANG gives the locale (the first that is set and not empty). A locale
// that is C or POSIX (also C.UTF-8), or none, speaks Italian, and LANGUAGE is ignored then, as
// gettext ignores it. Otherwise the first entry of LANGUAGE that is English or Italian wins, and
// then the locale itself; a language that is neither (fr_FR) speaks Italian.
text::Language localeLanguage(const LocaleSettings& settings);

// The same, from this process's environment.
text::Language environmentLanguage();

// The value of --language: "it" or "en"; nothing for any other text.
std::optional<text::Language> languageNamed(std::string_view name);

// The language that the last --language before "--" names, read before the command line is
// parsed, so that a command line that does not parse is refused in it; nothing when none does.
std::optional<text::Language> languageAsked(const std::vector<std::string>& arguments);

}  // namespace crepomante::cli
