#include "codes/persona_roll.h"

#include "codes/seed_mixing.h"

#include "codes/npc_lists.h"
#include "codes/packed_jump.h"
#include "generator/sheet_vocabulary.h"

#include <string_view>

namespace crepomante::codes {
namespace {

void writeInto(const PersonaChoice& choice, const NameSource& source, NpcPersona& persona,
               text::Language language)
{
    if (source.kind() == NameSource::Kind::None) {
        persona.name.clear();
        persona.manner.clear();
        persona.want.clear();
        return;
    }
    if (source.kind() == NameSource::Kind::FullNames) {
        persona.name.assign(source.fullName(choice.given));
    } else {
        persona.name.assign(givenNames()[choice.given]);
        persona.name += ' ';
        persona.name += surnames()[choice.surname];
    }
    persona.manner.assign(manners(language)[choice.manner]);
    persona.want.assign(wants(language)[choice.want]);
}

// The lists' lengths and the clans their entries name, read once: a batch draws from them for
// each of its candidates, and each list's own function is a call away in another file.
struct Lists {
    std::size_t given = givenNames().size();
    std::size_t surnames = codes::surnames().size();
    std::size_t manners = codes::manners().size();
    std::size_t wants = codes::wants().size();
    std::span<const std::uint8_t> clansNamedByManners = codes::clansNamedByManners();
    std::span<const std::uint8_t> clansNamedByWants = codes::clansNamedByWants();
};

const Lists& lists()
{
    static const Lists read;
    return read;
}

}  // namespace

NameSource::NameSource(Kind kind, std::span<const std::string> fullNames)
    : kind_(kind)
    , fullNames_(fullNames)
{
    if (kind_ != Kind::FullNames)
        return;
    ring_ = std::make_shared<const NameRing>(fullNames_);
    FullNameTexts texts;
    texts.offsets.reserve(fullNames_.size() + 1);
    for (const std::string& name : fullNames_) {
        texts.offsets.push_back(texts.bytes.size());
        texts.bytes += name;
    }
    texts.offsets.push_back(texts.bytes.size());
    texts_ = std::make_shared<const FullNameTexts>(std::move(texts));
}

std::string_view NameSource::fullName(std::size_t index) const
{
    const std::size_t start = texts_->offsets[index];
    return std::string_view(texts_->bytes).substr(start, texts_->offsets[index + 1] - start);
}

PersonaDraw::PersonaDraw(std::uint64_t seed, unsigned clan, const NameSource& source)
    : seed_(seed)
    , start_(mix64(seed ^ kPersonaSalt))
    , clan_(clan)
    , source_(source)
{}

PersonaDraw::PersonaDraw(std::uint64_t seed, std::span<const unsigned> clanParts,
                         const NameSource& source)
    : seed_(seed)
    , start_(mix64(seed ^ kPersonaSalt))
    , clanParts_(clanParts)
    , source_(source)
{}

unsigned PersonaDraw::clan()
{
    if (!clanParts_.empty()) {
        clan_ = clanParts_[pickOf(seed_, kClanPickSalt, clanParts_.size())];
        clanParts_ = {};
    }
    return clan_;
}

// The given name and the surname are drawn together, as are the manner and the want: each pair's
// draws overlap, so the second costs next to nothing once the first is asked for. With the
// built-in names all four are drawn at once, for much the same reason: the scene asks for both
// pairs of most candidates, and one chain of steps for all four waits half as long as two.
void PersonaDraw::drawName()
{
    if (nameDrawn_)
        return;
    switch (source_.kind()) {
    case NameSource::Kind::BuiltIn: drawBuiltIn(); break;
    case NameSource::Kind::FullNames:
        nameDrawn_ = true;
        drawn_.given = source_.ring().nameOf(output(1));
        break;
    case NameSource::Kind::None: nameDrawn_ = true; break;
    }
}

void PersonaDraw::drawHook()
{
    if (hookDrawn_)
        return;
    switch (source_.kind()) {
    case NameSource::Kind::BuiltIn: drawBuiltIn(); break;
    case NameSource::Kind::FullNames: {
        hookDrawn_ = true;
        const auto [manner, want] =
            packedJumpBuckets<2>({output(3), output(4)}, {lists().manners, lists().wants});
        drawn_.manner = manner;
        drawn_.want = want;
        redrawHookNamingOwnClan();
        break;
    }
    case NameSource::Kind::None: hookDrawn_ = true; break;
    }
}

void PersonaDraw::drawBuiltIn()
{
    nameDrawn_ = true;
    hookDrawn_ = true;
    const Lists& list = lists();
    const auto drawn = packedJumpBuckets<4>({output(1), output(2), output(3), output(4)},
                                            {list.given, list.surnames, list.manners, list.wants});
    drawn_.given = drawn[0];
    drawn_.surname = drawn[1];
    drawn_.manner = drawn[2];
    drawn_.want = drawn[3];
    redrawHookNamingOwnClan();
}

// The manner's redraws take the stream's outputs before the want's.
void PersonaDraw::redrawHookNamingOwnClan()
{
    const Lists& list = lists();
    while (namesOwnClan(list.clansNamedByManners, drawn_.manner))
        drawn_.manner = jumpBucket(output(nextRedraw_++), list.manners);
    while (namesOwnClan(list.clansNamedByWants, drawn_.want))
        drawn_.want = jumpBucket(output(nextRedraw_++), list.wants);
}

std::size_t PersonaDraw::given()
{
    drawName();
    return drawn_.given;
}

std::size_t PersonaDraw::surname()
{
    drawName();
    return drawn_.surname;
}

std::size_t PersonaDraw::manner()
{
    drawHook();
    return drawn_.manner;
}

std::size_t PersonaDraw::want()
{
    drawHook();
    return drawn_.want;
}

PersonaChoice PersonaDraw::choice()
{
    drawName();
    drawHook();
    return drawn_;
}

PersonaChoice choosePersona(std::uint64_t seed, unsigned clan, const NameSource& source)
{
    return PersonaDraw(seed, clan, source).choice();
}

void personaInto(const PersonaChoice& choice, const NameSource& source, NpcPersona& persona,
                 text::Language language)
{
    writeInto(choice, source, persona, language);
}

NpcPersona personaOf(const PersonaChoice& choice, const NameSource& source, text::Language language)
{
    NpcPersona persona;
    writeInto(choice, source, persona, language);
    return persona;
}

void rollPersonaInto(std::uint64_t seed, unsigned clan, const NameSource& source,
                     NpcPersona& persona, text::Language language)
{
    writeInto(choosePersona(seed, clan, source), source, persona, language);
}

NpcPersona rollPersona(std::uint64_t seed, unsigned clan, const NameSource& source,
                       text::Language language)
{
    NpcPersona persona;
    rollPersonaInto(seed, clan, source, persona, language);
    return persona;
}

}  // namespace crepomante::codes
