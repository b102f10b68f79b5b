#pragma once

namespace crepomante::text {

// The characters with which a text can turn itself, or what follows it, around or onto a new
// line without a visible sign: the bidirectional embeddings and overrides (U+202A to U+202E) and
// isolates (U+2066 to U+2069), which reorder the characters after them, and the line and
// paragraph separators (U+2028, U+2029), which a reader may break at as at a line feed. None has
// a picture of its own.
constexpr bool isDirectionControl(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

constexpr bool isUnicodeLineEnd(char32_t c)
{
    return c == 0x2028 || c == 0x2029;
}

constexpr bool isTurningControl(char32_t c)
{
    return isDirectionControl(c) || isUnicodeLineEnd(c);
}

}  // namespace crepomante::text
