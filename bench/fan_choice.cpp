// The choice of the best decomposition with the game's fan registration,
// on a hand with many readings (four wild tiles) and on a plain winning hand.
#include <benchmark/benchmark.h>

#include "tests/mahjong/fans/GameTable.h"

namespace {

void ChooseBest(benchmark::State& state, const char* seat, const char* tableValues, const char* wild)
{
    GameTable table;
    table.Set(seat, tableValues, wild);
    CandidateList candidates;
    table.Calc().CollectDecompositions(0, candidates);
    MeldList groups;
    FanCountList fans;
    for (auto _ : state) {
        table.Calc().BestDecomposition(0, groups, fans);
        benchmark::DoNotOptimize(fans.data());
    }
    state.counters["readings"] = static_cast<double>(candidates.size());
}

// 14 14 14 15 15 16 16 16 17 18 (hex) and four wild tiles 0x35, self-drawn.
void BM_BestDecompositionFourWilds(benchmark::State& state)
{
    ChooseBest(state, "0;0;;20'20'20'21'21'22'22'22'23'24'53'53'53;", "3;0,0,53,0,0,0,0", "53;");
}

// Two suits and four wild tiles won on a kong replacement: no big hand, so
// the doubling fans search every reading from inside every evaluation.
void BM_BestDecompositionFourWildsKongReplacement(benchmark::State& state)
{
    ChooseBest(state, "0;0;;20'20'20'21'22'38'38'38'39'40'53'53'53;", "7,3;0,0,53,0,0,0,0", "53;");
}

// A plain hand of two suits and honours won on a discard.
void BM_BestDecompositionPlainHand(benchmark::State& state)
{
    ChooseBest(state, "0;0;;17'18'19'19'20'21'35'35'35'49'50'51'65;", "2;0,65,0,0,0,1,1", ";");
}

} // namespace

BENCHMARK(BM_BestDecompositionFourWilds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BestDecompositionFourWildsKongReplacement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BestDecompositionPlainHand)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
