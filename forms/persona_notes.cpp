#include "forms/persona_notes.h"

#include "forms/english_words.h"
#include "forms/one_line_note.h"
#include "forms/sheet_csv.h"
#include "forms/sheet_rows.h"
#include "text/blanks.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace crepomante::forms {
namespace {

constexpr std::string_view kHeading = "### ";
constexpr std::string_view kBetweenRows = " · ";
constexpr std::string_view kListItem = "- ";
// Notes are read in either language whatever the one they are rolled in: a roster written in one
// is typed back to a roller that may speak the other.
constexpr text::Language kLanguages[] = {text::Language::Italian, text::Language::English};

// The text after a caption of the text form, which pads captions with blanks; nothing when the
// line is not that caption's.
std::optional<std::string> afterCaption(std::string_view line, std::string_view caption)
{
    if (!line.starts_with(caption) || line.size() <= caption.size() ||
        (line[caption.size()] != ' ' && line[caption.size()] != '\t'))
        return std::nullopt;
    return std::string(text::trimmedBlanks(line.substr(caption.size())));
}

// The same, for the caption's Italian or its English.
std::optional<std::string> afterCaptionInAnyLanguage(std::string_view line,
                                                     std::string_view italianCaption)
{
    for (const text::Language language : kLanguages)
        if (auto text = afterCaption(line, wordIn(language, italianCaption)))
            return text;
    return std::nullopt;
}

// Markdown's escapes taken off: a backslash before punctuation stands for that character.
std::string unescaped(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() &&
            std::ispunct(static_cast<unsigned char>(text[i + 1])))
            ++i;
        plain += text[i];
    }
    return plain;
}

// The separators of a Markdown line that are not escaped: an escaped one is part of a text.
std::vector<std::size_t> separatorsOf(std::string_view line, std::string_view separator)
{
    std::vector<std::size_t> at;
    for (std::size_t from = 0; (from = line.find(separator, from)) != std::string_view::npos;
         from += separator.size())
        at.push_back(from);
    return at;
}

// "### Lucia Rossi · Brujah · Generazione 9": the name is what stands before the clan and the
// generation, the heading's last two parts; a heading of those two alone has no name.
std::optional<std::string> headingName(std::string_view heading)
{
    const std::vector<std::size_t> at = separatorsOf(heading, kBetweenRows);
    if (at.size() < 2)
        return std::nullopt;
    return unescaped(text::trimmedBlanks(heading.substr(0, at[at.size() - 2])));
}

// "- **Nota** …" or "- **Note** …"
void readMarkdownNote(std::string_view item, NotedPersona& block)
{
    for (const text::Language language : kLanguages) {
        const std::string note = "**" + std::string(wordIn(language, kNoteCaption)) + "** ";
        if (item.starts_with(note)) {
            block.note = noteOf(unescaped(item.substr(note.size())));
            return;
        }
    }
}

// "- **Atteggiamento** … · **Desiderio** …", or "- **Manner** … · **Want** …": whether the item
// is the hook's in that language.
bool readMarkdownHook(std::string_view item, text::Language language, NotedPersona& block)
{
    const std::string manner = "**" + std::string(wordIn(language, kMannerCaption)) + "** ";
    const std::string want = "**" + std::string(wordIn(language, kWantCaption)) + "** ";
    const std::size_t wantAt = item.find(want);
    if (!item.starts_with(manner) && wantAt == std::string_view::npos)
        return false;
    if (item.starts_with(manner)) {
        const std::string_view part =
            item.substr(manner.size(), wantAt == std::string_view::npos ? std::string_view::npos
                                                                        : wantAt - manner.size());
        std::string_view text = text::trimmedBlanks(part);
        if (text.ends_with(text::trimmedBlanks(kBetweenRows)))
            text = text::trimmedBlanks(
                text.substr(0, text.size() - text::trimmedBlanks(kBetweenRows).size()));
        block.manner = unescaped(text);
    }
    if (wantAt != std::string_view::npos)
        block.want = unescaped(text::trimmedBlanks(item.substr(wantAt + want.size())));
    return true;
}

// An empty cell or text notes nothing: the roller writes one for a character without a name.
std::optional<std::string> cellAt(const std::vector<std::string>& cells,
                                  const std::optional<std::size_t>& column)
{
    if (!column || *column >= cells.size() || cells[*column].empty())
        return std::nullopt;
    return cells[*column];
}

std::optional<std::string> jsonText(const nlohmann::json& object, std::string_view key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() ||
        found->get_ref<const std::string&>().empty())
        return std::nullopt;
    return found->get<std::string>();
}

}  // namespace

void PersonaNotes::readCsvHeader(const std::vector<std::string>& cells)
{
    const auto columnOf = [&](std::string_view key) -> std::optional<std::size_t> {
        const auto found = std::find(cells.begin(), cells.end(), key);
        if (found == cells.end())
            return std::nullopt;
        return static_cast<std::size_t>(found - cells.begin());
    };
    codeColumn_ = columnOf("code");
    nameColumn_ = columnOf(kNameKey);
    mannerColumn_ = columnOf(kMannerKey);
    wantColumn_ = columnOf(kWantKey);
    // The roller writes a note past the header's columns; a spreadsheet may have named it.
    noteColumn_ = columnOf(kNoteKey).value_or(cells.size());
}

void PersonaNotes::read(std::string_view line)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    jsonLine_ = line.starts_with('{');
    cells_.clear();
    line_.clear();
    if (jsonLine_) {
        line_ = line;
        return;
    }
    // A CSV record whose quotes hold a line end notes nothing: the reader gives lines one by one.
    std::vector<std::string> cells;
    if (line.find(',') != std::string_view::npos && readCsvRecord(line, cells) == CsvRead::Record) {
        if (std::find(cells.begin(), cells.end(), "code") != cells.end())
            readCsvHeader(cells);
        else if (codeColumn_)
            cells_ = std::move(cells);
    }
    if (line.starts_with(kHeading)) {
        block_ = {};
        block_.name = headingName(line.substr(kHeading.size()));
    } else if (line.starts_with(kListItem)) {
        for (const text::Language language : kLanguages)
            if (readMarkdownHook(line.substr(kListItem.size()), language, block_))
                break;
        readMarkdownNote(line.substr(kListItem.size()), block_);
    } else if (auto name = afterCaptionInAnyLanguage(line, kNameCaption)) {
        block_ = {};
        block_.name = std::move(name);
    } else if (auto manner = afterCaptionInAnyLanguage(line, kMannerCaption)) {
        block_.manner = std::move(manner);
    } else if (auto want = afterCaptionInAnyLanguage(line, kWantCaption)) {
        block_.want = std::move(want);
    } else if (auto note = afterCaptionInAnyLanguage(line, kNoteCaption)) {
        block_.note = noteOf(*note);
    }
}

NotedPersona PersonaNotes::take(std::string_view code)
{
    NotedPersona noted = std::exchange(block_, {});
    if (jsonLine_) {
        const nlohmann::json object = nlohmann::json::parse(line_, nullptr, false);
        if (object.is_object() && jsonText(object, "code") == std::string(code))
            return {jsonText(object, kNameKey), jsonText(object, kMannerKey),
                    jsonText(object, kWantKey), noteOf(jsonText(object, kNoteKey).value_or(""))};
        return {};
    }
    if (!cells_.empty() && cellAt(cells_, codeColumn_) == std::string(code))
        return {cellAt(cells_, nameColumn_), cellAt(cells_, mannerColumn_),
                cellAt(cells_, wantColumn_), noteOf(cellAt(cells_, noteColumn_).value_or(""))};
    return noted;
}

}  // namespace crepomante::forms
