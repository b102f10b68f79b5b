/*
 * Hands out a run's characters one at a time, from a batch, a list of codes or a codes text, and
 * then writes each one's persona. next() chooses the source by the request's type; the counters,
 * the scene and the stored problem carry the state from call to call, so the order of calls is the
 * order of the run. An empty result means the end or a failure, and problem() tells which.
 * rollPersonaOf is a separate step that needs only the planned character and the names.
 */
#include "roll/roll_plan.h"

#include "codes/seed_mixing.h"

namespace crepomante::roll {
namespace {

// When the part is the unoffered one, given must hold a text, for it is read unchecked: nextOfText
// tests this first, and readRequest refuses a list that lacks it. The view then points into the
// request.
std::string_view textOf(unsigned part, unsigned unoffered, std::string_view (*offered)(unsigned),
                        const std::optional<std::string>& given)
{
    return part == unoffered ? std::string_view(*given) : offered(part);
}

}  // namespace

PlannedCharacter RollPlan::ofCode(const codes::CharacterCode& code,
                                  const std::optional<std::string>& clan,
                                  const std::optional<std::string>& generation) const
{
    return {
        textOf(code.clan, codes::kUnofferedClan, codes::offeredClan, clan),
        textOf(code.generation, codes::kUnofferedGeneration, codes::offeredGeneration, generation),
        code, codes::choosePersona(code.seed, code.clan, names_)};
}

RollPlan::RollPlan(const RollRequest& request, std::uint64_t batchSeed,
                   const codes::NameSource& names, CodeTextReader* codeText)
    : request_(request)
    , batchSeed_(batchSeed)
    , names_(names)
    , scene_(names)
    , codeText_(codeText)
{
    // Parts are stored in the order of their texts, so one picked index serves both lists.
    if (const auto* batch = std::get_if<Batch>(&request)) {
        for (const std::string& clan : batch->clans)
            clanParts_.push_back(codes::clanPartOf(clan));
        for (const std::string& generation : batch->generations)
            generationParts_.push_back(codes::generationPartOf(generation));
    }
}

std::optional<PlannedCharacter> RollPlan::nextOfText(const CodeText& text)
{
    std::optional<FoundCode> found = codeText_->next();
    if (!found) {
        problem_ = codeText_->problem();
        return std::nullopt;
    }
    // The texts that a code cannot carry come from the clan and generation given beside the text.
    const codes::CharacterCode& code = found->code;
    // When both texts are missing, the clan is the one reported.
    const bool noClan = code.clan == codes::kUnofferedClan && !text.clan;
    if (noClan || (code.generation == codes::kUnofferedGeneration && !text.generation)) {
        problem_ = Problem{.kind = Problem::Kind::CodePartWithoutText,
                           .setting = noClan ? Setting::Clan : Setting::Generation,
                           .source = CodeSource::Text,
                           .code = std::string(codes::textOf(codes::groupedCode(code))),
                           .line = found->line};
        return std::nullopt;
    }
    PlannedCharacter character = ofCode(code, text.clan, text.generation);
    character.noted = std::move(found->noted);
    return character;
}

std::optional<PlannedCharacter> RollPlan::nextOfBatch(const Batch& batch)
{
    if (next_ >= batch.count)
        return std::nullopt;
    // The characters before the batch's first are seated in the scene too, unrolled, so that the
    // rest of the evening takes the seats it takes in the whole batch. One call of seatFor, so
    // that the page's module holds one copy of it.
    DistinctScene::Seat seat;
    // With from 3, the first call seats characters 0, 1 and 2 and keeps the last; the next call
    // seats only character 3, as seated_ becomes 4 and from + next_ is 4.
    do
        seat = scene_.seatFor(batchSeed_, static_cast<std::uint64_t>(seated_), clanParts_);
    while (++seated_ < batch.from + next_);
    ++next_;
    const std::size_t clan = codes::pickOf(seat.seed, codes::kClanPickSalt, batch.clans.size());
    const std::size_t generation =
        codes::pickOf(seat.seed, codes::kGenerationPickSalt, batch.generations.size());
    return PlannedCharacter{
        batch.clans[clan], batch.generations[generation],
        codes::CharacterCode{clanParts_[clan], generationParts_[generation], seat.seed},
        seat.persona};
}

std::optional<PlannedCharacter> RollPlan::next()
{
    // A problem is final: later calls do not touch the reader again.
    if (problem_)
        return std::nullopt;
    if (const auto* text = std::get_if<CodeText>(&request_))
        return nextOfText(*text);
    if (const auto* batch = std::get_if<Batch>(&request_))
        return nextOfBatch(*batch);
    const auto& list = std::get<CodeList>(request_);
    if (next_ >= static_cast<long>(list.codes.size()))
        return std::nullopt;
    return ofCode(list.codes[static_cast<std::size_t>(next_++)], list.clan, list.generation);
}

bool rollPersonaOf(const PlannedCharacter& character, const codes::NameSource& names,
                   NpcPersona& persona, text::Language language)
{
    // The draw comes first, so that the notes can be laid over it.
    codes::personaInto(character.persona, names, persona, language);
    // A note is the game master's own, which no code draws: it stays with or without names.
    const forms::NotedPersona& noted = character.noted;
    // Clears a note left by an earlier character when persona is reused.
    persona.note = noted.note.value_or("");
    bool changed = noted.note.has_value();
    if (names.kind() == codes::NameSource::Kind::None)
        return changed;
    for (const auto& [said, part] :
         {std::pair{&noted.name, &persona.name}, std::pair{&noted.manner, &persona.manner},
          std::pair{&noted.want, &persona.want}}) {
        // A part that repeats what the code draws is no change, whereas a given note counts as one
        // even when empty.
        if (*said && **said != *part) {
            *part = **said;
            changed = true;
        }
    }
    return changed;
}

}  // namespace crepomante::roll
