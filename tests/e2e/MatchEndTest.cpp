// How a stay at the play table ends, on the program through its channel,
// the person's seat left to the server (its discard clock runs out into
// trust): the tournament's rest clock shows and counts down, and left to run
// out it puts up the closing notice ("休息时间已过...", the tournament's
// moving banner, in front of the last hand's settlement, still up, as is the
// round's end notice; no banner ever crosses the settlement's headline, its
// winner) and closes the client, which leaves; the
// tournament's result opens in front of the last hand's settlement, the
// start button then clears the settlement, and the leave button ends the
// stay; --hands ends it after the hands. A server that ends a stay keeps
// the link until the client closes it: no end shows the lost-connection
// line ("与游戏服务器连接断开"). While the client counts down to its close,
// no button of the settlement or the tournament panel takes a click; a
// link the server drops stops the table (its turn clock, the claims). The
// match clock stops at the tournament's result, 报名 under the result
// starts the next tournament, and the next sign-up after 继续 finds the
// tournament panel cleared.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include "tests/e2e/PlayTableTest.h"
#include "tests/e2e/TranscriptFields.h"

namespace {

using e2e_test::ScreenDump;
using e2e_test::U;

// A clock's text ending in "00:01:05" (after its prefix) -> 65; -1 for
// anything else.
int Seconds(const std::string& text)
{
    if (text.size() < 8)
        return -1;
    int h = 0, m = 0, s = 0;
    char tail = 0;
    if (std::sscanf(text.c_str() + text.size() - 8, "%2d:%2d:%2d%c", &h, &m, &s, &tail) != 3)
        return -1;
    return h * 3600 + m * 60 + s;
}

const std::string kLostLine = U(u8"与游戏服务器连接断开");
// The countdown's line with that many seconds left.
std::string CountdownLine(int seconds) { return U(u8"自动关闭倒计时,剩余") + std::to_string(seconds); }
const std::string kCountdownLine = U(u8"自动关闭倒计时");
const std::string kSettlement = U(u8"结算面板");
const std::string kSettlementFriends = U(u8"结算好友栏");

// Whether the banner lies under the settlement or its friend strip.
bool BannerUnderSettlement(const ScreenDump& s)
{
    return s.Under("KW_MATCH_MOVING_TEXT", kSettlement) || s.Under("KW_MATCH_MOVING_TEXT", kSettlementFriends);
}

class MatchEndTest : public e2e_test::PlayTableTest {
protected:
    MatchEndTest() { waitSeconds = 240; }

    // The play mode with the options, the person's clock at one second
    // (the server plays the seat in trust), and the program with its channel.
    void Start(const std::vector<std::string>& extra)
    {
        std::vector<std::string> options = {"--seed", "3", "--pace", "0", "--turn-seconds", "1"};
        options.insert(options.end(), extra.begin(), extra.end());
        ASSERT_TRUE(StartPlay("ENDKEY", options));
    }

    // Every screen seen is read for the lost-connection line and, while
    // banners are watched, for a banner over the settlement's headline.
    ScreenDump Dump(const std::string& keywords) override
    {
        const ScreenDump screen = PlayTableTest::Dump(watchBanners ? keywords + " KW_MATCH_MOVING_TEXT" : keywords);
        lostLineSeen = lostLineSeen || screen.ChatHas(kLostLine);
        settlementBack = settlementBack || (settlementGone && screen.endPanel);
        if (watchBanners)
            LookAtBanners(screen);
        return screen;
    }

