// The seat panels: winds, the turn clock, the dice and their awaited
// animation, names and signs, and the panel reset.
#include "tests/table/client/panels/PanelFixture.h"

#include "ui/controls/uiMahClock.h"

namespace {

// Exercises the seat panels by feeding server messages or calling panel methods on a started
// client, then reading what the fake host recorded: commands, effects, sent messages and which
// controls are on screen. Messages and table state count server seats, while the panel methods and
// the digit ending a keyword count view seats. With the own player at server seat 0, server seat s
// sits at view (s + 1) % 4, so seat 2 is view 3 and seat 3 is view 0. Several tests compare whole
// command lists, so the order of calls matters as well as the result.
class SeatPanelTest : public PanelFixture {
 protected:
    // GM_ROUND_INFO with a round wind letter and the dealer.
    int RoundInfo(uint8_t wind, uint8_t dealer)
    {
        // The round wind is byte 13 of the body and the dealer byte 14, counting from 0.
        return Msg(GM_ROUND_INFO, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, wind, dealer, 10, 0, 0, 0, 100, 0, 0, 0});
    }
};

TEST_F(SeatPanelTest, SeatWindsStartAtTheDealer)
{
    Own(0);
    State().SetDealer(2);
    client.ShowSeatWinds(1);
    std::vector<std::string> order;
    for (const SentUiCommand& c : host.Commands(kUiSetAnimationFrame))
        order.push_back(c.keyword + "=" + std::to_string(c.Int(64)));
    // Dealer seat 2 is view 3, which gets frame 0; the following seats wrap round to views 0, 1
    // and 2 with frames 1 to 3. The comparison also fixes the order in which the commands are
    // issued.
    EXPECT_EQ((std::vector<std::string>{"KW_MEN_FENG_3=0", "KW_MEN_FENG_0=1", "KW_MEN_FENG_1=2", "KW_MEN_FENG_2=3"}),
              order);
    for (int v = 0; v < 4; ++v)
        EXPECT_TRUE(Shown("KW_MEN_FENG_" + std::to_string(v))) << v;
    client.ShowSeatWinds(0);
    for (int v = 0; v < 4; ++v)
        EXPECT_FALSE(Shown("KW_MEN_FENG_" + std::to_string(v))) << v;
}

TEST_F(SeatPanelTest, AnUnknownRoundWindHidesTheRoundWind)
{
    // 'D' is accepted and gives frame 3. Showing the wind first matters: otherwise the hidden
    // check after 'E' could pass on a control that was never shown.
    ASSERT_EQ(1, RoundInfo('D', 0));
    EXPECT_TRUE(Shown("KW_QUAN_FENG"));
    EXPECT_EQ(3, host.Commands(kUiSetAnimationFrame).front().Int(64));
    ASSERT_EQ(1, RoundInfo('E', 0));
    EXPECT_FALSE(Shown("KW_QUAN_FENG"));
    // An unknown letter costs only the wind; the message is still handled and the score background
    // stays up.
    EXPECT_TRUE(Shown("KW_BASE_SCORE_BACK"));
}

TEST_F(SeatPanelTest, TheTurnClockPointsAtItsSeat)
{
    client.StartTurnClock(2, 15);
    auto* clock = dynamic_cast<uiMahClock*>(host.Control("KW_MAH_CLOCK"));
    // The cast yields null for a missing control and for one of another type, so this covers both.
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->IsVisible());
    EXPECT_EQ(15u, clock->GetStartSeconds());
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(v == 2, Shown("KW_ASPECT_" + std::to_string(v))) << v;
    client.StopTurnClock();
    EXPECT_FALSE(clock->IsVisible());
}

