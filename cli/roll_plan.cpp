#include "cli/roll_plan.h"

#include "cli/seed_mixing.h"

namespace crepomante::cli {

RollPlan::RollPlan(const RollOptions& options, std::uint64_t batchSeed)
    : options_(options)
    , batchSeed_(batchSeed)
{
    for (const std::string& clan : options.clans)
        clanParts_.push_back(clanPartOf(clan));
    for (const std::string& generation : options.generations)
        generationParts_.push_back(generationPartOf(generation));
}

PlannedCharacter RollPlan::at(long k) const
{
    const auto& clans = options_.clans;
    const auto& generations = options_.generations;
    if (!options_.codes.empty()) {
        const CharacterCode& code = options_.codes[static_cast<std::size_t>(k)];
        return {code.clan == kUnofferedClan ? std::string_view(clans.front())
                                            : offeredClan(code.clan),
                code.generation == kUnofferedGeneration ? std::string_view(generations.front())
                                                        : offeredGeneration(code.generation),
                code};
    }
    const std::uint64_t seed = characterSeed(batchSeed_, static_cast<std::uint64_t>(k));
    const std::size_t clan = pickOf(seed, kClanPickSalt, clans.size());
    const std::size_t generation = pickOf(seed, kGenerationPickSalt, generations.size());
    return {clans[clan], generations[generation],
            CharacterCode{clanParts_[clan], generationParts_[generation], seed}};
}

}  // namespace crepomante::cli
