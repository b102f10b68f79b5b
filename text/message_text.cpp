#include "text/message_text.h"

#include "text/turning_controls.h"
#include "text/utf8.h"

#include <cstdio>
#include <string_view>

namespace crepomante::text {
namespace {

constexpr std::string_view kCut = "\u2026";  // an ellipsis

// Controls, and what would turn the message around or break its line unseen.
bool isEscaped(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || isTurningControl(c);
}

void appendEscaped(std::string& out, std::string_view bytes)
{
    for (const char c : bytes) {
        // Four characters and the closing NUL. The cast below keeps a byte such as 0x9B from being
        // widened as a negative number.
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(c));
        out += escape;
    }
}

}  // namespace

std::string quotedForMessage(std::string_view text)
{
    std::string out = "\"";
    std::size_t shown = 0;  // characters written inside the quotes, an escaped byte as four
    while (!text.empty()) {
        const Utf8Step step = decodeUtf8(text);
        const std::string_view bytes = text.substr(0, step.length);
        const bool asItIs = step.valid && !isEscaped(step.character);
        const std::size_t wide = asItIs ? 1 : 4 * bytes.size();
        if (shown + wide > kLongestQuote) {
            out += kCut;
            break;
        }
        shown += wide;
        if (asItIs)
            out += bytes;
        else
            appendEscaped(out, bytes);
        text.remove_prefix(step.length);
    }
    return out + '"';
}

}  // namespace crepomante::text
