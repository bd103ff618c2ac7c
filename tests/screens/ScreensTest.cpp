// The screen lint on the program's own screens: the play mode's table at
// the deal and on the own turn, each tab of the side panel raised and
// lowered, the settings box, the prop window, the emotion picker and the
// quick-phrase menu open, a claim offer (its buttons shown), trust on (the
// trust panel over the own hand) and the end panel, a chow's choices, and
// a tournament's panels, each at 1024 x 738 (the restored window),
// 1232 x 776 (the opening size), 1600 x 1000 and 1024 x 680 (the window
// shrunk to a small work area: a 1280 x 720 screen under a taskbar; the
// lowest the table fits at its tiles' size). The channel's
// "lint" answers one "fault ..." line per control outside the window or
// its parent, crossing a sibling it may not cross, with a text it cannot
// hold or an image that is no resource. Each state is linted as a player
// sees it with the mouse taken off the window after the clicks that made
// it (a tip left by the mouse resting on a button is no part of it); the
// tips themselves are linted where they are meant to show, the mouse
// resting on the buttons that have them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "tests/e2e/PlayTableTest.h"
#include "tests/support/Deadline.h"

namespace {

struct WindowSize {
    int width, height;
};
constexpr WindowSize kScreenSizes[] = {{1024, 738}, {1232, 776}, {1600, 1000}, {1024, 680}};

using e2e_test::ScreenDump;

class ScreensTest : public e2e_test::PlayTableTest {
protected:
    void SetUp() override
    {
        std::vector<std::string> options{"--seed", "3", "--pace", "0.3", "--turn-seconds", "255"};
        for (const std::string& arg : MoreServerArgs())
            options.push_back(arg);
        if (!StartPlay("SCREENKEY", options)) {
            ASSERT_GT(server->Port(), 0);
            ProgramRuns();
            FAIL() << "no automation channel";
        }
    }

    void TearDown() override { channel.Ask("close"); }

    // What the play table plays: by default hands that offer the own seat
    // a claim early, with every seat saying the longest quick phrase each
    // second (its bubble stays three), so that each state is linted with a
    // speech bubble at every seat; a tournament instead. The person's
    // clocks show as they do, but the server waits for the person's move
    // however long the linting between moves takes (--untimed-person): a
    // clock run out on a busy machine would hand the seat to the server
    // and change the hand's course.
    virtual std::vector<std::string> MoreServerArgs() const
    {
        return {"--claim-offer", "--chatter", "1", "--untimed-person"};
    }
    virtual bool Bubbles() const { return true; }

    // Whether the program still runs. Every wait asks it: a program that
    // ended (a crash at start, a failed check) fails the test once, with
    // its exit status, and no wait sits out its time for it.
    bool ProgramRuns()
    {
        if (client && client->Running())
            return true;
        if (!endReported_)
            ADD_FAILURE() << "the program ended, exit status " << (client ? client->Wait(0) : -1);
        endReported_ = true;
        return false;
    }

    // A wait that gave up because the program ended fails the test with
    // its exit status.
    ScreenDump WaitFor(const std::string& what, const std::string& keywords, const Wanted& wanted,
                       double seconds = 120)
    {
        const ScreenDump screen = PlayTableTest::WaitFor(what, keywords, wanted, seconds);
        if (!wanted(screen))
            ProgramRuns();
        return screen;
    }

    // Sizes the window and waits until the lint sees the new size laid out.
    void Resize(const WindowSize& size)
    {
        const std::string seen = "ok " + std::to_string(size.width) + "x" + std::to_string(size.height) + " ";
        ASSERT_EQ("ok", channel.AskLast("size " + std::to_string(size.width) + " " + std::to_string(size.height)));
        const testing_support::Deadline deadline(120);
        deadline.Until([&] { return channel.AskLast("lint").rfind(seen, 0) == 0 || !ProgramRuns(); });
        ASSERT_EQ(0u, channel.AskLast("lint").rfind(seen, 0)) << "the window did not take the size";
    }

