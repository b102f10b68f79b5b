#include "cli/valid_utf8.h"

#include <cstddef>

namespace crepomante::cli {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence at text[at], or 0 when the bytes there are not one;
// then `invalid` is how many bytes make up the invalid part (at least one): the lead byte and
// the continuation bytes that still fitted.
std::size_t sequenceAt(std::string_view text, std::size_t at, std::size_t& invalid)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range the second byte must fall in
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;  // shorter forms are overlong
        else if (lead == 0xED)
            high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;  // past U+10FFFF
    } else {
        invalid = 1;
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= text.size()) {
            invalid = i;
            return 0;
        }
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (byte < low || byte > high) {
            invalid = i;
            return 0;
        }
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

}  // namespace

bool isValidUtf8(std::string_view text)
{
    std::size_t invalid = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequenceAt(text, at, invalid);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

void appendValidUtf8(std::string& out, std::string_view text)
{
    std::size_t copied = 0;  // text[copied, at) is valid and not yet appended
    std::size_t invalid = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequenceAt(text, at, invalid);
        if (length > 0) {
            at += length;
            continue;
        }
        out.append(text, copied, at - copied);
        out += kReplacement;
        at += invalid;
        copied = at;
    }
    out.append(text, copied, text.size() - copied);
}

}  // namespace crepomante::cli
