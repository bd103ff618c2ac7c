// A server that stops reading (tests/scenarios/stop_reading.scn): it makes
// the client send request after request and takes none of them. The
// client's sends wait in its own queue, so the window keeps drawing and the
// automation channel keeps answering; once nothing has drained for the send
// timeout the client closes the connection with the disconnect line and,
// after its countdown, ends. (The flood's 20000 requests can pass the send
// queue's default bound of 256 KB when the program queues them quickly; the
// bound is set far above them, so that the timeout is what ends the
// connection however fast the machine is.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/AutomationClient.h"
#include "tests/e2e/ProgramEnvironment.h"
#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/framework/shell/ProgramRun.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/Deadline.h"
#include "tests/support/TempDir.h"

namespace {

size_t CountStallLines(const std::string& path)
{
    const std::string text = testing_support::TempDir::Read(path);
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(SendStallTest, AServerThatStopsReadingNeitherFreezesNorKeepsTheClient)
{
    const testing_support::Deadline deadline{300};
    testing_support::TempDir dir;
    const std::string socket = dir / "channel/vm.sock";
    const std::string frames = dir / "frames.txt";
    protocol_test::TableServerProcess server(
        "stop_reading.scn", dir / "transcript.json",
        {"--write-launch", "STALLKEY", "--launch-dir", dir / "vellmora", "--automation", socket, "--small-window"});
    ASSERT_NE(0, server.Port());
    testing_support::ChildProgram client(
        e2e_test::ProgramEnvironment(dir.Path(), socket,
                                     {"VM_LOG_DIR=" + dir.Path(), "VM_SEND_TIMEOUT=5", "VM_SEND_QUEUE_LIMIT=67108864",
                                      "VM_FRAME_TIMES=" + frames}),
        {e2e_test::ProgramPath(), "STALLKEY"});
    e2e_test::AutomationClient channel;
    ASSERT_TRUE(channel.Connect(socket, deadline.Left()));
    // The flood has begun: from here on the server reads nothing.
    ASSERT_TRUE(deadline.Until([&] {
        return testing_support::TempDir::Read(dir / "transcript.json").find("\"event\": \"player-changes\"") !=
               std::string::npos;
    })) << "the server never began its flood";

    // While the server holds off, every request is answered and frames go on
    // being drawn between them. (Handling the flood takes the program a
    // while on a busy machine; the answer is waited for, not timed.)
    for (int round = 0; round < 3; ++round) {
        const size_t drawn = CountStallLines(frames);
        const std::vector<std::string> dump = channel.Ask("dump KW_TITLE_BAR_BTN_CLOSE", deadline.Left());
        ASSERT_FALSE(dump.empty()) << "round " << round << ": the program did not answer";
        EXPECT_EQ("ok", dump.back());
        ASSERT_TRUE(deadline.Until([&] { return CountStallLines(frames) > drawn || client.Wait(0) >= 0; }))
            << "round " << round << ": no frame drawn after the answer";
        ASSERT_GT(CountStallLines(frames), drawn) << "round " << round << ": the program ended";
    }

    // The client gives up on the connection once the send timeout passed
    // with nothing taken, says so, and closes after its countdown.
    const std::string closed = "ProtocolClient => the server does not read: nothing sent for 5 s; the connection is closed";
    ASSERT_TRUE(deadline.Until([&] { return program_run::RunLog(dir.Path()).find(closed) != std::string::npos; }))
        << "the log never said: " << closed;
    EXPECT_EQ("ok", channel.AskLast("dump KW_TITLE_BAR_BTN_CLOSE"));
    EXPECT_EQ(0, client.Wait(deadline.Left()));
    EXPECT_TRUE(deadline.Until([&] { return server.Poll() >= 0; })) << "the server did not end";
    EXPECT_EQ(0, server.Poll()) << testing_support::TempDir::Read(dir / "transcript.json").substr(0, 2000);
    const std::string log = program_run::RunLog(dir.Path());
    const size_t at = log.find(closed);
    EXPECT_NE(std::string::npos, log.find("[chat FFFF0000] 【系统提示】与游戏服务器连接断开！", at));
    EXPECT_EQ(std::string::npos, log.find("frames wait unhandled"));
}

}  // namespace
