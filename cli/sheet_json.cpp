#include "cli/sheet_json.h"

#include "cli/valid_utf8.h"
#include "generator/character_sheet.h"
#include "generator/sheet_vocabulary.h"

#include <nlohmann/json.hpp>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <cstring>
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

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// The whole line through RapidJSON's writer, each text handed to `text` to write.
template <typename WriteText>
void writeLine(Writer& writer, bool withCode, WriteText text)
{
    const auto key = [&writer](std::string_view key) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
    };
    std::size_t index = 0;
    writer.StartObject();
    FieldGroup group = FieldGroup::Sheet;
    for (const SheetField& field : kSheetFields) {
        if (field.group != group) {
            if (group != FieldGroup::Sheet)
                writer.EndObject();
            group = field.group;
            if (group != FieldGroup::Sheet) {
                key(groupKey(group));
                writer.StartObject();
            }
        }
        key(field.key);
        text(index++);
    }
    if (group != FieldGroup::Sheet)
        writer.EndObject();

    key(kDisciplinesKey);
    writer.StartArray();
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        writer.StartObject();
        key("name");
        text(index++);
        key("rating");
        text(index++);
        writer.EndObject();
    }
    writer.EndArray();
    if (withCode) {
        key("code");
        text(index++);
    }
    writer.EndObject();
}

}  // namespace

// The keys, braces and commas are the same on every line: RapidJSON writes them once, around
// empty texts, and each line copies those runs between its texts, so that only the texts are
// spelled afresh. Everything goes into one buffer that keeps its room from line to line.
struct SheetJsonWriter::Parts {
    rapidjson::StringBuffer line;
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

    void recordSkeleton(bool withCode)
    {
        line.Clear();
        writer.Reset(line);
        std::size_t runStart = 0;
        writeLine(writer, withCode, [&](std::size_t index) {
            writer.String("", 0);  // the run before it ends with the colon written here
            const std::size_t textStart = line.GetSize() - 2;
            before[index].assign(line.GetString() + runStart, textStart - runStart);
            runStart = line.GetSize();
        });
        (withCode ? endWithCode : endWithoutCode)
            .assign(line.GetString() + runStart, line.GetSize() - runStart);
    }

    void put(std::string_view bytes)
    {
        std::memcpy(line.Push(bytes.size()), bytes.data(), bytes.size());
    }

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
    parts.line.Clear();
    const std::size_t texts = code.empty() ? kTexts - 1 : kTexts;
    for (std::size_t index = 0; index < texts; ++index) {
        parts.put(parts.before[index]);
        parts.spell(textAt(sheet, code, index));
    }
    parts.put(code.empty() ? parts.endWithoutCode : parts.endWithCode);
    parts.line.Put('\n');
    return {parts.line.GetString(), parts.line.GetSize()};
}

}  // namespace crepomante::cli
