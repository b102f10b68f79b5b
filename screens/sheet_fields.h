#pragma once

#include "control_tables.h"

#include "generator/character_sheet.h"
#include "generator/sheet_vocabulary.h"

#include <QString>
#include <span>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace crepomante {

// The object names of discipline slot i's labels on the sheet and on the print layout.
QString slotLabelName(const char* array, std::size_t slot);

// A value label of a screen's layout and the sheet field it shows.
struct FieldRow {
    LabelRow label;
    std::string CharacterSheet::*text;
};

// Whether the rows show every field of the sheet, each once.
consteval bool showsEveryFieldOnce(std::span<const FieldRow> rows)
{
    if (rows.size() != kSheetFieldCount)
        return false;
    for (const SheetField& field : kSheetFields) {
        std::size_t shown = 0;
        for (const FieldRow& row : rows)
            shown += row.text == field.text ? 1 : 0;
        if (shown != 1)
            return false;
    }
    return true;
}

// Where a discipline slot's two labels stand, in layout units: its name, then its rating, on
// one line.
struct SlotRow {
    int nameLeft, ratingLeft, top;
};

// How a screen shows one of a slot's two labels: the name of the array the label belongs to, and
// the look of the label.
struct SlotLabel {
    const char* array;
    int width, height;
    Border border;
    Colour background;
};

// The labels of one screen that show a sheet: a label a field, and a name and a rating label a
// discipline slot.
class SheetLabels {
public:
    void addValues(QWidget* parent, std::span<const FieldRow> rows);
    // A slot a row, in slot order, each label named after its array and slot.
    void addSlots(QWidget* parent, std::span<const SlotRow> rows, const SlotLabel& name,
                  const SlotLabel& rating);

    // Sets every label's text to its field's, unchanged.
    void show(const CharacterSheet& sheet) const;

private:
    void showSlots(const CharacterSheet& sheet) const;

    std::vector<std::pair<QLabel*, std::string CharacterSheet::*>> values_;
    std::vector<std::pair<QLabel*, QLabel*>> slots_;
};

}  // namespace crepomante
