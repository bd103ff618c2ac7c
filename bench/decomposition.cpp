// Decomposition and waiting-tile search on the game's rules.
#include <benchmark/benchmark.h>

#include "bench/BenchHands.h"
#include "tests/mahjong/rules/decomposition/GameRules.h"
#include "tests/mahjong/rules/decomposition/WaitingSearch.h"

namespace {

// Tile 0x35 is wild, and both worst-case hands hold four of it. The same context goes to the
// engine's construction and to each search, so the two must stay in step.
const WildContext kWild{{0x35}, {}};

// 14 14 14 15 15 16 16 16 17 18 and four wild tiles: 458 readings.
void DecomposeWorstHand(benchmark::State& state)
{
    const auto engine = MakeTrimmedEngine(kWild);
    TileList hand{0x35, 0x35, 0x35, 0x35, 0x14, 0x14, 0x14, 0x15, 0x15, 0x16, 0x16, 0x16, 0x17, 0x18};
    // Kept outside the loop so the count can be read once timing has ended.
    CandidateList readings;
    for (auto _ : state) {
        engine->DecomposeByPattern(1, hand, kWild, readings);
        benchmark::DoNotOptimize(readings.data());
    }
    state.counters["readings"] = static_cast<double>(readings.size());
}
BENCHMARK(DecomposeWorstHand)->Unit(benchmark::kMicrosecond);

// Thirteen tiles, one short of a full hand of 14.
const TileList kWorstWaiting{0x35, 0x35, 0x35, 0x35, 0x11, 0x11, 0x13, 0x14, 0x15, 0x15, 0x16, 0x16, 0x17};

// 11 11 13 14 15 15 16 16 17 and four wild tiles: every tile completes it.
void WaitingSearchWorstHandReadings(benchmark::State& state)
{
    const auto engine = MakeTrimmedEngine(kWild);
    for (auto _ : state)
        benchmark::DoNotOptimize(WaitingTilesByReadings(*engine, kWorstWaiting, kWild, {1, 2}));
}
BENCHMARK(WaitingSearchWorstHandReadings)->Unit(benchmark::kMicrosecond);

// Same hand, wild tile and patterns as the benchmark above, so the two times differ only by the
// search method.
void WaitingSearchWorstHandTest(benchmark::State& state)
{
    const auto engine = MakeTrimmedEngine(kWild);
    for (auto _ : state)
        benchmark::DoNotOptimize(WaitingTilesByTest(*engine, kWorstWaiting, kWild, {1, 2}));
}
BENCHMARK(WaitingSearchWorstHandTest)->Unit(benchmark::kMicrosecond);

// Random deals, or hands one tile from winning, without wild tiles.
template <bool ByReadings, bool NearWinning>
void WaitingSearchNoWilds(benchmark::State& state)
{
    const auto engine = MakeGameEngine();
    // The hands are made before the loop, so dealing them is not timed.
    const auto hands = NearWinning ? bench::NearWinningHands(256, 13) : bench::RandomDeals(256, 13, 7);
    std::size_t i = 0;
    for (auto _ : state) {
        // Cycles through the hands: with 256 of them, iteration 256 takes hand 0 again. The list
        // must not be empty, or the modulo divides by zero.
        const TileList& hand = hands[i++ % hands.size()];
        // Chosen at compile time, so the timed loop carries no branch for it.
        if constexpr (ByReadings)
            benchmark::DoNotOptimize(WaitingTilesByReadings(*engine, hand, {}, {1, 2}));
        else
            benchmark::DoNotOptimize(WaitingTilesByTest(*engine, hand, {}, {1, 2}));
    }
    // Each iteration is one search, so the rate is iterations over elapsed time: 1000 in 0.5 s
    // gives 2000.
    state.counters["searches/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK(WaitingSearchNoWilds<true, false>)->Name("WaitingSearchNoWildsReadings");
BENCHMARK(WaitingSearchNoWilds<false, false>)->Name("WaitingSearchNoWildsTest");
BENCHMARK(WaitingSearchNoWilds<true, true>)->Name("WaitingSearchNearWinningReadings");
BENCHMARK(WaitingSearchNoWilds<false, true>)->Name("WaitingSearchNearWinningTest");

} // namespace

BENCHMARK_MAIN();