TEST_F(SeatPanelTest, DiceRollTheirValuesAndTheFirstDieReleasesTheDeal)
{
    // No animation is awaited yet: an unnamed control's end sends nothing.
    client.OnAnimationEnd("");
    ASSERT_EQ(1, Msg(GM_DICE, {0x00, 0x02, 0x03, 0x05}));
    // Bytes 2 and 3 of the message are the dice values: 3 and 5 select game.chip3 and game.chip5.
    EXPECT_EQ("game.chip3 1", host.Commands(kUiPlayAnimation).at(0).fields);
    EXPECT_EQ("game.chip5 1", host.Commands(kUiPlayAnimation).at(1).fields);
    EXPECT_TRUE(Shown("KW_CHIP_0"));
    EXPECT_TRUE(Shown("KW_CHIP_1"));
    EXPECT_EQ((std::vector<std::string>{"game.snd_chip", "game.snd_chip"}), host.effects);
    // Near misses: no name, the other die, a shortened and a lengthened keyword. The awaited
    // keyword must match exactly before the deal goes on.
    for (const char* keyword : {"", "KW_CHIP_1", "KW_CHIP_", "KW_CHIP_00"})
        client.OnAnimationEnd(keyword);
    EXPECT_TRUE(host.sent.empty());
    client.OnAnimationEnd("KW_CHIP_0");
    ASSERT_EQ(1u, host.sent.size());
    EXPECT_EQ(GM_CONTINUE, host.sent[0].id);
    // The deal done answers at once; a later end of the die sends nothing.
    ASSERT_EQ(1, Msg(GM_DEAL_DONE, {0}));
    ASSERT_EQ(2u, host.sent.size());
    client.OnAnimationEnd("KW_CHIP_0");
    client.OnAnimationEnd("");
    EXPECT_EQ(2u, host.sent.size());
}

TEST_F(SeatPanelTest, TheDiceAnimationsPlayToTheirLastFace)
{
    ASSERT_EQ(1, Msg(GM_DICE, {0x00, 0x02, 0x06, 0x01}));
    host.RunFrames(30);
    GUI* die = host.Control("KW_CHIP_0");
    ASSERT_NE(die, nullptr);
    EXPECT_TRUE(die->IsVisible());
}

TEST_F(SeatPanelTest, NoSeatMeansNoControl)
{
    // -1 is what an unknown server seat maps to: no "…_-1" control and no
    // seat's control is touched.
    host.Clear();
    client.ShowPlayerName(-1, 1);
    client.ShowReadySign(-1, 1);
    client.ShowWaitSign(-1, 1);
    client.ShowDiscards(-1, 1);
    client.ShowFlowers(-1, 1);
    client.ShowPlayerTiles(-1, 1);
    client.ShowSeatWind(-1, 0);
    client.StartTurnClock(-1, 10);
    client.PlayActionAnimation(-1, 8);
    client.PlayTileVoice(-1, 0x11);
    client.ShowGouSignOne(-1, 1);
    // View 7 lies past the last seat, so the upper bound is tested besides -1.
    client.ShowGouSign(7, 5, 1);
    client.ShowGouSign(-1, 5, 1);
    EXPECT_TRUE(host.commands.empty());
    EXPECT_TRUE(host.layouts.empty());
    EXPECT_TRUE(host.effects.empty());
}

TEST_F(SeatPanelTest, NamesAndSignsShowOnlySeatedPlayers)
{
    // Here 4 addresses all view seats. Hiding them first makes the later checks depend on the
    // second call.
    client.ShowPlayerName(4, 0);
    host.players.erase(3);   // view seat 0 is empty
    client.ShowPlayerName(4, 1);
    EXPECT_FALSE(Shown("KW_PLAYER_NAME_0"));
    for (int v = 1; v < 4; ++v)
        EXPECT_TRUE(Shown("KW_PLAYER_NAME_" + std::to_string(v))) << v;
    client.ShowReadySign(4, 0);
    client.ShowReadySign(4, 1);
    EXPECT_FALSE(Shown("KW_PLAYER_READY_0"));
    EXPECT_TRUE(Shown("KW_PLAYER_READY_2"));
    EXPECT_EQ("p1", client.GetSeatName(1));
    // GetSeatName takes a server seat: 3 is the erased player shown at view 0. Unlike in the calls
    // above, 4 is simply out of range here.
    EXPECT_EQ("", client.GetSeatName(3));
    EXPECT_EQ("", client.GetSeatName(-1));
    EXPECT_EQ("", client.GetSeatName(4));
}

