// The loaded groups: loading after the declared melds, the group index and
// the group queries, and matching wanted tile lists against the groups.
#include <gtest/gtest.h>

#include "mahjong/rules/TileText.h"
#include "tests/mahjong/fans/GameTable.h"

namespace {

// Loads hand-written groups into the table's calculator and checks what it answers about them.
// Loading puts the seat's declared melds and then the candidate's groups into the second list and
// builds an index, from which the counting queries answer. Replacing a list later leaves that
// index as it was until BuildGroupIndex is called. The Match calls instead pair wanted tile lists
// with the groups themselves, letting an all-wild group stand in where no exact match is found.
class FanCalcGroupsTest : public ::testing::Test {
protected:
    FanCalcGroupsTest() : table(false) {}

    // Wraps the groups in a candidate and loads it. The seat decides whose declared melds are put
    // in front, and a new load replaces the groups of the one before.
    void Load(const MeldList& groups, std::int16_t seat = 0, WinPatternId pattern = 1)
    {
        DecompositionCandidate candidate;
        candidate.patternId = pattern;
        candidate.melds = groups;
        table.Calc().LoadDecomposition(seat, candidate);
    }

    GameTable table;
    // Bound to the calculator inside table, so table has to be declared first.
    MahFanCalc& calc = table.Calc();
};

TEST_F(FanCalcGroupsTest, LoadingPutsTheDeclaredMeldsFirst)
{
    // Tile codes are decimal in the text: 17 is 0x11, so seat 2 has declared a pung of 0x11 taken
    // from seat 1.
    table.State().SetMeldsText(2, "17'17'17.17.1.2");
    Load({Group({0x21, 0x22, 0x23}, MeldHandChow), Group({0x35, 0x35}, MeldPair)}, 2, 2);
    EXPECT_EQ(calc.GetSeat(), 2);
    EXPECT_EQ(calc.GetWinPatternId(), 2);
    EXPECT_TRUE(calc.FirstGroups().empty());
    ASSERT_EQ(calc.SecondGroups().size(), 3u);
    EXPECT_EQ(calc.SecondGroups()[0].type, MeldPung);
    EXPECT_EQ(calc.SecondGroups()[0].sourceSeat, 1);
    EXPECT_EQ(calc.SecondGroups()[1].faces, (TileList{0x21, 0x22, 0x23}));
    EXPECT_EQ(calc.GetGroupCount(), 3);
    // The declared pung is in the index too, not only the groups of the candidate.
    EXPECT_EQ(calc.CountPungs(0x11), 1);
    EXPECT_EQ(calc.CountGroupsOfType(MeldPair), 1);

    // A seat the table state does not know has no melds.
    Load({Group({0x35, 0x35}, MeldPair)}, 3);
    EXPECT_EQ(calc.GetGroupCount(), 1);
}

TEST_F(FanCalcGroupsTest, GroupQueriesCountFacesInOrder)
{
    Load({Group({0x17, 0x18, 0x19}, MeldHandChow),
          Group({0x17, 0x21, 0x19}, MeldHandChow, {0x17, 0x18, 0x19}),
          Group({0x18, 0x17, 0x19}, MeldHandChow),
          Group({0x42, 0x42, 0x42, 0x42}, MeldConcealedKong),
          Group({0x24, 0x24}, MeldPair)});
    // The second chow counts through its faces although one of its tiles is 0x21. The third has
    // the same faces in another order and does not, which leaves 2.
    EXPECT_EQ(calc.CountGroupsLike({0x17, 0x18, 0x19}), 2);
    EXPECT_EQ(calc.CountChowsFrom(0x17), 2);
    EXPECT_EQ(calc.CountChowsFrom(0x18), 0);
    EXPECT_EQ(calc.CountKongGroups(0x42), 1);
    // A kong is not also counted as a pung of the same tile.
    EXPECT_EQ(calc.CountPungs(0x42), 0);
    EXPECT_EQ(calc.CountPairGroups(0x24), 1);
    EXPECT_EQ(calc.CountGroupsLike({0x99}), 0);
}

TEST_F(FanCalcGroupsTest, ChowsStartOnlyOnSuitedTilesBelowEight)
{
    Load({Group({0x27, 0x28, 0x29}, MeldHandChow), Group({0x41, 0x42, 0x43}, MeldHandChow),
          Group({0x18, 0x19, 0x1A}, MeldHandChow), Group({0x11, 0x12, 0x13}, MeldHandChow)});
    EXPECT_EQ(calc.CountChowsFrom(0x27), 1);
    EXPECT_EQ(calc.CountChowsFrom(0x41), 0);
    // A group with exactly these faces is loaded, yet 8 is refused as a start; 7 is the highest
    // that counts.
    EXPECT_EQ(calc.CountChowsFrom(0x18), 0);
    EXPECT_EQ(calc.CountChowsFrom(0x19), 0);
    EXPECT_EQ(calc.CountChowsFrom(0x11), 1);
}

TEST_F(FanCalcGroupsTest, WildSetsAreCountedApartFromTheIndex)
{
    // Makes decimal 53, which is 0x35, the wild tile.
    table.State().SetWildContextText("53;");
    Load({Group({0x35, 0x35, 0x35}, MeldWildSet), Group({0x11, 0x11, 0x11}, MeldHandPung),
          Group({0x11, 0x11, 0x11}, MeldHandPung), Group({0x12, 0x13, 0x14}, MeldHandChow)});
    EXPECT_EQ(calc.GetGroupCount(), 4);
    // The wild set is part of the group count and of the count by type, but the index leaves it
    // out, so it is no pung of 0x35.
    EXPECT_EQ(calc.GetSpecialGroupCount(), 1);
    EXPECT_EQ(calc.GetSecondSpecialGroupCount(), 0);
    EXPECT_EQ(calc.CountPungs(0x35), 0);
    EXPECT_EQ(calc.CountGroupsOfType(MeldWildSet), 1);

    std::vector<TileList> listed;
    calc.ListGroupTiles(listed);
    // The two equal pungs are listed once, and the wild set is missing because it is not in the
    // index.
    EXPECT_EQ(listed, (std::vector<TileList>{{0x11, 0x11, 0x11}, {0x12, 0x13, 0x14}}));
}

TEST_F(FanCalcGroupsTest, GroupTilesAreListedInTextOrder)
{
    // 100 (a flower code) sorts before 17 as text.
    Load({Group({0x11, 0x11}, MeldPair), Group({0x64}, MeldLoneTile), Group({0x61}, MeldLoneTile)});
    std::vector<TileList> listed;
    calc.ListGroupTiles(listed);
    // As text the order is 100, 17, 97; by number 0x64 would come last.
    EXPECT_EQ(listed, (std::vector<TileList>{{0x64}, {0x11, 0x11}, {0x61}}));
}

TEST_F(FanCalcGroupsTest, RewrittenGroupsKeepTheIndexUntilItIsRebuilt)
{
    Load({Group({0x11, 0x11, 0x11}, MeldHandPung)});
    // Only the list changes here. The queries still see the pung loaded before and know nothing of
    // the new pair.
    calc.SetSecondGroups({Group({0x22, 0x22}, MeldPair)});
    EXPECT_EQ(calc.CountPungs(0x11), 1);
    EXPECT_EQ(calc.CountPairGroups(0x22), 0);
    calc.BuildGroupIndex();
    EXPECT_EQ(calc.CountPungs(0x11), 0);
    EXPECT_EQ(calc.CountPairGroups(0x22), 1);

    calc.SetFirstGroups({Group({0x33, 0x33}, MeldPair)});
    calc.BuildGroupIndex();
    MeldList all;
    // The first list comes before the second, whichever was set last.
    calc.GetAllGroups(all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].faces, (TileList{0x33, 0x33}));
}

