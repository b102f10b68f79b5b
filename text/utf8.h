#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace crepomante::text {

// Reading and writing UTF-8 as RFC 3629 has it: no overlong forms, no surrogates, nothing past
// U+10FFFF. Every text of the program that came from a user (a typed setting, an argument, a
// file) is bytes that may not be UTF-8; the written forms promise UTF-8, so a byte that cannot be
// read as UTF-8 becomes U+FFFD, one for each maximal invalid part (a lone byte, or the start of
// a sequence cut short). That is how nlohmann's JSON serializer repairs text too, so every form
// spells a broken text the same way.

// One step through UTF-8 bytes: the character at their start and the bytes it takes, or, where
// they are not valid UTF-8, valid false and the length of the maximal invalid part (at least one
// byte: the lead and the continuation bytes that still fitted).
struct Utf8Step {
    char32_t character = 0;
    std::size_t length = 0;
    bool valid = false;
};

// The step at the start of bytes, which must not be empty.
constexpr Utf8Step decodeUtf8(std::string_view bytes)
{
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return {lead, 1, true};
    std::size_t length = 0;
    char32_t character = 0;
    unsigned char low = 0x80;  // the range the second byte must fall in
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, character = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, character = lead & 0x0Fu;
        if (lead == 0xE0)
            low = 0xA0;  // shorter forms are overlong
        else if (lead == 0xED)
            high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, character = lead & 0x07u;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;  // past U+10FFFF
    } else {
        return {0, 1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size())
            return {0, i, false};
        const auto next = static_cast<unsigned char>(bytes[i]);
        if (next < low || next > high)
            return {0, i, false};
        character = (character << 6) | (next & 0x3Fu);
        low = 0x80;
        high = 0xBF;
    }
    return {character, length, true};
}

// How many characters UTF-8 text holds, which is how wide the roller's columns count it
// ("Velocità" is eight wide). Each byte of an invalid part counts as one.
constexpr std::size_t codePointCount(std::string_view text)
{
    std::size_t characters = 0;
    for (const char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    return characters;
}

// Appends the character's UTF-8 bytes; it must be a Unicode scalar value.
void appendUtf8(std::string& out, char32_t character);

// Whether the text is valid UTF-8 as it is.
bool isValidUtf8(std::string_view text);

// Appends the text to out, each invalid part replaced by U+FFFD.
void appendValidUtf8(std::string& out, std::string_view text);

}  // namespace crepomante::text
