#include "forms/sheet_json.h"

#include "forms/english_words.h"
#include "forms/sheet_rows.h"
#include "generator/character_sheet.h"
#include "generator/npc_persona.h"
#include "generator/sheet_vocabulary.h"
#include "text/utf8.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace crepomante::forms {
namespace {

constexpr std::size_t kSlots = CharacterSheet::kDisciplineSlots;

// The line's texts in the order it holds them: the name, the single fields, each slot's name and
// rating, the manner, the want, the code.
constexpr std::size_t kTexts = 1 + kSheetFieldCount + 2 * kSlots + 2 + 1;

// The want's place among them: the note's key follows it.
constexpr std::size_t kWantText = kTexts - 2;

using LineTexts = std::array<std::string_view, kTexts>;

// Gathered once a line, so that its two passes read each text straight from the array.
void gather(const CharacterSheet& sheet, const NpcPersona& persona, std::string_view code,
            text::Language language, LineTexts& texts)
{
    std::size_t at = 0;
    texts[at++] = persona.name;
    for (const SheetField& field : kSheetFields)
        texts[at++] = sheet.*field.text;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        texts[at++] = wordIn(language, sheet.Labeld1[slot]);
        texts[at++] = sheet.Labelg1[slot];
    }
    texts[at++] = persona.manner;
    texts[at++] = persona.want;
    texts[at] = code;
}

// A text with no quote, backslash or control character, in valid UTF-8, is its own spelling
// between two quotes: nlohmann, which the form's first lines came from and whose lines scripts
// already read, escapes nothing else (neither "/" nor DEL, and no non-ASCII letter).
bool spellsAsItIs(std::string_view text)
{
    // Eight bytes at a time: a byte below 0x20 or equal to a quote or a backslash shows as a high
    // bit of the word tests, which never show one where there is none, and any high bit of the
    // text's own bytes asks for the UTF-8 check. The last word is the text's last eight bytes,
    // some of them looked at twice, and a shorter text is read as overlapping halves, so that no
    // byte is looked at alone: a loop over a text's last bytes, of a length that changes from
    // text to text, would end mispredicted on most of them.
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    const auto below = [](std::uint64_t word, std::uint64_t n) {
        return (word - kOnes * n) & ~word & kHighs;
    };
    const char* bytes = text.data();
    const std::size_t size = text.size();
    const auto load = [bytes]<typename Word>(std::size_t at, Word) {
        Word word = 0;
        std::memcpy(&word, bytes + at, sizeof word);
        return static_cast<std::uint64_t>(word);
    };
    std::uint64_t escaped = 0;
    std::uint64_t high = 0;
    const auto look = [&](std::uint64_t word) {
        escaped |=
            below(word, 0x20) | below(word ^ (kOnes * '"'), 1) | below(word ^ (kOnes * '\\'), 1);
        high |= word;
    };
    if (size >= 8) {
        for (std::size_t at = 0; at + 8 < size; at += 8)
            look(load(at, std::uint64_t{}));
        look(load(size - 8, std::uint64_t{}));
    } else if (size >= 4) {
        look(load(0, std::uint32_t{}) | load(size - 4, std::uint32_t{}) << 32);
    } else if (size > 0) {
        // One to three bytes, the rest of the word a letter that needs no escape.
        constexpr std::uint64_t kLetters = kOnes * 'a' << 24;
        look(load(0, std::uint8_t{}) | load(size / 2, std::uint8_t{}) << 8 |
             load(size - 1, std::uint8_t{}) << 16 | kLetters);
    }
    if (escaped != 0)
        return false;
    return (high & kHighs) == 0 || text::isValidUtf8(text);
}

// A key as nlohmann spells it, with its colon.
std::string keyOf(std::string_view key)
{
    return nlohmann::json(key).dump() + ':';
}

