#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace crepomante::cli {

// Command-line arguments are bytes; QCommandLineParser wants QStrings. These two functions carry
// an argument across and back without losing a byte: valid UTF-8 becomes its characters, and
// each byte of an invalid sequence becomes a lone low surrogate U+DC80..U+DCFF that no decoded
// text can contain, so argumentBytes(argumentText(b)) == b for every byte string b, and the same
// holds for any piece of such a text cut at a character boundary (an option's value after '=').
QString argumentText(std::string_view bytes);
std::string argumentBytes(const QString& text);

}  // namespace crepomante::cli
