/*
 * Builds the awkward texts the form tests share, and sheets filled with one of them. Three helpers
 * make the texts that are too long or too regular to spell out; their results become rows of a
 * table built on the first call and handed out by reference afterwards. A test passes a row's text
 * to the sheet filler, which spreads it over the fields, or over just two of them when it is long.
 */
#include "tests/forms/hostile_texts.h"

#include "generator/sheet_vocabulary.h"

using namespace std::string_literals;

namespace crepomante::forms::test {
namespace {

std::string everyControlCharacter()
{
    std::string text;
    // Starts at NUL, which += appends like any other character, so the text comes to 33 bytes with
    // DEL.
    for (char c = 0; c < 0x20; ++c)
        text += c;
    return text + "\x7F";
}

std::string emojiRun()
{
    // The limit counts bytes, not characters: fifty emoji make exactly 200.
    std::string text;
    while (text.size() < 200)
        text += "🧛";  // four bytes each
    return text;
}

std::string oneMebibyte()
{
    // Its last byte opens a two-byte sequence that the next copy's "B" breaks, so the damage
    // recurs throughout and not just at the end. At 17 bytes a piece, 61681 copies end one byte
    // past 1 MiB.
    const std::string piece = "Bru\"jah,\r\n|*#\x01\xC3\xA0\xC3";  // ends in a broken sequence
    std::string text;
    while (text.size() < (1u << 20))
        text += piece;
    return text;
}

}  // namespace

const std::vector<HostileText>& hostileTexts()
{
    // Some literals are split because a hex escape would swallow a following "b" or "2", and the
    // text with a NUL needs its s suffix or it would end there. Row names serve as test names, so
    // each must be unique.
    static const std::vector<HostileText> texts = {
        {"empty", ""},
        {"quotes_backslash_slash", "a\"b\\c/d'e"},
        {"commas_and_semicolons", "Brujah, Gangrel; Toreador"},
        {"line_feed", "Bru\njah"},
        {"carriage_return", "Bru\rjah"},
        {"crlf_and_lone_cr_lf", "a\r\nb\rc\nd\n"},
        {"every_control_character", everyControlCharacter()},
        {"c1_controls_next_line_and_csi", "a\xC2\x85"
                                          "b\xC2\x9B"
                                          "2J\xC2\x9F"},
        {"nul_inside", "a\0b"s},
        {"markdown_markup", "# *Bru* _jah_ | `x` [l](u) <b>&amp; \\ ~s~ $m$ ! -"},
        {"pipes_and_hashes", "|a|b|## #"},
        {"lone_continuation_byte", "a\x80z"},
        {"overlong_two_bytes", "\xC0\xAF"},
        {"overlong_three_bytes", "\xE0\x80\xAF"},
        {"surrogate", "\xED\xA0\x80"},
        {"past_u10ffff", "\xF4\x90\x80\x80"},
        {"bytes_never_in_utf8", "\xF5\xFE\xFF"},
        {"cut_short_before_ascii", "\xE2\x82z"},
        {"cut_short_at_the_end", "abc\xF0\x9F\x98"},
        {"cut_short_then_whole", "\xF0\x9F\x98\xF0\x9F\x98\x80"},
        {"valid_non_ascii", "Velocità 🦇 中文 \u2028 \uFEFF"},
        {"right_to_left", "\u202Eאבגד Giulia \u200F, عمر\u202C"},
        {"override_left_open", "Abc \u202Eolleh Rossi"},
        {"every_direction_control", "\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069|x"},
        {"line_and_paragraph_separators", "Bru\u2028jah\u2029Gangrel"},
        {"formula_equals", R"x(=HYPERLINK("http://x";"y"))x"},
        {"formula_plus", "+39 06 1234"},
        {"formula_minus", "-2+3"},
        {"formula_at", "@SUM(A1:A9)"},
        {"formula_after_a_tab", "\t=1"},
        {"formula_after_a_carriage_return", "\r=1"},
        {"apostrophe_before_a_formula", "''=1"},
        {"apostrophe_before_a_name", "'Nives"},
        {"two_hundred_bytes_of_emoji", emojiRun()},
        {"one_mebibyte", oneMebibyte()},
    };
    return texts;
}

CharacterSheet sheetFilledWith(const std::string& text)
{
    // A long text fills only the two a user types: thirty copies of it would only slow the test.
    const bool everywhere = text.size() < 4096;
    CharacterSheet sheet;
    for (const SheetField& field : kSheetFields)
        sheet.*field.text = everywhere ? text : "1";
    // With a short text slots 0, 2 and 4 are rated with the text and slot 1 with "1"; with a long
    // one every slot gets its number.
    for (std::size_t slot = 0; slot < CharacterSheet::kDisciplineSlots; ++slot) {
        sheet.Labeld1[slot] = everywhere ? text : "Potenza";
        sheet.Labelg1[slot] = everywhere && slot % 2 == 0 ? text : std::to_string(slot);
    }
    // Must follow the loop over the fields, which has put "1" in these two for a long text.
    sheet.Clanlabel = text;
    sheet.Genelabel = text;
    return sheet;
}

}  // namespace crepomante::forms::test
