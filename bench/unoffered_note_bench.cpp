// The warning about texts that are not offered, over as many distinct texts as a command line
// holds: the one pass over them should grow with their number, not with its square (benchmark
// reports the fitted complexity).

#include <benchmark/benchmark.h>

#include <string>

#include "cli/roll_options.h"

namespace crepomante::cli {
namespace {

void unofferedSettingsNoteOverDistinctTexts(benchmark::State& state)
{
    RollOptions options;
    options.generations = {"9"};
    for (long i = 0; i < state.range(0); ++i)
        options.clans.push_back("clan" + std::to_string(i));
    for (auto _ : state)
        benchmark::DoNotOptimize(unofferedSettingsNote(options));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(unofferedSettingsNoteOverDistinctTexts)
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->Complexity();

}  // namespace
}  // namespace crepomante::cli