// The line with every text empty, as nlohmann writes an object whose keys keep their order: the
// keys in their pinned order, each spelled by nlohmann. Written out here rather than through an
// ordered object, whose code alone would be a tenth of the page's module.
std::string emptyLine(bool withCode)
{
    std::string line = '{' + keyOf(kNameKey) + "\"\"";
    std::optional<FieldGroup> group;
    for (const SheetField& field : kSheetFields) {
        const std::optional<FieldGroup> in =
            field.group == FieldGroup::Sheet ? std::nullopt : std::optional(field.group);
        const bool opens = in != group;
        if (opens && group)
            line += '}';
        if (opens && in)
            line += ',' + keyOf(groupKey(*in)) + '{';
        else
            line += ',';
        group = in;
        line += keyOf(field.key) + "\"\"";
    }
    if (group)
        line += '}';
    line += ',' + keyOf(kDisciplinesKey) + '[';
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        line += std::string(slot == 0 ? "" : ",") + '{' + keyOf("name") + "\"\"," +
                keyOf("rating") + "\"\"}";
    line += "]," + keyOf(kMannerKey) + "\"\"," + keyOf(kWantKey) + "\"\"";
    if (withCode)
        line += ',' + keyOf("code") + "\"\"";
    return line + '}';
}

}  // namespace

// The keys, braces and commas are the same on every line: nlohmann writes them once, around
// empty texts, and each line copies those runs between its texts, so that only the texts are
// spelled afresh. Sheet texts are digits and names, which need no escape; anything else is
// spelled by nlohmann. Everything goes into one string that keeps its room from line to line.
struct SheetJsonWriter::Parts {
    std::string line;
    LineTexts texts;                         // the line's texts, gathered afresh for each line
    std::array<std::string, kTexts> before;  // what the line holds before each text
    std::string endWithCode;
    std::string endWithoutCode;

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

    void spell(std::string_view text)
    {
        if (spellsAsItIs(text)) {
            line += '"';
            line += text;
            line += '"';
            return;
        }
        // A byte that is not valid UTF-8 becomes U+FFFD, so that every line stays valid JSON.
        line += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

SheetJsonWriter::SheetJsonWriter(text::Language language)
    : language_(language)
    , parts_(std::make_unique<Parts>())
{}

SheetJsonWriter::~SheetJsonWriter() = default;

std::string_view SheetJsonWriter::write(const CharacterSheet& sheet, const NpcPersona& persona,
                                        std::string_view code)
{
    Parts& parts = *parts_;
    LineTexts& text = parts.texts;
    gather(sheet, persona, code, language_, text);
    const std::size_t texts = code.empty() ? kTexts - 1 : kTexts;
    const std::string& end = code.empty() ? parts.endWithoutCode : parts.endWithCode;

    // Nearly every line has only plain texts: its length is known before it is written, and
    // each piece is copied straight into place. A note, which few characters have, takes the
    // spelled way.
    std::size_t length = end.size() + 1;
    bool plain = persona.note.empty();
    for (std::size_t index = 0; index < texts && plain; ++index) {
        plain = spellsAsItIs(text[index]);
        length += parts.before[index].size() + text[index].size() + 2;
    }
    if (plain) {
        parts.line.resize(length);
        char* out = parts.line.data();
        const auto copy = [&out](std::string_view piece) {
            piece.copy(out, piece.size());
            out += piece.size();
        };
        for (std::size_t index = 0; index < texts; ++index) {
            copy(parts.before[index]);
            *out++ = '"';
            copy(text[index]);
            *out++ = '"';
        }
        copy(end);
        *out = '\n';
        return parts.line;
    }

    parts.line.clear();
    for (std::size_t index = 0; index < texts; ++index) {
        parts.line += parts.before[index];
        parts.spell(text[index]);
        // The note's key, only where there is a note, comes after the want, as nlohmann would
        // write it there.
        if (index == kWantText && !persona.note.empty()) {
            parts.line += ",\"";
            parts.line += kNoteKey;
            parts.line += "\":";
            parts.spell(persona.note);
        }
    }
    parts.line += end;
    parts.line += '\n';
    return parts.line;
}

}  // namespace crepomante::forms
