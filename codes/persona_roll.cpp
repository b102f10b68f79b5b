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

PersonaDraw::PersonaDraw(std::uint64_t seed, unsigned clan, const NameSource& source)
    : start_(mix64(seed ^ kPersonaSalt))
    , clan_(clan)
    , source_(source)
{}

bool PersonaDraw::namesOwnClan(std::span<const std::uint8_t> named, std::size_t entry) const
{
    return clan_ < kOfferedClans.size() && (named[entry] >> clan_ & 1U) != 0;
}

std::size_t PersonaDraw::given()
{
    if (!givenDrawn_) {
        givenDrawn_ = true;
        switch (source_.kind()) {
        case NameSource::Kind::BuiltIn:
            drawn_.given = jumpBucket(output(1), givenNames().size());
            break;
        case NameSource::Kind::FullNames: drawn_.given = source_.ring().nameOf(output(1)); break;
        case NameSource::Kind::None: break;
        }
    }
    return drawn_.given;
}

std::size_t PersonaDraw::surname()
{
    if (!surnameDrawn_) {
        surnameDrawn_ = true;
        if (source_.kind() == NameSource::Kind::BuiltIn)
            drawn_.surname = jumpBucket(output(2), surnames().size());
    }
    return drawn_.surname;
}

std::size_t PersonaDraw::manner()
{
    if (!mannerDrawn_) {
        mannerDrawn_ = true;
        if (source_.kind() != NameSource::Kind::None) {
            drawn_.manner = jumpBucket(output(3), manners().size());
            while (namesOwnClan(clansNamedByManners(), drawn_.manner))
                drawn_.manner = jumpBucket(output(nextRedraw_++), manners().size());
        }
    }
    return drawn_.manner;
}

// The manner's redraws take the stream's outputs before the want's: a want drawn again waits
// for the manner.
std::size_t PersonaDraw::want()
{
    if (!wantDrawn_) {
        wantDrawn_ = true;
        if (source_.kind() != NameSource::Kind::None) {
            drawn_.want = jumpBucket(output(4), wants().size());
            if (namesOwnClan(clansNamedByWants(), drawn_.want)) {
                manner();
                while (namesOwnClan(clansNamedByWants(), drawn_.want))
                    drawn_.want = jumpBucket(output(nextRedraw_++), wants().size());
            }
        }
    }
    return drawn_.want;
}

PersonaChoice PersonaDraw::choice()
{
    given();
    surname();
    manner();
    want();
    return drawn_;
}

PersonaChoice choosePersona(std::uint64_t seed, unsigned clan, const NameSource& source)
{
    return PersonaDraw(seed, clan, source).choice();
}

void personaInto(const PersonaChoice& choice, const NameSource& source, NpcPersona& persona)
{
    writeInto(choice, source, persona);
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
