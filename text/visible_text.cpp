#include "text/visible_text.h"

#include "text/turning_controls.h"
#include "text/utf8.h"

namespace crepomante::text {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

bool isPrintableAscii(unsigned char c)
{
    return c >= 0x20 && c < 0x7F;
}

char32_t pictureOf(char32_t control)
{
    if (control < 0x20)
        return U'\u2400' + control;
    return control == 0x7F ? U'\u2421' : kReplacement;
}

}  // namespace

void appendVisible(std::string& out, std::string_view text, VisibleText rule)
{
    while (!text.empty()) {
        // Most of every text is printable ASCII: it goes out a run at a time.
        std::size_t run = 0;
        while (run < text.size() && isPrintableAscii(static_cast<unsigned char>(text[run])))
            ++run;
        out.append(text.substr(0, run));
        text.remove_prefix(run);
        if (text.empty())
            break;

        const Utf8Step step = decodeUtf8(text);
        const char32_t c = step.character;
        // Has to come before the isTurningControl test, which would make U+2028 a U+FFFD even
        // here.
        if (step.valid && rule.lineEndAsBlank && isUnicodeLineEnd(c)) {
            out += ' ';
        } else if (!step.valid || isTurningControl(c)) {
            appendUtf8(out, kReplacement);
        } else if (rule.lineEndAsBlank && (c == '\r' || c == '\n')) {
            if (c == '\r' && text.size() > 1 && text[1] == '\n')
                text.remove_prefix(1);  // CR LF is one line end
            out += ' ';
        } else if (rule.keepTab && c == '\t') {
            out += '\t';
        } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            appendUtf8(out, pictureOf(c));
        } else {
            out.append(text.substr(0, step.length));
        }
        // The length is at least 1, so the loop ends; after CR LF this drops the LF.
        text.remove_prefix(step.length);
    }
}

}  // namespace crepomante::text
