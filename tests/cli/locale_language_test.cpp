// How the roller reads its language from the locale, as gettext reads it.
#include "cli/roller_language.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

namespace crepomante::cli {
namespace {

// Feeds rows of locale settings to localeLanguage() and compares the language it picks with the
// one expected. A separate test covers the two functions behind the --language option, which work
// on a name or an argument list instead of the locale.
struct Locale {
    const char* name;
    LocaleSettings settings;
    text::Language language;
};

class LocaleLanguageTest : public testing::TestWithParam<Locale> {};

TEST_P(LocaleLanguageTest, IsReadAsGettextReadsIt)
{
    EXPECT_EQ(localeLanguage(GetParam().settings), GetParam().language);
}

// Italian is also the fallback, expected for fr_FR and for nothing set, so a row expecting it
// doesn't by itself show that Italian was recognised.
constexpr auto kEnglish = text::Language::English;
constexpr auto kItalian = text::Language::Italian;

// The first non-empty of lcAll, lcMessages and lang names the locale. The language list overrides
// it only when that locale is set and isn't C, POSIX or C.UTF-8. Its first known entry wins:
// "de:fr:it:en" skips two and gives Italian, while "de:fr" has none, so en_GB decides. Designated
// initializers must follow the order in which LocaleSettings declares its fields.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleLanguageTest,
    testing::Values(
        Locale{"nothing_set", {}, kItalian},
        Locale{"lang_english", {.lang = "en_GB.UTF-8"}, kEnglish},
        Locale{"lang_english_alone", {.lang = "en"}, kEnglish},
        Locale{"lang_english_with_a_modifier", {.lang = "en@quot"}, kEnglish},
        Locale{"lang_italian", {.lang = "it_IT.UTF-8"}, kItalian},
        Locale{"lang_other", {.lang = "fr_FR.UTF-8"}, kItalian},
        Locale{"a_name_that_only_starts_as_english", {.lang = "eno_XX"}, kItalian},
        Locale{"lc_all_wins",
               {.lcAll = "en_US.UTF-8", .lcMessages = "it_IT", .lang = "it_IT"},
               kEnglish},
        Locale{"lc_messages_before_lang", {.lcMessages = "it_IT.UTF-8", .lang = "en_GB"}, kItalian},
        Locale{"empty_lc_all_is_unset", {.lcAll = "", .lang = "en_GB"}, kEnglish},
        Locale{"c_ignores_language", {.lang = "C", .language = "en"}, kItalian},
        Locale{"posix_ignores_language", {.lcAll = "POSIX", .language = "en"}, kItalian},
        Locale{"c_utf8_ignores_language", {.lang = "C.UTF-8", .language = "en"}, kItalian},
        Locale{"no_locale_ignores_language", {.language = "en"}, kItalian},
        Locale{"language_over_the_locale", {.lang = "it_IT.UTF-8", .language = "en_GB"}, kEnglish},
        Locale{
            "language_first_known_entry", {.lang = "de_DE", .language = "de:fr:it:en"}, kItalian},
        Locale{"language_without_a_known_entry", {.lang = "en_GB", .language = "de:fr"}, kEnglish},
        Locale{"language_empty_entries", {.lang = "de_DE", .language = "::en"}, kEnglish}),
    rowName);

TEST(LanguageOption, NamesItalianOrEnglishAndTheLastBeforeTheEndOfOptionsWins)
{
    EXPECT_EQ(languageNamed("it"), kItalian);
    EXPECT_EQ(languageNamed("en"), kEnglish);
    // Names match case-sensitively, and an unknown one gives nullopt, not the Italian fallback.
    EXPECT_EQ(languageNamed("EN"), std::nullopt);
    EXPECT_EQ(languageNamed(""), std::nullopt);
    EXPECT_EQ(languageAsked({"--language", "en", "--clan", "x", "--language=it"}), kItalian);
    // The "it" comes after "--", so it no longer counts as an option's value.
    EXPECT_EQ(languageAsked({"--language=en", "--", "--language", "it"}), kEnglish);
    EXPECT_EQ(languageAsked({"--language"}), std::nullopt);
    EXPECT_EQ(languageAsked({"--language", "fr"}), std::nullopt);
}

}  // namespace
}  // namespace crepomante::cli
