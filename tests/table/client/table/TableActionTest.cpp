/*
 * Checks what the table client sends to the server when the own player acts. A test sets the
 * offered actions, the make-hand stage or the picked tiles, calls the send methods, and compares
 * the message ids and bodies that the fake host recorded, in order. The own player sits at server
 * seat 2, which is why most bodies begin with 2. The host's record is cleared between cases, as it
 * otherwise keeps growing.
 */
#include <gtest/gtest.h>

#include "tests/table/client/table/TableClientFixture.h"

namespace {

using TableActionTest = TableClientFixture;
using Bytes = std::vector<uint8_t>;

TEST_F(TableActionTest, OfferedMaskDecidesWhatIsSent)
{
    OfferOwn(0x111);   // pass, win, declare
    struct Case {
        const char* name;
        int (MahTableClient::*send)();
        uint16_t id;
    };
    const Case sent[] = {{"pass", &MahTableClient::SendPass, GM_PASS},
                         {"win", &MahTableClient::SendWin, GM_WIN},
                         {"declare", &MahTableClient::SendDeclareReady, GM_DECLARE_READY}};
    for (const Case& c : sent) {
        host.Clear();
        (client.*c.send)();
        ASSERT_EQ(host.sent.size(), 1u) << c.name;
        EXPECT_EQ(host.sent[0].id, c.id);
        EXPECT_EQ(host.sent[0].body, Bytes{2});
    }
    host.Clear();
    // Neither discard nor flower replacement is in the mask 0x111, so both calls must leave the
    // host's record empty.
    client.SendDiscard(0x11);
    client.SendFlowerReplace(0x61);
    EXPECT_TRUE(host.sent.empty());

    // The mask stays as offered: a second click is the server's to judge.
    client.SendPass();
    ActionMask mask = 0;
    State().GetOfferedActions(2, mask);
    EXPECT_EQ(mask, 0x111u);
}

TEST_F(TableActionTest, ExactBodies)
{
    // Any argument is not passed on as it is: 7 is expected on the wire as the flag 1.
    client.SendTrust(7);
    State().SetMakeHandStage(1);
    client.SendContinue();
    OfferOwn(kActDiscard | kActFlower);
    client.SendDiscard(0x25);
    client.SendFlowerReplace(0x62);
    State().SetMakeHandStage(3);
    // The single-tile message takes only the first pick, 0x13, while the hand message carries seat
    // 2, the count 2 and then both codes.
    client.Aux().pickedTiles = {0x13, 0x21};
    client.SendMakeHandTile();
    client.SendMakeHandHand();
    client.SendMakeHandEnd();
    const std::pair<uint16_t, Bytes> want[] = {
        {GM_TRUST, {2, 1}},     {GM_CONTINUE, {1, 2}},         {GM_DISCARD, {2, 0x25}},
        {GM_FLOWER_REPLACE, {2, 0x62}}, {GM_MAKE_HAND_SET_TILE, {2, 0x13}},
        {GM_MAKE_HAND_SET_HAND, {2, 2, 0x13, 0x21}}, {GM_MAKE_HAND_END, {2}}};
    // Stops the test when the counts differ, since the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(host.sent.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(host.sent[i].id, want[i].first) << i;
        EXPECT_EQ(host.sent[i].body, want[i].second) << i;
    }
}

