// Winning-shape tests on counted hands. Goals: IsWinShape at least 3 million
// random 14-tile hands per second without wild tiles, 2.5 million winning
// hands, and 500,000 of the worst pair-rich hands with 4 wild tiles; no heap
// allocation inside the tests (the "allocs" counter).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "bench/AllocationCounter.h"
#include "mahjong/rules/MahRuleEngine.h"

namespace {

std::unique_ptr<MahRuleEngine> StandardEngine()
{
    std::unique_ptr<MahRuleEngine> engine(CreateMahRuleEngine());
    for (int kind = 1; kind <= 5; ++kind)
        engine->AddStandardKindTiles(kind);
    return engine;
}

std::vector<TileCountArray> RandomHands(const MahRuleEngine& engine, int count)
{
    TileList wall;
    engine.GetAllTiles(wall);
    std::mt19937 random(7);
    std::vector<TileCountArray> hands;
    for (int i = 0; i < count; ++i) {
        std::shuffle(wall.begin(), wall.end(), random);
        TileCountArray counts{};
        for (int k = 0; k < 14; ++k)
            ++counts[wall[static_cast<std::size_t>(k)]];
        hands.push_back(counts);
    }
    return hands;
}

std::vector<TileCountArray> WinningHands(const MahRuleEngine& engine, int count)
{
    TileList wall;
    engine.GetAllTiles(wall);
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> pick(0, wall.size() - 1);
    std::vector<TileCountArray> hands;
    while (static_cast<int>(hands.size()) < count) {
        TileCountArray counts{};
        for (int s = 0; s < 4; ++s) {
            const MahTile t = wall[pick(random)];
            const bool chow = TileKind(t) <= 3 && TileRank(t) <= 7 && random() % 2;
            for (int k = 0; k < 3; ++k)
                ++counts[static_cast<std::size_t>(chow ? t + k : t)];
        }
        const MahTile pair = wall[pick(random)];
        counts[pair] = static_cast<std::uint8_t>(counts[pair] + 2);
        bool legal = true;
        for (std::uint8_t n : counts)
            legal &= n <= 4;
        if (legal)
            hands.push_back(counts);
    }
    return hands;
}

void RunShapes(benchmark::State& state, const std::vector<TileCountArray>& hands, int wilds)
{
    const auto engine = StandardEngine();
    std::size_t i = 0;
    long wins = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        wins += engine->IsWinShape(hands[i], wilds);
        if (++i == hands.size())
            i = 0;
    }
    state.counters["allocs"] = static_cast<double>(g_allocations.load() - before);
    state.counters["win_ratio"] = static_cast<double>(wins) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}

void BM_IsWinShapeRandom14(benchmark::State& state)
{
    static const auto hands = RandomHands(*StandardEngine(), 4096);
    RunShapes(state, hands, 0);
}
BENCHMARK(BM_IsWinShapeRandom14);

void BM_IsWinShapeWinning14(benchmark::State& state)
{
    static const auto hands = WinningHands(*StandardEngine(), 4096);
    RunShapes(state, hands, 0);
}
BENCHMARK(BM_IsWinShapeWinning14);

void BM_IsWinShapeFourWildsPairs(benchmark::State& state)
{
    TileCountArray counts{};
    for (MahTile t : {0x11, 0x13, 0x15, 0x17, 0x19})
        counts[t] = 2;
    static const std::vector<TileCountArray> hands = {counts};
    RunShapes(state, hands, 4);
}
BENCHMARK(BM_IsWinShapeFourWildsPairs);

void BM_IsWinShapeFourWildsRandom(benchmark::State& state)
{
    std::vector<TileCountArray> hands = RandomHands(*StandardEngine(), 4096);
    std::mt19937 random(3);
    for (TileCountArray& counts : hands) {
        // Four of the fourteen tiles become wild tiles.
        for (int removed = 0; removed < 4;) {
            const std::size_t code = random() % kTileCodeCount;
            if (counts[code] > 0) {
                --counts[code];
                ++removed;
            }
        }
    }
    RunShapes(state, hands, 4);
}
BENCHMARK(BM_IsWinShapeFourWildsRandom);

} // namespace

BENCHMARK_MAIN();
