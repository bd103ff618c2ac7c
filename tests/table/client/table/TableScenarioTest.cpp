/*
 * Runs each listed scenario file from tests/scenarios under the VM_SOURCE_DIR directory and
 * reports each failure string the runner returns as a test failure of its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/table/client/table/TableScenario.h"

namespace {

class TableScenarioTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TableScenarioTest, TranscriptMatches)
{
    const char* source = std::getenv("VM_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    ScenarioResult result = RunTableScenario(std::string(source) + "/tests/scenarios/" + GetParam() + ".scn");
    // A result of zero lines could carry no failures either and would pass without this check.
    EXPECT_GT(result.lines, 0);
    for (const std::string& failure : result.failures)
        ADD_FAILURE() << GetParam() << " " << failure;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, TableScenarioTest,
                         ::testing::Values("deal_and_discard", "self_draw_kong", "hostile_table",
                                           "self_drawn_kong_win", "drawn_game_e2e"));

}  // namespace
