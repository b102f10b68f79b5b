#include "message_text.h"

#include "cli/valid_utf8.h"

#include <cstdio>

namespace crepomante {
namespace {

constexpr std::size_t kShownCharacters = 40;

// The bytes of the character at the text's start: as many as its lead byte says when they are
// valid UTF-8, otherwise that one byte alone.
std::string_view characterAtStart(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string_view character = text.substr(0, length);
    return cli::isValidUtf8(character) ? character : text.substr(0, 1);
}

bool isControl(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return lead < 0x20 || lead == 0x7F;
    // U+0080 to U+009F, which some terminals take as commands.
    return character.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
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
    std::size_t shown = 0;
    while (!text.empty()) {
        if (shown == kShownCharacters) {
            out += "…";
            break;
        }
        const std::string_view character = characterAtStart(text);
        if (isControl(character) || !cli::isValidUtf8(character))
            appendEscaped(out, character);
        else
            out += character;
        text.remove_prefix(character.size());
        ++shown;
    }
    return out + '"';
}

}  // namespace crepomante
