// The table panels on the real game view (headless 1024 x 738 window with
// the data set, no drawing). Goals: every UI command that one GM_DISCARD
// sends, executed on the control library, at most 100 us in all (the
// commands are recorded once from the real handler, then replayed; their
// number is reported as commands); ResetPanels at most 200 us.
#include <benchmark/benchmark.h>

#include <vector>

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
        // A dealt hand: the own seat 2 holds thirteen tiles, the others
        // face-down hands; every row has something to show.
        Msg(GM_HAND_START, {0});
        Msg(GM_MAKE_HAND_STAGE, {10});
        Msg(GM_ROUND_INFO, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x41, 0, 10, 0, 0, 0, 100, 0, 0, 0});
        Msg(GM_WALL, {0x88, 0x00, 0x87, 0x00, 0x00, 0x01});
        Msg(GM_SEAT_HAND, {2, 0, 13, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x32, 0x33, 0x41, 0x41, 0x41, 0x25, 0});
        for (uint8_t seat : {0, 1, 3})
            Msg(GM_SEAT_HAND_HIDDEN, {seat, 0, 13, uint8_t(seat == 0 ? 1 : 0)});
        Msg(GM_DEAL_DONE, {0});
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
