#pragma once

// The sheet's fields by group, as places a test fills or reads, in the sheet screen's order.

#include <string>
#include <vector>

#include "generator/character_sheet.h"
#include "generator/sheet_vocabulary.h"

namespace crepomante::testing {

inline std::vector<std::string*> fieldsOf(CharacterSheet& sheet, FieldGroup group)
{
    std::vector<std::string*> fields;
    for (const SheetField& field : kSheetFields)
        if (field.group == group)
            fields.push_back(&(sheet.*field.text));
    return fields;
}

}  // namespace crepomante::testing
