#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace crepomante::text {

// A user's text (an argument, a file name, a character of a code) as every message shows it:
// in double quotes, each character as itself, except that a byte that is not valid UTF-8 and
// each byte of a control character (C0, DEL, C1), of a bidirectional embedding, override or
// isolate (U+202A to U+202E, U+2066 to U+2069) and of U+2028 or U+2029 is written \xNN, so that a
// message stays one line, reads in its own order whatever was quoted, leaves the terminal as it
// was, and never shows a raw byte. A longer text is cut, at a
// character, to what fits in kLongestQuote characters (an escaped byte counting as its four),
// and ends in an ellipsis, so that a message stays short whatever was typed.
inline constexpr std::size_t kLongestQuote = 40;
std::string quotedForMessage(std::string_view text);

}  // namespace crepomante::text
