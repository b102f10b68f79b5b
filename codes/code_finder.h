#pragma once

#include <string_view>
#include <vector>

namespace crepomante::codes {

// Finds the codes that a text holds, as the roller prints them: the grouped form XXXX-XXXX-XXXXX
// in upper case, with or without its check group -C, or in lower case with it, standing alone: not
// inside a longer run of letters, digits and hyphens, so that a word or a number that only looks
// like part of a code is never taken for one. The symbols are the code's alphabet, with I, L and O,
// which read as 1, 1 and 0; the check symbol may be one of its own five too. Any other text around
// the codes (a Markdown block, a CSV row, a list typed by hand) is passed over.
//
// Clears found and fills it with each code's text, in the order they stand; it refers to text.
void findGroupedCodes(std::string_view text, std::vector<std::string_view>& found);

// Whether c belongs to a run of letters, digits and hyphens, inside which no code stands alone: a
// text cut after any other character cuts no code in two.
constexpr bool inCodeRun(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
}

}  // namespace crepomante::codes
