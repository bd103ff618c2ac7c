#include "tests/mahjong/rules/RuleEngineFixture.h"

#include <string>
#include <vector>

namespace {

using Shapes = StandardEngine;

// Hands in the rules' letters: suited tiles as their hex code, honours as
// letters A-D and Q-S.
struct ShapeCase {
    TileList tiles;
    int wilds;
    bool plain;        // IsWinShape
    bool honourSets;   // IsWinShapeWithHonourSets
};

TEST_F(Shapes, WinShapesOfBothFamilies)
{
    const ShapeCase cases[] = {
        {{0x11, 0x11}, 0, true, true},
        {{0x11}, 1, true, true},
        {{0x11}, 0, false, false},
        {{}, 2, true, true},
        {{0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 'A', 'A', 'A', 'S', 'S'}, 0, true, true},
        {{0x18, 0x19, 0x33, 0x33}, 1, true, true},
        {{0x11, 0x12, 0x33, 0x33}, 1, true, true},
        {{0x11, 0x11, 0x33, 0x33}, 1, true, true},
        // Honour sets: any three different winds, the three dragons.
        {{'A', 'B', 'D', 'Q', 'Q'}, 0, false, true},
        {{'B', 'C', 'D', 'Q', 'Q'}, 0, false, true},
        {{'A', 'C', 'D', 'Q', 'Q'}, 0, false, true},
        {{'Q', 'R', 'S', 'A', 'A'}, 0, false, true},
        {{'A', 'B', 'C', 'D', 'D'}, 0, false, true},
        {{'A', 'B', 'C', 'D', 'Q'}, 0, false, false},
        // Runs never wrap and never cross suits.
        {{0x18, 0x19, 0x21, 0x33, 0x33}, 0, false, false},
        {{0x19, 0x21, 0x22, 0x33, 0x33}, 0, false, false},
        {{0x11, 0x12, 0x13, 0x13}, 0, false, false},
        {{0x11, 0x12, 0x13, 0x14, 0x14}, 0, true, true},
        // Wild tiles as the pair, in sets, and as a whole pung.
        {{0x11, 0x12, 0x13}, 2, true, true},
        {{0x11, 0x12, 0x13, 0x15}, 1, true, true},
        {{0x11, 0x19, 'A', 'Q'}, 4, false, false},
        {{0x11, 0x15, 0x19}, 2, false, false},
        {{0x11, 0x11, 0x11, 0x11, 0x12, 0x13, 0x14, 0x14}, 0, true, true},
        {{0x11, 0x11, 0x11, 0x11, 0x12}, 0, false, false},
        {{0x11, 0x11, 0x11, 0x11}, 1, true, true},
        {{'A', 'A', 'A', 'A'}, 1, true, true},
        {{'A', 'A', 'A', 'A', 'B'}, 0, false, false},
    };
    for (const ShapeCase& c : cases) {
        const TileCountArray counts = Counts(c.tiles);
        EXPECT_EQ(engine->IsWinShape(counts, c.wilds), c.plain) << Describe(counts, c.wilds);
        EXPECT_EQ(engine->IsWinShapeWithHonourSets(counts, c.wilds), c.honourSets)
            << Describe(counts, c.wilds);
    }
}

TEST_F(Shapes, WildSearchesDirectly)
{
    EXPECT_TRUE(engine->IsStandardWinWithWilds(Counts({0x11, 0x12, 0x33, 0x33}), 1));
    EXPECT_TRUE(engine->IsStandardWinWithWilds(Counts({0x11, 0x11, 0x33, 0x33}), 1));
    TileCountArray counts = Counts({0x11, 0x12, 0x13, 0x15, 0x15});
    EXPECT_TRUE(engine->IsStandardWinNoWilds(counts, false));
    counts = Counts({0x11, 0x12, 0x13, 0x15, 0x16});
    const TileCountArray before = counts;
    EXPECT_FALSE(engine->IsStandardWinNoWilds(counts, false));
    EXPECT_EQ(counts, before) << "a failed search restores the counts";
}

TEST_F(Shapes, AllSets)
{
    EXPECT_TRUE(engine->IsAllSets(Counts({}), 0));
    EXPECT_TRUE(engine->IsAllSets(Counts({}), 3));
    EXPECT_TRUE(engine->IsAllSets(Counts({0x11, 0x11}), 1));
    EXPECT_FALSE(engine->IsAllSets(Counts({0x11, 0x11}), 0));
    EXPECT_TRUE(engine->IsAllSets(Counts({'A', 'A', 'A', 0x17, 0x18, 0x19}), 0));
    EXPECT_FALSE(engine->IsAllSets(Counts({'A', 'B', 'C'}), 0));
    EXPECT_TRUE(engine->IsAllSetsWithHonourSets(Counts({'A', 'B', 'C'}), 0));
    EXPECT_TRUE(engine->IsAllSetsWithHonourSets(Counts({'Q', 'R', 'S', 'A', 'A'}), 1));
}

// The honour-set family costs wild tiles by a closed form per honour group.
// Its answers are part of the client's behaviour, including hands it refuses
// although some arrangement of the wild tiles would win; they are pinned here.
TEST_F(Shapes, HonourSetFamilyIsPinned)
{
    struct Pinned {
        TileList tiles;
        int wilds;
        bool win;
        bool allSets;
    };
    const Pinned cases[] = {
        // The closed form charges the winds 3 wild tiles (c1 = 2, c2 = 1,
        // c4 = 1) where 1 would do: refused.
        {{'A', 'B', 'C', 'C', 'D', 'D', 'D', 'D', 'Q', 'R', 'S'}, 1, false, false},
        // ACD, BCD and the pair DD: no wild tile needed.
        {{'A', 'B', 'C', 'C', 'D', 'D', 'D', 'D', 'Q', 'R', 'S'}, 3, true, false},
        {{'A', 'B', 'Q', 'Q'}, 1, true, false},
        {{'A', 'B', 'C', 'Q'}, 1, true, false},
        {{'A', 'A', 'B', 'B'}, 1, true, false},
        {{'A', 'A', 'B', 'B'}, 2, false, true},
        {{'A', 'B'}, 1, false, true},
        {{'A', 'B', 'C', 'D'}, 1, true, false},
        {{'Q', 'R'}, 1, false, true},
        {{'Q', 'R', 0x11, 0x11}, 1, true, false},
        {{'A', 'Q', 0x11, 0x12, 0x13}, 2, false, false},
        {{'A', 'A', 'A', 'B', 'C', 'D'}, 2, true, false},
        {{'A', 'B', 'C', 'D', 'Q', 'R', 'S', 0x11, 0x11}, 0, false, false},
        {{'A', 'B', 'C', 'D', 'D', 'Q', 'R', 'S', 0x11, 0x11, 0x11}, 0, true, false},
        {{'A', 'B', 'C', 0x15, 0x15, 0x17}, 2, true, false},
    };
    for (const Pinned& c : cases) {
        const TileCountArray counts = Counts(c.tiles);
        EXPECT_EQ(engine->IsWinShapeWithHonourSets(counts, c.wilds), c.win) << Describe(counts, c.wilds);
        EXPECT_EQ(engine->IsAllSetsWithHonourSets(counts, c.wilds), c.allSets)
            << Describe(counts, c.wilds);
    }
}

TEST_F(Shapes, GroupCosts)
{
    GroupBuffer twoPairs{2, 2};
    int budget = 4;
    int pairFlag = 0;
    EXPECT_EQ(engine->HonourGroupCost(twoPairs, kGroupLength, budget, pairFlag), 1);
    EXPECT_EQ(budget, 3);
    EXPECT_EQ(pairFlag, 1);
    budget = 4;
    EXPECT_EQ(engine->HonourGroupCost(twoPairs, kGroupLength, budget, pairFlag), 1);
    EXPECT_EQ(budget, 2);
    budget = 1;
    EXPECT_EQ(engine->HonourGroupCost(twoPairs, kGroupLength, budget, pairFlag), 0);
    budget = -1;
    pairFlag = 0;
    EXPECT_EQ(engine->HonourGroupCost(GroupBuffer{}, kGroupLength, budget, pairFlag), 0);

    // Counts of five or more peel off pungs instead of vanishing.
    GroupBuffer five{5};
    budget = 0;
    pairFlag = 0;
    EXPECT_EQ(engine->HonourGroupCost(five, kGroupLength, budget, pairFlag), 1);
    EXPECT_EQ(pairFlag, 1);
    budget = 0;
    pairFlag = 0;
    EXPECT_EQ(engine->SuitGroupCost(GroupBuffer{5}, kGroupLength, budget, pairFlag), 1);
    EXPECT_EQ(pairFlag, 1);
    budget = 0;
    EXPECT_EQ(engine->SuitGroupSetsCost(GroupBuffer{6, 1, 1, 1}, kGroupLength, budget, pairFlag), 1);
    budget = 0;
    EXPECT_EQ(engine->SuitGroupSetsCost(GroupBuffer{7}, kGroupLength, budget, pairFlag), 0);
    EXPECT_TRUE(engine->IsWinShape(Counts({0x11, 0x11, 0x11, 0x11, 0x11, 0x12, 0x13}), 1));
    EXPECT_FALSE(engine->IsWinShape(Counts({0x11, 0x11, 0x11, 0x11, 0x11, 0x13}), 0));

    // A run off the end of a suit is filled by wild tiles.
    GroupBuffer run{0, 0, 0, 0, 0, 0, 0, 1, 1};
    EXPECT_GT(engine->SuitSetsWithWilds(run, 1, 0), 0);
    GroupBuffer apart{1, 0, 0, 0, 1};
    EXPECT_EQ(engine->SuitSetsWithWilds(apart, 3, 0), 0);
    GroupBuffer apart4{1, 0, 0, 0, 1};
    EXPECT_GT(engine->SuitSetsWithWilds(apart4, 4, 0), 0);
    EXPECT_GT(engine->SuitPairAndSetsWithWilds(GroupBuffer{3, 1, 1}, 0, 0), 0);
    EXPECT_EQ(engine->SuitPairAndSetsWithWilds(GroupBuffer{4, 1, 1}, 0, 0), 0);
    EXPECT_EQ(engine->SuitPairAndSetsWithWilds(GroupBuffer{1, 0, 0, 1}, 2, 0), 0);
}

TEST(ShapesOfCustomSets, WideCategoriesAreRefusedNotOverrun)
{
    std::unique_ptr<MahRuleEngine> engine(CreateMahRuleEngine());
    ASSERT_TRUE(engine);
    // A "suit" of fifteen codes and an honour category running past 127.
    engine->AddTileRange(1, 0x11, 0x1F, 4);
    engine->AddTileRange(4, 0x70, 0x90, 1);
    TileCountArray counts{};
    counts[0x1E] = 2;
    counts[0x7F] = 3;
    EXPECT_EQ(engine->CountTiles(counts), 5);
    EXPECT_TRUE(engine->IsWinShape(counts, 0)) << "the exact search walks any range";
    EXPECT_FALSE(engine->IsWinShape(counts, 1)) << "the group search refuses wide groups";
    EXPECT_FALSE(engine->IsAllSets(counts, 1));
    EXPECT_FALSE(engine->IsWinShapeWithHonourSets(counts, 1));
}

} // namespace
