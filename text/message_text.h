#pragma once

#include <string>
#include <string_view>

namespace crepomante::text {

// A user's text (an argument, a file name, a character of a code) as every message shows it:
// in double quotes, each character as itself, except that a byte that is not valid UTF-8 and
// each byte of a control character (C0, DEL, C1) is written \xNN, so that a message stays one
// line, leaves the terminal as it was, and never shows a raw byte. Past 40 characters the text
// is cut, with an ellipsis.
std::string quotedForMessage(std::string_view text);

}  // namespace crepomante::text
