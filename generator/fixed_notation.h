#pragma once

#include <optional>

namespace crepomante::fixed_notation {

// Doubles in fixed notation, as std::from_chars and std::to_chars with std::chars_format::fixed
// read and write them. Where the standard library has both (__cpp_lib_to_chars), they are its own;
// elsewhere (emscripten's libc++ has neither for doubles yet) they are the fallbacks below, which
// give the same results.

// Reads [-]digits[.digits] (at least one digit) as the nearest double; nothing when the value is
// out of a double's range (a text too large, or one of nonzero digits too small for anything but
// zero). The text must be of that form.
std::optional<double> read(const char* first, const char* last);

// Writes a finite value in the shortest fixed notation that reads back as the same value, with
// the nearest such digits; a "-" for a negative value. The end of what it wrote, or nullptr when
// it did not fit between first and last.
char* write(char* first, char* last, double value);

namespace fallback {
// The same two through the C library's strtod and snprintf, which every library has.
std::optional<double> read(const char* first, const char* last);
char* write(char* first, char* last, double value);
}  // namespace fallback

}  // namespace crepomante::fixed_notation
