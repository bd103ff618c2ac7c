// Searches of the logic client on the game's table. Goals: ReadyHandSearch
// of the worst 14-tile hand with 4 wild tiles (up to 14 x 34 x 2
// decompositions) within 20 ms; the waiting-tile search of a 13-tile hand
// without wild tiles at least 1 million random hands and 400,000 hands one
// tile from winning per second, with no heap allocation inside the search
// (the "allocs" counter).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchHands.h"
#include "bench/TimedWithBaseline.h"
#include "mahjong/rules/WaitingTileSearch.h"
#include "mahjong/rules/table/MahTableState.h"
#include "platform/Clock.h"
#include "table/game/GameLogicClient.h"
#include "table/game/GameRuleSetup.h"

namespace {

std::unique_ptr<MahLogicClient> MakeTable()
{
    std::unique_ptr<MahLogicClient> client(CreateGameLogicClient());
    SetupGameRules(*client);
    client->ResetForNewHand();
    return client;
}

// 4 wild tiles (5p) and ten scattered tiles: every discard and every
// candidate is tried before the search can give up on a discard.
void SetWorstReadyHand(MahLogicClient& client)
{
    MahTableState& s = *client.GetTableState();
    s.SetWildTiles({0x35});
    s.SetHand(0, {0x11, 0x14, 0x17, 0x22, 0x25, 0x28, 0x33, 0x39, 'A', 'Q', 0x35, 0x35, 0x35});
    s.SetDrawnTile(0, 0x35);
    client.AdjustClaimMapsForWilds();
}

void BM_ReadyHandSearchFourWilds(benchmark::State& state)
{
    auto client = MakeTable();
    SetWorstReadyHand(*client);
    TileList out;
    for (auto _ : state) {
        client->MahLogicClient::ReadyHandSearch(0, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["discards"] = static_cast<double>(out.size());
}
BENCHMARK(BM_ReadyHandSearchFourWilds)->Unit(benchmark::kMillisecond);

// The game's search builds the decompositions of pattern 1 to look at them.
void BM_GameReadyHandSearchFourWilds(benchmark::State& state)
{
    auto client = MakeTable();
    SetWorstReadyHand(*client);
    TileList out;
    for (auto _ : state) {
        client->ReadyHandSearch(0, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["discards"] = static_cast<double>(out.size());
}
BENCHMARK(BM_GameReadyHandSearchFourWilds)->Unit(benchmark::kMillisecond);

void BM_WaitingTilesNoWilds(benchmark::State& state)
{
    auto client = MakeTable();
    // Nine gates: every tile of the suit completes it.
    client->GetTableState()->SetHand(
        0, {0x11, 0x11, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x19, 0x19});
    TileList out;
    for (auto _ : state) {
        client->WaitingTiles(0, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WaitingTilesNoWilds)->Unit(benchmark::kMicrosecond);

void BM_WaitingTilesScattered(benchmark::State& state)
{
    auto client = MakeTable();
    client->GetTableState()->SetHand(
        0, {0x11, 0x12, 0x14, 0x16, 0x19, 0x23, 0x25, 0x27, 0x31, 0x38, 'A', 'C', 'R'});
    TileList out;
    for (auto _ : state) {
        client->WaitingTiles(0, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WaitingTilesScattered)->Unit(benchmark::kMicrosecond);

// The waiting tiles of each hand of a set in turn. The loop also puts the
// hand on the table (BM_SetHandOnly measures that part alone); the "allocs"
// counter counts only what the searches allocate after a first one.
void RunWaitingTiles(benchmark::State& state, const std::vector<TileList>& hands, bool search)
{
    auto client = MakeTable();
    MahTableState& table = *client->GetTableState();
    TileList out;
    out.reserve(64);
    // One search first grows the search's buffers to their working size.
    table.SetHand(0, hands.front());
    client->WaitingTiles(0, out);
    std::size_t i = 0;
    long allocations = 0;
    long waits = 0;
    for (auto _ : state) {
        table.SetHand(0, hands[i]);
        if (++i == hands.size())
            i = 0;
        if (!search)
            continue;
        const long before = g_allocations.load(std::memory_order_relaxed);
        client->WaitingTiles(0, out);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        waits += static_cast<long>(out.size());
    }
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["waits_per_hand"] = static_cast<double>(waits) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}

void BM_WaitingTilesRandom13(benchmark::State& state)
{
    RunWaitingTiles(state, bench::RandomDeals(4096, 13, 7), true);
}
BENCHMARK(BM_WaitingTilesRandom13);

void BM_WaitingTilesNearWinning13(benchmark::State& state)
{
    RunWaitingTiles(state, bench::NearWinningHands(4096, 13), true);
}
BENCHMARK(BM_WaitingTilesNearWinning13);

// The client's call against the search called directly on the same hands,
// prepared once for the table's wild tiles and patterns (x_direct): what the
// call adds is the seat check, the check that the table's settings and the
// rules are those the search was prepared under, and the seat's hand found
// on the table. Both put the hand on the table first.
void BM_WaitingTilesClientVsDirect(benchmark::State& state)
{
    auto client = MakeTable();
    MahTableState& table = *client->GetTableState();
    const std::vector<TileList> hands = bench::RandomDeals(4096, 13, 7);
    WildContext wild;
    table.GetWildContext(wild);
    WinPatternList tablePatterns;
    table.GetWinPatterns(tablePatterns);
    std::vector<WinPatternId> patterns;
    for (const WinPatternId id : tablePatterns) {
        if ((id >= 1 && id <= 6) || id == 8)
            patterns.push_back(id);
    }
    WaitingTileSearch direct;
    direct.Prepare(*client->GetRuleEngine(), wild, patterns);
    TileList out;
    out.reserve(64);
    const auto timed = [&](auto&& search) {
        const double t0 = platform::MonotonicSeconds();
        for (const TileList& hand : hands) {
            table.SetHand(0, hand);
            search(hand);
        }
        benchmark::DoNotOptimize(out.data());
        return platform::MonotonicSeconds() - t0;
    };
    const auto viaClient = [&] { return timed([&](const TileList&) { client->WaitingTiles(0, out); }); };
    const auto searchDirect = [&] { return timed([&](const TileList& hand) { direct.FindWaitingTiles(hand, out); }); };
    viaClient();
    searchDirect();
    bench::TimeWithBaseline(state, viaClient, searchDirect, {"x_direct", "client_ms", "direct_ms", 1e3});
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hands.size()));
}
BENCHMARK(BM_WaitingTilesClientVsDirect)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SetHandOnly(benchmark::State& state)
{
    RunWaitingTiles(state, bench::RandomDeals(4096, 13, 7), false);
}
BENCHMARK(BM_SetHandOnly);

} // namespace

BENCHMARK_MAIN();
