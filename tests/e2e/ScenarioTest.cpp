// Whole scenarios on the real client: the table server runs a scenario file
// (its table verbs reach the headless client's screen through the
// automation channel) and the client plays it to the server's leave. Each
// file checks its own screens; here the server's verdict, the client's exit
// and the server's transcript: the client's table messages are exactly the
// ones the file expects, byte for byte and in order, and it leaves once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tests/e2e/ScenarioRun.h"
#include "tests/e2e/ScenarioTranscript.h"

namespace {

// Each hand ends with the server's leave, after which the client closes on
// its ten-second countdown: the four plays run side by side.
TEST(Scenarios, PlayThroughWithExactMessages)
{
    const std::vector<std::string> scenarios = {"full_hand_discard_win.scn", "self_drawn_kong_win.scn",
                                                "chow_two_choices.scn", "drawn_game_e2e.scn"};
    std::vector<std::unique_ptr<e2e_test::ScenarioPlay>> plays;
    for (const std::string& scenario : scenarios)
        plays.push_back(std::make_unique<e2e_test::ScenarioPlay>(scenario));
    for (size_t i = 0; i < scenarios.size(); ++i) {
        SCOPED_TRACE(scenarios[i]);
        const e2e_test::ScenarioRun run = plays[i]->Finish();
        const size_t shown = std::min<size_t>(run.transcript.size(), 3000);
        EXPECT_EQ(0, run.server) << run.transcript.substr(run.transcript.size() - shown);
        EXPECT_EQ(0, run.client) << "the client exits cleanly after the server's leave";
        e2e_test::ExpectExactTraffic(scenarios[i], run.transcript);
    }
}

}  // namespace
