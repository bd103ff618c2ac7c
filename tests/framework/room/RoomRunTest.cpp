// The room as the program lives it, against the local table server: the
// scenario checks every request the client sends (tests/scenarios/room.scn);
// the client's log shows the chat lines it printed and the face pictures it
// refused.
#include <gtest/gtest.h>

#include <string>

#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/framework/shell/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace {

TEST(RoomRun, RequestsRepliesAndChatOverTheWire)
{
    testing_support::TempDir dir;
    protocol_test::TableServerProcess server("room.scn", dir / "transcript.json",
                                             {"--write-launch", "ROOMKEY", "--launch-dir", dir / "vellmora"});
    ASSERT_NE(0, server.Port());
    const int status = program_run::RunUntilTheServerAwaitsTheClose(
        {"VM_BACKEND=headless", "XDG_RUNTIME_DIR=" + dir.Path(), "VM_AUDIO_DEVICE=null", "VM_LOG_DIR=" + dir.Path()},
        {program_run::Program(), "ROOMKEY"}, dir.Path(), dir / "transcript.json");
    EXPECT_EQ(0, status);
    const std::string transcript = testing_support::TempDir::Read(dir / "transcript.json");
    EXPECT_NE(std::string::npos, transcript.find("\"verdict\": \"pass\"")) << transcript;
    const std::string log = program_run::RunLog(dir.Path());
    EXPECT_NE(std::string::npos, log.find("B说:hi <img src='")) << log;
    EXPECT_NE(std::string::npos, log.find("\\05.gif' width=20 height=20 />"));
    EXPECT_NE(std::string::npos, log.find("] anon"));
    EXPECT_NE(std::string::npos, log.find("face picture \"../../etc/passwd\" is not a file beside the program"));
    EXPECT_NE(std::string::npos, log.find("face picture \"/etc/passwd\" is not a file beside the program"));
}

} // namespace