    // The mouse taken off the window, as a player's hand leaves it after a
    // click, and the tip it left gone.
    void MouseAway()
    {
        ASSERT_EQ("ok", channel.AskLast("away"));
        WaitFor("the tip gone with the mouse", "KW_FW_TIP", [](const ScreenDump& s) { return !s.Shown("KW_FW_TIP"); });
    }

    // Each fault the lint finds now fails the test, named with the state;
    // with keywords given (separated by spaces), each fault that names one
    // of them (a state linted while play goes on answers only for what it
    // shows). The mouse is taken off the window first, unless the state is
    // one of it resting on a control.
    void ExpectClean(const std::string& state, const WindowSize& size, const std::string& only = "",
                     bool mouseAway = true)
    {
        if (mouseAway)
            MouseAway();
        const std::vector<std::string> lines = channel.Ask("lint");
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(0u, lines.back().rfind("ok ", 0)) << lines.back();
        const auto names = [&only](const std::string& line) {
            std::istringstream keywords(only);
            for (std::string keyword; keywords >> keyword;)
                if ((line + " ").find(" " + keyword + " ") != std::string::npos)
                    return true;
            return only.empty();
        };
        for (const std::string& line : lines)
            if (line.rfind("fault ", 0) == 0 && names(line))
                ADD_FAILURE() << state << " at " << size.width << "x" << size.height << ": " << line.substr(6);
    }

    // The four speech bubbles up (once the first hand has begun).
    void AwaitBubbles(const std::string& state)
    {
        if (!Bubbles())
            return;
        const std::string bubbles = "QP_SPEAK_0 QP_SPEAK_1 QP_SPEAK_2 QP_SPEAK_3";
        WaitFor("a bubble at every seat: " + state, bubbles, [](const ScreenDump& s) {
            return s.Shown("QP_SPEAK_0") && s.Shown("QP_SPEAK_1") && s.Shown("QP_SPEAK_2") && s.Shown("QP_SPEAK_3");
        });
    }

    void LintAtEverySize(const std::string& state, const std::string& only = "")
    {
        for (const WindowSize& size : kScreenSizes) {
            if (!ProgramRuns())
                return;
            Resize(size);
            AwaitBubbles(state);
            ExpectClean(state, size, only);
        }
    }

    // The popup opened at each size (popups place themselves when opened),
    // linted while it shows, and closed again. A popup without a keyword
    // of its own (the phrase menu) is given one round trip of the channel,
    // a frame at least, to take the click.
    void LintPopupAtEverySize(const std::string& state, const std::string& open, const std::string& shown,
                              const std::string& close)
    {
        for (const WindowSize& size : kScreenSizes) {
            if (!ProgramRuns())
                return;
            Resize(size);
            Click(open);
            if (shown.empty())
                Dump("");
            else
                WaitFor(state + " open", shown, [&shown](const ScreenDump& s) { return s.Shown(shown); });
            AwaitBubbles(state);
            ExpectClean(state, size);
            Click(close);
            if (shown.empty())
                Dump("");
            else
                WaitFor(state + " closed", shown, [&shown](const ScreenDump& s) { return !s.Shown(shown); });
        }
    }

    // The mouse resting on each control with a tip, the tip up, linted at
    // each size: a tip stays in the window, lies in front of what it
    // crosses and leaves the control it names in sight.
    void LintTipsAtEverySize(const std::vector<std::string>& controls)
    {
        for (const std::string& control : controls)
            for (const WindowSize& size : kScreenSizes) {
                if (!ProgramRuns())
                    return;
                Resize(size);
                ASSERT_EQ("ok", channel.AskLast("point " + control).substr(0, 2)) << control;
                WaitFor(control + "'s tip", "KW_FW_TIP", [](const ScreenDump& s) { return s.Shown("KW_FW_TIP"); });
                ExpectClean(control + "'s tip", size, "", false);
                MouseAway();
            }
    }