TEST_F(FanCalcGroupsTest, AGroupOfWildTilesStandsInForAMissingList)
{
    table.State().SetWildContextText("53;");
    Load({Group({0x35, 0x35}, MeldWildPair), Group({0x12, 0x12}, MeldPair)});
    MeldList out;
    // The result follows the order of the wanted lists, not of the groups. 0x12 takes its exact
    // pair; 0x11 has none, so the wild pair stands in, showing the wanted faces but keeping its
    // own tiles 0x35.
    EXPECT_TRUE(calc.MatchSecondGroups({{0x12, 0x12}, {0x11, 0x11}}, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].type, MeldPair);
    EXPECT_EQ(out[1].faces, (TileList{0x11, 0x11}));
    EXPECT_EQ(out[1].tiles, (TileList{0x35, 0x35}));
    // The calculator's own lists are left alone.
    EXPECT_EQ(calc.SecondGroups()[0].faces, (TileList{0x35, 0x35}));

    // Each group matches once.
    EXPECT_FALSE(calc.MatchSecondGroups({{0x11, 0x11}, {0x13, 0x13}, {0x12, 0x12}}, out));
    EXPECT_TRUE(out.empty());

    // With no wild tile set, 0x35 is an ordinary pair and cannot stand in. A failed match also
    // empties the output.
    table.State().SetWildContextText(";");
    EXPECT_FALSE(calc.MatchSecondGroups({{0x11, 0x11}}, out));
    EXPECT_TRUE(out.empty());
}

