#pragma once

namespace crepomante {

// The program's one source of randomness.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A single-precision value r with 0 <= r < 1, uniformly distributed.
    virtual float next() = 0;

    // Mixes the seed into the state it finds: reseeding twice with the same value does not
    // repeat the output that followed the first reseed.
    virtual void reseed(float seed) = 0;

    // Seeds the generator from the system clock.
    virtual void reseed() = 0;
};

}  // namespace crepomante
