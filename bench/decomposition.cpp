// Decomposition and waiting-tile search on the game's rules.
#include <benchmark/benchmark.h>

#include <random>

#include "tests/mahjong/rules/decomposition/GameRules.h"
#include "tests/mahjong/rules/decomposition/WaitingSearch.h"

namespace {

const WildContext kWild{{0x35}, {}};

// 14 14 14 15 15 16 16 16 17 18 and four wild tiles: 458 readings.
void DecomposeWorstHand(benchmark::State& state)
{
    const auto engine = MakeTrimmedEngine(kWild);
    TileList hand{0x35, 0x35, 0x35, 0x35, 0x14, 0x14, 0x14, 0x15, 0x15, 0x16, 0x16, 0x16, 0x17, 0x18};
    CandidateList readings;
    for (auto _ : state) {
        engine->DecomposeByPattern(1, hand, kWild, readings);
        benchmark::DoNotOptimize(readings.data());
    }
    state.counters["readings"] = static_cast<double>(readings.size());
}
BENCHMARK(DecomposeWorstHand)->Unit(benchmark::kMicrosecond);

const TileList kWorstWaiting{0x35, 0x35, 0x35, 0x35, 0x11, 0x11, 0x13, 0x14, 0x15, 0x15, 0x16, 0x16, 0x17};

// 11 11 13 14 15 15 16 16 17 and four wild tiles: every tile completes it.
void WaitingSearchWorstHandReadings(benchmark::State& state)
{
    const auto engine = MakeTrimmedEngine(kWild);
    for (auto _ : state)
        benchmark::DoNotOptimize(WaitingTilesByReadings(*engine, kWorstWaiting, kWild, {1, 2}));
}
BENCHMARK(WaitingSearchWorstHandReadings)->Unit(benchmark::kMicrosecond);

void WaitingSearchWorstHandTest(benchmark::State& state)
{
    const auto engine = MakeTrimmedEngine(kWild);
    for (auto _ : state)
        benchmark::DoNotOptimize(WaitingTilesByTest(*engine, kWorstWaiting, kWild, {1, 2}));
}
BENCHMARK(WaitingSearchWorstHandTest)->Unit(benchmark::kMicrosecond);

// Random 13-tile hands without wild tiles, drawn from the wall.
std::vector<TileList> RandomHands(std::size_t count)
{
    TileList wall;
    for (int kind = 1; kind <= 5; ++kind) {
        const int last = kind <= 3 ? 9 : (kind == 4 ? 4 : 3);
        for (int rank = 1; rank <= last; ++rank)
            wall.insert(wall.end(), 4, static_cast<MahTile>(kind * 16 + rank));
    }
    std::mt19937 random(7);
    std::vector<TileList> hands;
    for (std::size_t i = 0; i < count; ++i) {
        std::shuffle(wall.begin(), wall.end(), random);
        hands.emplace_back(wall.begin(), wall.begin() + 13);
    }
    return hands;
}

template <bool ByReadings>
void WaitingSearchNoWilds(benchmark::State& state)
{
    const auto engine = MakeGameEngine();
    const auto hands = RandomHands(256);
    std::size_t i = 0;
    for (auto _ : state) {
        const TileList& hand = hands[i++ % hands.size()];
        if constexpr (ByReadings)
            benchmark::DoNotOptimize(WaitingTilesByReadings(*engine, hand, {}, {1, 2}));
        else
            benchmark::DoNotOptimize(WaitingTilesByTest(*engine, hand, {}, {1, 2}));
    }
    state.counters["searches/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK(WaitingSearchNoWilds<true>)->Name("WaitingSearchNoWildsReadings");
BENCHMARK(WaitingSearchNoWilds<false>)->Name("WaitingSearchNoWildsTest");

} // namespace

BENCHMARK_MAIN();
