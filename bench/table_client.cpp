// The table client's handling cost: one GM_DISCARD (decode, model, voice
// lookup, UI command records to the host), and a scripted hand of 150
// messages from the deal to the last discard. The player areas are real
// widgets in a headless window with the data set, as on a live table.

#include <benchmark/benchmark.h>

#include <vector>

#include "mahjong/rules/table/MahTableState.h"
#include "table/client/GameMessageType.h"
#include "table/game/GameTableClient.h"
#include "tests/table/client/table/FakeHost.h"
#include "tools/ui_gallery/SceneHost.h"

namespace {

struct Message {
    uint16_t id;
    std::vector<uint8_t> body;
};

struct ReadyTable {
    ReadyTable()
    {
        if (window.Open(1024, 768))
            host.areaParent = window.Root();
        host.SeatFour(2);
        client.Init(&host);
        client.SetPlayerCount(4);
        client.Start();
    }
    ~ReadyTable() { host.DropAreas(); }
    void Run(const Message& m) { client.OnGameMessage(m.id, m.body.data(), static_cast<uint16_t>(m.body.size())); }
    SceneHost window;
    FakeHost host;
    GameTableClient client;
};

void BM_Discard(benchmark::State& bench)
{
    ReadyTable t;
    MahTableState& state = *t.client.GetTableState();
    const Message discard{GM_DISCARD, {1, 0x15}};
    const TileList hidden(13, 0x72);
    for (auto _ : bench) {
        state.SetHand(1, hidden);
        state.ClearDiscards(1);
        t.Run(discard);
        t.host.Clear();
    }
}
BENCHMARK(BM_Discard);

std::vector<Message> ScriptedHand()
{
    std::vector<Message> hand = {
        {GM_HAND_START, {0}},
        {GM_ROUND_INFO, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'A', 0, 10, 0, 0, 0, 100, 0, 0, 0}},
        {GM_WALL, {136, 0, 135, 0, 0, 1}},
        {GM_SEAT_HAND, {2, 0, 13, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x32, 0x33, 0x41, 0x41, 0x25, 0x29, 0}},
        {GM_SEAT_HAND_HIDDEN, {0, 0, 13, 1}},
        {GM_SEAT_HAND_HIDDEN, {1, 0, 13, 0}},
        {GM_SEAT_HAND_HIDDEN, {3, 0, 13, 0}},
        {GM_DEAL_DONE, {0}},
    };
    // Seat 0 discards, then each seat in turn draws and discards. The own
    // seat discards the tile it drew.
    hand.push_back({GM_DISCARD, {0, 0x19}});
    uint8_t seat = 1;
    while (hand.size() + 3 <= 150) {
        uint8_t tile = static_cast<uint8_t>(0x11 + hand.size() % 9);
        hand.push_back({GM_DRAW, {seat, seat == 2 ? tile : uint8_t(0x72)}});
        hand.push_back({GM_OFFER_ACTIONS, {seat, 2, 0, 0, 0}});
        hand.push_back({GM_DISCARD, {seat, tile}});
        seat = static_cast<uint8_t>((seat + 1) % 4);
    }
    while (hand.size() < 150)
        hand.push_back({GM_TURN_CLOCK, {seat, 10}});
    return hand;
}

void BM_ScriptedHand(benchmark::State& bench)
{
    ReadyTable t;
    const std::vector<Message> hand = ScriptedHand();
    for (auto _ : bench) {
        for (const Message& m : hand)
            t.Run(m);
        t.host.Clear();
    }
    bench.counters["messages"] = static_cast<double>(hand.size());
}
BENCHMARK(BM_ScriptedHand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
