// Chat floods on the program with the web engine: a scripted player writes
// 2 000 chat lines at once as the table opens, then every scripted turn
// brings 200 more, while a hand is played at full speed (the person's seat
// on the client's screen through its automation channel). The client takes
// them all without letting its inbound queue fill: the link holds, the hand
// is played to its end and the client leaves cleanly.
#include <gtest/gtest.h>

#include "tests/e2e/ProgramEnvironment.h"
#include "tests/e2e/TranscriptFields.h"
#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/framework/shell/ProgramRun.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/Deadline.h"
#include "tests/support/TempDir.h"

namespace {

TEST(ChatFloodTest, FloodsKeepTheLinkThroughAHand)
{
    testing_support::TempDir dir;
    const std::string socket = dir / "channel/vm.sock";
    protocol_test::TableServerProcess server(
        {"--play", "--auto-person", "--automation", socket, "--seed", "5", "--hands", "1", "--pace", "0",
         "--chat-burst", "2000", "--chat-flood", "200", "--transcript", dir / "transcript.jsonl", "--write-launch",
         "FLOODKEY", "--launch-dir", dir / "vellmora"});
    ASSERT_GT(server.Port(), 0);
    testing_support::ChildProgram client(
        e2e_test::ProgramEnvironment(dir.Path(), socket, {"VM_WEB_ENGINE=wpe", "VM_LOG_DIR=" + dir.Path()}),
        {e2e_test::ProgramPath(), "FLOODKEY"});
    const testing_support::Deadline deadline(300);
    deadline.Until([&] { return server.Poll() >= 0; });
    EXPECT_EQ(0, server.Poll()) << "the hand was not played to its end";
    EXPECT_EQ(0, client.Wait(deadline.Left())) << "the client did not leave cleanly";
    const std::vector<std::string> floods = e2e_test::LinesWith(dir / "transcript.jsonl", "\"event\": \"chat-flood\"");
    EXPECT_GE(floods.size(), 10u) << "too few floods to tell";
    const std::string log = program_run::RunLog(dir.Path());
    EXPECT_EQ(std::string::npos, log.find("frames wait unhandled")) << "the inbound queue filled";
    EXPECT_EQ(std::string::npos, log.find("closed the connection")) << "the link was lost";
}

}  // namespace
