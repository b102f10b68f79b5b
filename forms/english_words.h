#pragma once

#include "text/language.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace crepomante::forms {

// An Italian text of the sheet that a reader reads as a word, and the English that players of
// the game's classic edition use for it.
struct EnglishWord {
    std::string_view italian;
    std::string_view english;
};

// The sheet holds Italian texts (the generator writes them so, and the desktop program shows
// them so): a form in English looks each caption and discipline name up here as it writes it.
// clang-format off
inline constexpr EnglishWord kEnglishWords[] = {
    // The sheet's captions (kSheetFields, kDisciplinesCaption).
    {"Clan",               "Clan"},
    {"Generazione",        "Generation"},
    {"Punti Sangue",       "Blood Points"},
    {"For / Dex / Cos",    "Str / Dex / Sta"},
    {"Car / Pers / Asp",   "Cha / Man / App"},
    {"Per / Int / Sag",    "Per / Int / Wit"},
    {"Armi da Fuoco",      "Firearms"},
    {"Comb. C.a C.",       "Melee"},  // combattimento corpo a corpo: with weapons, not fists
    {"Empatia",            "Empathy"},
    {"Investigare",        "Investigation"},
    {"Nascondersi",        "Stealth"},
    {"Occulto",            "Occult"},
    {"Schivare",           "Dodge"},
    // The classic edition's Talent for what one notices unasked; Awareness, the sense for the
    // supernatural, is a later edition's.
    {"Sesto Senso",        "Alertness"},
    {"Rissa",              "Brawl"},
    {"Discipline",         "Disciplines"},
    // The persona's and the code's (forms/sheet_rows.h).
    {"Nome",               "Name"},
    {"Atteggiamento",      "Manner"},
    {"Desiderio",          "Want"},
    {"Codice",             "Code"},
    {"Nota",               "Note"},
    // The disciplines as the generator writes them (kDisciplineNames and the clans' own):
    // "Animalità " with its blank and the clans' "Animalismo" are one discipline, kept as two
    // texts on purpose by the generator.
    {"Animalità ",         "Animalism"},
    {"Animalismo",         "Animalism"},
    {"Ascendente",         "Presence"},
    {"Auspex",             "Auspex"},
    {"Dominazione",        "Dominate"},
    {"Oscurazione",        "Obfuscate"},
    {"Potenza",            "Potence"},
    {"Proteiforme",        "Protean"},
    {"Robustezza",         "Fortitude"},
    {"Taumaturgia",        "Thaumaturgy"},
    {"Velocità",           "Celerity"},
    // The print layout's own spellings of its captions, which the cards draw.
    {"Armi da F.",         "Firearms"},
    {"Comb C.a C.",        "Melee"},
    {"Sesto senso",        "Alertness"},
    {"Per /  Int  /  Sag", "Per /  Int  /  Wit"},
    {"PS Rimanenti",       "BP Left"},
};
// clang-format on

// The English of an Italian text of the sheet; the text as it is when the table lacks it (a
// discipline of a clan that is not offered, a clan's name, a number).
constexpr std::string_view englishOf(std::string_view italian)
{
    const auto found =
        std::find_if(std::begin(kEnglishWords), std::end(kEnglishWords),
                     [italian](const EnglishWord& word) { return word.italian == italian; });
    return found == std::end(kEnglishWords) ? italian : found->english;
}

// A text of the sheet in the language: the Italian as it is, or its English.
constexpr std::string_view wordIn(text::Language language, std::string_view italian)
{
    return language == text::Language::English ? englishOf(italian) : italian;
}

}  // namespace crepomante::forms
