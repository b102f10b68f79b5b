#include "codes/persona_roll.h"

#include "codes/seed_mixing.h"

#include "codes/npc_lists.h"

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

void rollPersonaInto(std::uint64_t seed, const NameSource& source, NpcPersona& persona)
{
    if (source.kind == NameSource::Kind::None) {
        persona.name.clear();
        persona.manner.clear();
        persona.want.clear();
        return;
    }
    SplitMix64 stream(mix64(seed ^ kPersonaSalt));
    const std::uint64_t first = stream.next();
    const std::uint64_t second = stream.next();
    if (source.kind == NameSource::Kind::FullNames) {
        persona.name.assign(drawn(source.fullNames, first));
    } else {
        persona.name.assign(drawn(givenNames(), first));
        persona.name += ' ';
        persona.name += drawn(surnames(), second);
    }
    persona.manner.assign(drawn(manners(), stream.next()));
    persona.want.assign(drawn(wants(), stream.next()));
}

NpcPersona rollPersona(std::uint64_t seed, const NameSource& source)
{
    NpcPersona persona;
    rollPersonaInto(seed, source, persona);
    return persona;
}

}  // namespace crepomante::codes
