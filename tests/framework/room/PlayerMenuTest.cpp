// The player menu: entries enabled by relation and follow, the own player's
// single entry, where it opens, and what each entry sends.
#include "framework/room/PlayerMenu.h"
#include "tests/framework/room/RoomTestSupport.h"

namespace room_test {
namespace {

std::vector<std::string> Enabled(uint8_t relation, uint8_t follow, bool self = false)
{
    std::vector<std::string> out;
    for (const PlayerMenuEntry& e : PlayerMenuEntries(relation, follow, self))
        if (e.enabled)
            out.push_back(e.caption);
    return out;
}

TEST(PlayerMenu, EntriesByRelationAndFollow)
{
    using V = std::vector<std::string>;
    EXPECT_EQ((V{"刷新", "添加关注", "移出黑名单"}), Enabled(3, 0));
    EXPECT_EQ((V{"刷新", "发送即时消息", "删除好友", "取消关注", "加入黑名单"}), Enabled(1, 1));
    EXPECT_EQ((V{"刷新", "发送即时消息", "加为好友", "添加关注", "加入黑名单"}), Enabled(0, 0));
    EXPECT_EQ((V{"刷新", "发送即时消息", "加为好友", "添加关注", "加入黑名单"}), Enabled(2, 0));
    EXPECT_EQ((V{"刷新", "发送即时消息", "加入黑名单"}), Enabled(4, 2));
    EXPECT_EQ(8u, PlayerMenuEntries(0, 0, false).size());
    EXPECT_EQ((V{"刷新"}), Enabled(0, 0, true));
    EXPECT_EQ(1u, PlayerMenuEntries(1, 1, true).size());
}

TEST(PlayerMenu, OpensLeftAndAboveNearTheBottomRightCorner)
{
    struct Case {
        int32_t x, y;
        MenuPlace place;
    };
    // A 100 x 80 menu in a 1024 x 738 area.
    const Case cases[] = {
        {10, 10, {10, 10}},
        {924, 658, {924, 658}},   // exactly fits
        {925, 658, {825, 658}},   // one pixel past the right edge
        {924, 659, {924, 579}},   // one pixel past the bottom
        {1000, 700, {900, 620}},  // the corner: left and above
    };
    for (const Case& c : cases) {
        const MenuPlace place = PlaceMenuAtCursor(c.x, c.y, 100, 80, 0, 0, 1024, 738);
        EXPECT_EQ(c.place.x, place.x) << c.x << "," << c.y;
        EXPECT_EQ(c.place.y, place.y) << c.x << "," << c.y;
    }
}

class MenuCommands : public RoomFixture {};

TEST_F(MenuCommands, EachCodeSendsItsRequestForThePlayerOnTheSeat)
{
    AddSelfAndB();
    TakeRequests();
    struct Case {
        int32_t code;
        std::vector<uint16_t> commands;
    };
    const Case cases[] = {
        {0, {11263}}, {1, {11263}}, {2, {11263}}, {3, {11263}}, {4, {11263}},
        {5, {11269}}, {6, {11269}}, {7, {11267, 11265, 11263}}, {8, {}}, {-1, {}},
    };
    for (const Case& c : cases) {
        framework->OnPlayerMenuCommand(1, c.code);  // B sits at seat 1
        const std::vector<Request> sent = TakeRequests();
        std::vector<uint16_t> commands;
        for (const Request& r : sent)
            commands.push_back(r.command);
        EXPECT_EQ(c.commands, commands) << c.code;
        if (c.code <= 4 && c.code >= 0 && sent.size() == 1) {
            // bid, nid, name "B", then the code as the operation.
            EXPECT_EQ(static_cast<uint8_t>(c.code), sent[0].body[10]) << c.code;
        }
        if ((c.code == 5 || c.code == 6) && sent.size() == 1) {
            EXPECT_EQ(c.code - 5, sent[0].body[8]);
        }
    }
    // Nobody on the seat: nothing.
    framework->OnPlayerMenuCommand(3, 0);
    EXPECT_TRUE(TakeRequests().empty());
}

} // namespace
} // namespace room_test
