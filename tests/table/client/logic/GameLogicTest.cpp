// The game's logic client: set melds, pungs on an added tile, choice lists
// and the narrowed ready-hand search.

#include "tests/table/client/logic/LogicTestUtil.h"

TEST_F(GameTable, ChoiceListsFollowTheOfferedBits)
{
    Deal(1, "1111m23m456s789s9p");
    S().SetDrawnTile(1, 0x39);
    Phase(3, 1);
    MeldList out{MahMeld{}};
    EXPECT_FALSE(client->ListChoices(1, kActWin, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(client->ListChoices(1, 0, out));
    EXPECT_FALSE(client->ListConcealedKongChoices(1, out)); // not offered
    EXPECT_TRUE(out.empty());
    S().SetOfferedActions(1, kActConcealedKong);
    EXPECT_TRUE(client->ListChoices(1, kActConcealedKong, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].tiles, T("1111m"));
    EXPECT_TRUE(client->ListChoices(1, kActKongs, out));
    EXPECT_EQ(out.size(), 1u);
}

TEST_F(GameTable, KongChoicesInTheirOrderWithSetMelds)
{
    // Seat 2 may kong 3m on seat 0's discard, holds four 9s, a pung of 1p
    // with its fourth tile, and the three dragons.
    Deal(2, "333m9999s1pQRS");
    S().AddMeld(2, Meld("111p", "1p", 1, 2));
    AfterDiscard(0, 0x13);
    S().SetCurrentSeat(2);
    S().SetOfferedActions(2, kActKongs | kActSetMeld);
    MeldList out;
    ASSERT_TRUE(client->ListKongChoices(2, out));
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].type, MeldExposedKong);
    EXPECT_EQ(out[1].type, MeldConcealedKong);
    EXPECT_EQ(out[2].type, MeldAddedKong);
    EXPECT_EQ(out[3].type, MeldHonourSet);
    S().SetOfferedActions(2, kActSetMeld);
    ASSERT_TRUE(client->ListKongChoices(2, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].tiles, T("QRS"));
}

TEST_F(GameTable, SetMeldAdditionCanBeRobbedByAPung)
{
    Deal(1, "123m456s789pABQR");
    S().SetDrawnTile(1, 'S');
    Phase(3, 1);
    ASSERT_EQ(client->ApplySetMeld(1, Meld("QRS", "", -1, 15)), kActionOk);
    EXPECT_EQ(S().GetPhase(0), kPhasePung); // the dragon set counts as a pung
    EXPECT_EQ(Hand(1), T("123m456s789pAB"));
    EXPECT_TRUE(Drawn(1).empty());

    S().SetDrawnTile(1, 'S');
    Phase(3, 1);
    ASSERT_EQ(client->ApplySetMeldAddition(1, Meld("S", "", -1, 16)), kActionOk);
    ASSERT_EQ(Melds(1).size(), 1u);
    EXPECT_EQ(Melds(1)[0].type, MeldHonourSetAdd);
    EXPECT_EQ(Melds(1)[0].tiles, T("QRSS"));
    EXPECT_EQ(S().GetPhase(0), kPhaseAddedKong);
    EXPECT_EQ(S().GetKongTile(), 'S');
    // A wind cannot join the dragon set: nothing changes.
    EXPECT_EQ(client->ApplySetMeldAddition(1, Meld("A", "", -1, 16)), kActionBadSeat);
    EXPECT_EQ(Hand(1), T("123m456s789pAB"));

    Deal(3, "SS123m456m789m11p");
    S().SetOfferedActions(3, kActPung);
    MeldList choices;
    ASSERT_TRUE(client->ListPungChoices(3, choices));
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].sourceSeat, 1);
    ASSERT_EQ(client->ApplyPungMeld(3, choices[0]), kActionOk);
    EXPECT_EQ(Melds(1)[0].tiles, T("QRS"));
    EXPECT_EQ(S().GetPhase(0), kPhasePung);
    EXPECT_EQ(S().GetCurrentSeat(), 3);

    Deal(0, "ABCD");
    Phase(3, 0);
    ASSERT_EQ(client->ApplySetMeld(0, Meld("ABCD", "", -1, 15)), kActionOk);
    EXPECT_EQ(S().GetPhase(0), kPhaseExposedKong); // a replacement draw follows
}

TEST_F(GameTable, GamePungLacksTilesAnswersTwo)
{
    Deal(2, "3m456s");
    AfterDiscard(1, 0x13);
    EXPECT_EQ(client->ApplyPungMeld(2, Meld("333m", "3m", 1, 2)), kActionBadSeat);
    EXPECT_EQ(Hand(2), T("3m456s"));
    EXPECT_TRUE(Melds(2).empty());
}

TEST_F(GameTable, GameReadyHandSearchWantsTheTileInsideARun)
{
    // A complete hand: any discard leaves a waiting hand, but only 2m, 5s
    // and 8s leave one whose completing tile sits inside a run.
    Deal(0, "13m456s789s555p99p");
    S().SetDrawnTile(0, 0x12);
    TileList found;
    EXPECT_TRUE(client->ReadyHandSearch(0, found));
    EXPECT_EQ(found, T("2m58s"));
    client->MahLogicClient::ReadyHandSearch(0, found);
    EXPECT_EQ(found, T("123m456789s59p"));
    S().SetDrawnTile(0, 0x14);
    Deal(0, "11m456s789s555p99p");
    EXPECT_FALSE(client->ReadyHandSearch(0, found));
}
