#include "codes/name_ring.h"

#include "codes/seed_mixing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <string_view>

namespace crepomante::codes {

NameRing::NameRing(std::span<const std::string> names)
    : names_(names.size())
    , count_(names.size() * kPointsPerName)
{
    struct Point {
        std::uint64_t at;
        std::uint32_t owner;  // the index of its name
    };
    std::vector<Point> points;
    points.reserve(count_);
    for (std::size_t owner = 0; owner < names.size(); ++owner) {
        SplitMix64 stream(namePointsStart(names[owner]));
        for (int v = 0; v < kPointsPerName; ++v)
            points.push_back({stream.next(), static_cast<std::uint32_t>(owner)});
    }
    // Two names on one point would otherwise be told apart by their places in the file.
    std::sort(points.begin(), points.end(), [names](const Point& a, const Point& b) {
        if (a.at != b.at)
            return a.at < b.at;
        const std::string_view first = names[a.owner];
        const std::string_view second = names[b.owner];
        return first != second ? first < second : a.owner < b.owner;
    });
    at_.reserve(count_ + kCounted);
    owners_.reserve(count_);
    for (const Point& point : points) {
        at_.push_back(point.at);
        owners_.push_back(point.owner);
    }
    at_.resize(count_ + kCounted, std::numeric_limits<std::uint64_t>::max());
    const auto width = static_cast<unsigned>(std::bit_width(count_));
    fine_ = count_ <= kMostFinePoints;
    const unsigned bits = fine_ ? width + 1 : width - 2;
    shift_ = 64 - bits;
    firstAt_.resize(std::size_t{1} << bits);
    std::size_t point = 0;
    for (std::size_t t = 0; t < firstAt_.size(); ++t) {
        const std::uint64_t start = static_cast<std::uint64_t>(t) << shift_;
        while (point < count_ && at_[point] < start)
            ++point;
        firstAt_[t] = static_cast<std::uint32_t>(point);
    }
}

// The first point at or clockwise past probe, going round past the top of the circle, searched
// from first, the first point of the probe's stretch. The points after the stretch all stand
// past the probe, so counting a few of them changes nothing; only a stretch that holds more than
// Counted points below the probe is searched on, and the kCounted past the top end the search.
template <std::size_t Counted>
std::size_t NameRing::successor(std::uint64_t probe, std::size_t first) const
{
    const std::uint64_t* counted = at_.data() + first;
    std::size_t below = 0;
    for (std::size_t i = 0; i < Counted; ++i)
        below += counted[i] < probe ? 1 : 0;
    std::size_t point = first + below;
    if (below == Counted) {
        while (at_[point] < probe)
            ++point;
    }
    return point == count_ ? 0 : point;
}

// Each step for all the probes before the next step: the probes' loads do not wait on one
// another, so the CPU has them in flight together, and with a large file each is a cache miss.
// A large ring's stretches' points, and their owners, are asked for before any is counted, so
// that their misses overlap rather than wait one after another behind the counting of the probes
// before them, and the owner chosen is mostly there when it is known. A fine ring stays in the
// caches, where asking ahead would only cost.
template <std::size_t Counted>
std::size_t NameRing::nearestOwner(std::uint64_t draw) const
{
    SplitMix64 probes(draw);
    std::array<std::uint64_t, kProbes> probe{};
    for (std::uint64_t& value : probe)
        value = probes.next();
    std::array<std::uint32_t, kProbes> first{};
    for (int i = 0; i < kProbes; ++i)
        first[i] = firstAt_[static_cast<std::size_t>(probe[i] >> shift_)];
    if constexpr (Counted == kCounted) {
        for (int i = 0; i < kProbes; ++i) {
            __builtin_prefetch(at_.data() + first[i]);
            __builtin_prefetch(at_.data() + first[i] + Counted - 1);
            __builtin_prefetch(owners_.data() + first[i]);
        }
    }
    std::uint64_t nearest = std::numeric_limits<std::uint64_t>::max();
    std::size_t chosen = 0;
    for (int i = 0; i < kProbes; ++i) {
        const std::size_t point = successor<Counted>(probe[i], first[i]);
        const std::uint64_t distance = at_[point] - probe[i];  // round the circle, mod 2^64
        const bool nearer = distance < nearest;
        nearest = nearer ? distance : nearest;
        chosen = nearer ? point : chosen;
    }
    return owners_[chosen];
}

std::size_t NameRing::nameOf(std::uint64_t draw) const
{
    return fine_ ? nearestOwner<kFewCounted>(draw) : nearestOwner<kCounted>(draw);
}

}  // namespace crepomante::codes
