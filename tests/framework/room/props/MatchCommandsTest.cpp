// The tournament's text commands, the per-player values and the diploma
// and failure panels.
#include <string>
#include <vector>

#include "framework/protocol/CommandTable.h"
#include "tests/framework/room/props/MatchSupport.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiTextClock.h"

namespace props_test {
namespace {

class MatchCommands : public MatchFixture {
protected:
    std::string Clock(const char* keyword)
    {
        auto* clock = dynamic_cast<uiTextClock*>(framework->FindControl("", keyword));
        return std::to_string(clock->GetHours()) + ":" + std::to_string(clock->GetMinutes()) + ":" +
               std::to_string(clock->GetSeconds());
    }
    uiTextClock* RestClock() { return dynamic_cast<uiTextClock*>(framework->FindControl("", "KW_MATCH_REST_TIME")); }
    void GameStarted()
    {
        const Bytes body = U32(0);
        framework->PacketFromServer(10, body.data(), static_cast<uint16_t>(body.size()));
    }
    // A panel the game adds to the game view after the layout's controls,
    // as it adds its settlement, in front of them.
    GUI* AddSettlement()
    {
        GUI* view = framework->FindControl("", "KW_MATCH_DIPLOMA")->GetParent();
        auto* settlement = new GUI;
        EXPECT_EQ(1, settlement->Create("settlement", 400, 300, nullptr, 0));
        EXPECT_TRUE(view->AddChild(settlement, 250, 450));
        return settlement;
    }
    static bool InFrontOf(GUI* a, GUI* b)
    {
        GUI* parent = a->GetParent();
        int at = -1, other = -1;
        for (int i = 0; i < parent->GetChildCount(); ++i) {
            at = parent->GetChildAt(i) == a ? i : at;
            other = parent->GetChildAt(i) == b ? i : other;
        }
        return parent == b->GetParent() && at > other;
    }
    std::string ButtonState(const char* keyword)
    {
        auto* button = dynamic_cast<uiButton*>(framework->FindControl("", keyword));
        if (!button->IsVisible())
            return "hidden";
        return button->GetEnabled() ? "enabled" : "disabled";
    }
};

TEST_F(MatchCommands, MatchClockAndRestClock)
{
    struct Case {
        const char* argument;
        const char* time;
    };
    const Case tim[] = {{"1:30", "0:1:30"}, {"2:03:04:05", "2:3:4"}, {"", "0:0:0"}, {"45", "0:0:45"}};
    for (const Case& c : tim) {
        framework->ParseTextCommand((std::string("TIM=>") + c.argument).c_str());
        EXPECT_EQ(c.time, Clock("KW_MATCH_TIME")) << c.argument;
    }
    framework->ParseTextCommand("BASECFG=>0'125'0'0");
    EXPECT_EQ("0:2:5", Clock("KW_MATCH_REST_TIME"));
    framework->ParseTextCommand("BASECFG=>0'300'0");
    EXPECT_EQ("0:2:5", Clock("KW_MATCH_REST_TIME"));
}

// Framework message 10 (a hand starts): the rest clock stops, so it cannot
// run out in the middle of the hand and close the client; the entry and
// tournament controls are hidden, the normal hint only while it does not
// count down to its own close.
TEST_F(MatchCommands, GameStartStopsTheRestClockAndHidesTheMatchControls)
{
    auto* clock = RestClock();
    ASSERT_NE(nullptr, clock);
    const auto gameStarted = [&] { GameStarted(); };
    framework->ParseTextCommand("BASECFG=>0'2'0'0");
    ASSERT_TRUE(clock->IsRunning());
    framework->ShowMatchNormal("hint", 0);
    framework->ShowMatchDiploma("RANK=1");
    framework->recordCommands = true;
    gameStarted();
    EXPECT_TRUE(framework->IsGameInProgress());
    EXPECT_FALSE(clock->IsRunning());
    EXPECT_FALSE(clock->IsVisible());
    const std::vector<std::string> hidden = {
        "show KW_BTN_START_GAME 0",      "show KW_BTN_CHANGE_SEAT 0", "show KW_MATCH_REST_TIME 0",
        "show KW_MATCH_BTN_BU_CHONG 0",  "show KW_MATCH_BTN_CHONG_ZHI 0", "show KW_MATCH_BTN_JI_XU 0",
        "show KW_MATCH_BTN_LI_KAI 0",    "show KW_MATCH_DIPLOMA 0",   "show KW_MATCH_FAILURE 0"};
    EXPECT_EQ(hidden, framework->commands);
    EXPECT_FALSE(framework->FindControl("", "KW_MATCH_DIPLOMA")->IsVisible());
    EXPECT_FALSE(MessageBox()->IsVisible());
    // The stopped clock's time passes without its expiry: no closing banner.
    framework->bannerTexts.clear();
    host.RunFrames(4, 1000);
    EXPECT_TRUE(framework->bannerTexts.empty());
    EXPECT_EQ(0, framework->CloseCountdown());

    // A hint counting down to its close stays.
    framework->ShowMatchNormal("closing", 5);
    gameStarted();
    EXPECT_TRUE(MessageBox()->IsVisible());
}

// The other half: a rest clock that message 10 does not stop counts down
// and, at 00:00:00, puts the rest-over notice up in the tournament's moving
// banner and closes the client after ten seconds (notification 1105).
TEST_F(MatchCommands, ARestClockLeftRunningRunsOutAndClosesTheClient)
{
    auto* clock = RestClock();
    ASSERT_NE(nullptr, clock);
    framework->ParseTextCommand("BASECFG=>0'2'0'0");
    EXPECT_EQ(0, clock->GetCountUp());
    EXPECT_EQ(0, framework->CloseCountdown());
    host.RunFrames(1, 1000);
    EXPECT_EQ("0:0:1", Clock("KW_MATCH_REST_TIME"));
    host.RunFrames(3, 1000);
    EXPECT_FALSE(clock->IsRunning());
    EXPECT_EQ(std::vector<std::string>{"休息时间已过,您没有选择继续游戏,客户端即将关闭!"}, framework->bannerTexts);
    EXPECT_GT(framework->CloseCountdown(), 0);
}

// Start leaves a clock's visibility to its owner and message 10 hides the
// rest clock at every hand's start: the rest that follows a round shows its
// clock, in front of the settlement the game added to the view after it.
TEST_F(MatchCommands, TheRestClockShowsWhenItStartsInFrontOfTheSettlement)
{
    auto* clock = RestClock();
    ASSERT_NE(nullptr, clock);
    EXPECT_FALSE(clock->IsVisible());
    GameStarted();
    GUI* settlement = AddSettlement();
    ASSERT_FALSE(clock->IsVisible());
    framework->ParseTextCommand("BASECFG=>0'30'0'0");
    EXPECT_TRUE(clock->IsVisible());
    EXPECT_TRUE(clock->IsRunning());
    EXPECT_TRUE(InFrontOf(clock, settlement));
    EXPECT_EQ("00:00:30", std::string(clock->GetText()));
    host.RunFrames(1, 1000);
    EXPECT_EQ("00:00:29", std::string(clock->GetText()));
}

TEST_F(MatchCommands, RestAndBloodButtons)
{
    struct Case {
        const char* command;
        const char* continueState;
        const char* replenishState;
        const char* leaveState;
        bool banner;
    };
    // Each row starts from hidden buttons.
    const Case cases[] = {
        {"REST=>101'0'0'0'0'msg", "enabled", "hidden", "enabled", true},
        {"REST=>10'0'0'0'0'msg", "hidden", "enabled", "hidden", true},
        {"REST=>-111'0'0'0'0'msg", "hidden", "hidden", "hidden", true},
        {"REST=>111'0'0'0'0", "hidden", "hidden", "hidden", false},
        {"BLOOD=>1'msg'0", "disabled", "hidden", "hidden", true},
        {"BLOOD=>0'msg'0", "enabled", "hidden", "hidden", true},
        {"BLOOD=>0'msg", "hidden", "hidden", "hidden", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        for (const char* keyword : {"KW_MATCH_BTN_JI_XU", "KW_MATCH_BTN_BU_CHONG", "KW_MATCH_BTN_LI_KAI"})
            framework->ShowEnableControl(keyword, 0, 1);
        framework->bannerTexts.clear();
        framework->chatLines.clear();
        framework->ParseTextCommand(c.command);
        EXPECT_EQ(c.continueState, ButtonState("KW_MATCH_BTN_JI_XU"));
        EXPECT_EQ(c.replenishState, ButtonState("KW_MATCH_BTN_BU_CHONG"));
        EXPECT_EQ(c.leaveState, ButtonState("KW_MATCH_BTN_LI_KAI"));
        EXPECT_EQ(c.banner ? std::vector<std::string>{"msg"} : std::vector<std::string>{}, framework->bannerTexts);
        // REST also writes the chat line.
        const bool chat = c.banner && std::string(c.command).starts_with("REST");
        EXPECT_EQ(chat ? std::vector<std::string>{"msg"} : std::vector<std::string>{}, framework->chatLines);
    }
}

TEST_F(MatchCommands, InfoTextsCountsAndBanners)
{
    framework->ParseTextCommand("MI=>1#abc'2#def'3");
    EXPECT_EQ("abc", Text("KW_MATCH_INFO1"));
    EXPECT_EQ("def", Text("KW_MATCH_INFO2"));
    // A keyword of 64 bytes or more is skipped with a log line; 63 fits.
    framework->ParseTextCommand(("MI=>" + std::string(51, 'x') + "#long").c_str());
    EXPECT_TRUE(log.Has("MI: the keyword of 64 bytes is too long"));
    log.Clear();
    framework->ParseTextCommand(("MI=>" + std::string(50, 'x') + "#long").c_str());
    EXPECT_FALSE(log.Has("too long"));
    // A text into UI command 201 is cut at 1023 bytes, never inside a
    // double-byte character.
    framework->ParseTextCommand(("MI=>1#" + std::string(1100, '\xB0')).c_str());
    EXPECT_EQ(1022u, Text("KW_MATCH_INFO1").size());
    framework->ParseTextCommand(("MI=>1#a" + std::string(1100, '\xB0')).c_str());
    EXPECT_EQ(1023u, Text("KW_MATCH_INFO1").size());

    framework->ParseTextCommand("ALP=>12'100");
    framework->ParseTextCommand("PR=>5");
    framework->ParseTextCommand("UTS=>6");
    EXPECT_EQ("5", Text("KW_MATCH_PROM_COUNT"));
    EXPECT_EQ("6", Text("KW_MATCH_SCORE_COUNT"));
    // The layout gives KW_MATCH_PLAYER_COUNT a number: the text form is
    // ignored.
    EXPECT_EQ("", NumberText("KW_MATCH_PLAYER_COUNT"));

    framework->ParseTextCommand("WS=>a'b");
    framework->ParseTextCommand("WS=>only");
    framework->ParseTextCommand("AW=>prize");
    EXPECT_EQ((std::vector<std::string>{"b", "prize"}), framework->bannerTexts);
    for (const char* spare : {"UL=>x", "RKL=>x", "PL=>x", "FI=>x", "UGI=>x"})
        framework->ParseTextCommand(spare);
    EXPECT_EQ(2u, framework->bannerTexts.size());
}

TEST_F(MatchCommands, PlayerValuesGoToTheSeatedPlayers)
{
    SeatSelf(1);
    framework->room.push_back({50, 0, 0, 0});
    framework->ParseTextCommand("OI=>2#5#6#7#8#9'1#1#2#3#4'3#1#1#1#1#1'x");
    ASSERT_EQ(1u, framework->storedValues.size());
    EXPECT_EQ(kOwnNid, framework->storedValues[0].first);
    EXPECT_EQ((std::vector<int32_t>{5, 6, 7, 8, 9}), framework->storedValues[0].second);
    EXPECT_EQ("8", NumberText("KW_MATCH_RANK"));
    EXPECT_EQ((std::vector<std::pair<uint32_t, uint32_t>>{{kOwnNid, kOwnBid}}), game->enters);
    // Re-applied without telling the game.
    framework->ApplyMatchPlayerValues(0);
    EXPECT_EQ(2u, framework->storedValues.size());
    EXPECT_EQ(1u, game->enters.size());
}

TEST_F(MatchCommands, DiplomaShowsTheFirstValueOfEachKeyAndHidesTheRest)
{
    framework->ShowMatchDiploma("NICKNAME=abc;RANK=3;RANK=4;PRIZE0;YEAR=2012=1");
    EXPECT_TRUE(framework->FindControl("", "KW_MATCH_DIPLOMA")->IsVisible());
    EXPECT_EQ("abc", Text("KW_MATCH_DIPLOMA_NICKNAME"));
    EXPECT_EQ("3", Text("KW_MATCH_DIPLOMA_RANK"));
    int shown = 0;
    for (const char* keyword :
         {"KW_MATCH_DIPLOMA_NICKNAME", "KW_MATCH_DIPLOMA_MATCHNAME", "KW_MATCH_DIPLOMA_RANK", "KW_MATCH_DIPLOMA_PRIZE_0",
          "KW_MATCH_DIPLOMA_PRIZE_1", "KW_MATCH_DIPLOMA_PRIZE_2", "KW_MATCH_DIPLOMA_YEAR", "KW_MATCH_DIPLOMA_MONTH",
          "KW_MATCH_DIPLOMA_DAY"})
        shown += framework->FindControl("", keyword)->IsVisible();
    EXPECT_EQ(2, shown);
    // No valid pair: every text hidden, the panel still shown.
    framework->ShowMatchFailure("junk");
    EXPECT_TRUE(framework->FindControl("", "KW_MATCH_FAILURE")->IsVisible());
    EXPECT_FALSE(framework->FindControl("", "KW_MATCH_FAILURE_RANK")->IsVisible());
}

// The tournament's last hand leaves its settlement up, in front of the
// layout's panels: the result opened after it comes in front of it.
TEST_F(MatchCommands, TheResultPanelsOpenInFrontOfTheSettlement)
{
    GUI* settlement = AddSettlement();
    GUI* diploma = framework->FindControl("", "KW_MATCH_DIPLOMA");
    GUI* failure = framework->FindControl("", "KW_MATCH_FAILURE");
    ASSERT_FALSE(InFrontOf(diploma, settlement));
    framework->ShowMatchDiploma("RANK=1");
    EXPECT_TRUE(InFrontOf(diploma, settlement));
    settlement->BringToFront();
    framework->ShowMatchFailure("RANK=4");
    EXPECT_TRUE(InFrontOf(failure, settlement));
}

// A banner tells about what is on the table, so it rises in front of the
// settlement the game brought to the front before it: the round's end
// (BLOOD) and the rest run out without a continue.
TEST_F(MatchCommands, BannersRiseInFrontOfTheSettlement)
{
    GUI* settlement = AddSettlement();
    GUI* banner = framework->FindControl("", "KW_MATCH_MOVING_TEXT");
    ASSERT_FALSE(InFrontOf(banner, settlement));
    framework->ParseTextCommand("BLOOD=>0'第一轮结束，休息30秒后进入决赛，点击继续准备'0");
    EXPECT_TRUE(InFrontOf(banner, settlement));

    settlement->BringToFront();
    framework->ParseTextCommand("BASECFG=>0'1'0'0");
    host.RunFrames(3, 1000);
    ASSERT_EQ("休息时间已过,您没有选择继续游戏,客户端即将关闭!", framework->bannerTexts.back());
    EXPECT_TRUE(InFrontOf(banner, settlement));
}

// 继续 under a tournament's result chooses the next tournament: the result
// and the choice's buttons go, and the next sign-up notice opens in front
// of the last hand's settlement, which is still up.
TEST_F(MatchCommands, ContinueTakesTheResultAwayAndTheNextNoticeOpensInFront)
{
    GUI* settlement = AddSettlement();
    for (const char* panel : {"KW_MATCH_DIPLOMA", "KW_MATCH_FAILURE"}) {
        SCOPED_TRACE(panel);
        MessageBox()->Show(0);
        settlement->BringToFront();
        if (std::string(panel) == "KW_MATCH_DIPLOMA")
            framework->ShowMatchDiploma("RANK=1");
        else
            framework->ShowMatchFailure("RANK=4");
        framework->ParseTextCommand("REST=>101'0'0'0'0'比赛结束");
        ASSERT_TRUE(framework->FindControl("", panel)->IsVisible());
        Notify(kModuleFrame, "KW_MATCH_BTN_JI_XU");
        EXPECT_FALSE(framework->FindControl("", panel)->IsVisible());
        EXPECT_EQ("hidden", ButtonState("KW_MATCH_BTN_JI_XU"));
        EXPECT_EQ("hidden", ButtonState("KW_MATCH_BTN_LI_KAI"));
        Hint(3, 0, 0, 0, "第2场开始报名，请点击报名按钮参赛。");
        EXPECT_TRUE(MessageBox()->IsVisible());
        EXPECT_TRUE(InFrontOf(MessageBox(), settlement));
    }
}

// While the client counts down to its close, the settlement's and the
// tournament's buttons show greyed, whatever the server shows or enables
// after the countdown began; the match clock stops where it stood, and the
// rest clock too, so its end cannot put up its notice and start the
// countdown again.
TEST_F(MatchCommands, TheCloseCountdownGreysTheButtonsAndStopsTheClocks)
{
    const char* const buttons[] = {"KW_BTN_START_GAME", "KW_BTN_CHANGE_SEAT", "KW_BTN_MATCH_SIGN_UP",
                                   "KW_MATCH_BTN_JI_XU", "KW_MATCH_BTN_BU_CHONG", "KW_MATCH_BTN_LI_KAI"};
    const auto offerEverything = [&] {
        const Bytes enter = U8(3);
        framework->PacketFromServer(17, enter.data(), static_cast<uint16_t>(enter.size()));
        framework->ParseTextCommand("REST=>111'0'0'0'0'比赛结束");
        framework->ParseTextCommand("BLOOD=>0'继续'0");
        Hint(3, 0, 0, 0, "报名");
    };
    framework->ParseTextCommand("TIM=>0:0:5");
    framework->ParseTextCommand("BASECFG=>0'2'0'0");
    auto* matchClock = dynamic_cast<uiTextClock*>(framework->FindControl("", "KW_MATCH_TIME"));
    ASSERT_NE(nullptr, matchClock);
    offerEverything();
    host.RunFrames(1, 1000);
    for (const char* button : buttons)
        EXPECT_EQ("enabled", ButtonState(button)) << button << " before the countdown";
    framework->CloseClient(10);
    for (const char* button : buttons)
        EXPECT_EQ("disabled", ButtonState(button)) << button;
    offerEverything();
    for (const char* button : buttons)
        EXPECT_EQ("disabled", ButtonState(button)) << button << " after the countdown began";

    EXPECT_FALSE(matchClock->IsRunning());
    EXPECT_TRUE(matchClock->IsVisible());
    EXPECT_FALSE(RestClock()->IsRunning());
    EXPECT_TRUE(RestClock()->IsVisible());
    framework->bannerTexts.clear();
    host.RunFrames(4, 1000);
    EXPECT_EQ("0:0:6", Clock("KW_MATCH_TIME"));
    EXPECT_EQ("0:0:1", Clock("KW_MATCH_REST_TIME"));
    EXPECT_TRUE(framework->bannerTexts.empty()) << framework->bannerTexts.front();
    EXPECT_EQ(1u, game->closeCountdowns.size()) << "the game is told once";
}

// The tournament's result (the diploma or the failure) ends it: the match
// clock stops there, still showing its time; a banner or the sign-up hint
// leave it running, and the next tournament's TIM starts it again.
TEST_F(MatchCommands, TheMatchClockStopsAtTheTournamentsResult)
{
    struct Case {
        uint32_t type, subCode;
        const char* after;  // the clock two seconds after the hint
    };
    const Case cases[] = {{3, 1, "0:0:6"}, {3, 2, "0:0:6"}, {3, 0, "0:0:8"}, {5, 1, "0:0:8"}};
    auto* clock = dynamic_cast<uiTextClock*>(framework->FindControl("", "KW_MATCH_TIME"));
    ASSERT_NE(nullptr, clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.subCode);
        framework->ParseTextCommand("TIM=>0:0:5");
        host.RunFrames(1, 1000);
        Hint(c.type, c.subCode, 0, 0, "RANK=2");
        host.RunFrames(2, 1000);
        EXPECT_EQ(c.after, Clock("KW_MATCH_TIME"));
        EXPECT_TRUE(clock->IsVisible());
    }
    framework->ParseTextCommand("TIM=>0:0:0");
    host.RunFrames(1, 1000);
    EXPECT_EQ("0:0:1", Clock("KW_MATCH_TIME"));
}

TEST_F(MatchCommands, OutLeavesOnceAndClosesAfterTenSeconds)
{
    link->Connected();
    framework->DispatchQueued();
    ASSERT_TRUE(framework->IsConnected());
    framework->ParseTextCommand("OT=>bye");
    framework->ParseTextCommand("OT=>bye");
    EXPECT_EQ((std::vector<std::string>{"bye", "bye"}), framework->bannerTexts);
    EXPECT_EQ(1u, Sent(CMDT_PLAYERLEAVE).size());
    EXPECT_EQ(10, framework->CloseCountdown());
    EXPECT_EQ(0, framework->destroys);
    for (int second = 0; second < 10; ++second)
        framework->OnTimer(kCloseTimer);
    EXPECT_EQ(0, framework->destroys);
    framework->OnTimer(kCloseTimer);
    EXPECT_EQ(1, framework->destroys);
}

} // namespace
} // namespace props_test
