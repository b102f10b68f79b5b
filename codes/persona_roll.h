#pragma once

#include "generator/npc_persona.h"

#include <cstdint>
#include <span>
#include <string>

namespace crepomante::codes {

// Where the roller's names come from: the built-in lists (a given name and a surname), a game
// master's own list of full names, or nowhere (no name and no hook).
struct NameSource {
    enum class Kind { BuiltIn, FullNames, None };
    Kind kind = Kind::BuiltIn;
    std::span<const std::string> fullNames;  // for FullNames: at least one; must outlive the rolls
};

// The salt of the persona's stream ("nome"): apart from the sheet's, which starts from the seed
// itself, so that the sheet a code rebuilds is the one it rebuilt before characters had names.
inline constexpr std::uint64_t kPersonaSalt = 0x6E6F6D6500000000ULL;

// The name and hook that the seed fixes: four outputs of splitmix64 from mix64(seed ^ the
// salt), in order the given name (or the full name from the source's list), the surname, the
// manner and the want, each an index modulo its list's length. The hook comes from the built-in
// lists whatever the names' source, and the same seed with the same lists gives the same
// persona: a longer list may give another.
NpcPersona rollPersona(std::uint64_t seed, const NameSource& source);

// The same, written over persona, whose strings keep their room: a long run rolls one persona
// after another without allocating.
void rollPersonaInto(std::uint64_t seed, const NameSource& source, NpcPersona& persona);

}  // namespace crepomante::codes
