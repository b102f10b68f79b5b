#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "generator/random_source.h"

namespace crepomante {

// The program's RandomSource: xoshiro256**, its state expanded from a seed by splitmix64. A reseed
// mixes the seed into the state it finds (a multiply-xorshift of seed and state, folded into every
// state word), so the same seed twice gives different output; the seedless reseed mixes in a
// reading of the injected entropy source the same way.
class XoshiroRandomSource final : public RandomSource {
public:
    using State = std::array<std::uint64_t, 4>;
    using EntropySource = std::function<std::uint64_t()>;

    // Nanoseconds of the system clock since its epoch: the default entropy source.
    static std::uint64_t systemClockNanoseconds();

    // Seeded from one reading of entropy.
    explicit XoshiroRandomSource(EntropySource entropy = systemClockNanoseconds);
    // Seeded from seed (expanded by splitmix64), for repeatable sequences.
    explicit XoshiroRandomSource(std::uint64_t seed,
                                 EntropySource entropy = systemClockNanoseconds);
    // Starts from exactly this state, which must not be all zero.
    static XoshiroRandomSource fromState(const State& state,
                                         EntropySource entropy = systemClockNanoseconds);

    // The 24 high bits of the next output times 2^-24: uniform in [0, 1), never 1.
    float next() override;
    void reseed(float seed) override;
    void reseed() override;

    // The next raw 64-bit xoshiro256** output.
    std::uint64_t nextBits();
    const State& state() const { return state_; }

private:
    XoshiroRandomSource(const State& state, EntropySource entropy);
    inline void mix(std::uint64_t value);

    State state_{};
    EntropySource entropy_;
};

}  // namespace crepomante
