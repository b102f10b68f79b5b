#include "codes/persona_roll.h"

#include "codes/seed_mixing.h"

#include "generator/npc_lists.h"

#include <string_view>

namespace crepomante::codes {
namespace {

// A bias below n / 2^64: nothing a table would show.
template <typename Entry>
const Entry& drawn(std::span<const Entry> list, std::uint64_t draw)
{
    return list[static_cast<std::size_t>(draw % list.size())];
}

}  // namespace

NpcPersona rollPersona(std::uint64_t seed, const NameSource& source)
{
    if (source.kind == NameSource::Kind::None)
        return {};
    SplitMix64 stream(mix64(seed ^ kPersonaSalt));
    const std::uint64_t first = stream.next();
    const std::uint64_t second = stream.next();
    NpcPersona persona;
    if (source.kind == NameSource::Kind::FullNames) {
        persona.name = drawn(source.fullNames, first);
    } else {
        persona.name = drawn(givenNames(), first);
        persona.name += ' ';
        persona.name += drawn(surnames(), second);
    }
    persona.manner = drawn(manners(), stream.next());
    persona.want = drawn(wants(), stream.next());
    return persona;
}

}  // namespace crepomante::codes
