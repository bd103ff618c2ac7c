// Random message sequences into a ready table client: each record is
// [id low byte][length][body], the id taken into the server-to-client range
// 0x200..0x22f. Actions and animation ends are mixed in on some ids, so the
// client's answers run against whatever state the messages left.

#include <cstddef>
#include <algorithm>
#include <cstdint>

#include "table/game/GameTableClient.h"
#include "tests/table/client/table/FakeHost.h"

// Every input builds a whole table client with its rules, voices and player
// areas, thousands of small blocks freed again: with the sanitizer's default
// 256 MB quarantine their padding alone pushes the resident size past the
// fuzz script's 512 MB ceiling while the live heap stays near 25 MB. A
// smaller quarantine keeps use-after-free checks and the ceiling.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=64"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FakeHost host;
    host.SeatFour(2);
    GameTableClient client;
    client.Init(&host);
    client.SetPlayerCount(4);
    client.Start();
    uint32_t pick = 0;
    client.Aux().SetRandom([&pick] { return pick++; });
    size_t at = 0;
    while (at + 2 <= size) {
        uint8_t kind = data[at];
        size_t length = data[at + 1];
        at += 2;
        length = std::min(length, size - at);
        const uint8_t* body = data + at;
        at += length;
        if (kind >= 0x30 && kind < 0x38) {
            // Player actions with the body's first byte as argument.
            uint8_t arg = length ? body[0] : 0;
            switch (kind) {
            case 0x30: client.OnOwnTileClicked(arg); break;
            case 0x31: client.SendPass(); break;
            case 0x32: client.SendWin(); break;
            case 0x33: client.OnAnimationEnd("KW_CHIP_0"); break;
            case 0x34: client.Aux().pickedTiles.assign(body, body + length); client.SendMakeHandHand(); break;
            case 0x35: client.Aux().pickedTiles.assign(body, body + length); client.SendMakeHandWall(); break;
            case 0x36: client.OnPickedTileClicked(arg); break;
            default: client.ShowPlayerTiles(client.AllSeats(), 1); break;
            }
            continue;
        }
        client.OnGameMessage(static_cast<uint16_t>(0x200 + (kind & 0x3F)), body, static_cast<uint16_t>(length));
        if (host.commands.size() > 4096)
            host.Clear();
    }
    return 0;
}
