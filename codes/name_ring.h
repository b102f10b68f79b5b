#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace crepomante::codes {

// How a draw picks one name of a game master's list so that the list may change under it: each
// name stands at a fixed number of points of a circle of 64-bit values, placed by its own text
// alone (namePointsStart), and a draw probes the circle at a fixed number of places and takes the
// name of the nearest point clockwise of any probe (consistent hashing with virtual points and
// several probes, after Appleton and O'Reilly's multi-probe hashing, 2015). So the order of the
// names changes nothing; a name added wins only the draws whose nearest point it now holds, and a
// name taken away gives up only its own. The points and probes together keep the names about
// equally likely: in simulations of 3 to 100 names a name's share strays about 3% from the mean,
// and no name is more than 1.2 times as likely as another. Built once for a list; a draw is then
// a few short searches, and it never allocates.
class NameRing {
public:
    // Points per name and probes per draw: part of which name a code gets from a names file.
    static constexpr int kPointsPerName = 32;
    static constexpr int kProbes = 16;

    // names: at least one, fewer than 2^27; equal names should come once (readNamesFile sees to
    // it), or the first of them takes their share.
    explicit NameRing(std::span<const std::string> names);

    // The index in names of the name that draw picks.
    std::size_t nameOf(std::uint64_t draw) const;

    std::size_t size() const { return names_; }

    // About what a draw costs, in draws from one of the built-in lists (a few hundred entries),
    // as measured: for ordering work by, never for what is drawn. A large ring's probes miss
    // the caches.
    double drawCost() const { return fine_ ? 1.2 : 4.0; }

private:
    template <std::size_t Counted>
    std::size_t successor(std::uint64_t probe, std::size_t first) const;
    template <std::size_t Counted>
    std::size_t nearestOwner(std::uint64_t draw) const;

    // A probe counts the points below it among a few from its stretch's first, without a branch
    // to mispredict, and searches on only where all of them are. A small ring has four times as
    // many stretches as points, so that a probe compares two points (a stretch mostly holds none
    // or one); a larger one has two to four points to a stretch, its table a quarter of the
    // points' number, so that a million names do not pay for a finer table in memory, and a probe
    // compares eight.
    static constexpr std::size_t kFewCounted = 2;
    static constexpr std::size_t kCounted = 8;
    static constexpr std::size_t kMostFinePoints = std::size_t{1} << 14;

    std::size_t names_ = 0;
    std::size_t count_ = 0;  // the points, without the kCounted past the top
    bool fine_ = false;      // four stretches to a point, with kFewCounted
    // The points sorted, ties by the names' texts, so by no order; then kCounted past the top of
    // the circle, which no probe counts as below it. Their owners (the indexes of their names)
    // apart, so that a probe's few points share as few cache lines as they can.
    std::vector<std::uint64_t> at_;
    std::vector<std::uint32_t> owners_;
    // firstAt_[t]: the first point at or past t << shift_, so that a probe's search starts a few
    // points before its own instead of searching the whole circle.
    std::vector<std::uint32_t> firstAt_;
    unsigned shift_ = 63;
};

}  // namespace crepomante::codes
