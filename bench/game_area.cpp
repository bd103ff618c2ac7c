// The game area on the real game view (headless 1024 x 738 window with the
// data set, drawing with dirty rectangles). Goals: a GM_DISCARD from
// OnGameStream to the presented frame at most 3 ms at p99 (reported as the
// p99_ms counter beside the mean); an idle table frame at most 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "bench/DealtTable.h"
#include "platform/Clock.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/GameMessageType.h"
#include "table/game/GameAreaGui.h"
#include "table/game/GameTableClient.h"
#include "tests/support/TempDir.h"
#include "tests/table/game/GameAreaTestHost.h"

namespace {

struct Table {
    GameAreaTestHost host;
    GameAreaGui* area = nullptr;
    testing_support::TempDir dir;
    bool ok = false;

    Table()
    {
        if (!host.Open())
            return;
        host.SeatFour(2);
        host.recording = false;
        area = new GameAreaGui(&host, &host);
        GUI* place = host.Control("KW_GAME_AREA");
        if (place == nullptr || !area->Create("GameArea", 0, 0, nullptr, 0) || !place->AddChild(area, 0, 0))
            return;
        area->SetSize(place->GetWidth(), place->GetHeight());
        area->UseSettingsFiles({}, dir / "Config.ini");
        area->OnFrameworkCreated();
        ok = area->GetTableClient() != nullptr;
        Deal();
    }
    ~Table() { host.Close(); }
    void Msg(uint16_t id, std::vector<uint8_t> body)
    {
        area->OnGameStream(id, body.data(), static_cast<uint16_t>(body.size()));
    }
    // The table benchmarks' dealt hand.
    void Deal()
    {
        DealBenchHand([this](uint16_t id, std::vector<uint8_t> body) { Msg(id, std::move(body)); });
        host.RunFrames(2);
    }
};

void BM_DiscardToFrame(benchmark::State& state)
{
    Table table;
    if (!table.ok)
        return state.SkipWithError("the game view did not load (was make_data run?)");
    std::vector<double> millis;
    uint8_t seat = 0;
    int applied = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every few turns a fresh hand, so the discards and the wall stay
        // those of a hand in play.
        if (millis.size() % 24 == 0) {
            table.Deal();
            seat = 0;
        } else {
            table.Msg(GM_DRAW, {seat, 0x72});
        }
        table.host.RunFrames(1);
        table.area->GetTableClient()->GetTableState()->SetLastDiscarder(-1);
        state.ResumeTiming();
        const int64_t start = platform::MonotonicNanos();
        table.Msg(GM_DISCARD, {seat, 0x19});
        table.host.RunFrames(1);
        millis.push_back(static_cast<double>(platform::MonotonicNanos() - start) / 1e6);
        state.PauseTiming();
        applied += table.area->GetTableClient()->GetTableState()->GetLastDiscarder() == seat ? 1 : 0;
        state.ResumeTiming();
        seat = static_cast<uint8_t>(seat == 0 ? 1 : seat == 1 ? 3 : 0);
    }
    // Discards the table took (a refused one would time nothing real).
    state.counters["applied"] = applied;
    std::sort(millis.begin(), millis.end());
    if (!millis.empty())
        state.counters["p99_ms"] = millis[std::min(millis.size() - 1, millis.size() * 99 / 100)];
}
BENCHMARK(BM_DiscardToFrame)->Unit(benchmark::kMillisecond)->Iterations(400);

void BM_IdleFrame(benchmark::State& state)
{
    Table table;
    if (!table.ok)
        return state.SkipWithError("the game view did not load (was make_data run?)");
    for (auto _ : state)
        table.host.RunFrames(1);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