    // The settlement's first line (the winner, or the drawn game), the
    // panel's width and its lines' height (18), against each banner shown.
    void LookAtBanners(const ScreenDump& screen)
    {
        const auto it = screen.notices.find("KW_MATCH_MOVING_TEXT");
        if (!screen.endPanel || screen.endPanelLines.empty() || it == screen.notices.end())
            return;
        const e2e_test::PanelLine& headline = screen.endPanelLines.front();
        const e2e_test::Box row{screen.endPanelRect.left, screen.endPanelRect.top + headline.y,
                                screen.endPanelRect.width, 18};
        for (const e2e_test::Box& banner : it->second) {
            ++bannersOverSettlement;
            if (banner.Crosses(row) && bannerOverHeadline.empty())
                bannerOverHeadline = "a banner at " + std::to_string(banner.left) + "," +
                                     std::to_string(banner.top) + " " + std::to_string(banner.width) + "x" +
                                     std::to_string(banner.height) + " over \"" + headline.text + "\" at y " +
                                     std::to_string(row.top) + ": " + screen.Text("KW_MATCH_MOVING_TEXT");
        }
    }

    // The window at the size of the restored window, 1024 x 738, laid out.
    void RestoredWindow()
    {
        ASSERT_EQ("ok", channel.AskLast("size 1024 738"));
        WaitFor("the window at 1024x738", "",
                [this](const ScreenDump&) { return channel.AskLast("lint").rfind("ok 1024x738 ", 0) == 0; });
    }

    void SignUp()
    {
        WaitFor("the sign-up button", "KW_BTN_MATCH_SIGN_UP",
                [](const ScreenDump& s) { return s.Shown("KW_BTN_MATCH_SIGN_UP"); });
        Click("KW_BTN_MATCH_SIGN_UP");
    }

    // The client, told to go or gone by itself, puts its close countdown in
    // the chat (within the seconds given) and closes: it is watched until it
    // is gone, and never says the connection was lost.
    void ExpectCountdownToTheClose(double countdownSeconds = -1)
    {
        const bool countdownSeen =
            WaitFor("the close countdown", "", [](const ScreenDump& s) { return s.ChatHas(kCountdownLine); },
                    countdownSeconds)
                .ChatHas(kCountdownLine);
        WaitFor("the client's close", "", [](const ScreenDump& s) { return !s.answered; }, 60);
        EXPECT_EQ(0, client->Wait(testing_support::Scaled(60)));
        EXPECT_TRUE(countdownSeen) << "no close countdown in the chat";
        EXPECT_FALSE(lostLineSeen) << "the chat said the connection was lost";
        EXPECT_EQ(0, server->Wait(testing_support::Scaled(120)));
        EXPECT_EQ(1u, Events("client-closed").size());
    }

    // Each button the screen shows is greyed: it takes no click.
    static void ExpectShownDisabled(const ScreenDump& screen, const std::vector<std::string>& buttons)
    {
        for (const std::string& button : buttons) {
            EXPECT_TRUE(screen.Shown(button)) << button << " went; it should show greyed";
            EXPECT_FALSE(screen.Live(button)) << button << " takes clicks while the client closes";
        }
    }

    std::vector<std::string> Sent(int command) const
    {
        return e2e_test::LinesWith(Transcript(), "\"dir\": \"S>C\", \"cmd\": " + std::to_string(command) + ",");
    }

