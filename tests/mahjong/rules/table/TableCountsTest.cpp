/*
 * Checks how MahTableState counts kongs and wild tiles per seat and how it stores wild lists and
 * keyed entries. Each test fills a new state through its setters and reads it back, so nothing
 * passes from one test to the next. The expected sums show which places, such as melds, hand,
 * drawn tile or discards, each counter takes in.
 */
#include <gtest/gtest.h>

#include "mahjong/rules/table/MahTableState.h"

namespace {

MahMeld Meld(uint8_t type, TileList tiles)
{
    MahMeld m;
    // The right-hand assignment runs first: faces takes over the list, then tiles copies it.
    m.tiles = m.faces = std::move(tiles);
    m.type = type;
    return m;
}

TEST(TableCounts, KongCountsSubtractTheSettledOnes)
{
    MahTableState s;
    s.SetMelds(0,
        {Meld(3, {0x11, 0x11, 0x11, 0x11}), Meld(3, {0x12, 0x12, 0x12, 0x12}),
            Meld(4, {0x13, 0x13, 0x13, 0x13}), Meld(5, {0x14, 0x14, 0x14, 0x14}),
            Meld(8, {0x41, 0x42, 0x43, 0x44}), Meld(2, {0x15, 0x15, 0x15})});
    EXPECT_EQ(s.CountExposedKongs(0), 2);
    EXPECT_EQ(s.CountConcealedKongs(0), 1);
    EXPECT_EQ(s.CountAddedKongs(0), 1);
    EXPECT_EQ(s.CountType8Melds(0), 1);
    // Types 3, 4 and 5 add up to 2 + 1 + 1; the type 8 and type 2 melds stay out.
    EXPECT_EQ(s.CountKongs(0), 4);
    s.AddExposedKongsCounted(0, 2);
    EXPECT_EQ(s.CountExposedKongs(0), 0);
    // The total ignores the settled counter, so it is still 4.
    EXPECT_EQ(s.CountKongs(0), 4);
    // A counter above the number of melds gives 0, never a wrapped 255.
    s.AddConcealedKongsCounted(0, 3);
    EXPECT_EQ(s.CountConcealedKongs(0), 0);
    s.SetType8MeldsCounted(0, 255);
    EXPECT_EQ(s.CountType8Melds(0), 0);
}

TEST(TableCounts, SeatWithoutRecordCountsZeroAndGetsNone)
{
    MahTableState s;
    // Wild tiles are set so that the zeros below come from the missing seat record, not from an
    // empty wild list.
    s.SetWildTiles({0x35});
    EXPECT_EQ(s.CountKongs(2), 0);
    EXPECT_EQ(s.CountExposedKongs(2), 0);
    EXPECT_EQ(s.CountSeatWildTilesInPlay(2), 0);
    EXPECT_EQ(s.CountWildTileInHand(2, 0), 0);
    SeatRecord r;
    EXPECT_FALSE(s.GetSeatRecord(2, r));
}

TEST(TableCounts, NoWildTilesCountsNothing)
{
    MahTableState s;
    s.SetHand(0, {0x35, 0x35});
    // The marker value shows that a refused call leaves the output alone.
    TileList out{1};
    EXPECT_FALSE(s.CollectWildTile({0x35}, 0, out));
    EXPECT_EQ(out, (TileList{1}));
    EXPECT_EQ(s.CountWildTilesInList({0x35}), 0);
    EXPECT_EQ(s.CountSeatWildTiles(0), 0);
}

TEST(TableCounts, WildTilesPerPlace)
{
    MahTableState s;
    s.SetWildTiles({0x35, 0x53});
    s.SetMelds(1, {Meld(2, {0x35, 0x35, 0x35}), Meld(1, {0x11, 0x12, 0x53})});
    s.SetHand(1, {0x35, 0x53, 0x11});
    s.SetDrawnTiles(1, {0x53});
    s.SetDiscards(1, {0x35, 0x53, 0x53});
    s.SetDiscardsOnTable(1, {0x53});

    EXPECT_EQ(s.CountWildTileInMelds(1, 0), 3);
    // Index 1 is 0x53: one in the hand plus the drawn one.
    EXPECT_EQ(s.CountWildTileInHand(1, 1), 2);
    EXPECT_EQ(s.CountWildTileInDiscards(1, 1), 2);
    EXPECT_EQ(s.CountWildTileOnTable(1, 1), 1);
    EXPECT_EQ(s.CountWildTileInPlay(1, 1), 1 + 2 + 1); // all discards not included
    EXPECT_EQ(s.CountWildTileInPlay(1, 2), 0); // index past the list
    EXPECT_EQ(s.CountSeatMeldWildTiles(1), 4);
    EXPECT_EQ(s.CountSeatWildTiles(1), 3);
    EXPECT_EQ(s.CountSeatDiscardWildTiles(1), 3);
    EXPECT_EQ(s.CountSeatTableWildTiles(1), 1);
    EXPECT_EQ(s.CountSeatWildTilesInPlay(1), 4 + 3 + 1);

    TileList out;
    EXPECT_TRUE(s.CollectWildTile({0x53, 0x11, 0x53}, 1, out));
    EXPECT_EQ(out, (TileList{0x53, 0x53}));
    // The output is replaced and follows the order of the input, not that of the wild list.
    s.FilterWildTiles({0x11, 0x53, 0x35, 0x12}, out);
    EXPECT_EQ(out, (TileList{0x53, 0x35}));

    s.AddWildTile(0x35); // listed twice, counted twice
    EXPECT_EQ(s.CountWildTilesInList({0x35}), 2);
}

TEST(TableWild, ListsAndTests)
{
    MahTableState s;
    EXPECT_FALSE(s.AreAllWildTiles({}));
    s.AddWildTile(53);
    s.AddSubstituteTile(83);
    EXPECT_TRUE(s.AreAllWildTiles({53, 53}));
    EXPECT_FALSE(s.AreAllWildTiles({53, 17}));
    EXPECT_FALSE(s.IsWildTile(83)); // a substitute is not wild
    EXPECT_TRUE(s.IsSubstituteTile(83));
    WildContext w;
    s.GetWildContext(w);
    EXPECT_EQ(w.wildTiles, (TileList{53}));
    EXPECT_EQ(w.substituteTiles, (TileList{83}));
    s.ClearWildContext();
    s.GetWildContext(w);
    EXPECT_TRUE(w.wildTiles.empty() && w.substituteTiles.empty());
}

TEST(TableKeyed, RuleEntriesAndKeyedLists)
{
    MahTableState s;
    s.SetRuleEntry(7, {{17}, 1});
    s.SetRuleEntry(7, {{18}, 2});
    RuleEntry e;
    EXPECT_TRUE(s.GetRuleEntry(7, e));
    EXPECT_EQ(e, (RuleEntry{{18}, 2}));
    EXPECT_EQ(s.GetRuleEntryCount(), 1);
    EXPECT_FALSE(s.GetRuleEntry(8, e));
    for (int32_t k = 0; k < 300; ++k)
        s.SetRuleEntry(k, {});
    // Key 7 was there already, so the keys 0 to 299 make 300 entries, and 300 - 256 = 44.
    EXPECT_EQ(s.GetRuleEntryCount(), 44); // the count as a byte

    s.ClearSeatMapEntryA(3);
    EXPECT_EQ(s.GetSeatMapEntryCountA(3), 0);
    TileList out{9};
    EXPECT_FALSE(s.GetSeatMapEntryA(3, out));
    s.SetSeatMapEntryB(3, {0x11, 0x12});
    EXPECT_EQ(s.GetSeatMapEntryCountB(3), 2);
    EXPECT_EQ(s.GetSeatMapEntryCountA(3), 0);
    s.ClearSeatMapEntryB(3);
    // Clearing a key that holds a list keeps the key with an empty list, while clearing the absent
    // key in A above created none.
    EXPECT_TRUE(s.GetSeatMapEntryB(3, out));
    EXPECT_TRUE(out.empty());
}

} // namespace
