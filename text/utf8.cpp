#include "text/utf8.h"

namespace crepomante::text {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Where the first invalid part of text starts at or after `from`, or text.size(). ASCII, most of
// every text, is passed over a byte at a time without decoding.
std::size_t firstInvalidFrom(std::string_view text, std::size_t from, Utf8Step& invalid)
{
    std::size_t at = from;
    while (at < text.size()) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const Utf8Step step = decodeUtf8(text.substr(at));
        if (!step.valid) {
            invalid = step;
            return at;
        }
        at += step.length;
    }
    return at;
}

}  // namespace

void appendUtf8(std::string& out, char32_t character)
{
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (character >> 18));
        out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

bool isValidUtf8(std::string_view text)
{
    Utf8Step invalid;
    return firstInvalidFrom(text, 0, invalid) == text.size();
}

void appendValidUtf8(std::string& out, std::string_view text)
{
    std::size_t copied = 0;  // text[copied, at) is valid and not yet appended
    Utf8Step invalid;
    for (std::size_t at = firstInvalidFrom(text, 0, invalid); at < text.size();
         at = firstInvalidFrom(text, copied, invalid)) {
        out.append(text, copied, at - copied);
        out += kReplacement;
        copied = at + invalid.length;
    }
    out.append(text, copied, text.size() - copied);
}

}  // namespace crepomante::text
