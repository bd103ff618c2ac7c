// The game area's dispatch of control events and countdown ends: one table
// of (code, keyword) against the reaction and the answer.
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/GameMessageType.h"
#include "table/client/logic/LogicTypes.h"
#include "table/game/uiEmoteView.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiMahClock.h"
#include "tests/table/game/GameAreaFixture.h"

namespace {

using ControlEvents = GameAreaFixture;

TEST_F(ControlEvents, CodesAndKeywordsTable)
{
    struct Row {
        uint32_t code;
        const char* keyword;
        int32_t lparam;
        uint32_t stage;
        int answer;
        std::vector<uint16_t> sent;     // game messages sent
        std::vector<int> closes;
        bool confirmShown;
    };
    const Row rows[] = {
        {544, "KW_TITLE_BAR_BTN_CLOSE", 0, 0, 1, {}, {0}, false},
        {544, "KW_TITLE_BAR_BTN_CLOSE", 0, 5, 1, {}, {}, true},
        {544, "KW_TITLE_BAR_BTN_CLOSE", 0, 101, 1, {}, {}, true},
        {544, "KW_TITLE_BAR_BTN_CLOSE", 0, 102, 1, {}, {0}, false},
        {544, "MG_OK", 0, 5, 1, {}, {0}, false},
        {544, "MG_CL", 0, 5, 1, {}, {}, false},
        {544, "KW_TITLE_BAR_BTN_MAXIMIZE", 0, 0, 0, {}, {}, false},
        {36, "KW_TRUST_PANEL", 0, 0, 0, {GM_TRUST}, {}, false},
        {37, "KW_TRUST_PANEL", 0, 0, 0, {GM_TRUST}, {}, false},
        {544, "KW_BTN_TRUST", 0, 0, 0, {GM_TRUST}, {}, false},
        {544, "BTN_PIAO_10", 0, 0, 0, {GM_PIAO}, {}, false},
        {544, "SpeakMenu", 0, 0, 1, {}, {}, false},
        {33, "SpeakMenu", 0, 0, 0, {}, {}, false},
        {1544, "KW_PLAYER_MAH_2", 0x11, 0, 0, {}, {}, false},   // another seat's row
        {1531, "KW_COMB_LIST", 0x1234, 0, 0, {}, {}, false},    // no such choice
        {999, "KW_ACT_BTN_HU", 0, 0, 0, {}, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.code << " " << row.keyword << " stage " << row.stage);
        host.Clear();
        host.closes.clear();
        Client().GetTableState()->SetMakeHandStage(row.stage);
        if (std::string(row.keyword) != "MG_CL" && std::string(row.keyword) != "MG_OK")
            host.Control("MSGBOX")->Show(0);
        EXPECT_EQ(row.answer, area->OnControlEvent(row.code, 0, row.lparam, "Button", 0, row.keyword));
        std::vector<uint16_t> sent;
        for (const auto& s : host.sent)
            sent.push_back(s.id);
        EXPECT_EQ(row.sent, sent);
        EXPECT_EQ(row.closes, host.closes);
        EXPECT_EQ(row.confirmShown, Shown("MSGBOX"));
    }
}

TEST_F(ControlEvents, PiaoClickSendsItsValueAndHidesTheButtons)
{
    for (const char* b : {"BTN_PIAO_0", "BTN_PIAO_5", "BTN_PIAO_10"})
        host.Control(b)->Show(1);
    Click("BTN_PIAO_5");
    ASSERT_EQ(1u, host.sent.size());
    EXPECT_EQ((std::vector<uint8_t>{2, 0, 0, 0, 0}), host.sent[0].body);
    Click("BTN_PIAO_10");
    EXPECT_EQ((std::vector<uint8_t>{2, 1, 0, 0, 0}), host.sent[1].body);
    for (const char* b : {"BTN_PIAO_0", "BTN_PIAO_5", "BTN_PIAO_10"})
        EXPECT_FALSE(Shown(b)) << b;
    // Countdown 19 hides them at 0 seconds only.
    for (const char* b : {"BTN_PIAO_0", "BTN_PIAO_5", "BTN_PIAO_10"})
        host.Control(b)->Show(1);
    area->OnCountdown(19u, 1u);
    EXPECT_TRUE(Shown("BTN_PIAO_0"));
    area->OnCountdown(19u, 0u);
    for (const char* b : {"BTN_PIAO_0", "BTN_PIAO_5", "BTN_PIAO_10"})
        EXPECT_FALSE(Shown(b)) << b;
}

TEST_F(ControlEvents, AwayOwnPlayerClosesAtOnceWhateverTheStage)
{
    host.players[2].state = kPlayerAway;
    Client().GetTableState()->SetMakeHandStage(5);
    EXPECT_EQ(1, Click("KW_TITLE_BAR_BTN_CLOSE"));
    EXPECT_EQ((std::vector<int>{0}), host.closes);
}

// The client counts down to its close (it left, was sent away, its rest ran
// out or its link was lost): the table stays as it was but offers no move.
// The turn clock stops, the claim and trust buttons go, nothing is sent for
// a tile, a claim or trust, the settlement's friend buttons show greyed,
// and what the server still sends puts none of it back.
TEST_F(ControlEvents, TheCloseCountdownEndsPlayAtTheTable)
{
    Client().GetTableState()->SetMakeHandStage(10);
    const auto ownTurn = [&] {
        Table(GM_OFFER_ACTIONS, {2, kActDiscard | kActWin, 0, 0, 0});
        Table(GM_TURN_CLOCK, {2, 30});
        Table(GM_TRUST, {2, 0});
    };
    const auto moves = [&] {
        area->OnControlEvent(kNotifyTilePressed, 0, 0x11, "", 0, "KW_PLAYER_MAH_1");
        Click("KW_ACT_BTN_HU");
        Click("KW_BTN_TRUST");
        area->OnControlEvent(36, 0, 0, "", 0, "KW_TRUST_PANEL");
    };
    const char* const table[] = {"KW_MAH_CLOCK", "KW_ACT_PANEL", "KW_BTN_TRUST"};
    ownTurn();
    moves();
    ASSERT_EQ(4u, host.sent.size()) << "the own turn takes the moves";
    host.sent.clear();
    auto* friendButton = dynamic_cast<uiButton*>(host.Control("KW_BTN_END_FRIEND_0"));
    ASSERT_NE(nullptr, friendButton);
    friendButton->Show(1);
    ownTurn();
    for (const char* keyword : table)
        ASSERT_TRUE(Shown(keyword)) << keyword;

    area->OnCloseCountdown(10);
    for (const char* keyword : table)
        EXPECT_FALSE(Shown(keyword)) << keyword;
    auto* clock = dynamic_cast<uiMahClock*>(host.Control("KW_MAH_CLOCK"));
    ASSERT_NE(nullptr, clock);
    EXPECT_FALSE(clock->IsRunning());
    EXPECT_EQ(0, friendButton->GetEnabled());
    moves();
    EXPECT_TRUE(host.sent.empty()) << host.sent.size() << " moves sent after the close countdown began";
    ownTurn();
    for (const char* keyword : table)
        EXPECT_FALSE(Shown(keyword)) << keyword << " after the countdown began";
    EXPECT_FALSE(clock->IsRunning());
}

}  // namespace
