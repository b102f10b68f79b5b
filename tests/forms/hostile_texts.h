#pragma once

#include "generator/character_sheet.h"

#include <ostream>
#include <string>
#include <vector>

namespace crepomante::forms::test {

// Texts a user can type or pass as a setting that a written form could get wrong: escapes,
// control characters, every kind of broken UTF-8, markup, separators and one of 1 MiB.
struct HostileText {
    const char* name;  // says what the text tries
    std::string text;
};

const std::vector<HostileText>& hostileTexts();

// A sheet whose every field holds the text, save the odd ratings, which hold their slot number,
// so that a rating is told from a name. A long text fills only the clan and the generation.
CharacterSheet sheetFilledWith(const std::string& text);

// Test output names the text: some are too long to print.
inline void PrintTo(const HostileText& text, std::ostream* os)
{
    *os << text.name;
}

}  // namespace crepomante::forms::test
