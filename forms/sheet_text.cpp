#include "forms/sheet_text.h"

#include "forms/english_words.h"
#include "forms/sheet_rows.h"
#include "generator/character_sheet.h"
#include "generator/npc_persona.h"
#include "generator/sheet_vocabulary.h"
#include "text/utf8.h"
#include "text/visible_text.h"

#include <algorithm>

namespace crepomante::forms {
namespace {

// Columns count characters, not bytes: "Velocità" is eight wide.
constexpr std::size_t width(std::string_view text)
{
    return text::codePointCount(text);
}

// Values stand two columns past the longest caption of the language.
constexpr std::size_t valueColumnOf(const SheetCaptions& captions)
{
    std::size_t longest =
        std::max({width(captions.disciplines), width(captions.code), width(captions.name),
                  width(captions.manner), width(captions.want), width(captions.note)});
    for (const std::string_view caption : captions.rows)
        longest = std::max(longest, width(caption));
    return longest + 2;
}

constexpr std::size_t kNumberWidth = 2;       // sheet numbers run from 0 to 20
constexpr std::size_t kDisciplineWidth = 12;  // one past the longest discipline name

void padBy(std::string& out, std::size_t from, std::size_t to)
{
    if (from < to)
        out.append(to - from, ' ');
}

// Every text of the sheet goes to a terminal as the terminal can show it; it is laid out by
// the width it is shown at.
std::string_view visible(std::string& scratch, std::string_view text)
{
    scratch.clear();
    text::appendVisible(scratch, text);
    return scratch;
}

// Numbers are right-aligned so that their units line up.
void appendNumber(std::string& out, std::string& scratch, std::string_view value)
{
    const std::string_view shown = visible(scratch, value);
    padBy(out, width(shown), kNumberWidth);
    out += shown;
}

void appendCaption(std::string& out, std::string_view caption, std::size_t valueColumn)
{
    out += caption;
    padBy(out, width(caption), valueColumn);
}

void endLine(std::string& out)
{
    while (!out.empty() && out.back() == ' ')
        out.pop_back();  // an empty field leaves no trailing blanks
    out += '\n';
}

// A line of a text that not every character has (a name, a hook, a code): none without it.
void appendLineIfAny(std::string& out, std::string& scratch, std::string_view caption,
                     std::size_t valueColumn, std::string_view value)
{
    if (value.empty())
        return;
    appendCaption(out, caption, valueColumn);
    out += visible(scratch, value);
    endLine(out);
}

}  // namespace

SheetTextWriter::SheetTextWriter(text::Language language)
    : language_(language)
    , captions_(language)
    , valueColumn_(valueColumnOf(captions_))
{}

std::string_view SheetTextWriter::write(const CharacterSheet& sheet, const NpcPersona& persona,
                                        std::string_view code)
{
    text_.clear();
    if (!first_)
        text_ += '\n';
    first_ = false;

    appendLineIfAny(text_, shown_, captions_.name, valueColumn_, persona.name);

    for (std::size_t rowIndex = 0; rowIndex < kSheetRows.size(); ++rowIndex) {
        const SheetRow& row = kSheetRows[rowIndex];
        appendCaption(text_, captions_.rows[rowIndex], valueColumn_);
        if (row.holdsSettingText()) {
            text_ += visible(shown_, sheet.*row.fields.front().text);  // not aligned as a number
        } else {
            for (const SheetField& field : row.fields) {
                if (&field != &row.fields.front())
                    text_ += ' ';
                appendNumber(text_, shown_, sheet.*field.text);
            }
        }
        endLine(text_);
    }

    appendCaption(text_, captions_.disciplines, valueColumn_);
    bool firstSlot = true;
    forEachFilledSlot(sheet, [&](std::string_view name, std::string_view rating) {
        if (!firstSlot)
            padBy(text_, 0, valueColumn_);
        firstSlot = false;
        const std::string_view shownName = visible(shown_, wordIn(language_, name));
        text_ += shownName;
        padBy(text_, width(shownName), kDisciplineWidth);
        appendNumber(text_, shown_, rating);
        endLine(text_);
    });
    if (firstSlot)
        endLine(text_);
    appendLineIfAny(text_, shown_, captions_.manner, valueColumn_, persona.manner);
    appendLineIfAny(text_, shown_, captions_.want, valueColumn_, persona.want);
    appendLineIfAny(text_, shown_, captions_.note, valueColumn_, persona.note);
    appendLineIfAny(text_, shown_, captions_.code, valueColumn_, code);
    return text_;
}

}  // namespace crepomante::forms
