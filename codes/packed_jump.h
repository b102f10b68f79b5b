#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace crepomante::codes {

// jumpBuckets (seed_mixing.h) for the persona's draws, exactly, on whichever of these ways the
// processor offers: the draws two or four to a register, or one after another as jumpBuckets
// takes them. Every way gives jumpBucket's bucket for each key; only the time differs.
enum class JumpWay { OneByOne, Packed };

// The quickest way that this processor offers.
JumpWay quickestJumpWay();

// For K of 2 and 4.
template <std::size_t K>
std::array<std::size_t, K> packedJumpBuckets(const std::array<std::uint64_t, K>& keys,
                                             const std::array<std::size_t, K>& n,
                                             JumpWay way = quickestJumpWay());

}  // namespace crepomante::codes
