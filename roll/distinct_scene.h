#pragma once

#include "codes/persona_roll.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace crepomante::roll {

// The personas of a batch's latest characters, so that a scene holds no two alike: among any
// kSceneSize consecutive characters no two share a given name, a surname, a manner or a want, and
// with a names file of N names no two of any min(N, kSceneSize) share a name, so that a small
// file deals its names like a deck. A batch takes each character's first candidate seed that
// fits (codes::candidateSeed); the choice looks at the persona's stream and the candidate's clan
// pick alone (a hook never names the character's own clan), so the sheets are drawn exactly as
// from any seed.
inline constexpr std::size_t kSceneSize = 100;

class DistinctScene {
public:
    explicit DistinctScene(const codes::NameSource& names);

    // Character k's seat in the scene: its first candidate seed whose persona shares nothing
    // with the scene, and that persona (codes::choosePersona's for the seed and its clan).
    struct Seat {
        std::uint64_t seed = 0;
        codes::PersonaChoice persona;
    };

    // clanParts: the code's clan part of each of the batch's clan texts, of which a candidate
    // takes the one that codes::pickOf(seed, kClanPickSalt, their number) gives, as the plan
    // does, so that its persona is drawn as for that clan; at least one.
    Seat seatFor(std::uint64_t batchSeed, std::uint64_t k, std::span<const unsigned> clanParts);

private:
    // The entries of one part that the latest characters took, to the part's window.
    class Recent {
    public:
        Recent(std::size_t entries, std::size_t window);
        bool holds(std::size_t entry) const { return !counts_.empty() && counts_[entry] > 0; }
        void add(std::size_t entry);
        std::size_t entries() const { return counts_.size(); }
        std::size_t held() const { return held_; }
        bool full() const { return held_ == ring_.size(); }

    private:
        std::vector<std::uint8_t> counts_;  // per entry, within the window
        std::vector<std::size_t> ring_;     // the window's entries, oldest at next_
        std::size_t next_ = 0;
        std::size_t held_ = 0;
    };

    enum class Part : std::uint8_t { Given, Surname, Manner, Want };

    // Whether the drawn persona shares nothing with the scene; it draws the parts in order_ and
    // stops at the first repeat.
    bool fits(codes::PersonaDraw& draw) const;
    void orderParts();

    const codes::NameSource& names_;
    Recent given_;
    Recent surnames_;
    Recent manners_;
    Recent wants_;
    // The parts that can repeat, those that rule out most candidates for the least work first;
    // the order changes only how much is drawn, never which candidate fits.
    std::array<Part, 4> order_{};
    std::size_t ordered_ = 0;
    bool settled_ = false;  // every window full, so the order stays as it is
};

}  // namespace crepomante::roll
