// How a stay at the play table ends, on the program through its channel,
// the person's seat left to the server (its discard clock runs out into
// trust): the tournament's rest clock shows and counts down, and left to run
// out it puts up the Parts' banner and closes the client, which leaves; the
// tournament's result opens in front of the last hand's settlement, the
// start button then clears the settlement, and the leave button ends the
// stay; --hands ends it after the hands. A server that ends a stay keeps
// the link until the client closes it: no end shows the lost-connection
// line ("与游戏服务器连接断开").
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "platform/Clock.h"
#include "tests/e2e/AutomationClient.h"
#include "tests/e2e/TranscriptFields.h"
#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/TempDir.h"

namespace {

using e2e_test::AutomationClient;
using protocol_test::TableServerProcess;
using testing_support::ChildProgram;

// The program's channel speaks UTF-8; this file's plain literals are GBK.
std::string U(const char8_t* text) { return reinterpret_cast<const char*>(text); }

struct Screen {
    std::map<std::string, std::string> visible;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<std::string>> under;
    std::vector<std::string> chat;
    bool endPanel = false;
    bool answered = false;  // false once the program is gone

    bool Shown(const std::string& keyword) const
    {
        const auto it = visible.find(keyword);
        return it != visible.end() && it->second == "1";
    }
    std::string Text(const std::string& keyword) const
    {
        const auto it = texts.find(keyword);
        return it != texts.end() ? it->second : std::string();
    }
    bool ChatHas(const std::string& text) const
    {
        for (const std::string& line : chat)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    bool Under(const std::string& keyword, const std::string& caption) const
    {
        const auto it = under.find(keyword);
        if (it == under.end())
            return false;
        for (const std::string& c : it->second)
            if (c == caption)
                return true;
        return false;
    }
};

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
const std::string kCountdownLine = U(u8"自动关闭倒计时");
const std::string kSettlement = U(u8"结算面板");

class MatchEndTest : public ::testing::Test {
protected:
    std::string Socket() const { return dir / "channel/vm.sock"; }
    std::string Transcript() const { return dir / "transcript.jsonl"; }

    // The play mode with the options, the person's clock at one second
    // (the server plays the seat in trust), and the program with its channel.
    void Start(std::vector<std::string> extra)
    {
        std::vector<std::string> args = {"--play", "--seed", "3", "--pace", "0", "--turn-seconds", "1",
                                         "--transcript", Transcript(), "--write-launch", "ENDKEY", "--launch-dir",
                                         dir / "vellmora"};
        args.insert(args.end(), extra.begin(), extra.end());
        server = std::make_unique<TableServerProcess>(args);
        ASSERT_GT(server->Port(), 0);
        client = std::make_unique<ChildProgram>(
            std::vector<std::string>{"VM_BACKEND=headless", "XDG_RUNTIME_DIR=" + dir.Path(), "VM_AUDIO_DEVICE=null",
                                     "VM_AUTOMATION=" + Socket()},
            std::vector<std::string>{e2e_test::ProgramPath(), "ENDKEY"});
        ASSERT_TRUE(channel.Connect(Socket(), 120));
    }

    Screen Dump(const std::string& keywords)
    {
        Screen out;
        const std::vector<std::string> lines = channel.Ask("dump " + keywords);
        out.answered = !lines.empty() && lines.back().rfind("ok", 0) == 0;
        for (const std::string& line : lines) {
            const size_t space = line.find(' ');
            const std::string kind = line.substr(0, space), rest = space == std::string::npos ? "" : line.substr(space + 1);
            const size_t split = rest.find(' ');
            const std::string first = rest.substr(0, split), second = split == std::string::npos ? "" : rest.substr(split + 1);
            if (kind == "visible")
                out.visible[first] = second;
            else if (kind == "text")
                out.texts[first] = second;
            else if (kind == "under")
                out.under[first].push_back(second);
            else if (kind == "chat")
                out.chat.push_back(rest);
            else if (kind == "endpanel_rect")
                out.endPanel = true;
        }
        lostLineSeen = lostLineSeen || out.ChatHas(kLostLine);
        settlementBack = settlementBack || (settlementGone && out.endPanel);
        return out;
    }

    // Dumps until the screen shows what is wanted (or the program is gone);
    // the last screen seen.
    Screen WaitFor(const std::string& what, const std::string& keywords,
                   const std::function<bool(const Screen&)>& wanted, double seconds = 240)
    {
        const double deadline = platform::MonotonicSeconds() + seconds;
        Screen screen = Dump(keywords);
        while (screen.answered && !wanted(screen) && platform::MonotonicSeconds() < deadline) {
            usleep(100000);
            screen = Dump(keywords);
        }
        EXPECT_TRUE(wanted(screen)) << "gave up waiting for " << what;
        return screen;
    }

    void Click(const std::string& keyword) { ASSERT_EQ("ok", channel.AskLast("click " + keyword).substr(0, 2)); }

    void SignUp()
    {
        WaitFor("the sign-up button", "KW_BTN_MATCH_SIGN_UP", [](const Screen& s) { return s.Shown("KW_BTN_MATCH_SIGN_UP"); });
        Click("KW_BTN_MATCH_SIGN_UP");
    }

    // The client, told to go or gone by itself, counts down and closes: it
    // is watched until it is gone, and never says the connection was lost.
    void ExpectCountdownToTheClose(const std::string& keywords = "")
    {
        WaitFor("the client's close", keywords, [](const Screen& s) { return !s.answered; }, 60);
        EXPECT_EQ(0, client->Wait(30));
        EXPECT_TRUE(countdownSeen) << "no close countdown in the chat";
        EXPECT_FALSE(lostLineSeen) << "the chat said the connection was lost";
        EXPECT_EQ(0, server->Wait(60));
        EXPECT_EQ(1u, Events("client-closed").size());
    }

