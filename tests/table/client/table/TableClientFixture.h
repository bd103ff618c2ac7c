#pragma once
// A ready game table client on a FakeHost: four players, the own one at
// server seat 2, the game's rules and voices set up, a fixed voice pick. The
// player areas live in a headless window with the data set, so their tiles
// carry the real art; they are deleted and the tile pools drained before the
// window closes.

#include <gtest/gtest.h>

#include <vector>

#include "mahjong/rules/table/MahTableState.h"
#include "table/client/GameMessageType.h"
#include "table/client/logic/MahLogicClient.h"
#include "table/game/GameTableClient.h"
#include "tests/table/client/table/FakeHost.h"
#include "tools/ui_gallery/SceneHost.h"

class TableClientFixture : public ::testing::Test {
 protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.Open(640, 480)) << window.Error();
        host.areaParent = window.Root();
        host.SeatFour(2);
        ASSERT_TRUE(client.Init(&host));
        client.SetPlayerCount(4);
        client.Start();
        client.Aux().SetRandom([this] { return pick++; });
    }

    void TearDown() override
    {
        host.DropAreas();
        window.Close();
    }

    int Msg(uint16_t id, std::vector<uint8_t> body)
    {
        return client.OnGameMessage(id, body.data(), static_cast<uint16_t>(body.size()));
    }
    MahTableState& State() { return *client.GetTableState(); }
    // The table state's text form of the parts the handlers change.
    std::string Snapshot()
    {
        std::string out, part;
        for (int16_t s = 0; s < 4; ++s) {
            State().GetSeatText(s, part, 0);
            out += part + "|";
        }
        State().GetTableValuesText(0, part);
        out += part + "|";
        State().GetRoundValuesText(part);
        out += part + "|";
        State().GetWallStateText(0, part);
        out += part;
        return out;
    }
    void OfferOwn(ActionMask mask) { State().SetOfferedActions(2, mask); }

    SceneHost window;
    FakeHost host;
    GameTableClient client;
    uint32_t pick = 0;
};
