#pragma once

#include <string>
#include <string_view>

namespace crepomante::text {

// The text with every bidirectional embedding, override or isolate (U+202A to U+202E, U+2066 to
// U+2069) that it does not close itself left out, and so is every closing one that closes nothing
// of its own: what is left turns around only inside its own pairs, never what follows the text
// where it is drawn. A text without such controls comes back as it is. Controls pair as the
// bidirectional algorithm pairs them: a U+202C with the innermost opener if that is an embedding
// or override, a U+2069 with the innermost isolate, closing whatever was opened after it. The one
// rule for every front end that draws a user's text beside others (labels, cards).
std::u32string withDirectionsClosed(std::u32string_view text);

}  // namespace crepomante::text
