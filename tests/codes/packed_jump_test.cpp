// The persona's packed draws give jumpBucket's buckets, whichever way the processor takes them.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "codes/packed_jump.h"
#include "codes/seed_mixing.h"

namespace crepomante::codes {
namespace {

std::vector<JumpWay> waysOffered()
{
    std::vector<JumpWay> ways{JumpWay::OneByOne};
    if (quickestJumpWay() == JumpWay::Packed)
        ways.push_back(JumpWay::Packed);
    return ways;
}

// Lanes that end after different numbers of steps, lists of one bucket (which end at the first
// step), the longest a lane holds (2^31 - 1) and longer ones (drawn one by one), and the keys at
// the ends of their range.
TEST(PackedJumpBuckets, GiveEachKeyJumpBucketsBucket)
{
    constexpr std::size_t kLongestLane = (std::size_t{1} << 31) - 1;
    const std::array<std::size_t, 8> lengths{1,   2,   302,          309,
                                             660, 818, kLongestLane, std::size_t{1} << 40};
    for (const JumpWay way : waysOffered()) {
        SplitMix64 keys(2027);
        for (std::size_t first = 0; first < lengths.size(); ++first)
            for (int i = 0; i < 4000; ++i) {
                const std::array<std::size_t, 4> n{lengths[first], lengths[(first + 3) % 8], 818,
                                                   lengths[(first + 5 + i) % 8]};
                std::array<std::uint64_t, 4> key{};
                for (std::uint64_t& k : key)
                    k = i == 0 ? 0 : i == 1 ? ~0ULL : keys.next();
                const auto four = packedJumpBuckets<4>(key, n, way);
                const auto two = packedJumpBuckets<2>({key[0], key[1]}, {n[0], n[1]}, way);
                for (std::size_t k = 0; k < 4; ++k)
                    ASSERT_EQ(four[k], jumpBucket(key[k], n[k]))
                        << key[k] << " of " << n[k] << ", way " << static_cast<int>(way);
                for (std::size_t k = 0; k < 2; ++k)
                    ASSERT_EQ(two[k], jumpBucket(key[k], n[k]))
                        << key[k] << " of " << n[k] << ", way " << static_cast<int>(way);
            }
    }
}

}  // namespace
}  // namespace crepomante::codes
