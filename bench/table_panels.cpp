// The table panels on the real game view (headless 1024 x 738 window with
// the data set, no drawing). Goals: every UI command that one GM_DISCARD
// sends, executed on the control library, at most 100 us in all (the
// commands are recorded once from the real handler, then replayed; their
// number is reported as commands); ResetPanels at most 200 us.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "bench/DealtTable.h"
#include "table/client/GameMessageType.h"
#include "table/game/GameTableClient.h"
#include "tests/table/client/panels/LayoutTableHost.h"

namespace {

struct Table {
    LayoutTableHost host;
    GameTableClient client;
    bool ok = false;

    Table()
    {
        if (!host.Open())
            return;
        host.SeatFour(2);
        ok = client.Init(&host);
        client.SetPlayerCount(4);
        client.Start();
        DealBenchHand([this](uint16_t id, std::vector<uint8_t> body) { Msg(id, std::move(body)); });
        host.RunFrames(2);
    }
    ~Table() { host.Close(); }
    int Msg(uint16_t id, std::vector<uint8_t> body)
    {
        return client.OnGameMessage(id, body.data(), static_cast<uint16_t>(body.size()));
    }
};

void BM_DiscardCommands(benchmark::State& state)
{
    Table table;
    if (!table.ok)
        return state.SkipWithError("the game view did not load (was make_data run?)");
    table.host.Clear();
    if (table.Msg(GM_DISCARD, {0, 0x19}) != 1 || table.host.commands.empty())
        return state.SkipWithError("the discard was refused");
    std::vector<SentUiCommand> commands = table.host.commands;
    for (auto _ : state) {
        for (SentUiCommand& c : commands)
            benchmark::DoNotOptimize(table.host.Execute(c.code, c.bytes.data(), c.bytes.size()));
    }
    state.counters["commands"] = static_cast<double>(commands.size());
}
BENCHMARK(BM_DiscardCommands)->Unit(benchmark::kMicrosecond);

void BM_ResetPanels(benchmark::State& state)
{
    Table table;
    if (!table.ok)
        return state.SkipWithError("the game view did not load (was make_data run?)");
    table.host.recording = false;
    for (auto _ : state)
        table.client.ResetPanels();
}
BENCHMARK(BM_ResetPanels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
