#pragma once

#include <string>
#include <string_view>

namespace crepomante::cli {

// Setting texts are whatever bytes the user typed or passed; the machine-readable forms promise
// UTF-8. A byte that cannot be read as UTF-8 becomes U+FFFD, one for each maximal invalid part
// (a lone byte, or the start of a sequence cut short), which is how nlohmann's JSON serializer
// repairs text too: every form spells a broken text the same way.

// Whether the text is valid UTF-8 as it is (no overlong forms, surrogates or values past
// U+10FFFF).
bool isValidUtf8(std::string_view text);

// Appends the text to out, each invalid part replaced by U+FFFD.
void appendValidUtf8(std::string& out, std::string_view text);

}  // namespace crepomante::cli