    bool lostLineSeen = false;
    // Once 开始 took the settlement away, every later dump is looked at for it.
    bool settlementGone = false, settlementBack = false;
    // Banners over the settlement seen, and the first over its headline.
    bool watchBanners = false;
    int bannersOverSettlement = 0;
    std::string bannerOverHeadline;
};

// BASECFG starts the rest clock, counting down; at 00:00:00 the client puts
// up "休息时间已过..." and closes after ten seconds,
// leaving first; the server, whose rest ran out with it, waits for that. The
// match clock (TIM) counts the tournament's time in its panel. Both banners
// of the rest, the round's end and the rest's, show in front of the last
// hand's settlement, which nobody took away; in the restored window, as at
// any size, they rise clear of its winner line.
TEST_F(MatchEndTest, TheRestClockCountsDownAndItsEndClosesTheClient)
{
    Start({"--match", "--match-hands", "1", "--rest-seconds", "8"});
    RestoredWindow();
    watchBanners = true;
    SignUp();
    const std::string clocks = "KW_MATCH_REST_TIME KW_MATCH_TIME KW_MATCH_BTN_JI_XU KW_MATCH_FAILURE "
                               "KW_MATCH_TURN_COUNT KW_MATCH_TURN_COUNT_TEXT KW_MATCH_TURN_COUNT_UNIT";
    // The clock (BASECFG) and the continue button (BLOOD) come in two
    // messages, which a dump may fall between: both are waited for.
    const ScreenDump rest = WaitFor("the rest clock", clocks, [](const ScreenDump& s) {
        return (s.Shown("KW_MATCH_REST_TIME") && Seconds(s.Text("KW_MATCH_REST_TIME")) > 0 &&
                s.Shown("KW_MATCH_BTN_JI_XU")) ||
               s.Shown("KW_MATCH_FAILURE");
    });
    ASSERT_FALSE(rest.Shown("KW_MATCH_FAILURE")) << "the seed's first round put the person out: no rest";
    EXPECT_TRUE(rest.Shown("KW_MATCH_BTN_JI_XU"));
    EXPECT_FALSE(rest.Under("KW_MATCH_REST_TIME", kSettlement)) << "the rest clock lies under the settlement";
    // The match clock, started at the sign-up, counts the tournament's time.
    EXPECT_TRUE(rest.Shown("KW_MATCH_TIME"));
    EXPECT_GT(Seconds(rest.Text("KW_MATCH_TIME")), 0) << rest.Text("KW_MATCH_TIME");
    // The round's line reads "第 1 局": the hand's count once, as digits.
    EXPECT_TRUE(rest.Shown("KW_MATCH_TURN_COUNT"));
    EXPECT_FALSE(rest.Shown("KW_MATCH_TURN_COUNT_TEXT")) << "the count shows twice: " << rest.Text("KW_MATCH_TURN_COUNT_TEXT");
    EXPECT_EQ(U(u8"局"), rest.Text("KW_MATCH_TURN_COUNT_UNIT"));
    const int first = Seconds(rest.Text("KW_MATCH_REST_TIME"));
    EXPECT_LE(first, 8);
    const ScreenDump later = WaitFor("the rest clock to count down", clocks, [first](const ScreenDump& s) {
        const int now = Seconds(s.Text("KW_MATCH_REST_TIME"));
        return now >= 0 && now < first;
    });
    EXPECT_TRUE(later.Shown("KW_MATCH_REST_TIME"));
    const std::string roundOver = U(u8"第一轮结束");
    const ScreenDump round = WaitFor("the round's end over the settlement", "KW_MATCH_MOVING_TEXT",
                                     [&roundOver](const ScreenDump& s) {
                                         return s.endPanel && s.Text("KW_MATCH_MOVING_TEXT").find(roundOver) != std::string::npos;
                                     });
    EXPECT_FALSE(BannerUnderSettlement(round)) << "the round's end lies under the settlement";

    // No continue: the rest runs out on the client.
    const std::string closing = U(u8"休息时间已过");
    const ScreenDump over = WaitFor("the rest's end", "KW_MATCH_MOVING_TEXT", [&closing](const ScreenDump& s) {
        return s.Text("KW_MATCH_MOVING_TEXT").find(closing) != std::string::npos;
    });
    EXPECT_TRUE(over.endPanel) << "the settlement was taken away before the rest ran out";
    EXPECT_FALSE(BannerUnderSettlement(over)) << "the rest's end lies under the settlement";
    EXPECT_GT(bannersOverSettlement, 0) << "no banner seen in front of the settlement";
    EXPECT_EQ("", bannerOverHeadline);
    watchBanners = false;
    ExpectCountdownToTheClose(30);
    EXPECT_EQ(1u, Events("rest-over").size());
    EXPECT_EQ(1u, Events("client-leave").size()) << "the client leaves before it closes";
    EXPECT_TRUE(Sent(11104).empty()) << "the client closes by itself; the server does not send it away";
}

// The diploma or failure panel opens in front of the last hand's
// settlement; 开始 on the settlement asks for no hand, but the person is
// ready and the room says so, which takes the settlement away (framework
// message 8) for good, although its countdown may not have run out yet;
// 离开 ends the stay with 11104, and the client closes after its countdown.
TEST_F(MatchEndTest, TheResultOpensInFrontOfTheSettlementAndLeaveEndsTheStay)
{
    Start({"--match", "--match-hands", "1", "--rest-seconds", "120"});
    SignUp();
    const std::string panels = "KW_MATCH_BTN_JI_XU KW_MATCH_DIPLOMA KW_MATCH_FAILURE KW_BTN_START_GAME";
    ScreenDump screen = WaitFor("the rest or the result", panels, [](const ScreenDump& s) {
        return s.Shown("KW_MATCH_BTN_JI_XU") || s.Shown("KW_MATCH_DIPLOMA") || s.Shown("KW_MATCH_FAILURE");
    });
    if (screen.Shown("KW_MATCH_BTN_JI_XU"))
        Click("KW_MATCH_BTN_JI_XU");
    screen = WaitFor("the result over the settlement", panels, [](const ScreenDump& s) {
        return (s.Shown("KW_MATCH_DIPLOMA") || s.Shown("KW_MATCH_FAILURE")) && s.endPanel;
    });
    const std::string result = screen.Shown("KW_MATCH_DIPLOMA") ? "KW_MATCH_DIPLOMA" : "KW_MATCH_FAILURE";
    EXPECT_FALSE(screen.Under(result, kSettlement)) << result << " lies under the settlement";
    // The tournament is over: its clock stops where it stood.
    const std::string matchTime = Dump("KW_MATCH_TIME").Text("KW_MATCH_TIME");
    EXPECT_GE(Seconds(matchTime), 0) << matchTime;

    ASSERT_TRUE(screen.Shown("KW_BTN_START_GAME"));
    Click("KW_BTN_START_GAME");
    screen = WaitFor("the settlement taken away", panels,
                     [](const ScreenDump& s) { return !s.endPanel && !s.Shown("KW_BTN_START_GAME"); }, 60);
    EXPECT_TRUE(screen.Shown(result)) << "the result stays";
    EXPECT_EQ(1u, Events("match-ready").size());
    settlementGone = true;

    WaitFor("the leave button", "KW_MATCH_BTN_LI_KAI",
            [](const ScreenDump& s) { return s.Shown("KW_MATCH_BTN_LI_KAI"); });
    Click("KW_MATCH_BTN_LI_KAI");
    const std::string buttons = "KW_MATCH_BTN_JI_XU KW_MATCH_BTN_LI_KAI KW_BTN_MATCH_SIGN_UP KW_MATCH_TIME";
    // Two lines of the countdown: the match clock would have moved on.
    screen = WaitFor("the countdown's second line", buttons,
                     [](const ScreenDump& s) { return s.ChatHas(CountdownLine(9)); }, 60);
    ExpectShownDisabled(screen, {"KW_MATCH_BTN_JI_XU", "KW_MATCH_BTN_LI_KAI", "KW_BTN_MATCH_SIGN_UP"});
    EXPECT_EQ(matchTime, screen.Text("KW_MATCH_TIME")) << "the match clock ran on after the result";
    ExpectCountdownToTheClose(60);
    EXPECT_FALSE(settlementBack) << "the settlement came back after 开始 took it away";
    EXPECT_EQ(1u, Sent(11104).size());
    EXPECT_EQ(1u, Events("client-leave").size());
}

// 报名 under the result signs the person up for the next tournament: the
// panel shows that one (its first round, its list), the result and its
// buttons go, and its first hand is dealt. 继续 after that one's result: the
// next tournament's sign-up notice opens on a tournament panel cleared of
// the last one (its round, rank, scores and list), the room's player list
// in the list's place, as at the first sign-up.
TEST_F(MatchEndTest, TheNextTournamentFollowsSignUpOrContinueAtTheResult)
{
    Start({"--match", "--match-hands", "1", "--rest-seconds", "120"});
    SignUp();
    const std::string panel = "KW_MATCH_BTN_JI_XU KW_MATCH_BTN_LI_KAI KW_MATCH_DIPLOMA KW_MATCH_FAILURE KW_MATCH_INFO "
                              "KW_MATCH_USER_LIST KW_USER_LIST KW_MATCH_TURN_NAME_TEXT KW_MATCH_OUT_NAME_TEXT "
                              "KW_MATCH_SCORE_COUNT KW_MATCH_PROM_COUNT KW_MATCH_RANK KW_MATCH_NORMAL "
                              "KW_BTN_MATCH_SIGN_UP";
    const auto result = [](const ScreenDump& s) {
        return (s.Shown("KW_MATCH_DIPLOMA") || s.Shown("KW_MATCH_FAILURE")) && s.Live("KW_MATCH_BTN_JI_XU");
    };
    // The tournament played to its result, 继续 pressed in the rest.
    const auto toTheResult = [&]() {
        ScreenDump screen = WaitFor("the rest or the result", panel, [&result](const ScreenDump& s) {
            return s.Shown("KW_MATCH_BTN_JI_XU") || result(s);
        });
        if (!result(screen)) {
            Click("KW_MATCH_BTN_JI_XU");
            screen = WaitFor("the result", panel, result);
        }
        return screen;
    };
    ScreenDump screen = toTheResult();
    ASSERT_TRUE(result(screen));
    ASSERT_TRUE(screen.Live("KW_BTN_MATCH_SIGN_UP")) << "no sign-up button under the result";
    const size_t deals = Events("deal").size();
    Click("KW_BTN_MATCH_SIGN_UP");
    const std::string signedUp = U(u8"您已报名");
    screen = WaitFor("the next tournament", panel, [&](const ScreenDump& s) {
        return !s.Shown("KW_MATCH_DIPLOMA") && !s.Shown("KW_MATCH_FAILURE") && !s.Shown("KW_MATCH_BTN_JI_XU") &&
               !s.Shown("KW_MATCH_BTN_LI_KAI") && s.Shown("KW_MATCH_INFO") && s.Shown("KW_MATCH_USER_LIST") &&
               s.ChatHas(signedUp) && Events("deal").size() > deals;
    }, 60);
    EXPECT_EQ(U(u8"复赛"), screen.Text("KW_MATCH_TURN_NAME_TEXT")) << "the next tournament's first round";
    EXPECT_TRUE(screen.Shown("KW_MATCH_RANK"));
    EXPECT_EQ(1u, Events("match-sign-up-next").size());
    EXPECT_EQ(2u, Events("match-sign-up").size());

    screen = toTheResult();
    ASSERT_TRUE(result(screen));
    // The panel tells of the tournament that ended.
    EXPECT_TRUE(screen.Shown("KW_MATCH_INFO"));
    EXPECT_TRUE(screen.Shown("KW_MATCH_USER_LIST"));
    EXPECT_FALSE(screen.Text("KW_MATCH_TURN_NAME_TEXT").empty());
    EXPECT_FALSE(screen.Text("KW_MATCH_SCORE_COUNT").empty());

    Click("KW_MATCH_BTN_JI_XU");
    screen = WaitFor("the next sign-up", panel, [](const ScreenDump& s) {
        return s.Shown("KW_MATCH_NORMAL") && s.Shown("KW_BTN_MATCH_SIGN_UP") && !s.Shown("KW_MATCH_BTN_JI_XU");
    });
    EXPECT_FALSE(screen.Shown("KW_MATCH_INFO")) << "the last tournament's panel shows at the next sign-up";
    EXPECT_FALSE(screen.Shown("KW_MATCH_RANK"));
    EXPECT_FALSE(screen.Shown("KW_MATCH_USER_LIST")) << "the last tournament's list shows at the next sign-up";
    EXPECT_TRUE(screen.Shown("KW_USER_LIST"));
    for (const char* text :
         {"KW_MATCH_TURN_NAME_TEXT", "KW_MATCH_OUT_NAME_TEXT", "KW_MATCH_SCORE_COUNT", "KW_MATCH_PROM_COUNT"})
        EXPECT_EQ("", screen.Text(text)) << text << " still holds the last tournament's";
    // The person goes before signing up.
    EXPECT_EQ("ok", channel.AskLast("close"));
    EXPECT_EQ(0, client->Wait(testing_support::Scaled(60)));
    EXPECT_EQ(0, server->Wait(testing_support::Scaled(120)));
}

// --hands 1: after the hand the server ends the stay on purpose (11104).
// The settlement stays up through the countdown, its buttons greyed.
TEST_F(MatchEndTest, TheLastHandOfHandsEndsTheStayWithoutALostConnection)
{
    Start({"--hands", "1"});
    const std::string buttons = "KW_BTN_START_GAME KW_BTN_CHANGE_SEAT KW_BTN_END_FRIEND_0 KW_BTN_END_FRIEND_2 "
                                "KW_BTN_END_FRIEND_3";
    const ScreenDump closing = WaitFor("the settlement in the countdown", buttons, [](const ScreenDump& s) {
        return s.endPanel && s.ChatHas(kCountdownLine);
    });
    ExpectShownDisabled(closing, {"KW_BTN_START_GAME", "KW_BTN_CHANGE_SEAT"});
    for (const char* friendButton : {"KW_BTN_END_FRIEND_0", "KW_BTN_END_FRIEND_2", "KW_BTN_END_FRIEND_3"})
        EXPECT_FALSE(closing.Live(friendButton)) << friendButton;
    ExpectCountdownToTheClose();
    EXPECT_EQ(1u, Sent(11104).size());
    EXPECT_EQ(1u, Events("client-leave").size());
}

// A link dropped under the client on its own turn: the chat says the
// connection was lost and counts down to the close; the table stays as it
// was, but its turn clock stops and nothing offers a move.
TEST_F(MatchEndTest, ALinkLostOnTheOwnTurnStopsTheTableUntilTheClose)
{
    Start({"--turn-seconds", "60", "--drop-link", "1"});
    const std::string table = "KW_MAH_CLOCK KW_ACT_PANEL KW_BTN_TRUST KW_PLAYER_MAH_1";
    const ScreenDump lost = WaitFor("the lost connection", table,
                                    [](const ScreenDump& s) { return s.ChatHas(kLostLine); });
    EXPECT_FALSE(lost.Shown("KW_MAH_CLOCK")) << "the turn clock counts on after the link was lost";
    EXPECT_FALSE(lost.Shown("KW_ACT_PANEL"));
    EXPECT_FALSE(lost.Shown("KW_BTN_TRUST"));
    EXPECT_TRUE(lost.Shown("KW_PLAYER_MAH_1")) << "the table stays as it was";
    EXPECT_EQ(1u, Events("link-dropped").size());
    const ScreenDump later = WaitFor("the countdown's second line", table,
                                     [](const ScreenDump& s) { return s.ChatHas(CountdownLine(9)); }, 30);
    EXPECT_FALSE(later.Shown("KW_MAH_CLOCK"));
    WaitFor("the client's close", "", [](const ScreenDump& s) { return !s.answered; }, 60);
    EXPECT_EQ(0, client->Wait(testing_support::Scaled(60)));
    EXPECT_EQ(0, server->Wait(testing_support::Scaled(120)));
}

}  // namespace
