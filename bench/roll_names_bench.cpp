// What a character's name costs a batch, as the roller rolls one: its plan (the scene's
// candidates), its sheet, its persona and its JSON line, with no names, the built-in ones, a
// names file of 14 (which the scene deals like a deck) and one of 10000. The goals: the built-in
// names at most 1.5 times the run without names, 14 names at most 3 times the built-in run,
// 10000 at most 1.5 times; compare the rows' times per character.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "codes/persona_roll.h"
#include "codes/seed_mixing.h"
#include "codes/seeded_roll.h"
#include "forms/sheet_json.h"
#include "generator/character_sheet.h"
#include "generator/npc_persona.h"
#include "generator/sheet_vocabulary.h"
#include "roll/roll_plan.h"

namespace crepomante::roll {
namespace {

constexpr long kCharacters = 20000;

std::vector<std::string> fileOf(int count)
{
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        names.push_back("Nome" + std::to_string(i) + " Cognome" + std::to_string(i * 7919 % count));
    return names;
}

void rollBatch(benchmark::State& state, const codes::NameSource& names)
{
    Batch batch{{kOfferedClans.begin(), kOfferedClans.end()},
                {"8", "9", "10", "11", "12"},
                kCharacters,
                {}};
    const RollRequest request = batch;
    forms::SheetJsonWriter json;
    NpcPersona persona;
    for (auto _ : state) {
        RollPlan plan(request, codes::batchSeedOf("b"), names);
        while (const std::optional<PlannedCharacter> character = plan.next()) {
            const CharacterSheet sheet = codes::rollSeededCharacter(
                character->clanText, character->generationText, character->code.seed);
            rollPersonaOf(*character, names, persona);
            benchmark::DoNotOptimize(
                json.write(sheet, persona, codes::textOf(codes::groupedCode(character->code))));
        }
    }
    state.SetItemsProcessed(state.iterations() * kCharacters);
}

void withoutNames(benchmark::State& state)
{
    rollBatch(state, codes::NameSource(codes::NameSource::Kind::None));
}
BENCHMARK(withoutNames)->Unit(benchmark::kMillisecond);

void withTheBuiltInNames(benchmark::State& state)
{
    rollBatch(state, codes::NameSource());
}
BENCHMARK(withTheBuiltInNames)->Unit(benchmark::kMillisecond);

void withAFileOfNames(benchmark::State& state)
{
    const std::vector<std::string> file = fileOf(static_cast<int>(state.range(0)));
    rollBatch(state, codes::NameSource(codes::NameSource::Kind::FullNames, file));
}
BENCHMARK(withAFileOfNames)->Arg(14)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace crepomante::roll
