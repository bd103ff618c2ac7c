// Winning-shape tests on counted hands. Goals: IsWinShape at least 3 million
// random 14-tile hands per second without wild tiles, 2.5 million winning
// hands, and 500,000 of the worst pair-rich hands with 4 wild tiles; the
// winning shape from a tile list (CountHand, then IsWinShape) at least
// 4 million winning hands per second; no heap allocation inside the tests
// (the "allocs" counter).

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchHands.h"
#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/TileList.h"

namespace {

std::unique_ptr<MahRuleEngine> StandardEngine()
{
    std::unique_ptr<MahRuleEngine> engine(CreateMahRuleEngine());
    for (int kind = 1; kind <= 5; ++kind)
        engine->AddStandardKindTiles(kind);
    return engine;
}

std::vector<TileCountArray> Counted(const std::vector<TileList>& hands)
{
    std::vector<TileCountArray> counted;
    for (const TileList& hand : hands)
        counted.push_back(bench::CountsOf(hand));
    return counted;
}

std::vector<TileCountArray> RandomHands(int count)
{
    return Counted(bench::RandomDeals(static_cast<std::size_t>(count), 14, 7));
}

std::vector<TileCountArray> WinningHands(int count)
{
    return Counted(bench::WinningHands(static_cast<std::size_t>(count), 11));
}

void RunShapes(benchmark::State& state, const std::vector<TileCountArray>& hands, int wilds)
{
    const auto engine = StandardEngine();
    std::size_t i = 0;
    long wins = 0;
    const long before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        wins += engine->IsWinShape(hands[i], wilds);
        if (++i == hands.size())
            i = 0;
    }
    state.counters["allocs"] = static_cast<double>(g_allocations.load(std::memory_order_relaxed) - before);
    state.counters["win_ratio"] = static_cast<double>(wins) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}

void BM_IsWinShapeRandom14(benchmark::State& state)
{
    static const auto hands = RandomHands(4096);
    RunShapes(state, hands, 0);
}
BENCHMARK(BM_IsWinShapeRandom14);

void BM_IsWinShapeWinning14(benchmark::State& state)
{
    static const auto hands = WinningHands(4096);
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
    std::vector<TileCountArray> hands = RandomHands(4096);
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

// A tile list counted and tested, as the logic client tests a hand with the
// tile it could win on.
void BM_WinShapeFromTileListWinning14(benchmark::State& state)
{
    static const auto hands = bench::WinningHands(4096, 11);
    const auto engine = StandardEngine();
    const WildContext noWilds;
    TileCounts counts;
    std::size_t i = 0;
    long wins = 0;
    const long before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        engine->CountHand(hands[i], noWilds, counts);
        wins += engine->IsWinShape(counts.counts, counts.wilds);
        if (++i == hands.size())
            i = 0;
    }
    state.counters["allocs"] = static_cast<double>(g_allocations.load(std::memory_order_relaxed) - before);
    state.counters["win_ratio"] = static_cast<double>(wins) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WinShapeFromTileListWinning14);

// The waiting tiles of a 13-tile hand by IsWinShape with each of the 34 tiles
// added to the counts in turn; one item is one hand.
void RunEachTileAdded(benchmark::State& state, const std::vector<TileList>& hands)
{
    const auto engine = StandardEngine();
    TileList all;
    engine->GetAllTiles(all);
    TileList tiles;
    DistinctTiles(all, tiles);
    std::vector<TileCountArray> counted = Counted(hands);
    std::size_t i = 0;
    long waits = 0;
    const long before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        TileCountArray& counts = counted[i];
        for (MahTile t : tiles) {
            ++counts[t];
            waits += engine->IsWinShape(counts, 0);
            --counts[t];
        }
        if (++i == counted.size())
            i = 0;
    }
    state.counters["allocs"] = static_cast<double>(g_allocations.load(std::memory_order_relaxed) - before);
    state.counters["waits_per_hand"] = static_cast<double>(waits) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}

void BM_IsWinShapeEachTileRandom13(benchmark::State& state)
{
    RunEachTileAdded(state, bench::RandomDeals(4096, 13, 5));
}
BENCHMARK(BM_IsWinShapeEachTileRandom13);

void BM_IsWinShapeEachTileNearWinning13(benchmark::State& state)
{
    RunEachTileAdded(state, bench::NearWinningHands(4096, 13));
}
BENCHMARK(BM_IsWinShapeEachTileNearWinning13);

} // namespace

BENCHMARK_MAIN();
