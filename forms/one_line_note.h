#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crepomante::forms {

// The note that a text makes, as every form writes it and reads it back: one line, so each run of
// control characters and line ends in it (C0, the tab included, DEL, C1, U+2028, U+2029) is one
// blank, and the blanks at its ends are left off; nothing when no more than blanks remain. A note
// already so is itself, byte for byte, so that a note read back from any form writes the same
// bytes again.
std::optional<std::string> noteOf(std::string_view text);

}  // namespace crepomante::forms
