// Single fan checks over hand-built decompositions and tables.
#include <gtest/gtest.h>

#include "mahjong/fans/checkers/SuitFans.h"
#include "tests/mahjong/fans/GameTable.h"

namespace {

// Asks single fans for their value over hand-made groups and compares the answer with a fixed
// number. The table is built without the game's fan registration, and a fan is still asked by id
// through the calculator. Checks read both the loaded groups and the table state, so each test
// writes the phases, tiles and wild context it needs before calling Check. gtest builds a new
// fixture for each test, but within one test the table keeps its last settings until they are set
// again.
class FanCheckersTest : public ::testing::Test {
protected:
    FanCheckersTest() : table(false) {}

    // Loads the groups for seat 0 and checks one fan alone.
    std::int16_t Check(FanId id, const MeldList& groups, WinPatternId pattern = 1)
    {
        // Loading on every call keeps groups that an earlier check rewrote from reaching the next
        // one.
        table.Calc().LoadDecomposition(0, {pattern, groups});
        return table.Calc().CheckOneFan(id);
    }

    GameTable table;
};

// The high hex digit of a tile is its kind and the low one its rank: a chow and a pair of kind 1
// around a pung of dragon 0x51.
const MeldList kCharactersWithDragons = {Group({0x11, 0x12, 0x13}, MeldHandChow),
                                         Group({0x51, 0x51, 0x51}, MeldHandPung),
                                         Group({0x19, 0x19}, MeldPair)};

TEST_F(FanCheckersTest, SuitFans)
{
    const MeldList twoSuits = {Group({0x11, 0x12, 0x13}, MeldHandChow), Group({0x31, 0x32, 0x33}, MeldHandChow),
                               Group({0x41, 0x41, 0x41}, MeldHandPung)};
    // Fan 31 accepts honours beside a single suit, while fan 32 refuses them. Fan 1004 holds when
    // either does, and twoSuits fails because kinds 1 and 3 are both present.
    EXPECT_EQ(Check(31, kCharactersWithDragons), 1);
    EXPECT_EQ(Check(32, kCharactersWithDragons), 0);
    EXPECT_EQ(Check(31, twoSuits), 0);
    EXPECT_EQ(Check(1004, kCharactersWithDragons), 1);
    EXPECT_EQ(Check(1004, twoSuits), 0);

    // Wild faces are passed over by fan 32.
    table.State().SetWildContextText("34;");
    // Decimal 34 is 0x22, so the set's faces are wild and its kind 2 does not clash with the chow
    // of kind 1.
    const MeldList withWildSet = {Group({0x11, 0x12, 0x13}, MeldHandChow),
                                  Group({0x22, 0x22, 0x22}, MeldWildSet, {0x22, 0x22, 0x22})};
    EXPECT_EQ(Check(32, withWildSet), 1);
    // A substitute tile reads as the first wild tile.
    table.State().SetWildContextText("34;83");
    // Decimal 83 is 0x53, the substitute, which reads as 0x22. The pair therefore counts as kind
    // 2: a second suit beside the chow of kind 1, but the same suit as the pung of 0x21 in the
    // next check.
    EXPECT_EQ(Check(32, {Group({0x11, 0x12, 0x13}, MeldHandChow), Group({0x53, 0x53}, MeldPair)}), 0);
    EXPECT_EQ(Check(32, {Group({0x21, 0x21, 0x21}, MeldHandPung), Group({0x53, 0x53}, MeldPair)}), 1);
}

TEST_F(FanCheckersTest, AllHonourGroupsRewritesWildGroupsOnlyWhenAskedAlone)
{
    const MeldList groups = {Group({0x41, 0x41, 0x41}, MeldHandPung), Group({0x15, 0x15, 0x15}, MeldWildSet),
                             Group({0x15, 0x15}, MeldWildPair)};
    MahFanCalc& calc = table.Calc();
    calc.LoadDecomposition(0, {1, groups});
    AllHonourGroups checker;
    // The checker reads its groups through its owner, so this must come before Check.
    checker.SetOwner(&calc);
    EXPECT_EQ(checker.Check(0, 1), 1);
    // With flag 1 the answer is the same, but the loaded groups stay as they were.
    EXPECT_EQ(calc.SecondGroups(), groups);
    EXPECT_EQ(checker.Check(0, 0), 1);
    ASSERT_EQ(calc.SecondGroups().size(), 3u);
    // Flag 0 writes the groups back: the wild set becomes a hand pung and the wild pair a plain
    // pair. Their tiles stay 0x15, and their faces take the honour 0x41.
    EXPECT_EQ(calc.SecondGroups()[1], Group({0x15, 0x15, 0x15}, MeldHandPung, {0x41, 0x41, 0x41}));
    EXPECT_EQ(calc.SecondGroups()[2], Group({0x15, 0x15}, MeldPair, {0x41, 0x41}));
    // The index is not rebuilt.
    EXPECT_EQ(calc.CountPungs(0x41), 1);

    // No wild context is set here, so it is the group's type that marks it as wild. The same two
    // tiles as a plain pair make the fan fail.
    EXPECT_EQ(Check(11, {Group({0x41, 0x41, 0x41}, MeldHandPung), Group({0x15, 0x15}, MeldPair)}), 0);
    calc.SetFirstGroups({Group({0x11, 0x11}, MeldPair)});
    EXPECT_EQ(calc.CheckOneFan(11), 0);
}

TEST_F(FanCheckersTest, KongReplacementAndWildPairs)
{
    table.Set("0;0;;;", "7,3;0,0,18,0,0,0,0", "53;");
    EXPECT_EQ(Check(39, {}), 1);
    EXPECT_EQ(Check(1008, {}), 1);

    // The drawn tile 0x12 paired with a wild tile.
    const MeldList wildPair = {Group({0x12, 0x35}, MeldPair, {0x12, 0x12})};
    const MeldList plainPair = {Group({0x12, 0x12}, MeldPair)};
    EXPECT_EQ(Check(59, wildPair), 1);
    EXPECT_EQ(Check(59, plainPair), 0);
    EXPECT_EQ(Check(1001, wildPair), 1);

    // With two wild tiles in the discard run, fans 58 and 1002 answer 2, the length of the run.
    // The wild pair is still required, and for fan 1002 so is pattern 1.
    table.State().SetWildDiscardRun(0, {0x35, 0x35});
    EXPECT_EQ(Check(58, wildPair), 2);
    EXPECT_EQ(Check(58, plainPair), 0);
    EXPECT_EQ(Check(1002, wildPair), 2);
    EXPECT_EQ(Check(1002, wildPair, 2), 0);

    // Now 18 (0x12) is a discard by seat 1 instead of the drawn tile, so the same wild pair no
    // longer earns fan 59.
    table.Set("0;0;;;", "6,2;0,18,0,0,0,1,1", "53;");
    EXPECT_EQ(Check(39, {}), 0);
    EXPECT_EQ(Check(59, wildPair), 0);
    EXPECT_EQ(Check(1008, {}), 0);
}

TEST_F(FanCheckersTest, GroupShapeFansOfTheGame)
{
    // Won on 0x15, the middle of the chow 0x14 0x15 0x16.
    table.Set("0;0;;;", "2;0,21,0,0,0,1,1");
    const MeldList middle = {Group({0x14, 0x15, 0x16}, MeldHandChow), Group({0x22, 0x22}, MeldPair)};
    // Here 0x15 is the low end of the chow, so the middle wait of fan 1003 fails.
    const MeldList edge = {Group({0x15, 0x16, 0x17}, MeldHandChow), Group({0x22, 0x22}, MeldPair)};
    EXPECT_EQ(Check(1003, middle), 1);
    EXPECT_EQ(Check(1003, edge), 0);
    EXPECT_EQ(Check(1009, middle), 1);
    EXPECT_EQ(Check(1009, kCharactersWithDragons), 0);
    EXPECT_EQ(Check(1005, middle), 0);
    EXPECT_EQ(Check(1005, {Group({0x22, 0x22, 0x22}, MeldHandPung)}), 1);
    EXPECT_EQ(Check(1005, {Group({0x22, 0x22, 0x22}, MeldHandPung)}, 2), 0);
    EXPECT_EQ(Check(1007, middle), 0);
}

TEST_F(FanCheckersTest, OthersWithoutClaimsLooksAtEveryOtherSeat)
{
    // Seat 0 is the one being valued, so its own claimed pung does not count against fan 1006.
    // Seat 1's dragon meld, written without a claimed tile, does not either.
    table.State().SetMeldsText(0, "17'17'17.17.1.2");
    table.State().SetMeldsText(1, "81'82'83..-1.15");
    EXPECT_EQ(Check(1006, {}), 1);
    table.State().SetMeldsText(3, "33'33'33.33.2.2");
    EXPECT_EQ(Check(1006, {}), 0);
    // With two players seat 3 is outside the scan, so its pung no longer blocks the fan.
    table.State().SetPlayerCount(2);
    EXPECT_EQ(Check(1006, {}), 1);
}

TEST_F(FanCheckersTest, HandFansOfAnUnknownSeat)
{
    // No hand was set for seat 3. Fans 1010 and 1011 hold because no tile contradicts them, as
    // IsAll258 does for empty counts, whereas 1016 and 1017 refuse an empty hand.
    table.Calc().LoadDecomposition(3, {1, {}});
    EXPECT_EQ(table.Calc().CheckOneFan(1010), 1);
    EXPECT_EQ(table.Calc().CheckOneFan(1011), 1);
    EXPECT_EQ(table.Calc().CheckOneFan(1016), 0);
    EXPECT_EQ(table.Calc().CheckOneFan(1017), 0);
}

TEST_F(FanCheckersTest, OneSuitHandReadsTheFirstThreeTilesOfEachMeld)
{
    table.Set("0;0;17'17'17'17..-1.4;18'18'19'19;", "2;0,19,0,0,0,1,1");
    EXPECT_EQ(Check(1017, {}), 1);
    // The odd tile 81 is fourth in the kong and goes unread. Moved to the front in the next table,
    // it breaks the single suit.
    table.Set("0;0;17'17'17'81..-1.4;18'18'19'19;", "2;0,19,0,0,0,1,1");
    EXPECT_EQ(Check(1017, {}), 1);
    table.Set("0;0;81'17'17'17..-1.4;18'18'19'19;", "2;0,19,0,0,0,1,1");
    EXPECT_EQ(Check(1017, {}), 0);
    // A flower is no tile of the game's set and is passed over.
    table.Set("0;0;;18'18'19'97;", "2;0,19,0,0,0,1,1");
    EXPECT_EQ(Check(1017, {}), 1);
    // Unlike the flower 97, the dragon 81 is a tile of the game's set and spoils the suit.
    table.Set("0;0;;18'18'19'81;", "2;0,19,0,0,0,1,1");
    EXPECT_EQ(Check(1017, {}), 0);
    // Wild tiles are passed over.
    table.Set("0;0;;18'18'19'53;", "2;0,19,0,0,0,1,1", "53;");
    EXPECT_EQ(Check(1017, {}), 1);
}

} // namespace
