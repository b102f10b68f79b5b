#include "cli/sheet_json.h"

#include "cli/valid_utf8.h"
#include "generator/character_sheet.h"
#include "generator/sheet_vocabulary.h"

#include <nlohmann/json.hpp>
#include <rapidjson/writer.h>

#include <array>
#include <limits>
#include <string>

namespace crepomante::cli {
namespace {

constexpr std::size_t kSlots = CharacterSheet::kDisciplineSlots;

// The line's texts in the order it holds them: the single fields, each slot's name and rating,
// the code.
constexpr std::size_t kTexts = kSheetFieldCount + 2 * kSlots + 1;

std::string_view textAt(const CharacterSheet& sheet, std::string_view code, std::size_t index)
{
    if (index < kSheetFieldCount)
        return sheet.*kSheetFields[index].text;
    index -= kSheetFieldCount;
    if (index < 2 * kSlots)
        return index % 2 == 0 ? sheet.Labeld1[index / 2] : sheet.Labelg1[index / 2];
    return code;
}

// RapidJSON passes bytes through unchecked and spells control characters as \u001F where
// nlohmann (the form's first writer, whose lines scripts already read) writes \u001f. Sheet
// texts are short digits and names, so such a text is rare: it alone is spelled by nlohmann.
bool rapidJsonSpellsAlike(std::string_view text)
{
    if (text.size() > std::numeric_limits<rapidjson::SizeType>::max())
        return false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20)
            return false;
        if (byte >= 0x80)
            return isValidUtf8(text);
    }
    return true;
}

// RapidJSON's output stream, over a string that keeps its room from line to line. (Its own
// StringBuffer and the writer's nesting stack start from a null pointer that the packaged
// RapidJSON offsets before it allocates, which the undefined-behaviour sanitizer rejects; a
// writer that spells one text at a time over this stream never touches either.)
struct LineStream {
    using Ch = char;
    std::string text;
    void Put(char c) { text.push_back(c); }
    void Flush() {}
};

using Writer = rapidjson::Writer<LineStream>;

// The line with every text empty, as nlohmann writes it: the keys in their pinned order.
std::string emptyLine(bool withCode)
{
    nlohmann::ordered_json line;
    for (const SheetField& field : kSheetFields) {
        if (field.group == FieldGroup::Sheet)
            line[std::string(field.key)] = "";
        else
            line[std::string(groupKey(field.group))][std::string(field.key)] = "";
    }
    nlohmann::ordered_json& disciplines = line[std::string(kDisciplinesKey)];
    disciplines = nlohmann::ordered_json::array();
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        disciplines.push_back({{"name", ""}, {"rating", ""}});
    if (withCode)
        line["code"] = "";
    return line.dump();
}

}  // namespace

// The keys, braces and commas are the same on every line: they are written once, around empty
// texts, and each line copies those runs between its texts, so that only the texts are spelled
// afresh. Everything goes into one buffer that keeps its room from line to line.
struct SheetJsonWriter::Parts {
    LineStream line;
    Writer writer{line};
    std::array<std::string, kTexts> before;  // what the line holds before each text
    std::string endWithCode;
    std::string endWithoutCode;
    std::string spelled;  // a rare text as nlohmann spells it

    Parts()
    {
        recordSkeleton(/*withCode=*/false);
        recordSkeleton(/*withCode=*/true);
    }

    // No key holds two quotes in a row, so each "" of the empty line is one of its texts.
    void recordSkeleton(bool withCode)
    {
        const std::string empty = emptyLine(withCode);
        std::size_t runStart = 0;
        for (std::size_t index = 0; index < (withCode ? kTexts : kTexts - 1); ++index) {
            const std::size_t text = empty.find("\"\"", runStart);
            before[index] = empty.substr(runStart, text - runStart);
            runStart = text + 2;
        }
        (withCode ? endWithCode : endWithoutCode) = empty.substr(runStart);
    }

    void put(std::string_view bytes) { line.text.append(bytes); }

    void spell(std::string_view text)
    {
        if (rapidJsonSpellsAlike(text)) {
            writer.Reset(line);  // each text is a value of its own
            writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
            return;
        }
        spelled =
            nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        put(spelled);
    }
};

SheetJsonWriter::SheetJsonWriter()
    : parts_(std::make_unique<Parts>())
{}

SheetJsonWriter::~SheetJsonWriter() = default;

std::string_view SheetJsonWriter::write(const CharacterSheet& sheet, std::string_view code)
{
    Parts& parts = *parts_;
    parts.line.text.clear();
    const std::size_t texts = code.empty() ? kTexts - 1 : kTexts;
    for (std::size_t index = 0; index < texts; ++index) {
        parts.put(parts.before[index]);
        parts.spell(textAt(sheet, code, index));
    }
    parts.put(code.empty() ? parts.endWithoutCode : parts.endWithCode);
    parts.line.text += '\n';
    return parts.line.text;
}

}  // namespace crepomante::cli
