/*
 * Feeds single server messages to a ready table client and checks what each one does. A test sets
 * up the table state through State(), sends a raw body with Msg(), and then reads the answer (1
 * taken, 0 refused), the state, and the commands, sounds and messages the host recorded. Those
 * records pile up during a test, so host.Clear() has to run before a step whose output is judged
 * alone. The client's own place is server seat 2, which is why bodies naming 2 and bodies naming
 * another seat are expected to act differently.
 */
#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/table/client/table/TableClientFixture.h"

namespace {

using TableHandlerTest = TableClientFixture;

// Flattens each command to "keyword=fields", such as "KW_ACT_PANEL=1 0", keeping the sending
// order. Comparing the whole vector therefore checks order and repeats too, while std::find checks
// presence only.
std::vector<std::string> Keywords(const std::vector<SentUiCommand>& commands)
{
    std::vector<std::string> out;
    for (auto& c : commands)
        out.push_back(c.keyword + "=" + c.fields);
    return out;
}

TEST_F(TableHandlerTest, DrawOnlyInDrawingPhases)
{
    State().SetWall(TileList(136, 0x72));
    State().SetHand(2, TileList(13, 0x11));
    const std::pair<uint8_t, bool> phases[] = {{0, false}, {1, true}, {2, true}, {3, false}, {5, false},
                                               {6, true},  {8, true}, {9, true}, {10, false}};
    // The phases share one client, so each round clears the tile drawn before and reads the wall
    // count afresh: an allowed draw leaves the wall one shorter for the next round. After phases 1
    // and 2 the count is 134, and phase 3 must leave it there.
    for (auto [phase, draws] : phases) {
        State().PushPhase(phase);
        State().ClearDrawnTile(2);
        host.Clear();
        int wall = State().GetWallCount();
        EXPECT_EQ(Msg(GM_DRAW, {2, 0x15}), draws ? 1 : 0) << int(phase);
        EXPECT_EQ(State().GetWallCount(), draws ? wall - 1 : wall) << int(phase);
        EXPECT_EQ(host.commands.empty(), !draws) << int(phase);
    }
}

TEST_F(TableHandlerTest, WinnersGetConsecutiveOrdersOnce)
{
    for (int16_t s = 0; s < 4; ++s)
        State().SetHand(s, TileList{0x11, 0x11});
    State().SetCurrentSeat(2);
    State().PushPhase(kPhaseDiscard);
    // Seat 2 listed twice still wins once.
    ASSERT_EQ(Msg(GM_WINNERS, {3, 2, 0, 2}), 1);
    // The body is a count of 3 and then the seats 2, 0, 2. Seat 2 takes order 1 and seat 0 order
    // 2; the repeated 2 neither takes order 3 nor raises the number of finished seats above two.
    EXPECT_EQ(State().GetFinishOrder(2), 1);
    EXPECT_EQ(State().GetFinishOrder(0), 2);
    EXPECT_EQ(State().CountSeatsWithStatus(), 2);
    EXPECT_EQ(State().GetPhase(0), kPhaseSeatFinished);
    EXPECT_NE(State().GetPhase(1), kPhaseSeatFinished);   // pushed once
    // The turn was at seat 2, which has just finished, so it moves to 3, the next seat that has
    // not won.
    EXPECT_EQ(State().GetCurrentSeat(), 3);               // the turn passed on
}

TEST_F(TableHandlerTest, RefusedWinChangesNothing)
{
    testing_support::LogCapture log;
    State().SetHand(1, TileList{0x11, 0x11});
    // Outside a winning phase the logic client refuses: nothing changes.
    std::string before = Snapshot();
    EXPECT_EQ(Msg(GM_WIN, {1}), 0);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(host.commands.empty());

    // The same message is accepted once a winning phase is on top, which shows that the phase
    // alone caused the first refusal.
    State().PushPhase(kPhaseDiscard);
    ASSERT_EQ(Msg(GM_WIN, {1}), 1);
    // The accepted win has drawn and changed state, so both baselines are taken again before the
    // repeats are judged.
    host.Clear();
    before = Snapshot();
    EXPECT_EQ(Msg(GM_WIN, {1}), 0);   // the same seat again
    // A list with one seat that has already finished leaves no new winner, so the whole message is
    // answered with 0.
    EXPECT_EQ(Msg(GM_WINNERS, {1, 1}), 0);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(State().GetFinishOrder(1), 1);
    EXPECT_TRUE(host.effects.empty());
    EXPECT_TRUE(log.Has("win of seat 1 refused: finished already"));
}

TEST_F(TableHandlerTest, NextHandLetsTheLastWinnerWinAgain)
{
    State().SetHand(1, TileList{0x11, 0x11});
    State().PushPhase(kPhaseDiscard);
    // A counter other than 0 is needed here, or the check for 0 after the hand start would pass
    // without any reset.
    State().SetSeatCounter(1, 3);
    ASSERT_EQ(Msg(GM_WIN, {1}), 1);
    ASSERT_EQ(Msg(GM_HAND_START, {0}), 1);
    for (int16_t s = 0; s < 4; ++s) {
        EXPECT_EQ(State().GetSeatStatus(s), 0) << s;
        EXPECT_EQ(State().GetFinishOrder(s), 0) << s;
        EXPECT_EQ(State().GetSeatCounter(s), 0) << s;
    }
    State().SetHand(1, TileList{0x11, 0x11});
    State().PushPhase(kPhaseDiscard);
    ASSERT_EQ(Msg(GM_WIN, {1}), 1);
    // Order numbers start again at 1 with the new hand; seat 1 would be found under another number
    // if the old win still counted.
    EXPECT_EQ(State().FindSeatByFinishOrder(1), 1);
}

TEST_F(TableHandlerTest, OfferForAnotherSeatRedrawsFromTheOwnMask)
{
    State().SetMakeHandStage(10);   // the panel shows while the hand is played
    OfferOwn(kActPung | kActPass);
    // The body is the seat, 0, followed by four mask bytes. Seat 0's mask is stored, but the
    // buttons must come from the mask given to seat 2 above, so the pung button shows although
    // this offer holds only a discard.
    ASSERT_EQ(Msg(GM_OFFER_ACTIONS, {0, 2, 0, 0, 0}), 1);
    ActionMask other = 0;
    State().GetOfferedActions(0, other);
    EXPECT_EQ(other, ActionMask(kActDiscard));
    auto shows = Keywords(host.Commands(kUiShowControl));
    EXPECT_NE(std::find(shows.begin(), shows.end(), "KW_ACT_BTN_PUNG=1 0"), shows.end());
    EXPECT_NE(std::find(shows.begin(), shows.end(), "KW_ACT_PANEL=1 0"), shows.end());
}

TEST_F(TableHandlerTest, MakeHandPermitBits)
{
    State().SetPickerTiles({0x11, 0x12});
    // 12 is the bits 4 and 8 together. The three buttons are ordered twice, and the last command
    // for each leaves REQ at 1 and WALL and END at 0. The order is part of the check: with the two
    // button groups swapped, the end result would be the opposite.
    ASSERT_EQ(Msg(GM_MAKE_HAND_PERMIT, {0, 12}), 1);
    EXPECT_EQ(Keywords(host.Commands(kUiShowControl)),
              (std::vector<std::string>{"KW_TO_SPECF_PANEL=1 0", "KW_TO_SPECF_MAH=1 0", "KW_SPECF_MAH=1 0",
                                        "KW_BTN_SPECF_REQ=0 0", "KW_BTN_SPECF_WALL=1 0", "KW_BTN_SPECF_END=1 0",
                                        "KW_BTN_SPECF_REQ=1 0", "KW_BTN_SPECF_WALL=0 0", "KW_BTN_SPECF_END=0 0"}));
    EXPECT_EQ(host.Commands(kUiAddMovingText).size(), 1u);
    EXPECT_EQ(client.Aux().offeredTiles, (std::vector<uint8_t>{0x11, 0x12}));

    host.Clear();
    ASSERT_EQ(Msg(GM_MAKE_HAND_PERMIT, {0, 0}), 1);
    EXPECT_EQ(host.Commands(kUiShowControl).size(), 9u);   // three groups hidden
    // Int(64) reads the show value of the command, where 0 hides the control.
    for (auto& c : host.Commands(kUiShowControl))
        EXPECT_EQ(c.Int(64), 0) << c.keyword;
    EXPECT_TRUE(host.Commands(kUiAddMovingText).empty());
}

TEST_F(TableHandlerTest, StateOnlyRecords)
{
    // For seat 1 the 13 becomes thirteen hand tiles and the last 1 a drawn tile, all with the code
    // 0x72, since the message carries counts and no faces.
    ASSERT_EQ(Msg(GM_SEAT_HAND_HIDDEN, {1, 0, 13, 1}), 1);
    TileList hand, drawn;
    State().GetHand(1, hand);
    State().GetDrawnTile(1, drawn);
    EXPECT_EQ(hand, TileList(13, 0x72));
    EXPECT_EQ(drawn, TileList{0x72});
    EXPECT_TRUE(host.commands.empty());

    // Trust for another seat changes nothing; for the own seat it records it.
    ASSERT_EQ(Msg(GM_TRUST, {1, 1}), 1);
    EXPECT_TRUE(host.commands.empty());
    ASSERT_EQ(Msg(GM_TRUST, {2, 1}), 1);
    EXPECT_EQ(State().GetSeatValue1(2), 1);

    // A refresh redraws nothing between hands.
    host.Clear();
    // No make-hand stage has been set in this test, so the refresh is refused with 0.
    EXPECT_EQ(Msg(GM_TABLE_REFRESH, {0}), 0);
    EXPECT_TRUE(host.commands.empty());
}

// Once a hand is being made, a refresh (either message) redraws the walls,
// the tiles, the discards, the flowers and both winds.
TEST_F(TableHandlerTest, RefreshRedrawsTheTableWhileAHandIsMade)
{
    State().SetWall(TileList(136, 0x72));
    State().SetMakeHandStage(1);
    for (uint16_t id : {GM_TABLE_REFRESH, GM_TABLE_REFRESH_2}) {
        host.Clear();
        EXPECT_EQ(1, Msg(id, {0})) << id;
        // One order for each of the four wall sides.
        EXPECT_EQ(4u, host.Commands(kUiSetWallTiles).size()) << id;
        EXPECT_FALSE(host.commands.empty());
    }
}

// A tile taken from either end of the wall: the position is skipped on its
// side, the wall is one shorter and drawn again.
TEST_F(TableHandlerTest, WallTakesSkipTheirPositionAndRedrawTheWall)
{
    State().SetWall(TileList(136, 0x72));
    host.Clear();
    ASSERT_EQ(1, Msg(GM_WALL_TAKE_A, {5, 0x72}));
    EXPECT_TRUE(State().IsSkipPositionA(5));
    EXPECT_FALSE(State().IsSkipPositionB(5));
    EXPECT_EQ(135, State().GetWallCount());
    EXPECT_EQ(4u, host.Commands(kUiSetWallTiles).size());
    // The body is position, then tile. 135 is the last position of a 136-tile wall, and this take
    // is entered on side B only, so side A still counts one skipped position while the wall drops
    // from 135 to 134.
    ASSERT_EQ(1, Msg(GM_WALL_TAKE_B, {135, 0x72}));
    EXPECT_TRUE(State().IsSkipPositionB(135));
    EXPECT_EQ(1, State().GetSkipPositionACount());
    EXPECT_EQ(134, State().GetWallCount());
}

TEST_F(TableHandlerTest, TableTextIsKeptWhole)
{
    std::string text;
    ASSERT_EQ(1, Msg(GM_TABLE_TEXT, {5, 'r', 'u', 'l', 'e', 's'}));
    State().GetTableText(text);
    EXPECT_EQ("rules", text);
    // The first byte is the text length. A length of 0 replaces the old text with an empty one; it
    // does not mean "no change".
    ASSERT_EQ(1, Msg(GM_TABLE_TEXT, {0}));
    State().GetTableText(text);
    EXPECT_EQ("", text);
}

// The own seat's ready hand comes into play: its tiles and waits are
// recorded and shown with the wait sign; another seat's only shows.
TEST_F(TableHandlerTest, ReadyActiveRevealsTheOwnHandAndShowsTheWaitSign)
{
    // Three 0x11, one each of 0x12 to 0x18 and three 0x19 make the 13 tiles of a ready hand.
    State().SetHand(2, TileList{0x11, 0x11, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x19, 0x19});
    host.Clear();
    ASSERT_EQ(1, Msg(GM_READY_ACTIVE, {2}));
    EXPECT_EQ(1, State().GetReadyHand(2));
    TileList revealed, waiting;
    State().GetReadyHandTiles(2, revealed);
    State().GetWaitingTiles(2, waiting);
    EXPECT_EQ(13u, revealed.size());
    EXPECT_EQ(9u, waiting.size());  // the nine gates wait on every tile of the suit
    // Signs are numbered by view seat, not server seat, so the keyword has to be built from the
    // converted number.
    const int16_t view = client.ToViewSeat(2);
    const std::string sign = "KW_WAIT_SIGN_" + std::to_string(view);
    bool shown = false;
    for (const SentUiCommand& c : host.Commands(kUiShowControl))
        shown = shown || (c.keyword == sign && c.Int(64) == 1);
    EXPECT_TRUE(shown) << sign;

    // Seat 0 is marked ready as well, but its tiles are not revealed.
    ASSERT_EQ(1, Msg(GM_READY_ACTIVE, {0}));
    EXPECT_EQ(1, State().GetReadyHand(0));
    State().GetReadyHandTiles(0, revealed);
    EXPECT_TRUE(revealed.empty());
}

TEST_F(TableHandlerTest, SeatsOutsideTheTableAreDropped)
{
    testing_support::LogCapture log;
    std::vector<uint8_t> round(23, 0);
    round[13] = 'A';
    struct Case {
        uint8_t dealer, discarder, current;
        int answer;
    };
    // Dealer: a seat or nothing. Last discarder and seat on turn: a seat or
    // 0xFF ("none").
    const Case cases[] = {{3, 3, 3, 1}, {4, 0, 0, 0}, {200, 0, 0, 0}, {255, 0, 0, 0},
                          {0, 0xFF, 0xFF, 1}, {0, 4, 0, 0}, {0, 0, 200, 0}, {0, 0, 0xFE, 0}};
    for (const Case& c : cases) {
        // Byte 14 of the round record is the dealer; bytes 6 and 7 of the status record are the
        // last discarder and the seat on turn. The two messages are judged separately, so a bad
        // dealer does not stop the status record from being taken.
        round[14] = c.dealer;
        std::vector<uint8_t> status = {0, 0, 0, 0, 0, 0, c.discarder, c.current};
        const std::string before = Snapshot();
        int a = Msg(GM_ROUND_INFO, round);
        int b = Msg(GM_TABLE_STATUS, status);
        if (c.dealer < 4) {
            EXPECT_EQ(a, 1);
        } else {
            EXPECT_EQ(a, 0) << int(c.dealer);
        }
        // Both bytes must pass, each being below 4 or exactly 0xFF. 0xFE is refused, so not every
        // high value means "none".
        EXPECT_EQ(b, c.discarder == 0xFF || c.discarder < 4 ? (c.current == 0xFF || c.current < 4) : false)
            << int(c.discarder) << " " << int(c.current);
        if (a == 0 && b == 0) {
            EXPECT_EQ(Snapshot(), before);
        }
    }
    // The last status record taken was the one with 0xFF, 0xFF, and 0xFF is stored as -1. The
    // three refused records after it must not have moved the turn.
    EXPECT_EQ(State().GetCurrentSeat(), -1);
    EXPECT_TRUE(log.Has("OnRoundInfo dropped a record for seat 200"));
}

TEST_F(TableHandlerTest, DeclareReadyRevealsOnlyForThePresentOwnSeat)
{
    // Seat 2 is the client's own, so only the away state can keep its hand from being revealed
    // here.
    host.players[2].state = kPlayerAway;
    State().SetHand(2, TileList{0x11, 0x12, 0x13, 0x14});
    Msg(GM_DECLARE_READY, {2});
    TileList revealed;
    State().GetReadyHandTiles(2, revealed);
    EXPECT_TRUE(revealed.empty());
}

TEST_F(TableHandlerTest, DiceAwaitTheFirstDieThenContinue)
{
    State().SetMakeHandStage(1);
    // The dice are 3 and 7. Both make the chip sound, but only the 3 gets an animation.
    ASSERT_EQ(Msg(GM_DICE, {0, 2, 3, 7}), 1);
    auto anims = host.Commands(kUiPlayAnimation);
    ASSERT_EQ(anims.size(), 1u);   // 7 has no animation
    EXPECT_EQ(anims[0].fields, "game.chip3 1");
    EXPECT_EQ(host.effects, (std::vector<std::string>{"game.snd_chip", "game.snd_chip"}));
    // The end of the second chip's animation sends nothing; the continue message hangs on
    // KW_CHIP_0 alone. It is sent once, so a repeated end of that animation must not answer the
    // server again.
    client.OnAnimationEnd("KW_CHIP_1");
    EXPECT_TRUE(host.sent.empty());
    client.OnAnimationEnd("KW_CHIP_0");
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].id, GM_CONTINUE);
    EXPECT_EQ(host.sent[0].body, (std::vector<uint8_t>{1, 2}));
    client.OnAnimationEnd("KW_CHIP_0");   // answered once
    EXPECT_EQ(host.sent.size(), 1u);
}

}  // namespace
