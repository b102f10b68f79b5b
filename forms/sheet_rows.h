#pragma once

#include "generator/sheet_vocabulary.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace crepomante::forms {

// The sheet's fields as the sheet screen shows them, in rows under one caption: the clan, the
// generation, the blood points, the three attribute rows of three values, the nine abilities.
// The reading forms (text, Markdown) lay the sheet out by these rows.
struct SheetRow {
    std::string_view caption;
    std::span<const SheetField> fields;  // one, or three for an attribute row

    // The clan and the generation are the settings' own texts; every other row holds sheet
    // numbers.
    constexpr bool holdsSettingText() const
    {
        const auto member = fields.front().text;
        return member == &CharacterSheet::Clanlabel || member == &CharacterSheet::Genelabel;
    }
};

namespace detail {

// Fields that follow one another under the same caption share a row.
constexpr std::size_t rowCount()
{
    std::size_t rows = 0;
    for (std::size_t i = 0; i < kSheetFieldCount; ++i)
        rows += i == 0 || kSheetFields[i].caption != kSheetFields[i - 1].caption;
    return rows;
}

constexpr std::array<SheetRow, rowCount()> makeRows()
{
    std::array<SheetRow, rowCount()> rows{};
    std::size_t row = 0;
    std::size_t first = 0;
    for (std::size_t i = 1; i <= kSheetFieldCount; ++i) {
        if (i < kSheetFieldCount && kSheetFields[i].caption == kSheetFields[first].caption)
            continue;
        rows[row++] = {kSheetFields[first].caption,
                       std::span<const SheetField>(kSheetFields).subspan(first, i - first)};
        first = i;
    }
    return rows;
}

}  // namespace detail

inline constexpr auto kSheetRows = detail::makeRows();

// Calls visit(name, rating) for each discipline slot that holds something, in slot order: the
// reading forms leave out a slot whose name and rating are both empty.
template <typename Visit>
void forEachFilledSlot(const CharacterSheet& sheet, Visit visit)
{
    for (std::size_t slot = 0; slot < CharacterSheet::kDisciplineSlots; ++slot) {
        const std::string& name = sheet.Labeld1[slot];
        const std::string& rating = sheet.Labelg1[slot];
        if (name.empty() && rating.empty())
            continue;
        visit(std::string_view(name), std::string_view(rating));
    }
}

// The caption of the character's code, last in the reading forms.
inline constexpr std::string_view kCodeCaption = "Codice";

// The persona's captions in the reading forms (the name first, the hook after the disciplines),
// and its keys in JSON and CSV, where the name comes first too and the hook last but the code.
inline constexpr std::string_view kNameCaption = "Nome";
inline constexpr std::string_view kMannerCaption = "Atteggiamento";
inline constexpr std::string_view kWantCaption = "Desiderio";
inline constexpr std::string_view kNameKey = "name";
inline constexpr std::string_view kMannerKey = "manner";
inline constexpr std::string_view kWantKey = "want";
// The note, where a character has one: after the hook in the reading forms, and in JSON after the
// want; in CSV it stands past the header's columns (forms/sheet_csv.h says why).
inline constexpr std::string_view kNoteCaption = "Nota";
inline constexpr std::string_view kNoteKey = "note";

}  // namespace crepomante::forms
