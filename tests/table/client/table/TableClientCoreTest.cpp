/*
 * Checks the table client's entry points: how server seats map to seats on the screen, and which
 * server messages and player events it accepts. One table of handlers, each with its exact record
 * size, drives both the test of a client that was never initialised and the test of wrong sizes.
 * Refusals are judged by the return value and also by what must not happen: no message sent, no UI
 * command and no changed state. The remaining tests go through the message dispatch and the player
 * events on a ready client.
 */
#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/table/client/table/TableClientFixture.h"

namespace {

using Handler = int (MahTableClient::*)(const void*, size_t);

// One handler under test. The member pointer lets a single loop call them all, and the name labels
// a failure.
struct HandlerCase {
    const char* name;
    Handler handler;
    size_t size;
    int notReady;   // the answer of a right-size record before Init
};

// The size has to be the handler's exact record size, because one test sends it as it is and
// another sends it one byte off either way. A handler missing here is covered by neither loop.
const HandlerCase kHandlers[] = {
    {"OnHandStart", &MahTableClient::OnHandStart, sizeof(GameNoticeRecord), 0},
    {"OnTrust", &MahTableClient::OnTrust, sizeof(GameTrustRecord), 0},
    {"OnOfferActions", &MahTableClient::OnOfferActions, sizeof(GameOfferActionsRecord), 1},
    {"OnMakeHandStage", &MahTableClient::OnMakeHandStage, sizeof(GameMakeHandStageRecord), 1},
    {"OnTurnClock", &MahTableClient::OnTurnClock, sizeof(GameTurnClockRecord), 0},
    {"OnMakeHandTiles", &MahTableClient::OnMakeHandTiles, sizeof(GameTileListRecord), 0},
    {"OnMakeHandPermit", &MahTableClient::OnMakeHandPermit, sizeof(GameMakeHandPermitRecord), 0},
    {"OnMakeHandEnd", &MahTableClient::OnMakeHandEnd, sizeof(GameNoticeRecord), 0},
    {"OnWall", &MahTableClient::OnWall, sizeof(GameWallRecord), 0},
    {"OnWallTakeA", &MahTableClient::OnWallTakeA, sizeof(GameWallTakeRecord), 0},
    {"OnWallTakeB", &MahTableClient::OnWallTakeB, sizeof(GameWallTakeRecord), 0},
    {"OnDice", &MahTableClient::OnDice, sizeof(GameDiceRecord), 0},
    {"OnDealDone", &MahTableClient::OnDealDone, sizeof(GameNoticeRecord), 0},
    {"OnSeatHand", &MahTableClient::OnSeatHand, sizeof(GameSeatHandRecord), 0},
    {"OnSeatHandHidden", &MahTableClient::OnSeatHandHidden, sizeof(GameSeatHandHiddenRecord), 0},
    {"OnWildTiles", &MahTableClient::OnWildTiles, sizeof(GameWildTilesRecord), 0},
    {"OnFlowerReplace", &MahTableClient::OnFlowerReplace, sizeof(GameSeatTileRecord), 0},
    {"OnDraw", &MahTableClient::OnDraw, sizeof(GameSeatTileRecord), 0},
    {"OnDiscard", &MahTableClient::OnDiscard, sizeof(GameSeatTileRecord), 0},
    {"OnWin", &MahTableClient::OnWin, sizeof(GameSeatRecord), 0},
    {"OnWinners", &MahTableClient::OnWinners, sizeof(GameWinnersRecord), 0},
    {"OnMeld", &MahTableClient::OnMeld, sizeof(GameSeatMeldRecord), 0},
    {"OnRoundInfo", &MahTableClient::OnRoundInfo, sizeof(GameRoundInfoRecord), 0},
    {"OnTableStatus", &MahTableClient::OnTableStatus, sizeof(GameTableStatusRecord), 0},
    {"OnSeatFlowers", &MahTableClient::OnSeatFlowers, sizeof(GameSeatFlowersRecord), 0},
    {"OnSeatDiscards", &MahTableClient::OnSeatDiscards, sizeof(GameSeatTilesRecord), 0},
    {"OnWinFans", &MahTableClient::OnWinFans, sizeof(GameWinFansRecord), 0},
    {"OnTableText", &MahTableClient::OnTableText, sizeof(GameTableTextRecord), 0},
    {"OnDeclareReady", &MahTableClient::OnDeclareReady, sizeof(GameSeatRecord), 0},
    {"OnDeclareReady2", &MahTableClient::OnDeclareReady2, sizeof(GameSeatRecord), 0},
    {"OnReadyActive", &MahTableClient::OnReadyActive, sizeof(GameSeatRecord), 0},
    {"OnReadyTiles", &MahTableClient::OnReadyTiles, sizeof(GameSeatTilesRecord), 0},
};

using TableClientCoreTest = TableClientFixture;

TEST_F(TableClientCoreTest, SeatMappingWithOwnSeatTwo)
{
    // The own seat is always shown at view 1 and the others follow in turn, wrapping at four: with
    // own seat 2, server seat 0 gives (0 - 2 + 1 + 4) mod 4 = 3. Seats outside 0 to 3 give -1.
    const std::pair<int16_t, int16_t> toView[] = {{2, 1}, {3, 2}, {0, 3}, {1, 0},
                                                   {-1, -1}, {4, -1}, {200, -1}, {255, -1}};
    for (auto [server, view] : toView) {
        EXPECT_EQ(client.ToViewSeat(server), view) << server;
        // Only valid views are mapped back; for the -1 rows there is no server seat to recover.
        if (view >= 0) {
            EXPECT_EQ(client.ToServerSeat(view), server) << view;
        }
    }
    EXPECT_EQ(client.ToServerSeat(-1), -1);
    EXPECT_EQ(client.ToServerSeat(4), 4);   // "all seats" passes through
    // An explicit base maps the base seat to 1 whatever the own seat.
    EXPECT_EQ(client.ToViewSeat(0, 0), 1);
    // With base 0, seat 3 lands on 3 + 1 = 4, which wraps to view 0.
    EXPECT_EQ(client.ToViewSeat(3, 0), 0);
}

// Builds its own client and never calls Init on it, so the host is filled but unknown to the
// client.
TEST(TableClientNotReady, RefusesEverything)
{
    FakeHost host;
    host.SeatFour(2);
    GameTableClient client;
    // The player count already has its default of four here, while every seat question answers -1.
    EXPECT_EQ(client.GetPlayerCount(), 4);
    EXPECT_EQ(client.OwnServerSeat(), -1);
    EXPECT_EQ(client.ToViewSeat(2), -1);
    uint8_t record[kMaxGameRecordSize] = {};
    for (const HandlerCase& c : kHandlers)
        EXPECT_EQ((client.*c.handler)(record, c.size), c.notReady) << c.name;
    // These two are not in the handler table, so they are called on their own with a one-byte
    // record.
    EXPECT_EQ(client.OnHandFinish(record, 1), 0);
    EXPECT_EQ(client.OnTableRefresh(record, 1), 0);
    EXPECT_EQ(client.SendTrust(1), 0);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(host.commands.empty());
}

TEST_F(TableClientCoreTest, EveryHandlerRefusesAWrongSize)
{
    testing_support::LogCapture log;
    // One byte more than the largest record, so that size + 1 stays inside the buffer for every
    // handler.
    uint8_t record[kMaxGameRecordSize + 1] = {};
    // Taken once before the loop and compared once after it, so a change made by any of the
    // refused calls shows up.
    const std::string before = Snapshot();
    for (const HandlerCase& c : kHandlers) {
        // The refusal is 0 for every handler, including the two that answer 1 before Init.
        EXPECT_EQ((client.*c.handler)(record, c.size - 1), 0) << c.name;
        EXPECT_EQ((client.*c.handler)(record, c.size + 1), 0) << c.name;
    }
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(host.commands.empty());
    EXPECT_TRUE(log.Has("OnSeatHand refused a record of 458 bytes"));
}

TEST_F(TableClientCoreTest, DispatchUsesTheTablesOwnLimits)
{
    EXPECT_EQ(Msg(GM_CONTINUE, {0, 2}), 0);   // a client-to-server id
    EXPECT_EQ(Msg(0x22a, {0}), 0);
    EXPECT_EQ(Msg(GM_DISCARD, {2}), 0);        // a short body never reaches the handler

    // A 144-tile table keeps a wall of 144 tiles; one more is refused.
    State().SetWallSize(144);
    // The first byte is the wall's tile count. 144 just fits the size set above, and the refused
    // 145 must leave the stored count at 144.
    EXPECT_EQ(Msg(GM_WALL, {144, 143, 0, 0, 0, 0}), 1);
    EXPECT_EQ(State().GetWallCount(), 144);
    EXPECT_EQ(Msg(GM_WALL, {145, 0, 0, 0, 0, 0}), 0);
    EXPECT_EQ(State().GetWallCount(), 144);

    // A three-player table refuses seat 3 before any handler runs.
    client.SetPlayerCount(3);
    // Seats 0 to 2 remain valid with three players, so 3 is the first one out of range; the body
    // itself has the right length.
    EXPECT_EQ(Msg(GM_DISCARD, {3, 0x11}), 0);
}

TEST_F(TableClientCoreTest, PlayerEvents)
{
    // Id 103 sits at server seat 3, which the own seat 2 turns into view 2, hence the keyword
    // ending in 2.
    host.players[3].gameState = 2;
    client.OnPlayerEnter(103, 0, 0);
    ASSERT_EQ(host.Commands(kUiShowControl).size(), 1u);
    EXPECT_EQ(host.Commands(kUiShowControl)[0].keyword, "KW_PLAYER_READY_2");

    host.Clear();
    client.OnPlayerMessage6(100, 0, 0);
    // Id 100 is seat 0 and so view 3. Using at(0) makes an empty command list throw instead of
    // reading past its end.
    EXPECT_EQ(host.Commands(kUiSetControlText).at(0).keyword, "KW_PLAYER_NAME_3");
    EXPECT_EQ(host.Commands(kUiSetControlText).at(0).fields, "p0");

    host.Clear();
    client.OnPlayerLeave(999, 0, 0);   // unknown player
    EXPECT_TRUE(host.commands.empty());
    // The fake host's PlayerById still returns an away player and only PlayerAtSeat hides him, so
    // the client cannot rely on the lookup by id alone to ignore this event.
    host.players[1].state = kPlayerAway;
    client.OnPlayerLeave(101, 0, 0);   // away players are not at the table
    EXPECT_TRUE(host.commands.empty());
}

}  // namespace
