#include "forms/sheet_markdown.h"

#include "forms/english_words.h"
#include "forms/sheet_rows.h"
#include "generator/character_sheet.h"
#include "generator/npc_persona.h"
#include "generator/sheet_vocabulary.h"
#include "text/visible_text.h"

#include <algorithm>
#include <utility>

namespace crepomante::forms {
namespace {

constexpr std::string_view kMarkup = "\\`*_[]<>#|~&$";
constexpr std::string_view kBetweenRows = " · ";
constexpr std::string_view kBetweenEntries = ", ";

// Markdown takes the code as written only in a code span, which no backtick or line end may
// break; the roller's codes are letters, digits and dashes, and a check symbol that may be one
// of * ~ $ = (literal inside a code span, where nothing is markup).
bool fitsCodeSpan(std::string_view code)
{
    return std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               c == '-' || c == '*' || c == '~' || c == '$' || c == '=';
    });
}

void appendBold(std::string& out, std::string_view caption)
{
    out += "**";
    out += caption;
    out += "**";
}

}  // namespace

SheetMarkdownWriter::SheetMarkdownWriter(text::Language language)
    : language_(language)
    , captions_(language)
{}

void SheetMarkdownWriter::appendValue(std::string_view text)
{
    // A line end inside a paragraph is only a blank to Markdown, and a tab is laid out by the
    // reader; markup is escaped after, since every picture is past ASCII.
    repaired_.clear();
    text::appendVisible(repaired_, text, {.lineEndAsBlank = true, .keepTab = true});
    for (const char c : repaired_) {
        if (kMarkup.find(c) != std::string_view::npos)
            text_ += '\\';
        text_ += c;
    }
}

std::string_view SheetMarkdownWriter::write(const CharacterSheet& sheet, const NpcPersona& persona,
                                            std::string_view code)
{
    text_.clear();
    if (!first_)
        text_ += '\n';
    first_ = false;

    // The heading: the name, then the two setting texts, each after its caption but the clan's.
    text_ += "### ";
    if (!persona.name.empty()) {
        appendValue(persona.name);
        text_ += kBetweenRows;
    }
    for (std::size_t rowIndex = 0; rowIndex < kSheetRows.size(); ++rowIndex) {
        const SheetRow& row = kSheetRows[rowIndex];
        if (!row.holdsSettingText())
            continue;
        if (rowIndex != 0) {
            text_ += kBetweenRows;
            text_ += captions_.rows[rowIndex];
            text_ += ' ';
        }
        appendValue(sheet.*row.fields.front().text);
    }
    text_ += '\n';

    // The hook, first under the heading: it is what a game master reads before the numbers.
    bool firstPart = true;
    for (const auto& [caption, value] :
         {std::pair{captions_.manner, &persona.manner}, std::pair{captions_.want, &persona.want}}) {
        if (value->empty())
            continue;
        text_ += firstPart ? "- " : kBetweenRows;
        firstPart = false;
        appendBold(text_, caption);
        text_ += ' ';
        appendValue(*value);
    }
    if (!firstPart)
        text_ += '\n';
    // The note follows the hook: both are what the game master reads of the person.
    if (!persona.note.empty()) {
        text_ += "- ";
        appendBold(text_, captions_.note);
        text_ += ' ';
        appendValue(persona.note);
        text_ += '\n';
    }

    // The sheet numbers: first the blood points and the attribute rows, each after its bold
    // caption; then the abilities, each after its caption.
    text_ += "- ";
    bool firstRow = true;
    for (std::size_t rowIndex = 0; rowIndex < kSheetRows.size(); ++rowIndex) {
        const SheetRow& row = kSheetRows[rowIndex];
        if (row.holdsSettingText() || row.fields.front().group == FieldGroup::Abilities)
            continue;
        if (!firstRow)
            text_ += kBetweenRows;
        firstRow = false;
        appendBold(text_, captions_.rows[rowIndex]);
        for (const SheetField& field : row.fields) {
            if ((sheet.*field.text).empty())
                continue;
            text_ += ' ';
            appendValue(sheet.*field.text);
        }
    }
    text_ += "\n- ";
    bool firstAbility = true;
    for (std::size_t rowIndex = 0; rowIndex < kSheetRows.size(); ++rowIndex) {
        const SheetRow& row = kSheetRows[rowIndex];
        if (row.fields.front().group != FieldGroup::Abilities)
            continue;
        if (!firstAbility)
            text_ += kBetweenEntries;
        firstAbility = false;
        text_ += captions_.rows[rowIndex];
        const std::string& value = sheet.*row.fields.front().text;
        if (!value.empty()) {
            text_ += ' ';
            appendValue(value);
        }
    }

    text_ += "\n- ";
    appendBold(text_, captions_.disciplines);
    bool firstSlot = true;
    forEachFilledSlot(sheet, [&](std::string_view name, std::string_view rating) {
        text_ += firstSlot ? " " : kBetweenEntries;
        firstSlot = false;
        appendValue(wordIn(language_, name));
        if (!name.empty() && !rating.empty())
            text_ += ' ';
        appendValue(rating);
    });
    text_ += '\n';

    if (!code.empty()) {
        text_ += "- ";
        appendBold(text_, captions_.code);
        text_ += ' ';
        if (fitsCodeSpan(code)) {
            text_ += '`';
            text_ += code;
            text_ += '`';
        } else {
            appendValue(code);
        }
        text_ += '\n';
    }
    return text_;
}

}  // namespace crepomante::forms