TEST_F(FanCalcGroupsTest, TheStandInIsTheFirstAllWildGroupNotTheFirstGroup)
{
    // A plain pair ahead of the wild one: the plain pair cannot stand in,
    // and a wanted list it matches exactly still takes it.
    table.State().SetWildContextText("53;");
    Load({Group({0x12, 0x12}, MeldPair), Group({0x35, 0x35}, MeldWildPair)});
    MeldList out;
    ASSERT_TRUE(calc.MatchSecondGroups({{0x11, 0x11}}, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, MeldWildPair);
    EXPECT_EQ(out[0].tiles, (TileList{0x35, 0x35}));
    EXPECT_EQ(out[0].faces, (TileList{0x11, 0x11}));

    // The wild pair is used for the first list, and the plain pair is still free for the second.
    ASSERT_TRUE(calc.MatchSecondGroups({{0x11, 0x11}, {0x12, 0x12}}, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].tiles, (TileList{0x35, 0x35}));
    EXPECT_EQ(out[1].type, MeldPair);
    EXPECT_EQ(out[1].tiles, (TileList{0x12, 0x12}));

    // Two lists only the wild pair could stand for: one is left unmatched.
    EXPECT_FALSE(calc.MatchSecondGroups({{0x11, 0x11}, {0x13, 0x13}}, out));
    EXPECT_TRUE(out.empty());
}

TEST_F(FanCalcGroupsTest, MatchingTheFirstListReportsNothingForIt)
{
    table.State().SetWildContextText("53;");
    Load({Group({0x35, 0x35}, MeldWildPair)});
    calc.SetFirstGroups({Group({0x21, 0x21}, MeldPair)});
    EXPECT_TRUE(calc.MatchFirstGroups({{0x21, 0x21}}));
    // One group cannot serve two equal lists. An empty request, below, is always met.
    EXPECT_FALSE(calc.MatchFirstGroups({{0x21, 0x21}, {0x21, 0x21}}));
    EXPECT_TRUE(calc.MatchFirstGroups({}));

    MeldList out;
    // The first list's pair takes 0x21 and is not reported; only the second list's wild pair,
    // standing in for 0x44, reaches the output.
    EXPECT_TRUE(calc.MatchGroups({{0x21, 0x21}, {0x44, 0x44}}, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].faces, (TileList{0x44, 0x44}));
    // The plain pair and the wild pair cover two of the three lists, and the third has nothing
    // left.
    EXPECT_FALSE(calc.MatchGroups({{0x21, 0x21}, {0x21, 0x21}, {0x21, 0x21}}, out));
    EXPECT_TRUE(out.empty());
}

} // namespace
