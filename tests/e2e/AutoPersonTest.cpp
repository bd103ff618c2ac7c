// The table server's play mode against the real client, the person's seat
// played on the client's screen through its automation channel: the start
// button over each settlement asks for the next hand, and a long run of
// hands ends with no stall, no refused move and a clean exit of the client
// (under the sanitizers in their build).
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "platform/Clock.h"
#include "tests/e2e/AutomationClient.h"
#include "tests/e2e/FanPayments.h"
#include "tests/e2e/ProgramEnvironment.h"
#include "tests/e2e/TranscriptFields.h"
#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/Deadline.h"
#include "tests/support/TempDir.h"

namespace {

// The text's last lines, for a failure's message.
std::string LastLines(const std::string& text, size_t count)
{
    size_t at = text.size();
    for (size_t seen = 0; at > 0 && seen <= count; --at)
        seen += text[at - 1] == '\n';
    return text.substr(at == 0 ? 0 : at + 1);
}

using testing_support::ChildProgram;
using protocol_test::TableServerProcess;

// One game-stream record of the transcript: its direction, sub-id and data.
struct StreamRecord {
    bool toClient = false;
    int subId = 0;
    std::string data;   // hex
};

class AutoPersonTest : public ::testing::Test {
protected:
    // Plays the hands; answers the server's exit status and keeps what it
    // printed and the client's exit status. The client closes by itself
    // ten seconds after the server's leave; both within the one deadline.
    int Play(int hands, int seed, double seconds, std::vector<std::string> extra = {})
    {
        const std::string socket = dir / "channel/vm.sock";
        std::vector<std::string> args = {"--play", "--auto-person", "--automation", socket, "--seed",
                                         std::to_string(seed), "--hands", std::to_string(hands), "--pace", "0",
                                         "--transcript", dir / "transcript.jsonl", "--write-launch", "PLAYKEY",
                                         "--launch-dir", dir / "vellmora"};
        args.insert(args.end(), extra.begin(), extra.end());
        TableServerProcess server(args);
        if (server.Port() <= 0)
            return -1;
        ChildProgram client(
            e2e_test::ProgramEnvironment(dir.Path(), socket, {"VM_FRAME_TIMES=" + (dir / "frames.txt")}),
            {e2e_test::ProgramPath(), "PLAYKEY"});
        const testing_support::Deadline deadline(seconds);
        if (!deadline.Until([&] { return server.Poll() >= 0; }))
            ADD_FAILURE() << "the server's play did not end; its transcript ends: "
                          << LastLines(testing_support::TempDir::Read(dir / "transcript.jsonl"), 5);
        printed = server.Lines(100);
        clientStatus = client.Wait(deadline.Left());
        return server.Poll();
    }

    std::vector<std::string> TranscriptLines(const std::string& text) const
    {
        return e2e_test::LinesWith(dir / "transcript.jsonl", text);
    }

    // The game-stream records both ways with one of the sub-ids, in order.
    std::vector<StreamRecord> Records(std::initializer_list<int> subIds) const
    {
        std::vector<StreamRecord> out;
        for (const std::string& line : TranscriptLines("\"cmd\": 1120")) {
            const size_t at = line.find("\"body\": \"") + 9;
            if (at < 9 || line.size() < at + 8)
                continue;
            StreamRecord r;
            r.toClient = line.find("\"dir\": \"S>C\", \"cmd\": 11200") != std::string::npos;
            r.subId = std::stoi(line.substr(at + 2, 2) + line.substr(at, 2), nullptr, 16);
            r.data = line.substr(at + 8, line.find('"', at) - at - 8);
            for (int id : subIds)
                if (id == r.subId)
                    out.push_back(r);
        }
        return out;
    }

