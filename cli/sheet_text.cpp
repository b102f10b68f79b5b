#include "cli/sheet_text.h"

#include "generator/character_sheet.h"

#include <array>

namespace crepomante::cli {
namespace {

constexpr std::size_t kValueColumn = 18;      // one past the longest caption, "Car / Pers / Asp"
constexpr std::size_t kNumberWidth = 2;       // sheet numbers run from 0 to 20
constexpr std::size_t kDisciplineWidth = 12;  // one past the longest discipline name

using Text = std::string CharacterSheet::*;

struct Row {
    const char* caption;
    std::array<Text, 3> values;  // a row of one value leaves the others null
};

// The numeric rows, in the screen's order from the blood points down.
constexpr std::array<Row, 13> kRows = {{
    {"Punti Sangue", {&CharacterSheet::Label27}},
    {"For / Dex / Cos",
     {&CharacterSheet::Label78, &CharacterSheet::Label79, &CharacterSheet::Label80}},
    {"Car / Pers / Asp",
     {&CharacterSheet::Label88, &CharacterSheet::Label89, &CharacterSheet::Label90}},
    {"Per / Int / Sag",
     {&CharacterSheet::Label68, &CharacterSheet::Label69, &CharacterSheet::Label70}},
    {"Armi da Fuoco", {&CharacterSheet::Labelfuoco}},
    {"Comb. C.a C.", {&CharacterSheet::Labelcac}},
    {"Empatia", {&CharacterSheet::Labelem}},
    {"Investigare", {&CharacterSheet::Labelinv}},
    {"Nascondersi", {&CharacterSheet::Labelnas}},
    {"Occulto", {&CharacterSheet::Labelocc}},
    {"Schivare", {&CharacterSheet::Labelsch}},
    {"Sesto Senso", {&CharacterSheet::Labelss}},
    {"Rissa", {&CharacterSheet::Labelriss}},
}};

// Columns count characters, not bytes: "Velocità" is eight wide.
std::size_t width(std::string_view text)
{
    std::size_t characters = 0;
    for (const char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    return characters;
}

void padBy(std::string& out, std::size_t from, std::size_t to)
{
    if (from < to)
        out.append(to - from, ' ');
}

// Numbers are right-aligned so that their units line up.
void appendNumber(std::string& out, std::string_view value)
{
    padBy(out, width(value), kNumberWidth);
    out += value;
}

void appendCaption(std::string& out, std::string_view caption)
{
    out += caption;
    padBy(out, width(caption), kValueColumn);
}

void endLine(std::string& out)
{
    while (!out.empty() && out.back() == ' ')
        out.pop_back();  // an empty field leaves no trailing blanks
    out += '\n';
}

}  // namespace

std::string_view SheetTextWriter::write(const CharacterSheet& sheet, std::string_view code)
{
    text_.clear();
    if (!first_)
        text_ += '\n';
    first_ = false;

    appendCaption(text_, "Clan");
    text_ += sheet.Clanlabel;
    endLine(text_);
    appendCaption(text_, "Generazione");
    text_ += sheet.Genelabel;
    endLine(text_);

    for (const Row& row : kRows) {
        appendCaption(text_, row.caption);
        for (std::size_t i = 0; i < row.values.size() && row.values[i]; ++i) {
            if (i > 0)
                text_ += ' ';
            appendNumber(text_, sheet.*row.values[i]);
        }
        endLine(text_);
    }

    appendCaption(text_, "Discipline");
    bool firstSlot = true;
    for (std::size_t slot = 0; slot < CharacterSheet::kDisciplineSlots; ++slot) {
        const std::string& name = sheet.Labeld1[slot];
        const std::string& rating = sheet.Labelg1[slot];
        if (name.empty() && rating.empty())
            continue;
        if (!firstSlot)
            padBy(text_, 0, kValueColumn);
        firstSlot = false;
        text_ += name;
        padBy(text_, width(name), kDisciplineWidth);
        appendNumber(text_, rating);
        endLine(text_);
    }
    if (firstSlot)
        endLine(text_);
    if (!code.empty()) {
        appendCaption(text_, "Codice");
        text_ += code;
        endLine(text_);
    }
    return text_;
}

}  // namespace crepomante::cli
