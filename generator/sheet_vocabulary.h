#pragma once

#include "generator/character_sheet.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

namespace crepomante {

// The object of the roller's JSON form that holds a field: the sheet object itself, or one of
// its two groups.
enum class FieldGroup { Sheet, Attributes, Abilities };

inline constexpr std::string_view groupKey(FieldGroup group)
{
    switch (group) {
    case FieldGroup::Attributes: return "attributes";
    case FieldGroup::Abilities: return "abilities";
    case FieldGroup::Sheet: break;
    }
    return "";
}

// One single-valued field of the sheet.
struct SheetField {
    std::string_view name;              // the object name of the sheet screen's label that shows it
    std::string CharacterSheet::*text;  // where the sheet holds it
    FieldGroup group;                   // where the JSON form puts it
    std::string_view key;               // its key there
    std::string_view caption;           // the sheet screen's caption for it: an attribute shares
                                        // its row's caption, which names the row's three values
};

// Every single-valued field, in the sheet screen's order: clan, generation, blood points, the
// three attribute rows (each in the order its caption names them), the nine abilities. Every
// screen table, output form and test description of the sheet reads this one table.
// clang-format off
inline constexpr SheetField kSheetFields[] = {
    {"Clanlabel",  &CharacterSheet::Clanlabel,  FieldGroup::Sheet,      "clan",          "Clan"},
    {"Genelabel",  &CharacterSheet::Genelabel,  FieldGroup::Sheet,      "generation",    "Generazione"},
    {"Label27",    &CharacterSheet::Label27,    FieldGroup::Sheet,      "bloodPoints",   "Punti Sangue"},
    {"Label78",    &CharacterSheet::Label78,    FieldGroup::Attributes, "For",           "For / Dex / Cos"},
    {"Label79",    &CharacterSheet::Label79,    FieldGroup::Attributes, "Dex",           "For / Dex / Cos"},
    {"Label80",    &CharacterSheet::Label80,    FieldGroup::Attributes, "Cos",           "For / Dex / Cos"},
    {"Label88",    &CharacterSheet::Label88,    FieldGroup::Attributes, "Car",           "Car / Pers / Asp"},
    {"Label89",    &CharacterSheet::Label89,    FieldGroup::Attributes, "Pers",          "Car / Pers / Asp"},
    {"Label90",    &CharacterSheet::Label90,    FieldGroup::Attributes, "Asp",           "Car / Pers / Asp"},
    {"Label68",    &CharacterSheet::Label68,    FieldGroup::Attributes, "Per",           "Per / Int / Sag"},
    {"Label69",    &CharacterSheet::Label69,    FieldGroup::Attributes, "Int",           "Per / Int / Sag"},
    {"Label70",    &CharacterSheet::Label70,    FieldGroup::Attributes, "Sag",           "Per / Int / Sag"},
    {"Labelfuoco", &CharacterSheet::Labelfuoco, FieldGroup::Abilities,  "Armi da Fuoco", "Armi da Fuoco"},
    {"Labelcac",   &CharacterSheet::Labelcac,   FieldGroup::Abilities,  "Comb. C.a C.",  "Comb. C.a C."},
    {"Labelem",    &CharacterSheet::Labelem,    FieldGroup::Abilities,  "Empatia",       "Empatia"},
    {"Labelinv",   &CharacterSheet::Labelinv,   FieldGroup::Abilities,  "Investigare",   "Investigare"},
    {"Labelnas",   &CharacterSheet::Labelnas,   FieldGroup::Abilities,  "Nascondersi",   "Nascondersi"},
    {"Labelocc",   &CharacterSheet::Labelocc,   FieldGroup::Abilities,  "Occulto",       "Occulto"},
    {"Labelsch",   &CharacterSheet::Labelsch,   FieldGroup::Abilities,  "Schivare",      "Schivare"},
    {"Labelss",    &CharacterSheet::Labelss,    FieldGroup::Abilities,  "Sesto Senso",   "Sesto Senso"},
    {"Labelriss",  &CharacterSheet::Labelriss,  FieldGroup::Abilities,  "Rissa",         "Rissa"},
};
// clang-format on
inline constexpr std::size_t kSheetFieldCount = std::size(kSheetFields);

// The field shown by the label of that name. Meant for tables built at compile time, where a
// name that is no field of the sheet fails the build.
consteval const SheetField& sheetField(std::string_view name)
{
    for (const SheetField& field : kSheetFields)
        if (field.name == name)
            return field;
    throw "not a field of the sheet";  // a compile-time error where it is evaluated as constant
}

// The fields of one group, in table order: a group's rows stand together in kSheetFields.
consteval std::span<const SheetField> fieldsIn(FieldGroup group)
{
    std::size_t first = 0;
    while (first < kSheetFieldCount && kSheetFields[first].group != group)
        ++first;
    std::size_t end = first;
    while (end < kSheetFieldCount && kSheetFields[end].group == group)
        ++end;
    for (std::size_t i = end; i < kSheetFieldCount; ++i)
        if (kSheetFields[i].group == group)
            throw "a group's fields must stand together";
    return std::span(kSheetFields).subspan(first, end - first);
}

// The discipline slots, CharacterSheet::Labeld1 (names) and Labelg1 (ratings): their caption on
// the sheet screen, and their JSON key, an array of {"name", "rating"} objects in slot order.
inline constexpr std::string_view kDisciplinesCaption = "Discipline";
inline constexpr std::string_view kDisciplinesKey = "disciplines";

// The settings screen's two lists, in their order. Any other text is accepted too, but such
// sheets stay partly empty.
inline constexpr std::array<std::string_view, 7> kOfferedClans = {
    "Brujah", "Gangrel", "Toreador", "Nosferatu", "Malkavian", "Ventrue", "Tremere"};
inline constexpr std::array<std::string_view, 10> kOfferedGenerations = {
    "14", "13", "12", "11", "10", "9", "8", "7", "6", "5"};

// Whether text is one of the offered clans, or generations, spelled exactly as offered.
constexpr bool isOfferedClan(std::string_view text)
{
    return std::find(kOfferedClans.begin(), kOfferedClans.end(), text) != kOfferedClans.end();
}
constexpr bool isOfferedGeneration(std::string_view text)
{
    return std::find(kOfferedGenerations.begin(), kOfferedGenerations.end(), text) !=
           kOfferedGenerations.end();
}

}  // namespace crepomante