    testing_support::TempDir dir;
    std::vector<std::string> printed;
    int clientStatus = -1;
};

// The empty table before the first hand, and the settlement of each hand,
// come with the start button; the click on it (through the client's input,
// the game area and the framework) sends the start request for the person,
// the server answers that the person is ready and deals the hand. The
// server's pause between hands is not what starts it: a missing request is
// a stall of the run.
TEST_F(AutoPersonTest, TheStartButtonAsksForTheNextHand)
{
    ASSERT_EQ(0, Play(2, 3, 300));
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ("PLAYED 2 refused 0", printed.back());
    EXPECT_EQ(0, clientStatus);
    EXPECT_TRUE(TranscriptLines("\"event\": \"stall\"").empty()) << TranscriptLines("\"event\": \"stall\"").front();

    // Before the first hand and after each: enter buttons (17), the start
    // request (8 from the client: bid 7, nid 42, 0), the ready answer (8:
    // the same ids, 1), the hand's start (game started, 10).
    const std::vector<StreamRecord> records = Records({8, 10, 17});
    std::vector<std::string> flow;
    for (const StreamRecord& r : records)
        flow.push_back((r.toClient ? "S" : "C") + std::to_string(r.subId));
    ASSERT_GE(flow.size(), 8u);
    EXPECT_EQ((std::vector<std::string>{"S17", "C8", "S8", "S10", "S17", "C8", "S8", "S10"}),
              std::vector<std::string>(flow.begin(), flow.begin() + 8));
    for (const size_t request : {size_t{1}, size_t{5}}) {
        EXPECT_EQ("070000002a00000000000000", records[request].data);
        EXPECT_EQ("070000002a00000001000000", records[request + 1].data);
    }
    EXPECT_EQ(2u, TranscriptLines("\"event\": \"start-request\"").size());
}

// The long run: twenty hands played on the screen, every move the server
// offered answered in time (a missing continue, move or start request is
// a stall), none refused, each settlement read from the end panel, and the
// client closing by itself after the server's leave with status 0 (in the
// sanitizer build a report ends it otherwise). Its frame record holds one
// line per frame, in time order.
TEST_F(AutoPersonTest, TwentyHandsEndWithNoStallNoRefusalAndACleanExit)
{
    ASSERT_EQ(0, Play(20, 3, 900));
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ("PLAYED 20 refused 0", printed.back());
    EXPECT_EQ(0, clientStatus);
    EXPECT_TRUE(TranscriptLines("\"event\": \"stall\"").empty()) << TranscriptLines("\"event\": \"stall\"").front();
    EXPECT_TRUE(TranscriptLines("\"event\": \"refused\"").empty());
    EXPECT_EQ(20u, TranscriptLines("\"event\": \"hand-end\"").size());
    EXPECT_EQ(20u, TranscriptLines("\"event\": \"start-request\"").size());
    const std::vector<std::string> panels = TranscriptLines("\"event\": \"end-panel\"");
    ASSERT_EQ(20u, panels.size());
    for (const std::string& line : panels)
        EXPECT_EQ(std::string::npos, line.find("\"texts\": null")) << line;
    // Every win paid by the fans the client's own end panel shows.
    const std::multiset<long long> fans = e2e_test::CheckFanPayments(dir / "transcript.jsonl");
    EXPECT_FALSE(fans.empty()) << "the seed should give wins";
    // The round wind moves on only once the deal has gone round all four
    // seats (each pass moves it one seat on).
    long long passes = 0, dealer = 0;
    for (const std::string& line : TranscriptLines("\"event\": \"deal\"")) {
        const long long now = e2e_test::NumberField(line, "dealer");
        if (now != dealer)
            ++passes;
        EXPECT_EQ((dealer + (now != dealer)) % 4, now) << line;
        dealer = now;
        EXPECT_EQ(0x41 + (passes / 4) % 4, e2e_test::NumberField(line, "wind")) << line;
    }
    EXPECT_GE(passes, 4) << "the seed should take the deal round the table once";

    std::ifstream frames(dir / "frames.txt");
    long long start = 0, micros = 0, last = 0, count = 0;
    while (frames >> start >> micros) {
        EXPECT_GE(micros, 0);
        EXPECT_GT(start, last);
        last = start;
        ++count;
    }
    EXPECT_GT(count, 100);
}

// Seeded deals that end in special wins: the fans the server paid by (the
// game's own, through its fan_score tool) are those the client's end panel
// lists, for seven pairs, one suit, all 2-5-8, all honours and wins on a
// kong's replacement tile as for plain hands.
TEST_F(AutoPersonTest, SpecialWinsArePaidByTheFansTheClientShows)
{
    ASSERT_EQ(0, Play(14, 11, 700, {"--special-hands"}));
    EXPECT_EQ("PLAYED 14 refused 0", printed.back());
    EXPECT_EQ(14u, TranscriptLines("\"event\": \"special-hand\"").size());
    const std::multiset<long long> fans = e2e_test::CheckFanPayments(dir / "transcript.jsonl");
    const auto any = [&fans](std::initializer_list<long long> ids) {
        for (long long id : ids)
            if (fans.count(id) != 0)
                return true;
        return false;
    };
    EXPECT_TRUE(any({1016, 1012, 1013})) << "no seven pairs";
    EXPECT_TRUE(any({1017, 1013})) << "no one-suit hand";
    EXPECT_TRUE(any({39, 1015})) << "no win on a kong's replacement tile";
    EXPECT_TRUE(any({1011, 1012})) << "no 2-5-8 hand";
    EXPECT_TRUE(any({1010})) << "no honours hand";
}

}  // namespace
