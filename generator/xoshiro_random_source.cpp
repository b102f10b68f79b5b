#include "generator/xoshiro_random_source.h"

#include <bit>
#include <chrono>
#include <cstring>
#include <utility>

namespace crepomante {

namespace {

std::uint64_t splitmix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

XoshiroRandomSource::State expand(std::uint64_t seed)
{
    XoshiroRandomSource::State state;
    for (std::uint64_t& word : state)
        word = splitmix64(seed);
    return state;
}

}  // namespace

std::uint64_t XoshiroRandomSource::systemClockNanoseconds()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

XoshiroRandomSource::XoshiroRandomSource(EntropySource entropy)
    : entropy_(std::move(entropy))
{
    state_ = expand(entropy_());
}

XoshiroRandomSource::XoshiroRandomSource(std::uint64_t seed, EntropySource entropy)
    : XoshiroRandomSource(expand(seed), std::move(entropy))
{}

XoshiroRandomSource::XoshiroRandomSource(const State& state, EntropySource entropy)
    : state_(state)
    , entropy_(std::move(entropy))
{}

XoshiroRandomSource XoshiroRandomSource::fromState(const State& state, EntropySource entropy)
{
    return XoshiroRandomSource(state, std::move(entropy));
}

std::uint64_t XoshiroRandomSource::nextBits()
{
    std::uint64_t* s = state_.data();
    const std::uint64_t result = std::rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 45);
    return result;
}

float XoshiroRandomSource::next()
{
    constexpr float kScale = 1.0f / 16777216.0f;  // 2^-24
    return static_cast<float>(nextBits() >> 40) * kScale;
}

inline void XoshiroRandomSource::mix(std::uint64_t value)
{
    // The seed is combined with the current state, so a seed repeated within one clock reading
    // still moves the generator somewhere new (and a reseed twice in a row does not cancel out).
    // One multiply-xorshift spreads it over 64 bits, and each word takes it in rotated
    // differently: the draw right after a reseed waits on this chain, so it is kept short.
    std::uint64_t x = (value ^ state_[3]) * 0x9e3779b97f4a7c15ULL;
    x ^= x >> 29;
    state_[0] ^= std::rotl(x, 17);
    state_[1] ^= x;
    state_[2] ^= std::rotl(x, 31);
    state_[3] ^= std::rotl(x, 47);
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0)
        state_ = expand(value);
}

void XoshiroRandomSource::reseed(float seed)
{
    // The float's bits, as std::bit_cast gives them; memcpy because not every library that builds
    // the program (emscripten's) has bit_cast yet.
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof seed);
    std::memcpy(&bits, &seed, sizeof bits);
    mix(bits);
}

void XoshiroRandomSource::reseed()
{
    mix(entropy_());
}

}  // namespace crepomante