TEST_F(SeatPanelTest, SignsTrustAndNoticesComeToTheFront)
{
    // How far below the front of the view a control sits (0: frontmost).
    GUI* view = host.Control("KW_GAME_VIEW");
    auto below = [&](const char* keyword) {
        // The last child is frontmost: with 10 children, index 9 gives 0 and index 8 gives 1.
        return view->GetChildCount() - 1 - view->GetChildIndex(host.Control(keyword));
    };
    client.ShowReadySign(2, 1);
    EXPECT_EQ(0, below("KW_PLAYER_READY_2"));
    // The wait sign depends on the declared state, which is kept by server seat, so view 3 is
    // converted and the state set before the call.
    State().SetReadyDeclared(client.ToServerSeat(3), 1);
    client.ShowWaitSign(3, 1);
    EXPECT_EQ(0, below("KW_WAIT_SIGN_3"));
    client.ShowWaitSign(0, 1);  // not waiting: stays hidden where it was
    EXPECT_EQ(0, below("KW_WAIT_SIGN_3"));
    EXPECT_FALSE(Shown("KW_WAIT_SIGN_0"));
    Stage(10);
    EXPECT_EQ(1, client.ShowTrustPanel(1));
    // Its button (above the own row, beside the panel) comes in front of it.
    EXPECT_EQ(1, below("KW_TRUST_PANEL"));
    EXPECT_EQ(0, below("KW_BTN_NOT_TRUST"));
    EXPECT_TRUE(Shown("KW_TRUST_PANEL"));
    EXPECT_TRUE(Shown("KW_BTN_NOT_TRUST"));
    EXPECT_TRUE(client.ShowNotice("notice"));
    EXPECT_EQ(0, below("KW_MATCH_MOVING_TEXT"));
}

TEST_F(SeatPanelTest, ResetHidesTheTableInOrderAndKeepsTheNames)
{
    ASSERT_EQ(1, Msg(GM_WALL, {0x88, 0x00, 0x87, 0x00, 0x00, 0x01}));
    State().SetLastDiscard(0x11);
    State().SetLastDiscarder(1);
    client.ShowPlayerName(4, 1);
    client.ShowPlayerTiles(4, 1);
    // Drops the commands of the setup, so that the list below holds those of the reset alone.
    host.Clear();
    client.ResetPanels();
    // The keywords hidden, seat digits dropped and repeats folded.
    std::vector<std::string> steps;
    for (const SentUiCommand& c : host.commands) {
        // Only the command code is tested, not whether a control is shown or hidden; the
        // visibility checks at the end settle that.
        if (c.code != kUiShowControl && c.code != kUiStopMahClock)
            continue;
        std::string stem = c.keyword;
        while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back())))
            stem.pop_back();
        // Only neighbouring repeats fold: KW_OUT_MAH_0 and KW_OUT_MAH_1 in a row become one
        // KW_OUT_MAH_, while KW_BTN_SPECF_END is expected twice because other controls come
        // between.
        if (steps.empty() || steps.back() != stem)
            steps.push_back(stem);
    }
    const std::vector<std::string> expected = {
        "GOU_SIGN_",      "KW_OUT_MAH_",      "KW_FLOWER_",        "KW_WAIT_SIGN_",     "KW_WALL_MAH_",
        "KW_SHOWING_MAH_", "KW_COMB_LIST",    "KW_ACT_PANEL",      "KW_QUAN_FENG",      "KW_MEN_FENG_",
        "KW_BASE_SCORE_BACK", "KW_BASE_SCORE", "KW_END_PANEL",     "KW_MAH_CLOCK",      "KW_TO_SPECF_PANEL",
        "KW_TO_SPECF_MAH", "KW_SPECF_MAH",    "KW_BTN_SPECF_HAND", "KW_BTN_SPECF_DF",   "KW_BTN_SPECF_END",
        "KW_BTN_SPECF_REQ", "KW_BTN_SPECF_WALL", "KW_BTN_SPECF_END"};
    EXPECT_EQ(expected, steps);
    for (int v = 0; v < 4; ++v) {
        // The own and other hands have no step in the expected list, so their hiding is proved
        // only here.
        EXPECT_FALSE(Shown("KW_PLAYER_MAH_" + std::to_string(v))) << v;
        EXPECT_TRUE(Shown("KW_PLAYER_NAME_" + std::to_string(v))) << v;
    }
    // BTN_PIAO_0 and TAGTYPE_MJJ are likewise absent from the ordered steps and are checked by
    // visibility alone.
    for (const char* k : {"KW_TO_SPECF_PANEL", "KW_BTN_SPECF_HAND", "KW_BTN_SPECF_REQ", "BTN_PIAO_0", "TAGTYPE_MJJ"})
        EXPECT_FALSE(Shown(k)) << k;
}

}  // namespace
