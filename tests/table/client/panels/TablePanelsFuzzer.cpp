// Random message sequences into a ready game table client, mixed with the
// panels' reactions: the claim buttons, meld choices built from the input,
// meld previews, the make-hand picks and buttons, the piao sends and GOU
// signs. Each record is [kind][length][body]; kinds 0x40..0x5f are
// reactions (the body's bytes their arguments), others a server message
// 0x200 + (kind & 0x3f).

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "table/game/GameTableClient.h"
#include "tests/table/client/table/FakeHost.h"

// As the table client's fuzzer: a smaller quarantine keeps the resident
// size of many short-lived clients under the fuzz script's ceiling.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=64"; }

namespace {

MahTileList Entries(const uint8_t* body, size_t length)
{
    MahTileList out;
    for (size_t i = 0; i < length; ++i)
        out.push_back(MahTileEntry{body[i], 0, 0, 0, {}});
    return out;
}

void React(GameTableClient& client, uint8_t kind, const uint8_t* body, size_t length)
{
    const uint8_t arg = length ? body[0] : 0;
    const uint8_t arg2 = length > 1 ? body[1] : 0;
    switch (kind & 0x1F) {
    case 0: client.OnChowEnter(); break;
    case 1: client.OnChowClick(); break;
    case 2: client.OnPungEnter(); break;
    case 3: client.OnPungClick(); break;
    case 4: client.OnKongEnter(); break;
    case 5: client.OnKongClick(); break;
    case 6: client.OnChowLeave(); break;
    case 7: client.OnWaitClick(); break;
    case 8: client.OnReplaceClick(); break;
    case 9: client.OnWinClick(); break;
    case 10: client.OnCancelClick(); break;
    case 11: {
        CombMahData choice;
        size_t half = length / 2;
        choice.list1 = Entries(body, half);
        choice.list3 = Entries(body + half, length - half);
        choice.source = static_cast<int16_t>(static_cast<int8_t>(arg2));
        choice.kind = arg;
        client.OnMeldChoiceEvent(32 + (arg & 7), choice);
        break;
    }
    case 12: {
        MahMeld meld;
        meld.type = arg;
        meld.tiles.assign(body, body + length);
        meld.claimed.assign(body, body + std::min<size_t>(length, arg2 & 3));
        client.PreviewMeld(meld);
        client.OfferMelds(MeldList(arg2 & 3, meld));
        break;
    }
    case 13: client.OnPickerTileClicked(arg); break;
    case 14: client.OnPickedTileClicked(arg); break;
    case 15: client.Aux().offeredTiles.assign(body, body + length); client.ShowPicker(); break;
    case 16: client.Aux().pickedTiles.assign(body, body + length); client.OnMakeHandClick(); break;
    case 17: client.Aux().pickedTiles.assign(body, body + length); client.OnMakeSingleClick(); break;
    case 18: client.Aux().pickedTiles.assign(body, body + length); client.OnMakeWallClick(); break;
    case 19: client.OnMakeRequestClick(); break;
    case 20: client.OnMakeEndClick(); break;
    case 21: client.ShowGouSign(static_cast<int8_t>(arg), static_cast<int8_t>(arg2), arg2 & 1); break;
    case 22: client.SendPiao(arg); break;
    case 23: client.SendReadySeats(); break;
    case 24: client.ShowSeatWind(static_cast<int8_t>(arg), arg2); break;
    case 25: client.StartTurnClock(static_cast<int8_t>(arg), arg2); break;
    case 26: client.ResetPanels(); break;
    case 27: client.ShowActionPanel(arg & 1); break;
    default: client.OnAnimationEnd(arg & 1 ? "KW_CHIP_0" : ""); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FakeHost host;
    host.SeatFour(2);
    GameTableClient client;
    client.Init(&host);
    client.SetPlayerCount(4);
    client.Start();
    client.Aux().SetRandom([] { return 0u; });
    size_t at = 0;
    while (at + 2 <= size) {
        uint8_t kind = data[at];
        size_t length = std::min<size_t>(data[at + 1], size - at - 2);
        const uint8_t* body = data + at + 2;
        at += 2 + length;
        if (kind >= 0x40 && kind < 0x60)
            React(client, kind, body, length);
        else
            client.OnGameMessage(static_cast<uint16_t>(0x200 + (kind & 0x3F)), body, static_cast<uint16_t>(length));
        if (host.commands.size() > 4096)
            host.Clear();
    }
    return 0;
}
