// Whole hands played on the model alone with the game's rules: each step is
// applied as the server would announce it, and the model is checked after it.

#include "tests/table/client/logic/LogicTestUtil.h"

namespace {

std::string FanText(MahLogicClient& client, std::int16_t seat)
{
    FanCountList fans;
    client.GetTableState()->GetWinFans(seat, fans);
    std::string text;
    client.GetFanCalc()->FanListText(fans, text);
    return text;
}

} // namespace

TEST_F(GameTable, ClaimsKongsDeclaredHandAndDiscardWin)
{
    S().SetDealer(0);
    Deal(0, "1345m9s11155pDDD");
    Deal(1, "169m3499pABCQRS");
    Deal(2, "78m46s227788pBCR");
    Deal(3, "1122445577889s"); // one-suit seven pairs, waiting on 9s

    // The dealer draws 9p and throws it back.
    ASSERT_EQ(client->DrawTile(0, 0x39), kActionOk);
    EXPECT_EQ(Drawn(0), T("9p"));
    EXPECT_EQ(S().GetPhase(0), kPhaseDraw);
    EXPECT_EQ(client->CanDiscardNow(0), kActionOk);
    EXPECT_EQ(client->CanWin(0), kActionNoDecomposition);
    ASSERT_EQ(client->DiscardTile(0, 0x39), kActionOk);
    EXPECT_EQ(Hand(0), T("1345m9s11155pDDD"));
    EXPECT_EQ(S().GetCurrentSeat(), 1);

    // Seat 1 may pung, seat 0 may not claim its own discard; seat 3 passes.
    EXPECT_EQ(client->CanPung(1), kActionOk);
    EXPECT_EQ(client->CanChow(1), kActionNoShape);
    EXPECT_EQ(client->CanPung(0), kActionWrongSeat);
    EXPECT_EQ(client->CanWin(3), kActionNoDecomposition);
    S().SetOfferedActions(1, kActPung | kActPass);
    S().SetOfferedActions(3, kActPass);
    ASSERT_EQ(client->ApplyPass(3), kActionOk);
    MeldList choices;
    ASSERT_TRUE(client->ListPungChoices(1, choices));
    ASSERT_EQ(choices.size(), 1u);
    ASSERT_EQ(client->ApplyPungMeld(1, choices[0]), kActionOk);
    EXPECT_EQ(Hand(1), T("169m34pABCQRS"));
    EXPECT_EQ(S().GetPhase(0), kPhasePung);
    EXPECT_EQ(S().GetSeatFlag1(3), 0);
    EXPECT_EQ(client->CheckDraw(1, 0), kActionWrongPhase);

    // Seat 1 discards 6m; seat 2, next in turn, chows it.
    ASSERT_EQ(client->DiscardTile(1, 0x16), kActionOk);
    EXPECT_EQ(S().GetCurrentSeat(), 2);
    EXPECT_EQ(client->CanChow(2), kActionOk);
    EXPECT_EQ(client->CanChow(3), kActionWrongSeat);
    ASSERT_EQ(client->ApplyChowMeld(2, Meld("678m", "6m", 1, 1)), kActionOk);
    EXPECT_EQ(Hand(2), T("46s227788pBCR"));
    EXPECT_EQ(S().GetPhase(0), kPhaseChow);
    ASSERT_EQ(client->DiscardTile(2, 0x24), kActionOk);
    EXPECT_EQ(S().GetCurrentSeat(), 3);

    // Seat 3 draws (seat 2's 4s stays on the table) and throws North away.
    ASSERT_EQ(client->DrawTile(3, 'D'), kActionOk);
    TileList onTable;
    S().GetDiscardsOnTable(2, onTable);
    EXPECT_EQ(onTable, T("4s"));
    ASSERT_EQ(client->DiscardTile(3, 'D'), kActionOk);
    EXPECT_EQ(S().GetCurrentSeat(), 0);

    // Seat 0 makes an exposed kong of North, draws its replacement and
    // makes a concealed kong of 1p.
    EXPECT_EQ(client->CanExposedKong(0), kActionOk);
    ASSERT_EQ(client->ApplyExposedKongMeld(0, Meld("DDDD", "D", 3, 3)), kActionOk);
    EXPECT_EQ(Hand(0), T("1345m9s11155p"));
    EXPECT_EQ(S().GetPhase(0), kPhaseExposedKong);
    EXPECT_EQ(S().GetKongTile(), 'D');
    ASSERT_EQ(client->DrawTile(0, 0x31), kActionOk);
    EXPECT_EQ(Drawn(0), T("1p"));
    EXPECT_EQ(client->CanConcealedKong(0), kActionOk);
    ASSERT_EQ(client->ApplyConcealedKongMeld(0, Meld("1111p", "", -1, 4)), kActionOk);
    EXPECT_EQ(Hand(0), T("1345m9s55p"));
    EXPECT_TRUE(Drawn(0).empty());
    EXPECT_EQ(S().GetPhase(0), kPhaseConcealedKong);
    ASSERT_EQ(Melds(0).size(), 2u);

    // Seat 0 draws 6m and declares a waiting hand (the server allows it
    // even though the game's own check does not).
    ASSERT_EQ(client->DrawTile(0, 0x16), kActionOk);
    EXPECT_EQ(client->CanDeclareReady(0), kActionRuleOff);
    ASSERT_EQ(client->ApplyDeclareReady(0, true), kActionOk);
    TileList locked;
    S().GetReadyHandTiles(0, locked);
    EXPECT_EQ(locked, T("1345m55p6m")); // the hand, then the drawn tile
    EXPECT_EQ(S().GetReadyDeclared(0), 1);
    EXPECT_EQ(client->CanDiscardTile(0, 0x11), kActionDeclined);
    EXPECT_EQ(client->CanDiscardTile(0, 0x29), kActionOk);
    ASSERT_EQ(client->DiscardTile(0, 0x29), kActionOk);
    EXPECT_EQ(S().GetReadyDeclared(0), 0);
    EXPECT_EQ(S().GetReadyHand(0), 1);
    TileList waiting;
    S().GetWaitingTiles(0, waiting);
    EXPECT_EQ(waiting, T("2m"));
    EXPECT_EQ(S().GetCurrentSeat(), 1);

    // Seat 3 wins on the 9s.
    EXPECT_EQ(client->CanWin(3), kActionOk);
    ASSERT_EQ(client->ApplyWin(3), kActionOk);
    EXPECT_EQ(S().GetSeatStatus(3), kSeatWonDiscard);
    EXPECT_EQ(S().GetSeatCounter(3), 0);
    EXPECT_EQ(S().GetEndKind(), kSeatWonDiscard);
    EXPECT_EQ(FanText(*client, 3), "1014,1;1013,1");
    EXPECT_EQ(S().GetWinFanTotal(3), 40u);
    MeldList winMelds;
    S().GetWinMelds(3, winMelds);
    EXPECT_EQ(winMelds.size(), 7u);
    EXPECT_EQ(client->NextActiveSeat(2), 0); // the winner is passed over
}

