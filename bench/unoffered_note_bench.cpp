// The warning about texts that are not offered, over as many distinct texts as a command line
// holds: the one pass over them should grow with their number, not with its square (benchmark
// reports the fitted complexity).

#include <benchmark/benchmark.h>

#include <string>

#include "roll/unoffered_note.h"
#include "roll/words.h"

namespace crepomante::roll {
namespace {

void unofferedSettingsNoteOverDistinctTexts(benchmark::State& state)
{
    Batch batch;
    batch.generations = {"9"};
    for (long i = 0; i < state.range(0); ++i)
        batch.clans.push_back("clan" + std::to_string(i));
    const RollRequest request = std::move(batch);
    for (auto _ : state)
        benchmark::DoNotOptimize(sentenceFor(*unofferedNote(request), text::Language::Italian));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(unofferedSettingsNoteOverDistinctTexts)
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->Complexity();

}  // namespace
}  // namespace crepomante::roll
