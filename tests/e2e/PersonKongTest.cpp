// The person's added kong on the program's screen: dealt its pung laid and
// the fourth tile as its first draw (the server's --kong-offer), it presses
// 杠; the client sends the kong, the server lays it, deals the replacement
// tile and offers the next move, and the table shows the pung grown to four
// (VM_E2E_SHOTS keeps play_15_added_kong.png).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/PlayTableTest.h"

namespace {

using e2e_test::ScreenDump;

class PersonKongTest : public e2e_test::PlayTableTest {};

// The own seat's meld line of the table state for one meld of the tile:
// its tiles, the claimed tile, the seat it came from (the one before the
// own seat 0) and its kind.
std::vector<std::string> OwnMeld(const std::string& tile, int tiles, int kind)
{
    std::string text = tile;
    for (int i = 1; i < tiles; ++i)
        text += "'" + tile;
    return {text + "." + tile + ".3." + std::to_string(kind)};
}

TEST_F(PersonKongTest, AnAddedKongIsLaidAndPlayGoesOn)
{
    // (The person's clock shows; the server waits for its move however long
    // a busy machine takes to show the offer.)
    ASSERT_TRUE(StartPlay("KONGKEY",
                          {"--seed", "1", "--pace", "0", "--turn-seconds", "255", "--untimed-person", "--kong-offer"}));
    const ScreenDump offered =
        WaitFor("杠 offered", "KW_ACT_BTN_KONG", [](const ScreenDump& s) { return s.Shown("KW_ACT_BTN_KONG"); });
    ASSERT_TRUE(offered.Shown("KW_ACT_BTN_KONG"));
    const std::vector<std::string> rigged = Events("kong-offer");
    ASSERT_EQ(1u, rigged.size());
    ASSERT_NE(std::string::npos, rigged[0].find("\"laid\": true")) << rigged[0];
    const std::string tile = std::to_string(std::stoi(rigged[0].substr(rigged[0].find("\"tile\": \"") + 9, 2), nullptr, 16));
    EXPECT_EQ(OwnMeld(tile, 3, 2), offered.Field("melds 0")) << "the pung laid at the deal";

    Click("KW_ACT_BTN_KONG");
    const std::vector<std::string> kong = OwnMeld(tile, 4, 5);
    const ScreenDump laid =
        WaitFor("the kong on the table", "", [&kong](const ScreenDump& s) { return s.Field("melds 0") == kong; });
    EXPECT_EQ(kong, laid.Field("melds 0"));
    // The server's next offer to the person follows the kong and its
    // replacement tile.
    WaitFor("the next move offered", "", [this](const ScreenDump&) { return Events("turn-offer").size() >= 2; });
    EXPECT_TRUE(Events("refused").empty()) << Events("refused").front();
    EXPECT_LT(server->Poll(), 0) << "the server stopped";
    Shot("play_15_added_kong");
}

}  // namespace
