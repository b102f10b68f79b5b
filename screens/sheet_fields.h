#pragma once

#include "generator/character_sheet.h"

#include <QString>
#include <iterator>
#include <string>

namespace crepomante {

// The sheet's single-valued fields, by the name of the label that shows each, in the order the
// print copy takes them. The discipline slots are the arrays Labeld1 and Labelg1.
struct SheetField {
    const char* name;
    std::string CharacterSheet::*text;
};

inline constexpr SheetField kSheetFields[] = {
    {"Clanlabel", &CharacterSheet::Clanlabel},   {"Genelabel", &CharacterSheet::Genelabel},
    {"Label27", &CharacterSheet::Label27},       {"Label78", &CharacterSheet::Label78},
    {"Label79", &CharacterSheet::Label79},       {"Label80", &CharacterSheet::Label80},
    {"Label88", &CharacterSheet::Label88},       {"Label89", &CharacterSheet::Label89},
    {"Label90", &CharacterSheet::Label90},       {"Label68", &CharacterSheet::Label68},
    {"Label69", &CharacterSheet::Label69},       {"Label70", &CharacterSheet::Label70},
    {"Labelfuoco", &CharacterSheet::Labelfuoco}, {"Labelcac", &CharacterSheet::Labelcac},
    {"Labelem", &CharacterSheet::Labelem},       {"Labelinv", &CharacterSheet::Labelinv},
    {"Labelnas", &CharacterSheet::Labelnas},     {"Labelocc", &CharacterSheet::Labelocc},
    {"Labelsch", &CharacterSheet::Labelsch},     {"Labelss", &CharacterSheet::Labelss},
    {"Labelriss", &CharacterSheet::Labelriss},
};
inline constexpr std::size_t kSheetFieldCount = std::size(kSheetFields);

// The object names of discipline slot i's labels on the sheet and on the print layout.
QString slotLabelName(const char* array, std::size_t slot);

}  // namespace crepomante
