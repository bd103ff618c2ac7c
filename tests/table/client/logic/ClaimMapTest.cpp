// The claim maps: filled from the table's lists, trimmed of claims on wild
// tiles as the rule options say, and given substitute runs.

#include "tests/table/client/logic/LogicTestUtil.h"

TEST_F(GameTable, WildSuitTileTrimsItsThreeRunsOnly)
{
    // The wild 5m lies in 345m, 456m and 567m. Each run goes whichever of its tiles is claimed,
    // while its neighbours 234m and 678m stay.
    S().SetWildTiles(T("5m"));
    // Setting the wild tiles does not trim the maps; this call does, and it has to come after
    // them.
    client->AdjustClaimMapsForWilds();
    EXPECT_FALSE(E().CanChowWith(T("34m"), 0x15));
    EXPECT_FALSE(E().CanChowWith(T("46m"), 0x15));
    EXPECT_FALSE(E().CanChowWith(T("67m"), 0x15));
    EXPECT_FALSE(E().CanChowWith(T("35m"), 0x14)); // 345m holds the wild tile
    EXPECT_TRUE(E().CanChowWith(T("23m"), 0x14));
    EXPECT_TRUE(E().CanChowWith(T("78m"), 0x16));
    EXPECT_FALSE(E().CanPungWith(T("55m"), 0x15));
    EXPECT_FALSE(E().CanExposedKongWith(T("555m"), 0x15));
    EXPECT_FALSE(E().CanConcealedKong(T("555m"), 0x15));
    EXPECT_TRUE(E().CanPungWith(T("66m"), 0x16));
    // A new hand restores the full maps.
    client->ResetForNewHand();
    EXPECT_TRUE(E().CanChowWith(T("34m"), 0x15));
    EXPECT_TRUE(E().CanPungWith(T("55m"), 0x15));
}

TEST_F(GameTable, WildTilesAtTheSuitEndsAndHonours)
{
    S().SetWildTiles(T("1sA"));
    client->AdjustClaimMapsForWilds();
    // At the end of the suit 1s lies in one run only, 123s, so 234s survives.
    EXPECT_FALSE(E().CanChowWith(T("23s"), 0x21));
    EXPECT_TRUE(E().CanChowWith(T("34s"), 0x22));
    EXPECT_TRUE(E().CanChowWith(T("89m"), 0x17)); // other suits untouched
    EXPECT_FALSE(E().CanPungWith(T("AA"), 'A'));
    EXPECT_TRUE(E().CanPungWith(T("BB"), 'B'));
}

TEST_F(GameTable, ClaimOptionsKeepTheWildCombinations)
{
    // Each option guards its own map: runs, pungs, exposed kongs and concealed kongs.
    S().SetWildTiles(T("5m"));
    S().SetClaimWildForChow(1);
    S().SetClaimWildForPung(1);
    S().SetClaimWildForKong(1);
    S().SetWildConcealedKongAllowed(1);
    client->AdjustClaimMapsForWilds();
    EXPECT_TRUE(E().CanChowWith(T("34m"), 0x15));
    EXPECT_TRUE(E().CanPungWith(T("55m"), 0x15));
    EXPECT_TRUE(E().CanExposedKongWith(T("555m"), 0x15));
    EXPECT_TRUE(E().CanConcealedKong(T("555m"), 0x15));
    // Option 35 alone also keeps the runs.
    client->ResetForNewHand();
    S().SetWildTiles(T("5m"));
    S().SetClaimWildForChow(0);
    S().SetClaimWildForPung(0);
    S().SetRuleOption35(1);
    // With the pung option off again, the pung is trimmed although the runs stay.
    client->AdjustClaimMapsForWilds();
    EXPECT_TRUE(E().CanChowWith(T("34m"), 0x15));
    EXPECT_FALSE(E().CanPungWith(T("55m"), 0x15));
}

TEST_F(GameTable, SubstituteRunsStayInsideTheWildTilesSuit)
{
    S().SetWildTiles(T("5s"));
    // S takes the place of the wild 5s, so 34s, 46s and 67s each form a run with it.
    S().SetSubstituteTiles(T("S"));
    client->AdjustClaimMapsForWilds();
    EXPECT_FALSE(E().CanChowWith(T("34s"), 'S')); // option 4 off
    S().SetRuleOption4(1);
    // Called directly, this adds the runs without another reset or trim.
    client->AddSubstituteChowCombos();
    EXPECT_TRUE(E().CanChowWith(T("34s"), 'S'));
    EXPECT_TRUE(E().CanChowWith(T("46s"), 'S'));
    EXPECT_TRUE(E().CanChowWith(T("67s"), 'S'));

    // The wild and substitute tiles are set again after the reset, but rule option 4 is not: it
    // carries over to the new hand.
    client->ResetForNewHand();
    S().SetWildTiles(T("1s"));
    S().SetSubstituteTiles(T("S"));
    client->AdjustClaimMapsForWilds();
    EXPECT_TRUE(E().CanChowWith(T("23s"), 'S'));
    // Runs that would leave the suit are not added.
    EXPECT_FALSE(E().CanChowWith(TileList{0x1F, 0x20}, 'S'));
    // Counting down from 0x21 gives 0x20 and 0x1F, which are not tiles of the suit.
    EXPECT_FALSE(E().CanChowWith(TileList{0x20, 0x22}, 'S'));
}

TEST_F(GameTable, SubstituteWindRunsNeedHonourChows)
{
    // 9p stands in for B, so the runs ABC and BCD would be claimed with AC and CD.
    S().SetWildTiles(T("B"));
    S().SetSubstituteTiles(T("9p"));
    S().SetRuleOption4(1);
    client->AdjustClaimMapsForWilds();
    EXPECT_FALSE(E().CanChowWith(T("AC"), 0x39));
    client->ResetForNewHand();
    S().SetWildTiles(T("B"));
    S().SetSubstituteTiles(T("9p"));
    // Has to be on before the adjustment, which is when the wind runs are added.
    S().SetHonourChowsAllowed(1);
    client->AdjustClaimMapsForWilds();
    EXPECT_TRUE(E().CanChowWith(T("AC"), 0x39));
    EXPECT_TRUE(E().CanChowWith(T("CD"), 0x39));
}
