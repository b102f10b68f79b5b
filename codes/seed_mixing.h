#pragma once

#include "codes/character_code.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace crepomante::codes {

// How seeds are made and spread. These functions fix which character a seed or a --seed text
// gives, for good: a change to any of them changes every code that was ever handed out.

// splitmix64 (Steele, Lea and Flood): a 64-bit counter that moves on by the golden ratio at each
// step, and a bijective mix of it as the output.
inline constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

inline constexpr std::uint64_t mix64(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

class SplitMix64 {
public:
    explicit constexpr SplitMix64(std::uint64_t seed)
        : state_(seed)
    {}
    constexpr std::uint64_t next() { return mix64(state_ += kGoldenGamma); }

private:
    std::uint64_t state_;
};

// A --seed text as a 64-bit batch seed: FNV-1a over its bytes.
inline constexpr std::uint64_t batchSeedOf(std::string_view text)
{
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    return hash;
}

// The seed of character k (from 0) of a batch: output k + 1 of splitmix64 from the batch seed,
// cut to the code's 57 bits. It depends on k alone, not on how many characters the batch has.
inline constexpr std::uint64_t characterSeed(std::uint64_t batchSeed, std::uint64_t k)
{
    return mix64(batchSeed + (k + 1) * kGoldenGamma) & kSeedMask;
}

// The candidate seeds of character k of a batch, for when the first would give a persona that the
// scene already has (roll/distinct_scene.h): candidate 0 is characterSeed(batchSeed, k); candidate
// j after it is output j of splitmix64 from mix64(candidate 0 ^ the salt), cut to 57 bits. Each is
// a seed like any other, so its code rebuilds the character alone.
inline constexpr std::uint64_t kCandidateSalt = 0x616C74726F000000ULL;  // "altro"

inline constexpr std::uint64_t candidateSeed(std::uint64_t batchSeed, std::uint64_t k,
                                             std::uint64_t j)
{
    const std::uint64_t first = characterSeed(batchSeed, k);
    return j == 0 ? first : mix64(mix64(first ^ kCandidateSalt) + j * kGoldenGamma) & kSeedMask;
}

// Which of n given values a character takes, from its seed: the mixed seed, salted so that the
// clan's pick and the generation's pick do not follow each other, modulo n (a bias below n/2^64).
inline constexpr std::uint64_t kClanPickSalt = 0x636C616E00000000ULL;        // "clan"
inline constexpr std::uint64_t kGenerationPickSalt = 0x67656E6500000000ULL;  // "gene"

inline constexpr std::size_t pickOf(std::uint64_t seed, std::uint64_t salt, std::size_t n)
{
    return n <= 1 ? 0 : static_cast<std::size_t>(mix64(seed ^ salt) % n);
}

// Jump consistent hashing (Lamping and Veach, 2014): which of n buckets a key falls in, such that
// going from n buckets to n + 1 moves only about a share 1/(n + 1) of the keys, every one of them
// into the new bucket. A list drawn from so can grow at its end and keep the draws it gave. The
// arithmetic, the double division included, is the published algorithm's, step for step. n >= 1.
inline constexpr std::size_t jumpBucket(std::uint64_t key, std::size_t n)
{
    std::int64_t bucket = -1;
    std::int64_t next = 0;
    while (next < static_cast<std::int64_t>(n)) {
        bucket = next;
        key = key * 2862933555777941757ULL + 1;
        next = static_cast<std::int64_t>(
            static_cast<double>(bucket + 1) *
            (static_cast<double>(1LL << 31) / static_cast<double>((key >> 33) + 1)));
    }
    return static_cast<std::size_t>(bucket);
}

// jumpBucket for several keys at once, key k over n[k] buckets, each exactly what jumpBucket
// gives, with the draws' steps side by side so that their divisions overlap. A draw's buckets
// only grow (each step at least one past the last), so a draw need not stop where it ends: it
// steps on from n[k], past which it never comes back, while the others go on, and its bucket is
// its last below n[k]. No branch waits on a draw's end, and the loop's end is mispredicted once
// for them all.
template <std::size_t K>
constexpr std::array<std::size_t, K> jumpBuckets(std::array<std::uint64_t, K> key,
                                                 const std::array<std::size_t, K>& n)
{
    std::array<std::int64_t, K> at{};      // where each draw stands, at most n[k]
    std::array<std::int64_t, K> bucket{};  // its last below n[k]
    bool going = true;
    while (going) {
        going = false;
        for (std::size_t k = 0; k < K; ++k) {
            const auto end = static_cast<std::int64_t>(n[k]);
            key[k] = key[k] * 2862933555777941757ULL + 1;
            const auto next = static_cast<std::int64_t>(
                static_cast<double>(at[k] + 1) *
                (static_cast<double>(1LL << 31) / static_cast<double>((key[k] >> 33) + 1)));
            bucket[k] = next < end ? next : bucket[k];
            at[k] = next < end ? next : end;
            going |= next < end;
        }
    }
    std::array<std::size_t, K> buckets{};
    for (std::size_t k = 0; k < K; ++k)
        buckets[k] = static_cast<std::size_t>(bucket[k]);
    return buckets;
}

// Where a name of a --names file stands on the circle of 64-bit values that its draw goes round
// (see NameRing): point v (from 0) of a name is output v + 1 of splitmix64 from
// mix64(FNV-1a of its bytes ^ the salt), so it depends on the name's own text alone.
inline constexpr std::uint64_t kNamePointSalt = 0x6E6F6D6900000000ULL;  // "nomi"

inline constexpr std::uint64_t namePointsStart(std::string_view name)
{
    return mix64(batchSeedOf(name) ^ kNamePointSalt);
}

}  // namespace crepomante::codes
