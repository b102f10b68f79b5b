#pragma once

#include <string>
#include <string_view>

namespace crepomante {

// A text from outside the program (an environment variable, an argument) quoted inside a
// one-line message on a terminal. It stays one short line and moves nothing on the screen: a
// byte that cannot be shown (a control character, C0, C1 or DEL, or a byte that is not UTF-8)
// is written as \xNN, and past 40 characters the text is cut, with an ellipsis.
std::string quotedForMessage(std::string_view text);

}  // namespace crepomante
