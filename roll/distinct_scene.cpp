#include "roll/distinct_scene.h"

#include "codes/npc_lists.h"
#include "codes/seed_mixing.h"

#include <algorithm>
#include <utility>

namespace crepomante::roll {
namespace {

// Past this many candidates a character takes the last one: never met with the lists as they
// are, each of which is longer than the scene, but a batch must end whatever a file holds.
constexpr std::uint64_t kMostCandidates = 1'000'000;

std::size_t givenEntries(const codes::NameSource& names)
{
    switch (names.kind()) {
    case codes::NameSource::Kind::BuiltIn: return codes::givenNames().size();
    case codes::NameSource::Kind::FullNames: return names.fullNames().size();
    case codes::NameSource::Kind::None: break;
    }
    return 0;
}

std::size_t entriesOf(const codes::NameSource& names, std::size_t builtIn)
{
    return names.kind() == codes::NameSource::Kind::None ? 0 : builtIn;
}

}  // namespace

DistinctScene::Recent::Recent(std::size_t entries, std::size_t window)
    : counts_(entries)
    , ring_(entries == 0 || window == 0 ? 0 : window - 1)
{}

void DistinctScene::Recent::add(std::size_t entry)
{
    if (ring_.empty())
        return;
    if (held_ == ring_.size())
        --counts_[ring_[next_]];
    else
        ++held_;
    ring_[next_] = entry;
    ++counts_[entry];
    if (++next_ == ring_.size())
        next_ = 0;
}

DistinctScene::DistinctScene(const codes::NameSource& names)
    : names_(names)
    , given_(givenEntries(names), std::min(givenEntries(names), kSceneSize))
    , surnames_(names.kind() == codes::NameSource::Kind::BuiltIn ? codes::surnames().size() : 0,
                kSceneSize)
    , manners_(entriesOf(names, codes::manners().size()), kSceneSize)
    , wants_(entriesOf(names, codes::wants().size()), kSceneSize)
{
    orderParts();
}

// A part rules a candidate out as often as its window is full (the entries it holds among the
// part's entries). The name's two parts are drawn together, as are the hook's, each pair for
// about one list draw, a names file's name for what its ring's draw costs: the pair that rules
// out most for what it costs goes first, and within a pair the fuller part. With the built-in
// names that puts the hook first (a manner or a want repeats for about a third of the
// candidates); with 14 names the name, which rules out 13 candidates of 14.
void DistinctScene::orderParts()
{
    const auto fill = [](const Recent& recent) {
        return recent.entries() == 0
                   ? 0.0
                   : static_cast<double>(recent.held()) / static_cast<double>(recent.entries());
    };
    struct Pair {
        Part first;
        const Recent* firstRecent;
        Part second;
        const Recent* secondRecent;
        double rulesOut;  // per list draw
    };
    const auto pairOf = [&fill](Part a, const Recent& ra, Part b, const Recent& rb, double cost) {
        const bool aFirst = fill(ra) >= fill(rb);
        return Pair{aFirst ? a : b, aFirst ? &ra : &rb, aFirst ? b : a, aFirst ? &rb : &ra,
                    (1.0 - (1.0 - fill(ra)) * (1.0 - fill(rb))) / cost};
    };
    const double nameCost =
        names_.kind() == codes::NameSource::Kind::FullNames ? names_.ring().drawCost() : 1.0;
    const Pair name = pairOf(Part::Given, given_, Part::Surname, surnames_, nameCost);
    const Pair hook = pairOf(Part::Manner, manners_, Part::Want, wants_, 1.0);
    const bool nameFirst = name.rulesOut > hook.rulesOut;
    ordered_ = 0;
    settled_ = true;
    for (const Pair* pair : {nameFirst ? &name : &hook, nameFirst ? &hook : &name}) {
        for (const auto& [part, recent] : {std::pair{pair->first, pair->firstRecent},
                                           std::pair{pair->second, pair->secondRecent}}) {
            if (recent->entries() == 0)
                continue;
            order_[ordered_++] = part;
            settled_ = settled_ && recent->full();
        }
    }
}

bool DistinctScene::fits(codes::PersonaDraw& draw) const
{
    // The built-in names' four parts are drawn together at the first part asked for, so all four
    // are looked up without a branch between them: one decision instead of up to four, each of
    // which would wait for the draw.
    if (names_.kind() == codes::NameSource::Kind::BuiltIn)
        return !(given_.holds(draw.given()) | surnames_.holds(draw.surname()) |
                 manners_.holds(draw.manner()) | wants_.holds(draw.want()));
    for (std::size_t i = 0; i < ordered_; ++i) {
        switch (order_[i]) {
        case Part::Given:
            if (given_.holds(draw.given()))
                return false;
            break;
        case Part::Surname:
            if (surnames_.holds(draw.surname()))
                return false;
            break;
        case Part::Manner:
            if (manners_.holds(draw.manner()))
                return false;
            break;
        case Part::Want:
            if (wants_.holds(draw.want()))
                return false;
            break;
        }
    }
    return true;
}

DistinctScene::Seat DistinctScene::seatFor(std::uint64_t batchSeed, std::uint64_t k,
                                           std::span<const unsigned> clanParts)
{
    if (names_.kind() == codes::NameSource::Kind::None)
        return {codes::characterSeed(batchSeed, k), {}};
    Seat seat;
    for (std::uint64_t j = 0; j < kMostCandidates; ++j) {
        seat.seed = codes::candidateSeed(batchSeed, k, j);
        codes::PersonaDraw draw(seat.seed, clanParts, names_);
        if (fits(draw) || j + 1 == kMostCandidates) {
            seat.persona = draw.choice();
            break;
        }
    }
    given_.add(seat.persona.given);
    surnames_.add(seat.persona.surname);
    manners_.add(seat.persona.manner);
    wants_.add(seat.persona.want);
    if (!settled_)
        orderParts();
    return seat;
}

}  // namespace crepomante::roll