    // Trust on: the trust panel lies over the own hand whole and cuts
    // nothing the table keeps in sight, its button above the hand crossing
    // nothing (the own bubble keeps clear of it); taken off again for the
    // rest of the hand.
    // The server plays the seat meanwhile, so the claim animations and the
    // shown discards come and go over the table's middle: the faults that
    // name the trust panel or its button count here. Trust is taken with
    // the side panel raised on its chat page, as a player who is chatting
    // takes it.
    void LintTrust()
    {
        ASSERT_TRUE(Dump("BtnDrop").Shown("BtnDrop")) << "the side panel is lowered";
        Click("KW_BTN_TRUST");
        const ScreenDump trust = WaitFor("the trust panel", "KW_TRUST_PANEL", [](const ScreenDump& s) {
            return s.Shown("KW_TRUST_PANEL") || s.endPanel;
        });
        if (!trust.Shown("KW_TRUST_PANEL"))
            return;
        LintAtEverySize("trust on", "KW_TRUST_PANEL KW_BTN_NOT_TRUST");
        if (!Dump("KW_BTN_NOT_TRUST").Shown("KW_BTN_NOT_TRUST"))
            return;  // the hand has ended meanwhile
        Click("KW_BTN_NOT_TRUST");
        WaitFor("trust off", "KW_TRUST_PANEL", [](const ScreenDump& s) { return !s.Shown("KW_TRUST_PANEL"); });
    }

    bool endReported_ = false;
};

TEST_F(ScreensTest, EveryScreenOfAHandFitsAtEverySize)
{
    // The person deals (seat 0) and holds fourteen tiles: the own turn. Its
    // clock (the longest the server allows) outlasts the linting of the
    // states below; a clock run out would hand the seat to the server,
    // which offers a seat in trust no claims.
    WaitFor("the deal", "KW_PLAYER_MAH_1", [](const ScreenDump& s) { return s.Field("drawn 0").size() == 1; });
    LintAtEverySize("the deal, own turn");

    Click("BtnChatPanel");
    LintAtEverySize("chat tab raised");
    Click("BtnHistoryPanel");
    LintAtEverySize("history tab raised");
    Click("BtnUserList");
    LintAtEverySize("players tab raised");
    Click("BtnDrop");
    LintAtEverySize("players tab lowered");
    Click("BtnHistoryPanel");
    Click("BtnDrop");
    LintAtEverySize("history tab lowered");

    LintPopupAtEverySize("settings box", "TitleBarBtnSetup", "MessageBoxSet", "SetBtnCancel");
    LintPopupAtEverySize("prop window", "KW_PROP_VIEW_BTN_MORE", "KW_FW_PROP", "KW_PROP_PANEL_BTN_CLOSE");
    LintTipsAtEverySize({"TitleBarBtnSetup", "KW_BTN_BUGLE", "KW_PROP_VIEW_BTN_MORE", "KW_PROP_VIEW_BTN_NEXT"});
    LintPopupAtEverySize("emotion picker", "KW_BTN_EMOTION", "KW_EMOTION", "KW_EMOTION");
    Click("BtnChatPanel");
    LintPopupAtEverySize("quick-phrase menu", "SpeakMenu", "", "SpeakMenu");

    // Play on: the drawn tile goes out on each own turn; the first claim
    // offer (the server deals one: the next seat's first discard) is linted
    // and passed, then trust is linted on and taken off again; the hand
    // ends with the end panel.
    bool claimSeen = false, trustSeen = false;
    const testing_support::Deadline deadline(600);
    for (;;) {
        ASSERT_FALSE(deadline.Passed()) << "the hand did not end";
        ASSERT_TRUE(ProgramRuns());
        const ScreenDump screen = Dump("KW_ACT_BTN_CANCEL");
        if (screen.endPanel)
            break;
        if (screen.Shown("KW_ACT_BTN_CANCEL")) {
            if (!claimSeen)
                LintAtEverySize("a claim offer");
            claimSeen = true;
            channel.Ask("click KW_ACT_BTN_CANCEL");
            if (!trustSeen)
                LintTrust();
            trustSeen = true;
        } else if (const std::vector<std::string> drawn = screen.Field("drawn 0");
                   screen.state.count("current 0") == 1 && drawn.size() == 1) {
            char tile[8];
            std::snprintf(tile, sizeof tile, "0x%02x", std::atoi(drawn[0].c_str()));
            channel.Ask("click KW_PLAYER_MAH_1 tile " + std::string(tile));
        }
        usleep(100000);
    }
    EXPECT_TRUE(claimSeen) << "the hand ended without a claim offer to lint";
    EXPECT_TRUE(trustSeen) << "the hand ended before trust was linted";
    LintAtEverySize("the end panel");
}

// The first hand's first discard offers a chow three ways (the server's
// --chow-offer): 吃 opens the choices, which lie by the claim buttons, inside
// the table, clear of the own hand, the trust button, the clock and the
// claimed tile shown large, at every size.
class ChowScreensTest : public ScreensTest {
protected:
    std::vector<std::string> MoreServerArgs() const override { return {"--chow-offer", "--untimed-person"}; }
    bool Bubbles() const override { return false; }