    std::vector<std::string> Events(const std::string& event) const
    {
        return e2e_test::LinesWith(Transcript(), "\"event\": \"" + event + "\"");
    }
    std::vector<std::string> Sent(int command) const
    {
        return e2e_test::LinesWith(Transcript(), "\"dir\": \"S>C\", \"cmd\": " + std::to_string(command) + ",");
    }

    testing_support::TempDir dir;
    std::unique_ptr<TableServerProcess> server;
    std::unique_ptr<ChildProgram> client;
    AutomationClient channel;
    bool lostLineSeen = false;
    bool countdownSeen = false;
    // Once 开始 took the settlement away, every later dump is looked at for it.
    bool settlementGone = false, settlementBack = false;
};

// BASECFG starts the rest clock, counting down; at 00:00:00 the client puts
// up "休息时间已过..." and closes after ten seconds,
// leaving first; the server, whose rest ran out with it, waits for that. The
// match clock (TIM) counts the tournament's time in its panel.
TEST_F(MatchEndTest, TheRestClockCountsDownAndItsEndClosesTheClient)
{
    Start({"--match", "--match-hands", "1", "--rest-seconds", "8"});
    SignUp();
    const std::string clocks = "KW_MATCH_REST_TIME KW_MATCH_TIME KW_MATCH_BTN_JI_XU KW_MATCH_FAILURE "
                               "KW_MATCH_TURN_COUNT KW_MATCH_TURN_COUNT_TEXT KW_MATCH_TURN_COUNT_UNIT";
    const Screen rest = WaitFor("the rest clock", clocks, [](const Screen& s) {
        return (s.Shown("KW_MATCH_REST_TIME") && Seconds(s.Text("KW_MATCH_REST_TIME")) > 0) ||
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
    const Screen later = WaitFor("the rest clock to count down", clocks, [first](const Screen& s) {
        const int now = Seconds(s.Text("KW_MATCH_REST_TIME"));
        return now >= 0 && now < first;
    });
    EXPECT_TRUE(later.Shown("KW_MATCH_REST_TIME"));

    // No continue: the rest runs out on the client.
    const std::string closing = U(u8"休息时间已过");
    WaitFor("the rest's end", "KW_MATCH_MOVING_TEXT", [&closing](const Screen& s) {
        return s.Text("KW_MATCH_MOVING_TEXT").find(closing) != std::string::npos;
    });
    countdownSeen = WaitFor("the close countdown", "", [](const Screen& s) { return s.ChatHas(kCountdownLine); }, 30)
                        .ChatHas(kCountdownLine);
    ExpectCountdownToTheClose();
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
    Screen screen = WaitFor("the rest or the result", panels, [](const Screen& s) {
        return s.Shown("KW_MATCH_BTN_JI_XU") || s.Shown("KW_MATCH_DIPLOMA") || s.Shown("KW_MATCH_FAILURE");
    });
    if (screen.Shown("KW_MATCH_BTN_JI_XU"))
        Click("KW_MATCH_BTN_JI_XU");
    screen = WaitFor("the result over the settlement", panels, [](const Screen& s) {
        return (s.Shown("KW_MATCH_DIPLOMA") || s.Shown("KW_MATCH_FAILURE")) && s.endPanel;
    });
    const std::string result = screen.Shown("KW_MATCH_DIPLOMA") ? "KW_MATCH_DIPLOMA" : "KW_MATCH_FAILURE";
    EXPECT_FALSE(screen.Under(result, kSettlement)) << result << " lies under the settlement";

    ASSERT_TRUE(screen.Shown("KW_BTN_START_GAME"));
    Click("KW_BTN_START_GAME");
    screen = WaitFor("the settlement taken away", panels,
                     [](const Screen& s) { return !s.endPanel && !s.Shown("KW_BTN_START_GAME"); }, 60);
    EXPECT_TRUE(screen.Shown(result)) << "the result stays";
    EXPECT_EQ(1u, Events("match-ready").size());
    settlementGone = true;

    WaitFor("the leave button", "KW_MATCH_BTN_LI_KAI", [](const Screen& s) { return s.Shown("KW_MATCH_BTN_LI_KAI"); });
    Click("KW_MATCH_BTN_LI_KAI");
    countdownSeen = WaitFor("the close countdown", "", [](const Screen& s) { return s.ChatHas(kCountdownLine); }, 60)
                        .ChatHas(kCountdownLine);
    ExpectCountdownToTheClose();
    EXPECT_FALSE(settlementBack) << "the settlement came back after 开始 took it away";
    EXPECT_EQ(1u, Sent(11104).size());
    EXPECT_EQ(1u, Events("client-leave").size());
}

// --hands 1: after the hand the server ends the stay on purpose (11104).
TEST_F(MatchEndTest, TheLastHandOfHandsEndsTheStayWithoutALostConnection)
{
    Start({"--hands", "1"});
    countdownSeen = WaitFor("the close countdown", "", [](const Screen& s) { return s.ChatHas(kCountdownLine); })
                        .ChatHas(kCountdownLine);
    ExpectCountdownToTheClose();
    EXPECT_EQ(1u, Sent(11104).size());
    EXPECT_EQ(1u, Events("client-leave").size());
}

}  // namespace
