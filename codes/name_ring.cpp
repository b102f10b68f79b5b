#include "codes/name_ring.h"

#include "codes/seed_mixing.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string_view>

namespace crepomante::codes {

NameRing::NameRing(std::span<const std::string> names)
    : names_(names.size())
    , count_(names.size() * kPointsPerName)
{
    points_.reserve(count_ + kCounted);
    for (std::size_t owner = 0; owner < names.size(); ++owner) {
        SplitMix64 stream(namePointsStart(names[owner]));
        for (int v = 0; v < kPointsPerName; ++v)
            points_.push_back({stream.next(), static_cast<std::uint32_t>(owner)});
    }
    // Two names on one point would otherwise be told apart by their places in the file.
    std::sort(points_.begin(), points_.end(), [names](const Point& a, const Point& b) {
        if (a.at != b.at)
            return a.at < b.at;
        const std::string_view first = names[a.owner];
        const std::string_view second = names[b.owner];
        return first != second ? first < second : a.owner < b.owner;
    });
    points_.resize(count_ + kCounted, Point{std::numeric_limits<std::uint64_t>::max(), 0});
    // Two to four points to a stretch of the circle: a probe's search reads a cache line or two.
    const auto width = static_cast<unsigned>(std::bit_width(count_));
    const unsigned bits = width > 3 ? width - 2 : 1;
    shift_ = 64 - bits;
    firstAt_.resize((std::size_t{1} << bits) + 1);
    std::size_t point = 0;
    for (std::size_t t = 0; t + 1 < firstAt_.size(); ++t) {
        const std::uint64_t start = static_cast<std::uint64_t>(t) << shift_;
        while (point < count_ && points_[point].at < start)
            ++point;
        firstAt_[t] = static_cast<std::uint32_t>(point);
    }
    firstAt_.back() = static_cast<std::uint32_t>(count_);
}

// The first point at or clockwise past probe, going round past the top of the circle. The
// points after the probe's stretch all stand past it, so counting a few more changes nothing.
std::size_t NameRing::successor(std::uint64_t probe) const
{
    const std::size_t stretch = static_cast<std::size_t>(probe >> shift_);
    std::size_t point = firstAt_[stretch];
    const std::size_t end = firstAt_[stretch + 1];
    if (end - point <= kCounted) {
        const Point* counted = points_.data() + point;
        std::size_t below = 0;
        for (std::size_t i = 0; i < kCounted; ++i)
            below += counted[i].at < probe ? 1 : 0;
        point += below;
    } else {
        while (point < end && points_[point].at < probe)
            ++point;
    }
    return point == count_ ? 0 : point;
}

std::size_t NameRing::nameOf(std::uint64_t draw) const
{
    SplitMix64 probes(draw);
    std::uint64_t nearest = std::numeric_limits<std::uint64_t>::max();
    std::size_t chosen = 0;
    for (int i = 0; i < kProbes; ++i) {
        const std::uint64_t probe = probes.next();
        const std::size_t point = successor(probe);
        const std::uint64_t distance = points_[point].at - probe;  // round the circle, modulo 2^64
        const bool nearer = distance < nearest;
        nearest = nearer ? distance : nearest;
        chosen = nearer ? point : chosen;
    }
    return points_[chosen].owner;
}

}  // namespace crepomante::codes