    // A control's rectangle on the screen, as the channel gives it.
    e2e_test::Box RectOf(const std::string& keyword)
    {
        const std::string answer = channel.AskLast("rect " + keyword);
        e2e_test::Box box;
        EXPECT_EQ(4, std::sscanf(answer.c_str(), "ok %d %d %d %d", &box.left, &box.top, &box.width, &box.height))
            << answer;
        return box;
    }
};

TEST_F(ChowScreensTest, TheChoicesOpenByTheClaimButtonsAtEverySize)
{
    WaitFor("吃 offered", "KW_ACT_BTN_CHOW", [](const ScreenDump& s) { return s.Shown("KW_ACT_BTN_CHOW"); });
    Click("KW_ACT_BTN_CHOW");
    WaitFor("the choices", "KW_COMB_LIST", [](const ScreenDump& s) { return s.Shown("KW_COMB_LIST"); });
    for (const WindowSize& size : kScreenSizes) {
        if (!ProgramRuns())
            return;
        Resize(size);
        ExpectClean("the chow's choices", size);
        const std::string kept = "KW_PLAYER_MAH_1 KW_BTN_TRUST KW_MAH_CLOCK KW_SHOWING_MAH_0";
        const ScreenDump screen = Dump("KW_COMB_LIST " + kept);
        ASSERT_TRUE(screen.Shown("KW_COMB_LIST"));
        const e2e_test::Box list = RectOf("KW_COMB_LIST");
        const e2e_test::Box area = RectOf("KW_GAME_AREA");
        EXPECT_TRUE(list.left >= area.left && list.top >= area.top && list.left + list.width <= area.left + area.width &&
                    list.top + list.height <= area.top + area.height)
            << "the choices reach out of the table at " << size.width << "x" << size.height;
        std::istringstream keywords(kept);
        for (std::string keyword; keywords >> keyword;) {
            EXPECT_TRUE(screen.Shown(keyword)) << keyword;
            EXPECT_FALSE(list.Crosses(RectOf(keyword)))
                << "the choices cover " << keyword << " at " << size.width << "x" << size.height;
        }
    }
}

// The play table's short tournament: its sign-up notice, then, signed up,
// the tournament panel and its user list in the right column, clear of the
// seats' faces.
class TournamentScreensTest : public ScreensTest {
protected:
    std::vector<std::string> MoreServerArgs() const override
    {
        return {"--match", "--match-hands", "1", "--rest-seconds", "120", "--untimed-person"};
    }
    bool Bubbles() const override { return false; }
};

TEST_F(TournamentScreensTest, TheTournamentPanelsFitAtEverySize)
{
    WaitFor("the sign-up button and its notice", "KW_BTN_MATCH_SIGN_UP KW_MATCH_NORMAL", [](const ScreenDump& s) {
        return s.Shown("KW_BTN_MATCH_SIGN_UP") && s.Shown("KW_MATCH_NORMAL");
    });
    LintAtEverySize("the tournament's sign-up notice");
    Click("KW_BTN_MATCH_SIGN_UP");
    WaitFor("the tournament panels", "KW_MATCH_INFO KW_MATCH_USER_LIST", [](const ScreenDump& s) {
        return s.Shown("KW_MATCH_INFO") && s.Shown("KW_MATCH_USER_LIST");
    });
    LintAtEverySize("a tournament");
}

}  // namespace

