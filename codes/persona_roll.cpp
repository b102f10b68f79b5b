#include "codes/persona_roll.h"

#include "codes/seed_mixing.h"

#include "codes/npc_lists.h"
#include "generator/sheet_vocabulary.h"

#include <string_view>

namespace crepomante::codes {
namespace {

void writeInto(const PersonaChoice& choice, const NameSource& source, NpcPersona& persona)
{
    if (source.kind() == NameSource::Kind::None) {
        persona.name.clear();
        persona.manner.clear();
        persona.want.clear();
        return;
    }
    if (source.kind() == NameSource::Kind::FullNames) {
        persona.name.assign(source.fullNames()[choice.given]);
    } else {
        persona.name.assign(givenNames()[choice.given]);
        persona.name += ' ';
        persona.name += surnames()[choice.surname];
    }
    persona.manner.assign(manners()[choice.manner]);
    persona.want.assign(wants()[choice.want]);
}

}  // namespace

NameSource::NameSource(Kind kind, std::span<const std::string> fullNames)
    : kind_(kind)
    , fullNames_(fullNames)
{
    if (kind_ == Kind::FullNames)
        ring_ = std::make_shared<const NameRing>(fullNames_);
}

PersonaChoice choosePersona(std::uint64_t seed, unsigned clan, const NameSource& source)
{
    if (source.kind() == NameSource::Kind::None)
        return {};
    SplitMix64 stream(mix64(seed ^ kPersonaSalt));
    const std::uint64_t first = stream.next();
    const std::uint64_t second = stream.next();
    PersonaChoice choice;
    if (source.kind() == NameSource::Kind::FullNames) {
        choice.given = source.ring().nameOf(first);
    } else {
        choice.given = jumpBucket(first, givenNames().size());
        choice.surname = jumpBucket(second, surnames().size());
    }
    choice.manner = jumpBucket(stream.next(), manners().size());
    choice.want = jumpBucket(stream.next(), wants().size());
    if (clan < kOfferedClans.size()) {
        const unsigned own = 1U << clan;
        while ((clansNamedByManners()[choice.manner] & own) != 0)
            choice.manner = jumpBucket(stream.next(), manners().size());
        while ((clansNamedByWants()[choice.want] & own) != 0)
            choice.want = jumpBucket(stream.next(), wants().size());
    }
    return choice;
}

NpcPersona personaOf(const PersonaChoice& choice, const NameSource& source)
{
    NpcPersona persona;
    writeInto(choice, source, persona);
    return persona;
}

void rollPersonaInto(std::uint64_t seed, unsigned clan, const NameSource& source,
                     NpcPersona& persona)
{
    writeInto(choosePersona(seed, clan, source), source, persona);
}

NpcPersona rollPersona(std::uint64_t seed, unsigned clan, const NameSource& source)
{
    NpcPersona persona;
    rollPersonaInto(seed, clan, source, persona);
    return persona;
}

}  // namespace crepomante::codes
