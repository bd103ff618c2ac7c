// Whole scenarios on the real client: the table server runs a scenario file
// (its table verbs reach the headless client's screen through the
// automation channel) and the client plays it to the server's leave. Each
// file checks its own screens; here the server's verdict, the client's exit
// and the server's transcript: the client's table messages are exactly the
// ones the file expects, byte for byte and in order, and it leaves once.
#include <gtest/gtest.h>

#include "tests/e2e/AutomationClient.h"
#include "tests/e2e/ScenarioTranscript.h"
#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::ChildProgram;
using protocol_test::TableServerProcess;

class ScenarioTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ScenarioTest, PlaysThroughWithExactMessages)
{
    const std::string scenario = std::string(GetParam()) + ".scn";
    testing_support::TempDir dir;
    const std::string socket = dir / "channel/vm.sock";
    const std::string transcript = dir / "transcript.json";
    TableServerProcess server(scenario, transcript,
                              {"--write-launch", "SCNKEY", "--launch-dir", dir / "vellmora", "--automation", socket});
    ASSERT_NE(0, server.Port());
    ChildProgram client({"VM_BACKEND=headless", "XDG_RUNTIME_DIR=" + dir.Path(), "VM_AUDIO_DEVICE=null",
                         "VM_AUTOMATION=" + socket},
                        {e2e_test::ProgramPath(), "SCNKEY"});

    // The leave closes the client after its ten-second countdown.
    EXPECT_EQ(0, client.Wait(90)) << "the client exits cleanly after the server's leave";
    for (int i = 0; i < 200 && server.Poll() < 0; ++i)
        usleep(50000);
    EXPECT_EQ(0, server.Poll()) << testing_support::TempDir::Read(transcript);

    e2e_test::ExpectExactTraffic(scenario, transcript);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, ::testing::Values("full_hand_discard_win", "self_drawn_kong_win", "chow_two_choices",
                                           "drawn_game_e2e"));

}  // namespace