// A hand's end at each size: the settlement comes up with its start and
// change-seat buttons on it. No dump shows 开始 or 换座 while the
// settlement does not, and every hand's settlement shows although 开始 is
// pressed the moment it takes a click. The server plays the own seat (its
// clock runs out at once) and deals the next hand only on 开始.
class HandEndScreensTest : public ScreensTest {
protected:
    std::vector<std::string> MoreServerArgs() const override
    {
        return {"--pace", "0", "--turn-seconds", "1", "--next-hand-seconds", "600"};
    }
    bool Bubbles() const override { return false; }
};

TEST_F(HandEndScreensTest, TheSettlementComesUpWithItsButtonsAtEverySize)
{
    const std::string buttons = "KW_BTN_START_GAME KW_BTN_CHANGE_SEAT";
    // A start button before the first hand (no settlement yet) deals it.
    WaitFor("the first deal", buttons, [this](const ScreenDump& s) {
        if (s.Live("KW_BTN_START_GAME"))
            channel.Ask("click KW_BTN_START_GAME");
        return !Events("deal").empty();
    });
    for (const WindowSize& size : kScreenSizes) {
        if (!ProgramRuns())
            return;
        Resize(size);
        const size_t hand = Events("deal").size();
        bool settled = false, alone = false;
        const testing_support::Deadline deadline(240);
        for (;;) {
            ASSERT_FALSE(deadline.Passed()) << "hand " << hand << " did not end";
            const ScreenDump screen = Dump(buttons);
            ASSERT_TRUE(screen.answered && ProgramRuns());
            if (!screen.endPanel && !alone && (screen.Shown("KW_BTN_START_GAME") || screen.Shown("KW_BTN_CHANGE_SEAT"))) {
                ADD_FAILURE() << "hand " << hand << " at " << size.width << "x" << size.height
                              << ": the start or change-seat button shows without the settlement";
                alone = true;
            }
            settled = settled || screen.endPanel;
            if (screen.Live("KW_BTN_START_GAME")) {
                channel.Ask("click KW_BTN_START_GAME");
                break;
            }
        }
        EXPECT_TRUE(settled) << "hand " << hand << "'s settlement never showed at " << size.width << "x"
                             << size.height;
        WaitFor("the next deal", buttons, [this, hand](const ScreenDump&) { return Events("deal").size() > hand; });
    }
    // The next hand's settlement in the smallest window: each box a player
    // opens over it (the settings, the prop window, the emotion picker, the
    // blog dialog) lies in front of it.
    WaitFor("a settlement to open boxes over", buttons,
            [](const ScreenDump& s) { return s.endPanel && s.Live("KW_BTN_START_GAME"); });
    const struct {
        const char* open;
        const char* box;
        const char* close;  // none: left open
    } boxes[] = {
        {"TitleBarBtnSetup", "MessageBoxSet", "SetBtnCancel"},
        {"KW_PROP_VIEW_BTN_MORE", "KW_FW_PROP", "KW_PROP_PANEL_BTN_CLOSE"},
        {"KW_BTN_EMOTION", "KW_EMOTION", "KW_EMOTION"},
        {"KW_GAME_AREA_BTN_BLOG_EDIT", "BlogEdit", nullptr},
    };
    for (const auto& box : boxes) {
        const std::string keyword = box.box;
        Click(box.open);
        const ScreenDump open = WaitFor(keyword + " open", keyword, [&keyword](const ScreenDump& s) {
            return s.Shown(keyword);
        });
        EXPECT_TRUE(open.endPanel) << "the settlement went before " << keyword << " opened";
        EXPECT_FALSE(open.Under(keyword, e2e_test::U(u8"结算面板"))) << keyword << " lies under the settlement";
        if (keyword == "MessageBoxSet")
            Shot("play_17_settings_over_settlement");
        if (box.close == nullptr)
            continue;
        Click(box.close);
        WaitFor(keyword + " closed", keyword, [&keyword](const ScreenDump& s) { return !s.Shown(keyword); });
    }
}
