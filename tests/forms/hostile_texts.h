#pragma once

#include "generator/character_sheet.h"
#include "generator/npc_persona.h"

#include <ostream>
#include <string>
#include <vector>

namespace crepomante::forms::test {

// Texts a user can type or pass as a setting, or put in a names file, that a written form could
// get wrong: escapes, control characters, every kind of broken UTF-8, markup, separators,
// right-to-left text, a long run of emoji and one of 1 MiB.
struct HostileText {
    const char* name;  // says what the text tries
    std::string text;
};

const std::vector<HostileText>& hostileTexts();

// A sheet whose every field holds the text, save the odd ratings, which hold their slot number,
// so that a rating is told from a name. A long text fills only the clan and the generation.
CharacterSheet sheetFilledWith(const std::string& text);

// A name and both parts of a hook that are all the text.
inline NpcPersona personaFilledWith(const std::string& text)
{
    return {text, text, text};
}

// Test output names the text: some are too long to print.
inline void PrintTo(const HostileText& text, std::ostream* os)
{
    *os << text.name;
}

}  // namespace crepomante::forms::test