TEST_F(GameTable, SelfDrawnWinOfTheOwnSeatOnAFaceDownWall)
{
    Deal(0, "1122446688993p"); // one-suit seven pairs, waiting on 3p
    // The client's wall is face down: the table's last drawn tile is 0x72.
    S().SetWall(TileList(20, kFaceDownTile));
    S().DrawNextTile();
    ASSERT_EQ(S().GetLastDrawnTile(), kFaceDownTile);
    ASSERT_EQ(client->DrawTile(0, 0x33), kActionOk);
    EXPECT_EQ(client->CanWin(0), kActionOk);
    EXPECT_EQ(client->BestScore(0), 40);
    ASSERT_EQ(client->ApplyWin(0), kActionOk);
    EXPECT_EQ(S().GetSeatStatus(0), kSeatWonSelfDrawn);
    EXPECT_EQ(S().GetEndKind(), kSeatWonSelfDrawn);
    EXPECT_EQ(FanText(*client, 0), "1014,1;1013,1");
    EXPECT_EQ(S().GetWinFanTotal(0), 40u);
    EXPECT_EQ(S().GetLastDrawnTile(), kFaceDownTile); // left as it was
    S().SetFinishOrder(0, 1); // the handler's bookkeeping after a win
    EXPECT_FALSE(client->DealerChanges()); // the dealer (seat 0) won
}

// A client that reaches a table after its hand-start notice (a resync, or a
// scenario that opens at the deal) has had no hand reset: the rule setup
// itself fills the claim maps, or no hand of runs, pungs and a pair could be
// claimed into or valued, while seven pairs still would be.
TEST(GameRuleSetup, FillsTheClaimMapsBeforeTheFirstHand)
{
    std::unique_ptr<MahLogicClient> client(CreateGameLogicClient());
    ASSERT_TRUE(client && SetupGameRules(*client));
    EXPECT_TRUE(client->GetRuleEngine()->CanChowWith(T("12m"), 0x13));
    EXPECT_TRUE(client->GetRuleEngine()->CanPungWith(T("55p"), 0x35));
    MahTableState& s = *client->GetTableState();
    s.SetHand(0, T("1112345678999m"));
    client->SortHand(0);
    s.SetWall(TileList(20, kFaceDownTile));
    s.DrawNextTile();
    ASSERT_EQ(client->DrawTile(0, 0x15), kActionOk);
    ASSERT_EQ(client->CanWin(0), kActionOk);
    ASSERT_EQ(client->ApplyWin(0), kActionOk);
    EXPECT_EQ(FanText(*client, 0), "1014,1;1017,1"); // no wild tile, one suit
    EXPECT_EQ(s.GetWinFanTotal(0), 12u);
}
