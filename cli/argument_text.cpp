/*
 * Converts arguments between bytes and UTF-16 in one pass each way. argumentText decodes from the
 * front of the view, and argumentBytes undoes it unit by unit, trying surrogate pairs, then
 * escaped bytes, then plain characters. Both depend on kEscapeBase, so they must change together.
 */
#include "cli/argument_text.h"

#include "text/utf8.h"

namespace crepomante::cli {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

}  // namespace

QString argumentText(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    while (!bytes.empty()) {
        const text::Utf8Step step = text::decodeUtf8(bytes);
        char32_t codePoint = step.character;
        std::size_t length = step.length;
        if (!step.valid) {
            // The unsigned cast keeps high bytes positive: 0xE9 becomes 0xDCE9.
            codePoint = kEscapeBase + static_cast<unsigned char>(bytes[0]);
            length = 1;  // each byte of an invalid part on its own, so that every one comes back
        }
        if (QChar::requiresSurrogates(codePoint)) {
            text += QChar(QChar::highSurrogate(codePoint));
            text += QChar(QChar::lowSurrogate(codePoint));
        } else {
            text += QChar(static_cast<char16_t>(codePoint));
        }
        bytes.remove_prefix(length);
    }
    return text;
}

std::string argumentBytes(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // Pairs must be tested before escapes, as a pair's low half can fall in the escape range:
        // U+1F480 is D83D DC80, and its DC80 is no escaped byte.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            text::appendUtf8(bytes, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            bytes += static_cast<char>(unit - kEscapeBase);
        } else {
            text::appendUtf8(bytes, unit);
        }
    }
    return bytes;
}

}  // namespace crepomante::cli