TEST_F(TableActionTest, MakeHandStagesAndListBounds)
{
    client.Aux().pickedTiles = {0x11, 0x12};
    // At stage 3 the wall and the request are held back although tiles are picked; the same wall
    // call goes out once the stage is 10.
    State().SetMakeHandStage(3);
    client.SendMakeHandWall();
    client.SendMakeHandRequest();
    EXPECT_TRUE(host.sent.empty());
    State().SetMakeHandStage(10);
    client.SendMakeHandWall();
    ASSERT_EQ(host.sent.size(), 1u);
    // Unlike the hand message, the wall body has no count: the codes follow the seat directly.
    EXPECT_EQ(host.sent[0].body, (Bytes{2, 0x11, 0x12}));

    // 159 picked tiles fit the wall list, 160 do not; 21 fit the hand, 22 not.
    for (auto [n, fits] : {std::pair{159, true}, {160, false}}) {
        host.Clear();
        client.Aux().pickedTiles.assign(n, 0x11);
        client.SendMakeHandWall();
        EXPECT_EQ(host.sent.size(), fits ? 1u : 0u) << n;
    }
    State().SetMakeHandStage(3);
    for (auto [n, fits] : {std::pair{21, true}, {22, false}}) {
        host.Clear();
        client.Aux().pickedTiles.assign(n, 0x11);
        client.SendMakeHandHand();
        EXPECT_EQ(host.sent.size(), fits ? 1u : 0u) << n;
    }
    host.Clear();
    // With nothing picked, the tile and hand calls send nothing even at stage 3, where they are
    // otherwise allowed.
    client.Aux().pickedTiles.clear();
    client.SendMakeHandTile();
    client.SendMakeHandHand();
    EXPECT_TRUE(host.sent.empty());

    // A meld between hands is not sent.
    State().SetMakeHandStage(0);
    MahMeld meld;
    meld.type = 2;
    meld.tiles = {0x11, 0x11, 0x11};
    client.SendMeld(meld);
    EXPECT_TRUE(host.sent.empty());
    State().SetMakeHandStage(10);
    client.SendMeld(meld);
    ASSERT_EQ(host.sent.size(), 1u);
    // The body opens with seat 2 and type 2; after the 0xFF come the tile count 3 and the three
    // codes.
    EXPECT_EQ(host.sent[0].body, (Bytes{2, 2, 0xFF, 3, 0x11, 0x11, 0x11, 0}));
}

TEST_F(TableActionTest, AwayOrUnknownOwnPlayerSendsNothing)
{
    // Every action bit is offered and the stage is one that lets messages out, so only the
    // player's own state can be what stops the sends.
    OfferOwn(0xFFFF);
    State().SetMakeHandStage(10);
    host.players[2].state = kPlayerAway;
    // For an away player the calls answer 1 although nothing is sent, so a result of 1 does not
    // prove that a message went out.
    EXPECT_EQ(client.SendPass(), 1);
    EXPECT_EQ(client.SendContinue(), 1);
    EXPECT_EQ(client.SendTrust(1), 1);
    EXPECT_TRUE(host.sent.empty());

    // An own player the framework does not know would act as seat 0.
    host.players[2].state = 0;
    // SeatFour gives the ids 100 to 103, so 999 matches no player. Here the calls answer 0, unlike
    // the away case.
    host.selfId = 999;
    EXPECT_EQ(client.SendContinue(), 0);
    EXPECT_EQ(client.SendTrust(1), 0);
    EXPECT_EQ(client.SendPass(), 0);
    EXPECT_EQ(Msg(GM_DEAL_DONE, {0}), 1);
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(TableActionTest, PickedTileClick)
{
    client.Aux().offeredTiles = {0x11};
    client.Aux().pickedTiles = {0x13, 0x21, 0x13};
    // 0x22 is not among the picked tiles, so the click must neither change the lists nor send a UI
    // command.
    client.OnPickedTileClicked(0x22);
    EXPECT_TRUE(host.commands.empty());
    EXPECT_EQ(client.Aux().pickedTiles.size(), 3u);
    // Of the two 0x13 tiles only the first leaves the picks, giving 0x21, 0x13, and it is appended
    // to the offered tiles. Both displays are then sent again.
    client.OnPickedTileClicked(0x13);
    EXPECT_EQ(client.Aux().pickedTiles, (std::vector<uint8_t>{0x21, 0x13}));
    EXPECT_EQ(client.Aux().offeredTiles, (std::vector<uint8_t>{0x11, 0x13}));
    EXPECT_FALSE(host.Commands(kUiSetOutTiles).empty());
    EXPECT_FALSE(host.Commands(kUiSetHandTiles).empty());
}

}  // namespace
