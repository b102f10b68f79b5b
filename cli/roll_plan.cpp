/*
 * Turns the run's options into characters one at a time, either by reading codes or by drawing
 * settings from a numbered seed. The constructor works out the code part of each given text once,
 * and next() then follows one of three sources: the code text if there is one, else the listed
 * codes, else the batch. Both code sources go through ofCode(), while only the last two advance
 * next_.
 */
#include "cli/roll_plan.h"

#include "cli/code_text.h"
#include "codes/seed_mixing.h"

namespace crepomante::cli {

RollPlan::RollPlan(const RollOptions& options, std::uint64_t batchSeed, CodeText* codeText)
    : options_(options)
    , batchSeed_(batchSeed)
    , codeText_(codeText)
{
    // Parts are stored in list order, so one picked index serves both the text and its part.
    for (const std::string& clan : options.clans)
        clanParts_.push_back(codes::clanPartOf(clan));
    for (const std::string& generation : options.generations)
        generationParts_.push_back(codes::generationPartOf(generation));
}

std::optional<long> RollPlan::size() const
{
    if (codeText_)
        return std::nullopt;
    return options_.characters();
}

PlannedCharacter RollPlan::ofCode(const codes::CharacterCode& code) const
{
    // front() needs a non-empty list here: next() checks this for a code text, while listed codes
    // rely on the options already holding the text.
    return {code.clan == codes::kUnofferedClan ? std::string_view(options_.clans.front())
                                               : codes::offeredClan(code.clan),
            code.generation == codes::kUnofferedGeneration
                ? std::string_view(options_.generations.front())
                : codes::offeredGeneration(code.generation),
            code};
}

std::optional<PlannedCharacter> RollPlan::next()
{
    if (codeText_) {
        const std::optional<codes::CharacterCode> code = codeText_->next();
        if (!code) {
            problem_ = codeText_->problem();
            return std::nullopt;
        }
        // The texts that a code cannot carry come from --clan and --generation, as with --code.
        const std::string where = "riga " + std::to_string(codeText_->lineNumber()) +
                                  ": il codice " +
                                  std::string(codes::textOf(codes::groupedCode(*code)));
        // The clan is tested first, so a code lacking both texts reports only the clan.
        if (code->clan == codes::kUnofferedClan && options_.clans.empty())
            problem_ = where + " ha il suo clan fuori elenco: manca --clan con il suo testo";
        else if (code->generation == codes::kUnofferedGeneration && options_.generations.empty())
            problem_ = where + " ha la sua generazione fuori elenco: manca --generation con il suo "
                               "testo";
        // problem_ is not cleared on a later call, so after a refusal no further character comes
        // out.
        if (!problem_.empty())
            return std::nullopt;
        return ofCode(*code);
    }

    if (next_ >= options_.characters())
        return std::nullopt;
    // Counting starts at 0: a count of 3 gives k = 0, 1, 2, then nothing.
    const long k = next_++;
    if (!options_.codes.empty())
        return ofCode(options_.codes[static_cast<std::size_t>(k)]);
    const auto& clans = options_.clans;
    const auto& generations = options_.generations;
    const std::uint64_t seed = codes::characterSeed(batchSeed_, static_cast<std::uint64_t>(k));
    const std::size_t clan = codes::pickOf(seed, codes::kClanPickSalt, clans.size());
    const std::size_t generation =
        codes::pickOf(seed, codes::kGenerationPickSalt, generations.size());
    return PlannedCharacter{
        clans[clan], generations[generation],
        codes::CharacterCode{clanParts_[clan], generationParts_[generation], seed}};
}

}  // namespace crepomante::cli
