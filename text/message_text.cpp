#include "text/message_text.h"

#include "text/utf8.h"

#include <cstdio>

namespace crepomante::text {
namespace {

// Enough to recognise a text, short enough that a message stays one line.
constexpr std::size_t kShownCharacters = 40;

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

void appendEscaped(std::string& out, std::string_view bytes)
{
    for (const char c : bytes) {
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(c));
        out += escape;
    }
}

}  // namespace

std::string quotedForMessage(std::string_view text)
{
    std::string out = "\"";
    for (std::size_t shown = 0; !text.empty(); ++shown) {
        if (shown == kShownCharacters) {
            out += "…";
            break;
        }
        const Utf8Step step = decodeUtf8(text);
        const std::string_view bytes = text.substr(0, step.length);
        if (step.valid && !isControl(step.character))
            out += bytes;
        else
            appendEscaped(out, bytes);
        text.remove_prefix(step.length);
    }
    return out + '"';
}

}  // namespace crepomante::text
