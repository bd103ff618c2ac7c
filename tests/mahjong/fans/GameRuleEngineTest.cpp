// The game's set melds and whole-hand tests.
#include <gtest/gtest.h>

#include "tests/mahjong/fans/GameTable.h"

namespace {

// Tests the game's rule engine directly, with no fans registered: whole-hand tests run on tile
// counts, and set melds are listed from a hand or added to declared sets. Counts turns a tile list
// into the array that the whole-hand tests read, and SetMeld builds the expected melds. The engine
// belongs to the table and is only referenced here, so the table must be declared, and thus built,
// before the reference.
class GameRuleEngineTest : public ::testing::Test {
protected:
    GameRuleEngineTest() : table(false), rules(dynamic_cast<GameRuleEngine&>(table.Engine())) {}

    TileCountArray Counts(const TileList& tiles)
    {
        TileCountArray counts{};
        std::uint8_t wilds = 0;
        // An empty wild context makes each tile count as itself, so the wild count is dropped.
        rules.BuildTileCounts(tiles, WildContext(), counts, wilds);
        return counts;
    }

    static MahMeld SetMeld(const TileList& tiles, std::uint8_t type, std::int16_t seat)
    {
        MahMeld meld;
        meld.tiles = meld.faces = tiles;
        meld.type = type;
        meld.sourceSeat = seat;
        return meld;
    }

    GameTable table;
    GameRuleEngine& rules;
};

TEST_F(GameRuleEngineTest, WholeHandTests)
{
    // The low digit is the rank, here 5, 5 and 8. The wind 0x41 fails the test, and an empty hand
    // passes since nothing contradicts it.
    EXPECT_TRUE(rules.IsAll258(Counts({0x15, 0x15, 0x28}), 0));
    EXPECT_FALSE(rules.IsAll258(Counts({0x15, 0x28, 0x41}), 0));
    EXPECT_TRUE(rules.IsAll258(Counts({}), 0));
    EXPECT_TRUE(rules.IsNoSuitedTile(Counts({0x41, 0x53}), 3));
    EXPECT_FALSE(rules.IsNoSuitedTile(Counts({0x41, 0x39}), 0));
}

TEST_F(GameRuleEngineTest, SetMeldsOfDragonsThenWinds)
{
    MeldList out;
    // 'A' to 'D' are the winds 0x41 to 0x44, and 'Q' to 'S' the dragons 0x51 to 0x53. Two dragons
    // make no set, so only the winds are listed.
    EXPECT_TRUE(rules.ListSetMelds({'A', 'B', 'C', 'D', 'Q', 'R'}, 2, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], SetMeld({'A', 'B', 'C', 'D'}, MeldHonourSet, 2));

    EXPECT_TRUE(rules.ListSetMelds({'S', 'D', 'R', 'C', 'Q', 'B', 'A'}, 1, out));
    // The result replaces the earlier list, with dragons first and tiles ascending, whatever the
    // order in hand.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].tiles, (TileList{'Q', 'R', 'S'}));
    EXPECT_EQ(out[1].tiles, (TileList{'A', 'B', 'C', 'D'}));

    // Neither set is complete, and a failed listing also clears the output.
    EXPECT_FALSE(rules.ListSetMelds({'A', 'B', 'C', 'Q', 'R'}, 0, out));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(rules.HasSetMeldTiles({'Q', 0x11, 'R', 'S'}));
    EXPECT_FALSE(rules.HasSetMeldTiles({'A', 'B', 'C', 'Q', 'R'}));
}

TEST_F(GameRuleEngineTest, TilesAddedToDeclaredSets)
{
    const MeldList declared = {SetMeld({'A', 'B', 'C'}, MeldHonourSet, 1),
                               SetMeld({'Q', 'R', 'S'}, MeldHonourSet, 3),
                               SetMeld({'Q', 'Q', 'Q'}, MeldPung, 2)};
    MeldList out;
    EXPECT_TRUE(rules.ListSetMeldAdditions(declared, {'S', 'D', 'R'}, out));
    ASSERT_EQ(out.size(), 3u);
    // Each addition is a meld of one tile that takes its seat from the set it joins: R and S go to
    // the dragons of seat 3, D to the winds of seat 1.
    EXPECT_EQ(out[0], SetMeld({'R'}, MeldHonourSetAdd, 3));
    EXPECT_EQ(out[1], SetMeld({'S'}, MeldHonourSetAdd, 3));
    EXPECT_EQ(out[2], SetMeld({'D'}, MeldHonourSetAdd, 1));
    EXPECT_TRUE(rules.CanExtendSetMeld(declared, {'D'}));
    EXPECT_FALSE(rules.CanExtendSetMeld(declared, {0x11}));
    // A pung of Q is not a set of different honours, so nothing can be added to it.
    EXPECT_FALSE(rules.ListSetMeldAdditions({declared[2]}, {'Q', 'R'}, out));
    EXPECT_TRUE(out.empty());
}

TEST_F(GameRuleEngineTest, SetMeldsSeeNoWildTiles)
{
    // The table's wild tiles play no part: the engine's own state has none.
    table.State().SetWildContextText("81;");
    TileList ownWild;
    rules.GetOwnTableState()->GetWildTiles(ownWild);
    EXPECT_TRUE(ownWild.empty());
    MeldList out;
    EXPECT_TRUE(rules.ListSetMelds({'Q', 'R', 'S'}, 0, out));
}

} // namespace
