#pragma once

#include <string_view>

namespace crepomante::text {

// A typed text without the blanks (spaces and tabs) around it, as a list's parts and a file's
// lines are read.
constexpr std::string_view trimmedBlanks(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace crepomante::text
