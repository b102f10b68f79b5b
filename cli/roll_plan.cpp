#include "cli/roll_plan.h"

#include "codes/seed_mixing.h"

namespace crepomante::cli {

RollPlan::RollPlan(const RollOptions& options, std::uint64_t batchSeed)
    : options_(options)
    , batchSeed_(batchSeed)
{
    for (const std::string& clan : options.clans)
        clanParts_.push_back(codes::clanPartOf(clan));
    for (const std::string& generation : options.generations)
        generationParts_.push_back(codes::generationPartOf(generation));
}

PlannedCharacter RollPlan::at(long k) const
{
    const auto& clans = options_.clans;
    const auto& generations = options_.generations;
    if (!options_.codes.empty()) {
        const codes::CharacterCode& code = options_.codes[static_cast<std::size_t>(k)];
        return {code.clan == codes::kUnofferedClan ? std::string_view(clans.front())
                                                   : codes::offeredClan(code.clan),
                code.generation == codes::kUnofferedGeneration
                    ? std::string_view(generations.front())
                    : codes::offeredGeneration(code.generation),
                code};
    }
    const std::uint64_t seed = codes::characterSeed(batchSeed_, static_cast<std::uint64_t>(k));
    const std::size_t clan = codes::pickOf(seed, codes::kClanPickSalt, clans.size());
    const std::size_t generation =
        codes::pickOf(seed, codes::kGenerationPickSalt, generations.size());
    return {clans[clan], generations[generation],
            codes::CharacterCode{clanParts_[clan], generationParts_[generation], seed}};
}

}  // namespace crepomante::cli
