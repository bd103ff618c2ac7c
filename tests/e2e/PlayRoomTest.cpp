// The room around the play table, on the program through its automation
// channel: the launch block written only once the server listens; the first
// hand waits for the start button, while the room answers; a chat
// line typed into the chat page's own box comes back into the chat; a scripted player's
// quick phrase shows its speech bubble and its chat line; a person who lets
// the discard clock run out is put in trust and the stop-trust button hands
// the seat back; a seat change names every seat's new player; a tournament
// runs to its diploma or failure panel.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/Clock.h"
#include "tests/e2e/PlayTableTest.h"
#include "tests/e2e/TranscriptFields.h"
#include "tests/framework/protocol/TableServerProcess.h"

namespace {

using e2e_test::ScreenDump;
using e2e_test::U;
using protocol_test::TableServerProcess;

class PlayRoomTest : public e2e_test::PlayTableTest {
protected:
    // The server's play mode with the options, and the program with its
    // channel; false when either does not come up.
    bool Start(const std::vector<std::string>& options, bool connect = true)
    {
        return StartPlay("ROOMKEY", options, {}, connect);
    }
};

TEST_F(PlayRoomTest, TheLaunchBlockIsWrittenOnlyOnceTheServerListens)
{
    std::vector<std::string> args = {"--play", "--write-launch", "ROOMKEY", "--launch-dir", dir / "vellmora",
                                     "--accept-timeout", "5"};
    TableServerProcess early(args);
    ASSERT_GT(early.Port(), 0);
    for (const std::string& line : early.Before())
        EXPECT_NE(0u, line.rfind("LAUNCH", 0)) << "written before the server listened: " << line;
    ASSERT_EQ("LAUNCH " + (dir / "vellmora/ROOMKEY"), early.NextLine(120000));
    EXPECT_EQ(660u, std::filesystem::file_size(dir / "vellmora/ROOMKEY"));
}

// The table opens empty with 开始 and 换座 and deals nothing, however long
// the person takes (here: a chat line there and back), until 开始.
TEST_F(PlayRoomTest, TheFirstHandWaitsForTheStartButtonAndTypedChatComesBack)
{
    // Once dealt the person does not play: its first discard clock runs
    // out after two seconds and the scripted seats move on.
    pressStart = false;
    ASSERT_TRUE(Start({"--seed", "5", "--pace", "0.3", "--turn-seconds", "2"}));
    const std::string table = "KW_BTN_START_GAME KW_BTN_CHANGE_SEAT KW_BTN_TRUST KW_MAH_CLOCK";
    // 开始 and 换座 on a table that never had a hand: no settlement, no
    // trust button or turn clock, nothing dealt.
    const auto waiting = [this](const ScreenDump& s) {
        return s.Shown("KW_BTN_START_GAME") && s.Shown("KW_BTN_CHANGE_SEAT") && !s.endPanel &&
               !s.Shown("KW_BTN_TRUST") && !s.Shown("KW_MAH_CLOCK") && Events("deal").empty();
    };
    ASSERT_TRUE(waiting(WaitFor("the table waiting for the start button", table, waiting)));
    Shot("play_00_first_hand_waiting");
    WaitFor("BtnChatPanel", [](const ScreenDump& s) { return s.Shown("BtnChatPanel"); });
    ASSERT_EQ("ok", channel.AskLast("click BtnChatPanel").substr(0, 2));
    // The chat page's own box takes the line.
    WaitFor("ChatBox", [](const ScreenDump& s) { return s.Shown("ChatBox"); });
    ASSERT_EQ("ok", channel.AskLast("click ChatBox").substr(0, 2));
    ASSERT_EQ("ok", channel.AskLast("type " + U(u8"你好 e2e")).substr(0, 2));
    const ScreenDump typed = WaitFor("ChatBox", [](const ScreenDump& s) { return s.texts.count("ChatBox") != 0; }, 10);
    EXPECT_EQ(U(u8"你好 e2e"), typed.texts.count("ChatBox") ? typed.texts.at("ChatBox") : "")
        << "the chat page's box took no typing";
    ASSERT_EQ("ok", channel.AskLast("click KW_CHAT_PANEL_BTN_SEND").substr(0, 2));
    const std::string echoed = U(u8"me说:你好 e2e");
    const ScreenDump chat = WaitFor("", [&echoed](const ScreenDump& s) { return s.ChatHas(echoed); });
    EXPECT_TRUE(chat.ChatHas(echoed)) << "chat lines: " << chat.chat.size();
    ASSERT_EQ(1u, Events("chat").size());
    EXPECT_NE(std::string::npos, Events("chat")[0].find(U(u8"你好 e2e")));
    // The server answered the line and still waits: no hand, no trust.
    EXPECT_TRUE(waiting(Dump(table)));
    EXPECT_TRUE(Events("trust").empty());
    Click("KW_BTN_START_GAME");
    WaitFor("the first deal", "", [this](const ScreenDump&) { return !Events("deal").empty(); });
    EXPECT_EQ(1u, Events("start-request").size());

    // Each scripted player says a phrase on its first move: a bubble at its
    // seat with the phrase, and the phrase in the chat after its name.
    const std::string bubbles = "QP_SPEAK_0 QP_SPEAK_2 QP_SPEAK_3 SP_TEXT_0 SP_TEXT_2 SP_TEXT_3";
    const ScreenDump said = WaitFor(bubbles, [](const ScreenDump& s) {
        return s.Shown("QP_SPEAK_0") || s.Shown("QP_SPEAK_2") || s.Shown("QP_SPEAK_3");
    });
    std::string phrase;
    for (const char* seat : {"0", "2", "3"})
        if (said.Shown(std::string("QP_SPEAK_") + seat) && said.texts.count(std::string("SP_TEXT_") + seat))
            phrase = said.texts.at(std::string("SP_TEXT_") + seat);
    ASSERT_FALSE(phrase.empty()) << "no speech bubble with a phrase";
    EXPECT_TRUE(said.ChatHas(U(u8"说:") + phrase)) << phrase;
    EXPECT_FALSE(Events("phrase").empty());
}

TEST_F(PlayRoomTest, ARunOutDiscardClockPutsTheSeatInTrustUntilTheStopTrustButton)
{
    ASSERT_TRUE(Start({"--seed", "7", "--pace", "0.5", "--turn-seconds", "2"}));
    // The trust button is there from the start of the hand, before the
    // clock has run out.
    const ScreenDump dealt = WaitFor("KW_BTN_TRUST KW_BTN_NOT_TRUST", [](const ScreenDump& s) {
        return s.Shown("KW_BTN_TRUST") || s.Shown("KW_BTN_NOT_TRUST");
    });
    EXPECT_TRUE(dealt.Shown("KW_BTN_TRUST")) << "the trust button did not show before the seat went into trust";
    EXPECT_FALSE(dealt.Shown("KW_BTN_NOT_TRUST"));
    const std::string panel = "KW_TRUST_PANEL KW_BTN_NOT_TRUST KW_BTN_TRUST";
    const ScreenDump trusted = WaitFor(panel, [](const ScreenDump& s) { return s.Shown("KW_BTN_NOT_TRUST"); });
    ASSERT_TRUE(trusted.Shown("KW_BTN_NOT_TRUST"));
    EXPECT_TRUE(trusted.Shown("KW_TRUST_PANEL"));
    std::vector<std::string> trust = Events("trust");
    ASSERT_EQ(1u, trust.size());
    EXPECT_NE(std::string::npos, trust[0].find("\"on\": true"));
    EXPECT_NE(std::string::npos, trust[0].find("the discard clock ran out"));

    ASSERT_EQ("ok", channel.AskLast("click KW_BTN_NOT_TRUST").substr(0, 2));
    const ScreenDump back = WaitFor(panel, [](const ScreenDump& s) { return !s.Shown("KW_TRUST_PANEL"); });
    EXPECT_FALSE(back.Shown("KW_TRUST_PANEL"));
    EXPECT_FALSE(back.Shown("KW_BTN_NOT_TRUST"));
    EXPECT_TRUE(back.Shown("KW_BTN_TRUST"));
    trust = Events("trust");
    ASSERT_GE(trust.size(), 2u);
    EXPECT_NE(std::string::npos, trust[1].find("\"on\": false"));
    EXPECT_NE(std::string::npos, trust[1].find("the person asked"));

    // The seat is the person's again: its next turn is offered on its screen
    // (and, left alone, runs out into trust once more).
    const testing_support::Deadline deadline(180);
    size_t offersAfter = 0;
    while (offersAfter == 0 && !deadline.Passed()) {
        usleep(100000);
        std::ifstream in(Transcript());
        bool afterStop = false;
        offersAfter = 0;
        for (std::string line; std::getline(in, line);) {
            afterStop = afterStop || (line.find("\"event\": \"trust\"") != std::string::npos &&
                                      line.find("\"on\": false") != std::string::npos);
            offersAfter += afterStop && line.find("\"event\": \"turn-offer\"") != std::string::npos;
        }
    }
    EXPECT_GT(offersAfter, 0u) << "no turn offered to the person after the stop-trust button";
}

// After a hand the change-seat button (换座) beside the start button lies
// over the settlement, reachable; pressed, the scripted players move one
// seat on and every seat's name label names its new player, into the next
// hand; the last hand's tiles leave the table, the settlement stays
// (VM_E2E_SHOTS keeps play_21_names_after_seat_change.png).
TEST_F(PlayRoomTest, AfterASeatChangeEverySeatNamesItsNewPlayer)
{
    // The person's clock runs out at once: the server plays the hand out
    // for it, then waits for the start button.
    ASSERT_TRUE(Start({"--seed", "5", "--pace", "0", "--turn-seconds", "1", "--next-hand-seconds", "600"}));
    const std::string buttons = "KW_BTN_CHANGE_SEAT KW_BTN_START_GAME";
    // The scripted players' hands, shown at the hand's end.
    const std::string hands = "KW_PLAYER_MAH_0 KW_PLAYER_MAH_2 KW_PLAYER_MAH_3";
    const ScreenDump settled = WaitFor("the settlement with 换座", buttons + " " + hands, [](const ScreenDump& s) {
        return s.endPanel && s.Shown("KW_BTN_CHANGE_SEAT");
    });
    ASSERT_TRUE(settled.endPanel);
    const char* const handRows[] = {"KW_PLAYER_MAH_0", "KW_PLAYER_MAH_2", "KW_PLAYER_MAH_3"};
    for (const char* keyword : handRows)
        EXPECT_TRUE(settled.Shown(keyword)) << keyword << " at the hand's end";
    const auto over = settled.under.find("KW_BTN_CHANGE_SEAT");
    EXPECT_TRUE(over == settled.under.end()) << "换座 lies under " << over->second.front();
    Click("KW_BTN_CHANGE_SEAT");
    const std::string names = "KW_PLAYER_NAME_0 KW_PLAYER_NAME_1 KW_PLAYER_NAME_2 KW_PLAYER_NAME_3";
    // The system line comes after the seats' records: the labels are final.
    const ScreenDump moved = WaitFor("the seat change said", names,
                                     [](const ScreenDump& s) { return s.ChatHas(U(u8"牌友们换了座位")); });
    ASSERT_EQ(1u, Events("change-seat").size());
    // Own seat 0 at view seat 1; server seats 1, 2, 3 at view seats 2, 3, 0.
    const std::vector<std::string> wanted = {U(u8"小梅"), "me", U(u8"老周"), U(u8"东风客")};
    const auto labels = [](const ScreenDump& s) {
        std::vector<std::string> out;
        for (int v = 0; v < 4; ++v)
            out.push_back(s.Text("KW_PLAYER_NAME_" + std::to_string(v)));
        return out;
    };
    EXPECT_EQ(wanted, labels(moved));
    // No hand of the last one stays under another player's name: they went.
    const ScreenDump table = Dump(hands);
    for (const char* keyword : handRows)
        EXPECT_FALSE(table.Shown(keyword)) << keyword << " after the seat change";
    EXPECT_TRUE(table.endPanel) << "the settlement stays";
    Shot("play_21_names_after_seat_change");
    Click("KW_BTN_START_GAME");
    // The server logs the deal once the client has taken it.
    WaitFor("the next deal", "", [this](const ScreenDump&) { return Events("deal").size() >= 2; });
    EXPECT_EQ(wanted, labels(Dump(names)));
}

TEST_F(PlayRoomTest, ATournamentReachesItsDiplomaOrFailurePanel)
{
    // The server plays the person's seat on the screen: it waits for the
    // layout's sign-up button and presses it, plays one hand in each round,
    // presses the continue button in the rest time, waits for the panel the
    // result opens, and presses the leave button. A control it never sees
    // stalls the run.
    // (The rest ends as soon as continue is pressed: its long clock costs
    // nothing and leaves a busy machine time to show the button.)
    ASSERT_TRUE(Start({"--seed", "3", "--pace", "0", "--match", "--match-hands", "1", "--rest-seconds", "120",
                       "--auto-person", "--automation", Socket()},
                      false));
    EXPECT_EQ(0, server->Wait(testing_support::Scaled(240)));
    EXPECT_EQ(1u, Events("match-sign-up").size());
    // The sign-up button hides the panels with the player count: once
    // signed up, the count goes out again.
    const std::vector<std::string> traffic = e2e_test::LinesWith(Transcript(), "");
    const auto signUp = std::find_if(traffic.begin(), traffic.end(), [](const std::string& line) {
        return line.find("\"event\": \"match-sign-up\"") != std::string::npos;
    });
    EXPECT_NE(traffic.end(), std::find_if(signUp, traffic.end(), [](const std::string& line) {
        return line.find("\"dir\": \"S>C\", \"cmd\": 11603,") != std::string::npos;
    })) << "no player count after the sign-up";
    EXPECT_GE(Events("hand-end").size(), 1u) << "a hand in each round played (one when the first puts the person out)";
    EXPECT_LE(Events("hand-end").size(), 2u);
    const std::vector<std::string> end = Events("match-end");
    ASSERT_EQ(1u, end.size());
    EXPECT_TRUE(end[0].find("\"panel\": \"diploma\"") != std::string::npos ||
                end[0].find("\"panel\": \"failure\"") != std::string::npos)
        << end[0];
    EXPECT_TRUE(Events("stall").empty()) << Events("stall").front();
    EXPECT_EQ(0, client->Wait(testing_support::Scaled(120)));
}

}  // namespace
