// The make-hand and piao flow played on the running client through its
// screen (tests/scenarios/make_hand_piao.scn): the server checks every
// frame the client sends byte for byte and every control the flow shows or
// hides; here the transcript holds nothing more than the scenario expects.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/ScenarioRun.h"

namespace {

constexpr const char* kPiaoScenario = "make_hand_piao.scn";

TEST(MakeHandPiao, PicksAndPiaoChoiceGoOutByteForByte)
{
    const e2e_test::ScenarioRun run = e2e_test::RunScenario(kPiaoScenario);
    e2e_test::ExpectPassed(run, kPiaoScenario);
    // Each offer of tiles is announced in the chat.
    size_t notices = 0;
    for (size_t at = run.log.find("做牌中。。。"); at != std::string::npos; at = run.log.find("做牌中。。。", at + 1))
        ++notices;
    EXPECT_EQ(2u, notices);
}

}  // namespace
