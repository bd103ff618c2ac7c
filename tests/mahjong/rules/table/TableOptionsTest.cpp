/*
 * Checks the option values of a new MahTableState, how setters narrow their input, and how the
 * combination builders, win patterns and wall layout behave. The builders append to lists kept in
 * the state, so tests that compare whole lists start from a new state or clear it first, then read
 * the lists through the getters. One derived state counts calls to show that a builder goes
 * through the virtual add.
 */
#include <gtest/gtest.h>

#include "mahjong/rules/table/MahTableState.h"

namespace {

TEST(TableOptions, DefaultsOfANewState)
{
    MahTableState s;
    EXPECT_EQ(s.GetPlayerCount(), 4);
    EXPECT_EQ(s.GetHandSize(), 14);
    EXPECT_EQ(s.GetRuleOption2(), 1u);
    // A braced list in a range-for needs one element type, so only getters with the same signature
    // can share it.
    for (auto get : {&MahTableState::GetChowAllowed, &MahTableState::GetPungAllowed,
             &MahTableState::GetExposedKongAllowed, &MahTableState::GetConcealedKongAllowed,
             &MahTableState::GetAddedKongAllowed, &MahTableState::GetRuleOption16,
             &MahTableState::GetWinOnOthersTileAllowed, &MahTableState::GetRobAddedKongAllowed,
             &MahTableState::GetRuleOption26})
        EXPECT_EQ((s.*get)(), 1);
    for (auto get : {&MahTableState::GetNoWinOnWildDiscard, &MahTableState::GetRuleOption4,
             &MahTableState::GetDeclareReadyAllowed, &MahTableState::GetRuleOption11,
             &MahTableState::GetRuleOption12, &MahTableState::GetKongAfterClaimAllowed,
             &MahTableState::GetRuleOption14, &MahTableState::GetHonourChowsAllowed,
             &MahTableState::GetRuleOption19, &MahTableState::GetRuleOption20,
             &MahTableState::GetRuleOption21, &MahTableState::GetRobExposedKongAllowed,
             &MahTableState::GetRobConcealedKongAllowed, &MahTableState::GetRuleOption30,
             &MahTableState::GetClaimWildForChow, &MahTableState::GetRuleOption35,
             &MahTableState::GetClaimWildForPung, &MahTableState::GetClaimWildForKong,
             &MahTableState::GetWildConcealedKongAllowed, &MahTableState::GetWildAddedKongAllowed})
        EXPECT_EQ((s.*get)(), 0);
    EXPECT_EQ(s.GetDealerStaysOnNoWinner(), 0);
    EXPECT_EQ(s.GetReservedWallTiles(), 0);
    EXPECT_EQ(s.GetClaimedFromSeatLimit(), 20);
    EXPECT_EQ(s.GetClaimedBySeatLimit(), 20);
    EXPECT_EQ(s.GetRuleOption29(), 2u);
    EXPECT_EQ(s.GetRuleOption31(), 2u);
    EXPECT_EQ(s.GetRuleOption32(), 2u);
    EXPECT_EQ(s.GetRuleOption33(), 2u);
    EXPECT_EQ(s.GetRuleOption40(), 5);
    EXPECT_EQ(s.GetRuleOption41(), 15);
    EXPECT_EQ(s.GetRuleOption42(), 20);
    EXPECT_EQ(s.GetRuleOption43(), 10);
    EXPECT_EQ(s.GetRuleOption44(), 20);
    EXPECT_EQ(s.GetRuleOption45(), 3);
}

TEST(TableOptions, SettersCutToTheOptionsWidth)
{
    MahTableState s;
    // The volatile keeps the compiler from treating 300 as a known constant, so the cut to 8 bits
    // happens at run time: 300 - 256 = 44.
    volatile int big = 300;
    s.SetHandSize(static_cast<uint8_t>(big));
    EXPECT_EQ(s.GetHandSize(), 44);
    s.SetReservedWallTiles(static_cast<int16_t>(0xFFFF));
    EXPECT_EQ(s.GetReservedWallTiles(), -1); // 16-bit options read back signed
    s.SetRuleOption29(0xFFFFFFFFu);
    EXPECT_EQ(s.GetRuleOption29(), 0xFFFFFFFFu);
    s.SetChowAllowed(7); // flags store the value as given
    EXPECT_EQ(s.GetChowAllowed(), 7);
}

TEST(TableOptions, WinPatterns)
{
    MahTableState s;
    s.AddWinPattern(1);
    s.AddWinPattern(2);
    s.AddWinPattern(2);
    WinPatternList ids;
    s.GetWinPatterns(ids);
    // Order and repeats are kept.
    EXPECT_EQ(ids, (WinPatternList{1, 2, 2}));
    EXPECT_TRUE(s.HasWinPattern(2));
    EXPECT_FALSE(s.HasWinPattern(3));
    s.ClearWinPatterns();
    EXPECT_FALSE(s.HasWinPattern(1));
}

TEST(TableOptions, KindBuilders)
{
    MahTableState s;
    ComboList chows, pungs, kongs;
    EXPECT_TRUE(s.AddKindChowCombos(1));
    s.GetChowCombos(chows);
    // Runs of three in nine ranks can start at ranks 1 to 7.
    ASSERT_EQ(chows.size(), 7u);
    EXPECT_EQ(chows.front(), (TileList{0x11, 0x12, 0x13}));
    EXPECT_EQ(chows.back(), (TileList{0x17, 0x18, 0x19}));

    // The builders append, so the suit runs must go before the exact comparison below.
    s.ClearChowCombos();
    EXPECT_TRUE(s.AddKindChowCombos(4));
    EXPECT_TRUE(s.AddKindChowCombos(5));
    s.GetChowCombos(chows);
    // Kind 4 gives each choice of three from its four tiles, neighbours or not; kind 5 has three
    // tiles and so one choice.
    EXPECT_EQ(chows,
        (ComboList{{0x41, 0x42, 0x43}, {0x41, 0x42, 0x44}, {0x41, 0x43, 0x44}, {0x42, 0x43, 0x44},
            {0x51, 0x52, 0x53}}));

    EXPECT_TRUE(s.AddKindPungCombos(4));
    s.GetPungCombos(pungs);
    EXPECT_EQ(pungs,
        (ComboList{
            {0x41, 0x41, 0x41}, {0x42, 0x42, 0x42}, {0x43, 0x43, 0x43}, {0x44, 0x44, 0x44}}));
    EXPECT_TRUE(s.AddKindKongCombos(5));
    s.GetKongCombos(kongs);
    EXPECT_EQ(kongs.front(), (TileList{0x51, 0x51, 0x51, 0x51}));

    for (uint8_t kind : {0, 6}) {
        EXPECT_FALSE(s.AddKindChowCombos(kind));
        EXPECT_FALSE(s.AddKindPungCombos(kind));
        EXPECT_FALSE(s.AddKindKongCombos(kind));
    }
    s.GetPungCombos(pungs);
    // Still the four of kind 4: the refused kinds added nothing, and the getter replaced the list
    // instead of appending to it.
    EXPECT_EQ(pungs.size(), 4u);
}

TEST(TableOptions, GameSetupBuildsItsCombinationLists)
{
    MahTableState s;
    for (uint8_t k = 1; k <= 3; ++k)
        s.AddKindChowCombos(k);
    for (uint8_t k = 1; k <= 5; ++k) {
        s.AddKindPungCombos(k);
        s.AddKindKongCombos(k);
    }
    ComboList chows, pungs, kongs;
    s.GetChowCombos(chows);
    s.GetPungCombos(pungs);
    s.GetKongCombos(kongs);
    // Seven runs in each of three suits make 21. Pungs and kongs cover 27 suited and 7 honour
    // tiles, 34 each.
    EXPECT_EQ(chows.size(), 21u);
    EXPECT_EQ(pungs.size(), 34u);
    EXPECT_EQ(kongs.size(), 34u);
}

// The builders add through the virtual single-combination operations.
struct CountingState : MahTableState {
    int added = 0;
    bool AddChowCombo(const TileList& c) override
    {
        ++added;
        // Passing the call on keeps the state filled as it would be without the override.
        return MahTableState::AddChowCombo(c);
    }
};

TEST(TableOptions, BuildersAddThroughTheVirtualOperation)
{
    CountingState s;
    s.AddKindChowCombos(2);
    // Seven runs, seven calls; a builder that wrote to the list directly would leave the counter
    // at 0.
    EXPECT_EQ(s.added, 7);
}

TEST(TableOptions, SingleCombinations)
{
    MahTableState s;
    EXPECT_FALSE(s.AddChowCombo({}));
    EXPECT_FALSE(s.RemoveChowCombo({}));
    s.AddChowCombo({0x11, 0x12, 0x13});
    // The repeat is stored as a second entry, and the removal below takes out just one, which
    // leaves 1.
    s.AddChowCombo({0x11, 0x12, 0x13});
    EXPECT_TRUE(s.RemoveChowCombo({0x13, 0x12, 0x11})); // order ignored
    ComboList chows;
    s.GetChowCombos(chows);
    EXPECT_EQ(chows.size(), 1u);
    EXPECT_FALSE(s.RemovePungCombo({0x11, 0x11, 0x11}));
}

TEST(TableOptions, WallLayoutSetsTheWallSize)
{
    struct Case {
        const char* layout;
        int size;
    } cases[] = {{"34,34,34,34", 136}, {"36,36,36,36", 144}, {"", 0}, {"100,100,100", 44}};
    // The size is the sum of the numbers cut to a byte: 4 x 34 = 136 fits, while 3 x 100 = 300
    // reads back as 44. The empty layout gives 0.
    for (const Case& c : cases) {
        MahTableState s;
        s.SetWallLayout(c.layout);
        EXPECT_EQ(s.GetWallSize(), c.size) << c.layout;
        std::string back;
        EXPECT_EQ(s.GetWallLayout(back), c.layout);
    }
}

} // namespace
