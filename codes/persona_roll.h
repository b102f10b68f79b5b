#pragma once

#include "codes/name_ring.h"
#include "codes/seed_mixing.h"

#include "generator/npc_persona.h"
#include "generator/sheet_vocabulary.h"
#include "text/language.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace crepomante::codes {

// Where the roller's names come from: the built-in lists (a given name and a surname), a game
// master's own list of full names, or nowhere (no name and no hook). For a list of full names it
// builds the list's NameRing once, here, so that every draw from it is quick; a copy shares it.
class NameSource {
public:
    enum class Kind { BuiltIn, FullNames, None };

    NameSource() = default;
    explicit NameSource(Kind kind)
        : NameSource(kind, {})
    {}
    // fullNames: for FullNames, at least one, each once; it must outlive the source and its
    // copies, and stay as it is.
    NameSource(Kind kind, std::span<const std::string> fullNames);

    Kind kind() const { return kind_; }
    std::span<const std::string> fullNames() const { return fullNames_; }
    // For FullNames only.
    const NameRing& ring() const { return *ring_; }
    // fullNames()[index], from one block that holds them all: a long list's strings lie
    // scattered over the heap, and a name drawn at random would cost a cache miss more.
    std::string_view fullName(std::size_t index) const;

private:
    struct FullNameTexts {
        std::string bytes;                 // every name, one after another
        std::vector<std::size_t> offsets;  // where each starts, and the end
    };

    Kind kind_ = Kind::BuiltIn;
    std::span<const std::string> fullNames_;
    std::shared_ptr<const NameRing> ring_;
    std::shared_ptr<const FullNameTexts> texts_;
};

// The salt of the persona's stream ("nome"): apart from the sheet's, which starts from the seed
// itself, so that the sheet a code rebuilds is the one it rebuilt before characters had names.
inline constexpr std::uint64_t kPersonaSalt = 0x6E6F6D6500000000ULL;

// Which entries a seed's persona takes, as indices: given and surname into givenNames() and
// surnames(), or, from a names file, given into the source's fullNames() (surname then 0);
// manner and want into manners() and wants() whatever the names' source. All 0 with
// Kind::None. Cheap and allocation-free, so that a batch can try seeds for a persona it has not
// given yet.
struct PersonaChoice {
    std::size_t given = 0;
    std::size_t surname = 0;
    std::size_t manner = 0;
    std::size_t want = 0;

    bool operator==(const PersonaChoice&) const = default;
};

// The four draws are the first four outputs of splitmix64 from mix64(seed ^ the salt), in order
// the given name (or the full name), the surname, the manner and the want. A built-in list is
// drawn by jump consistent hashing of its draw over the list's length (jumpBucket), so that a
// list grown at its end gives a code the entry it gave before unless one of the new entries takes
// it, which happens to each code with the new entries' share of the longer list. A names file's
// name is its NameRing's pick for the draw, so it depends on the file's set of names, not on
// their order, and a name added or taken away changes only the codes that get or had that name.
//
// clan is the code's clan part (CharacterCode::clan). A manner or a want that names that clan
// (clansNamedByManners, clansNamedByWants) is drawn again from the stream's next outputs, the
// manner's first, then the want's, until one names it not: a Nosferatu never "wants what only
// the Nosferatu have". Every other code keeps its entries, and kUnofferedClan restricts nothing.
PersonaChoice choosePersona(std::uint64_t seed, unsigned clan, const NameSource& source);

// choosePersona's entries drawn only when they are first asked for, so that a batch trying
// candidate seeds stops at a candidate's first part that the scene already has and never pays
// for the rest (a names file's name above all, the dearest draw). The name's parts (the given
// name and the surname) are drawn together, and so are the hook's (the manner and the want),
// since a pair's draws overlap and cost about as much as one. Each part is what choosePersona
// gives, whatever the order they are asked in.
class PersonaDraw {
public:
    PersonaDraw(std::uint64_t seed, unsigned clan, const NameSource& source);
    // For a batch's candidate, whose clan part is the one of clanParts that pickOf gives from the
    // seed: picked only where a drawn hook names a clan at all, which few do.
    PersonaDraw(std::uint64_t seed, std::span<const unsigned> clanParts, const NameSource& source);

    std::size_t given();
    std::size_t surname();
    std::size_t manner();
    std::size_t want();
    PersonaChoice choice();

private:
    // Output i (from 1) of the persona's stream.
    std::uint64_t output(std::uint64_t i) const { return mix64(start_ + i * kGoldenGamma); }
    bool namesOwnClan(std::span<const std::uint8_t> named, std::size_t entry)
    {
        return named[entry] != 0 && clan() < kOfferedClans.size() &&
               (named[entry] >> clan() & 1U) != 0;
    }
    unsigned clan();
    void drawName();
    void drawHook();
    void drawBuiltIn();
    void redrawHookNamingOwnClan();

    std::uint64_t seed_;
    std::uint64_t start_;
    std::span<const unsigned> clanParts_;  // empty once clan_ is known
    unsigned clan_ = 0;
    const NameSource& source_;
    std::uint64_t nextRedraw_ = 5;  // the stream's outputs after the first four, in turn
    PersonaChoice drawn_;
    bool nameDrawn_ = false;  // the given name and the surname
    bool hookDrawn_ = false;  // the manner and the want
};

// The entries that the choice names, written over persona, whose strings keep their room. The
// hook is the language's entries at the choice's indices (manners(language), wants(language));
// the name is the same in every language.
void personaInto(const PersonaChoice& choice, const NameSource& source, NpcPersona& persona,
                 text::Language language = text::Language::Italian);

// The entries that the choice names: the name (a given name and a surname, or the full name),
// the manner and the want, the hook in the language.
NpcPersona personaOf(const PersonaChoice& choice, const NameSource& source,
                     text::Language language = text::Language::Italian);

// The name and hook that the seed fixes for a character of the clan (choosePersona's entries),
// the hook in the language.
NpcPersona rollPersona(std::uint64_t seed, unsigned clan, const NameSource& source,
                       text::Language language = text::Language::Italian);

// The same, written over persona, whose strings keep their room: a long run rolls one persona
// after another without allocating.
void rollPersonaInto(std::uint64_t seed, unsigned clan, const NameSource& source,
                     NpcPersona& persona, text::Language language = text::Language::Italian);

}  // namespace crepomante::codes
