#include "codes/packed_jump.h"

#include "codes/seed_mixing.h"

#include <algorithm>
#include <limits>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define CREPOMANTE_PACKED_JUMP 1
#include <immintrin.h>
#endif

namespace crepomante::codes {
namespace {

#if CREPOMANTE_PACKED_JUMP

// A draw's loop ends after a number of steps that its key decides, so its end is mispredicted on
// nearly every draw, and nothing that follows it starts until the draw's whole chain of steps is
// known: that wait, not the steps, was most of a draw's cost. Here four draws take kFixedSteps
// steps as the four lanes of one register, without a branch, and only then look at whether any
// goes on, which few do; those steps go on as the loop would. Each step waits on the last for a
// fused multiply-add and a rounding alone, against two conversions, a product and a sum one by
// one.
//
// The lanes' arithmetic gives the published algorithm's numbers: a key's top 31 bits and a
// bucket below 2^31 are whole numbers that a double holds exactly, so the packed conversions give
// what the scalar ones give; (bucket + 1) * q rounded once is bucket * q + q rounded once, as the
// fused multiply-add rounds it; rounding toward zero is the scalar conversion's cut; and a step's
// product is compared with the list's length before it is cut, which decides the same, since it
// is never negative. A lane that has ended steps on harmlessly, its products only growing (up to
// infinity, still never below the length), and keeps its last bucket below the length.
constexpr int kFixedSteps = 11;  // end 97 hooks of 100 and 92 names of 100, with both pairs

__attribute__((target("avx2,fma"))) std::array<std::size_t, 4>
packedFour(const std::array<std::uint64_t, 4>& keys, const std::array<std::size_t, 4>& n)
{
    constexpr std::uint64_t kMultiplier = 2862933555777941757ULL;
    const __m256d end = _mm256_set_pd(static_cast<double>(n[3]), static_cast<double>(n[2]),
                                      static_cast<double>(n[1]), static_cast<double>(n[0]));
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d span = _mm256_set1_pd(static_cast<double>(1LL << 31));
    std::uint64_t k0 = keys[0];
    std::uint64_t k1 = keys[1];
    std::uint64_t k2 = keys[2];
    std::uint64_t k3 = keys[3];
    __m256d at = _mm256_setzero_pd();      // where each draw stands
    __m256d bucket = _mm256_setzero_pd();  // its last below its length
    __m256d going = _mm256_setzero_pd();   // whether its last step was still below it
    for (int i = 0;; ++i) {
        if (i >= kFixedSteps && _mm256_movemask_pd(going) == 0)
            break;
        k0 = k0 * kMultiplier + 1;
        k1 = k1 * kMultiplier + 1;
        k2 = k2 * kMultiplier + 1;
        k3 = k3 * kMultiplier + 1;
        // The keys stay in general registers: packed, a 64-bit product takes three multiplies,
        // and the keys' chain would then set the pace instead of the buckets'.
        __asm__("" : "+r"(k0), "+r"(k1), "+r"(k2), "+r"(k3));
        const __m128i top =
            _mm_set_epi32(static_cast<std::int32_t>(k3 >> 33), static_cast<std::int32_t>(k2 >> 33),
                          static_cast<std::int32_t>(k1 >> 33), static_cast<std::int32_t>(k0 >> 33));
        const __m256d q = _mm256_div_pd(span, _mm256_add_pd(_mm256_cvtepi32_pd(top), one));
        const __m256d next = _mm256_fmadd_pd(at, q, q);
        at = _mm256_round_pd(next, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        going = _mm256_cmp_pd(next, end, _CMP_LT_OQ);
        bucket = _mm256_blendv_pd(bucket, at, going);
    }
    // Every bucket is below its length, which is below 2^31.
    const __m128i whole = _mm256_cvttpd_epi32(bucket);
    return {static_cast<std::size_t>(_mm_cvtsi128_si32(whole)),
            static_cast<std::size_t>(_mm_extract_epi32(whole, 1)),
            static_cast<std::size_t>(_mm_extract_epi32(whole, 2)),
            static_cast<std::size_t>(_mm_extract_epi32(whole, 3))};
}

#endif

template <std::size_t K>
bool fitsALane(const std::array<std::size_t, K>& n)
{
    constexpr auto kMost = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    return std::all_of(n.begin(), n.end(), [](std::size_t buckets) { return buckets <= kMost; });
}

}  // namespace

JumpWay quickestJumpWay()
{
#if CREPOMANTE_PACKED_JUMP
    static const bool packed = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return packed ? JumpWay::Packed : JumpWay::OneByOne;
#else
    return JumpWay::OneByOne;
#endif
}

template <>
std::array<std::size_t, 2> packedJumpBuckets(const std::array<std::uint64_t, 2>& keys,
                                             const std::array<std::size_t, 2>& n,
                                             [[maybe_unused]] JumpWay way)
{
#if CREPOMANTE_PACKED_JUMP
    if (way == JumpWay::Packed && fitsALane(n)) {
        // The two spare lanes draw from one bucket, which ends at the first step.
        const auto four = packedFour({keys[0], keys[1], 0, 0}, {n[0], n[1], 1, 1});
        return {four[0], four[1]};
    }
#endif
    return jumpBuckets<2>(keys, n);
}

template <>
std::array<std::size_t, 4> packedJumpBuckets(const std::array<std::uint64_t, 4>& keys,
                                             const std::array<std::size_t, 4>& n,
                                             [[maybe_unused]] JumpWay way)
{
#if CREPOMANTE_PACKED_JUMP
    if (way == JumpWay::Packed && fitsALane(n))
        return packedFour(keys, n);
#endif
    return jumpBuckets<4>(keys, n);
}

}  // namespace crepomante::codes
