/*
 * Checks the wall of tiles and the positions that draws move through. Tiles leave from the front
 * of the wall list, while two separate positions go round the wall: the draw position steps down
 * and the replacement position steps up, both passing over the two skip lists. The group tests
 * then lay the remaining tiles out over the positions to form the wall picture.
 */
#include <gtest/gtest.h>

#include "mahjong/rules/table/MahTableState.h"

namespace {

// Makes n tiles with codes 1 to 100, repeating. Neighbours differ, so a shift by one shows, and 0
// is left out because it marks an empty position in the groups.
TileList Numbered(int n)
{
    TileList t;
    for (int i = 0; i < n; ++i)
        t.push_back(static_cast<MahTile>(1 + i % 100));
    return t;
}

TEST(TableWall, NewStateStartPositions)
{
    MahTableState s;
    // The size is the number of positions and the count is the number of tiles held, so a new
    // state has 136 of one and none of the other.
    EXPECT_EQ(s.GetWallSize(), 136);
    EXPECT_EQ(s.GetDrawPosition(), 0);
    EXPECT_EQ(s.GetReplacementDrawPosition(), 1);
    EXPECT_EQ(s.GetWallValue3(), 0);
    EXPECT_EQ(s.GetWallValue4(), 1);
    EXPECT_EQ(s.GetWallValue5(), 0);
    EXPECT_EQ(s.GetWallCount(), 0);
}

TEST(TableWall, DrawWallTileTakesTheFirstTile)
{
    MahTableState s;
    s.SetWall({17, 18, 19});
    EXPECT_EQ(s.DrawWallTile(), 17);
    TileList rest;
    s.GetWall(rest);
    EXPECT_EQ(rest, (TileList{18, 19}));
    s.ClearWall();
    // 0 stands for no tile.
    EXPECT_EQ(s.DrawWallTile(), 0);
}

TEST(TableWall, DrawsWrapAroundTheWall)
{
    MahTableState s;
    s.SetWall({0x72, 0x72});
    // The draw uses position 0 and then steps down, wrapping to 135, the last of 136 positions.
    // The replacement draw below wraps the other way, from 135 to 0.
    EXPECT_EQ(s.DrawNextTile(), 0x72);
    EXPECT_EQ(s.GetLastDrawPosition(), 0);
    EXPECT_EQ(s.GetDrawPosition(), 135);
    s.SetReplacementDrawPosition(135);
    s.DrawReplacementTile();
    EXPECT_EQ(s.GetLastDrawPosition(), 135);
    EXPECT_EQ(s.GetReplacementDrawPosition(), 0);
    EXPECT_EQ(s.GetWallCount(), 0);
}

TEST(TableWall, DrawsPassOverSkippedPositions)
{
    MahTableState s;
    s.SetWall({21, 22});
    s.SetDrawPosition(10);
    s.AddSkipPositionA({10, 33});
    s.AddSkipPositionB({9, 34});
    // Position 10 is in list A and 9 in list B, so the draw lands on 8 and leaves the position at
    // 7.
    EXPECT_EQ(s.DrawNextTile(), 21);
    EXPECT_EQ(s.GetLastDrawnTile(), 21);
    EXPECT_EQ(s.GetLastDrawPosition(), 8);
    EXPECT_EQ(s.GetDrawPosition(), 7);

    s.SetReplacementDrawPosition(20);
    s.AddSkipPositionA({20, 35});
    s.AddSkipPositionA({21, 35});
    // 20 and 21 are skipped. The call also stores the 22 it returns.
    EXPECT_EQ(s.NextReplacementDrawPosition(), 22);
    EXPECT_EQ(s.GetReplacementDrawPosition(), 22);
    EXPECT_EQ(s.GetWallCount(), 1); // stepping does not draw
}

TEST(TableWall, DrawFromAnEmptyWallChangesNothing)
{
    MahTableState s;
    // Values unlike those of a new state, so that a reset would show as well as a step.
    s.SetDrawPosition(10);
    s.SetLastDrawnTile(5);
    s.SetLastDrawPosition(3);
    EXPECT_EQ(s.DrawNextTile(), 0);
    EXPECT_EQ(s.DrawReplacementTile(), 0);
    EXPECT_EQ(s.GetDrawPosition(), 10);
    EXPECT_EQ(s.GetReplacementDrawPosition(), 1);
    EXPECT_EQ(s.GetLastDrawnTile(), 5);
    EXPECT_EQ(s.GetLastDrawPosition(), 3);
}

TEST(TableWall, EverySkippedPositionEndsAfterOneRound)
{
    MahTableState s;
    s.SetWallSize(4);
    for (int16_t p = 0; p < 4; ++p)
        s.AddSkipPositionA({p, 0x11});
    s.SetWall({0x15});
    s.SetDrawPosition(2);
    // With all four positions skipped, the search goes round once and ends where it began instead
    // of looping forever.
    EXPECT_EQ(s.NextDrawPosition(), 2);
    EXPECT_EQ(s.NextReplacementDrawPosition(), 1);
    EXPECT_EQ(s.DrawNextTile(), 0x15); // the tile still leaves the wall
    EXPECT_EQ(s.GetLastDrawPosition(), 2);
    EXPECT_EQ(s.GetDrawPosition(), 1);
}

TEST(TableWall, SkipListText)
{
    MahTableState s;
    // Entries need exactly two numbers: "7" has one and "9'34'1" has three, so both are dropped
    // while the import still succeeds.
    EXPECT_TRUE(s.SetSkipPositionsAText("5'33,7,9'34'1"));
    SkipList a;
    s.GetSkipPositionsA(a);
    EXPECT_EQ(a, (SkipList{{5, 33}}));
    std::string text;
    s.GetSkipPositionsAText(text);
    EXPECT_EQ(text, "5'33");
    s.SetSkipPositionsB({{-1, 33}, {4, 17}});
    s.GetSkipPositionsBText(text);
    EXPECT_EQ(text, "-1'33,4'17");
    EXPECT_TRUE(s.IsSkipPositionB(-1));
    EXPECT_FALSE(s.IsSkipPositionA(-1));
    EXPECT_EQ(s.GetSkipPositionACount(), 1);
    // Tile codes outside 0..127 drop their entry, however they would wrap.
    const struct {
        const char* text;
        SkipList kept;
    } codes[] = {
        {"1'0", {{1, 0}}}, {"1'127", {{1, 127}}}, {"1'128", {}}, {"1'-1", {}}, {"1'256", {}}, {"1'383", {}},
        {"1'65664", {}},
    };
    // Cut to 8 bits, 256 would become 0 and 383 would become 127, both valid codes, so the range
    // must be checked on the full number.
    for (const auto& c : codes) {
        s.SetSkipPositionsAText(c.text);
        s.GetSkipPositionsA(a);
        EXPECT_EQ(a, c.kept) << c.text;
    }
}

TEST(TableWall, BringTilesToTheFront)
{
    MahTableState s;
    s.SetWall({0x15, 0x12, 0x11, 0x13});
    // 0x99 is not in the wall and is passed over without failing the call.
    EXPECT_TRUE(s.BringTilesToWallFront({0x11, 0x99, 0x12}));
    TileList wall;
    s.GetWall(wall);
    EXPECT_EQ(wall, (TileList{0x11, 0x12, 0x15, 0x13}));
    EXPECT_TRUE(s.BringTileToWallFront(0x13));
    s.GetWall(wall);
    // The tile changes places with the front one: 0x11 goes to where 0x13 was, and the middle
    // stays put.
    EXPECT_EQ(wall, (TileList{0x13, 0x12, 0x15, 0x11}));
}

TEST(TableWallGroups, FreshWallFillsEveryPositionFromTheDrawPosition)
{
    MahTableState s;
    s.SetWallLayout("34,34,34,34");
    TileList wall = Numbered(136);
    s.SetWall(wall);
    std::vector<TileList> groups;
    ASSERT_TRUE(s.ParseTileGroups(groups));
    ASSERT_EQ(groups.size(), 4u);
    for (const TileList& g : groups)
        EXPECT_EQ(g.size(), 34u);
    // Group 3, index 33 is position 3 x 34 + 33 = 135. The walk goes down from the draw position
    // and takes tiles from the back of the wall, so position 1 gets the first tile.
    EXPECT_EQ(groups[0][0], wall[135]); // position 0: the last wall tile
    EXPECT_EQ(groups[3][33], wall[134]); // then 135, 134, ... down to 1
    EXPECT_EQ(groups[0][1], wall[0]);

    // The draw position is now 135 and the walk ends at the replacement position, 1, so position 0
    // is not reached.
    s.DrawNextTile();
    s.ParseTileGroups(groups);
    EXPECT_EQ(groups[0][0], 0); // the drawn position is empty
    EXPECT_NE(groups[3][33], 0);
}

TEST(TableWallGroups, SkipTilesTakeTheirPositions)
{
    MahTableState s;
    s.SetWallLayout("3,3");
    s.SetWall({1, 2, 3});
    s.SetDrawPosition(5);
    s.SetReplacementDrawPosition(0);
    s.AddSkipPositionA({4, 9});
    std::vector<TileList> groups;
    s.ParseTileGroups(groups);
    // Positions 5, 3, 2 take 3, 2, 1; 4 holds the skip tile; the walk stops at 0.
    EXPECT_EQ(groups, (std::vector<TileList>{{0, 0, 1}, {2, 9, 3}}));
    std::string picture;
    s.GetWallPictureText(picture);
    EXPECT_EQ(picture, "0'0'1;2'9'3");
}

TEST(TableWallGroups, PositionsOutsideThePictureAreLeftOut)
{
    MahTableState s;
    s.SetWallLayout("2,2");
    s.SetWallSize(200); // wall size larger than the layout's sum
    s.SetWall(Numbered(150));
    s.SetDrawPosition(150);
    s.SetReplacementDrawPosition(-7); // never met: the walk ends after one round
    // The picture has 2 + 2 positions, 0 to 3. These entries lie below it, just past it and far
    // past it, and none may be written into a group.
    s.AddSkipPositionA({-3, 5});
    s.AddSkipPositionB({4, 6});
    s.AddSkipPositionB({32000, 6});
    std::vector<TileList> groups;
    s.ParseTileGroups(groups);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].size() + groups[1].size(), 4u);
    std::string picture;
    EXPECT_TRUE(s.GetWallPictureText(picture));
}

TEST(TableWallGroups, GroupsAreCutToThePictureWhenCountsOverflow)
{
    MahTableState s;
    s.SetWallLayout("65535,2"); // 16-bit sum 1
    s.SetWall({7});
    std::vector<TileList> groups;
    // 65535 + 2 = 65537, which is 1 in 16 bits. The first group takes that single position and
    // leaves none for the second.
    s.ParseTileGroups(groups);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].size(), 1u);
    EXPECT_TRUE(groups[1].empty());
}

} // namespace
