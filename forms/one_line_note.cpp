#include "forms/one_line_note.h"

#include "text/blanks.h"

namespace crepomante::forms {

std::optional<std::string> noteOf(std::string_view text)
{
    std::string note;
    bool apart = false;  // a blank is owed before the next character kept
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const auto next = [&](std::size_t i) {
            return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0U;
        };
        std::size_t control = 0;  // the bytes of a control character or a line end here
        if (byte < 0x20 || byte == 0x7F)
            control = 1;
        else if (byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F)
            control = 2;  // C1
        else if (byte == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9))
            control = 3;  // U+2028, U+2029
        if (control > 0) {
            apart = true;
            at += control;
            continue;
        }
        if (apart && !note.empty())
            note += ' ';
        apart = false;
        note += text[at++];
    }
    const std::string_view trimmed = text::trimmedBlanks(note);
    if (trimmed.empty())
        return std::nullopt;
    return std::string(trimmed);
}

}  // namespace crepomante::forms
