// Applying actions: the take and record steps, all or nothing, and the
// records of wins and ended hands.

#include <functional>

#include "tests/table/client/logic/LogicTestUtil.h"

namespace {

// The seat's whole record as text, to show that a refused step changed nothing.
std::string SeatText(MahTableState& s, std::int16_t seat)
{
    std::string out;
    s.GetSeatText(seat, out, 0);
    // The table-wide values are joined on so that a change outside the seat's own record shows up
    // as well.
    std::string table;
    s.GetTableValuesText(0, table);
    return out + "|" + table;
}

} // namespace

TEST_F(GameTable, DiscardTakesTheDrawnTileOrMovesItIntoTheHand)
{
    Deal(0, "123456789m1234s");
    S().SetDrawnTile(0, 0x35);
    Phase(3, 0);
    // The drawn 5p is itself the discard, so the 13 hand tiles stay as they were and only the slot
    // empties.
    ASSERT_EQ(client->DiscardTile(0, 0x35), kActionOk);
    EXPECT_EQ(Hand(0), T("123456789m1234s"));
    EXPECT_TRUE(Drawn(0).empty());

    Phase(3, 0);
    S().SetDrawnTile(0, 0x35);
    // Now 1s leaves the hand and the undiscarded 5p moves in from the slot, which keeps the hand
    // at 13 tiles.
    ASSERT_EQ(client->DiscardTile(0, 0x21), kActionOk);
    EXPECT_EQ(Hand(0), T("123456789m234s5p"));
    EXPECT_TRUE(Drawn(0).empty());
    EXPECT_EQ(S().GetLastDiscard(), 0x21);
    EXPECT_EQ(S().GetLastDiscarder(), 0);
    EXPECT_EQ(S().GetPhase(0), kPhaseDiscard);
    EXPECT_EQ(S().GetCurrentSeat(), 1);
    TileList discards;
    S().GetDiscards(0, discards);
    // The list runs over both discards of this test, oldest first.
    EXPECT_EQ(discards, T("5p1s"));
}

TEST_F(GameTable, RefusedTakeStepsChangeNothing)
{
    Deal(0, "123456789m1234s");
    S().SetDrawnTile(0, 0x35);
    // Meld is given the tiles, the claimed tile, the seat it was claimed from (-1 for none) and
    // the type number, here a pung of 5p claimed from seat 2.
    S().AddMeld(0, Meld("555p", "5p", 2, 2));
    Phase(3, 0);
    // SeatText(S(), 0) does not read seat 1's own text, so this flag is a separate witness: the
    // record part of a successful step would clear it.
    S().SetSeatFlag1(1, 1);
    const std::string before = SeatText(S(), 0);
    struct Refusal {
        const char* name;
        std::function<ActionResult()> apply;
        ActionResult expected;
    };
    // A tile the seat does not hold is answered with 8, a malformed request with 2. An unknown
    // code can give either: 0x99 as a discard is simply not held (8), while 0x00 as a draw is
    // refused outright (2).
    const Refusal refusals[] = {
        {"discard a tile not held", [&] { return client->DiscardTile(0, 0x39); }, 8},
        {"discard an unknown code", [&] { return client->DiscardTile(0, 0x99); }, 8},
        {"discard by an invalid seat", [&] { return client->DiscardTile(4, 0x11); }, 2},
        {"draw an unknown code", [&] { return client->DrawTile(0, 0x00); }, 2},
        {"draw by a negative seat", [&] { return client->DrawTile(-2, 0x11); }, 2},
        {"chow whose claimed tile is not in it",
         [&] { return client->ApplyChowMeld(0, Meld("123m", "4m", 3, 1)); }, 2},
        {"chow from tiles not held",
         [&] { return client->ApplyChowMeld(0, Meld("789p", "7p", 3, 1)); }, 8},
        {"empty meld", [&] { return client->ApplyPungMeld(0, MahMeld{}); }, 2},
        {"meld of unknown codes",
         [&] { return client->ApplyPungMeld(0, Meld("", "", 3, 2)); }, 2},
        {"concealed kong not held",
         [&] { return client->ApplyConcealedKongMeld(0, Meld("1111s", "", -1, 4)); }, 8},
        {"added kong tile not held",
         [&] { return client->ApplyAddedKongMeld(0, Meld("9s", "", -1, 5)); }, 8},
        {"added kong without its pung",
         [&] { return client->ApplyAddedKongMeld(0, Meld("1m", "", -1, 5)); }, 2},
    };
    // The refusals run one after another on the same table without a new setup, so each relies on
    // the earlier ones having changed nothing.
    for (const Refusal& r : refusals) {
        EXPECT_EQ(r.apply(), r.expected) << r.name;
        EXPECT_EQ(SeatText(S(), 0), before) << r.name;
    }
    Phase(9, 0);
    // Phase 9 offers no tile to win on, so the win is refused before a status is written for seat
    // 0.
    EXPECT_EQ(client->ApplyWin(0), kActionWrongPhase);
    EXPECT_EQ(S().GetSeatFlag1(1), 1); // no record step ran
    EXPECT_EQ(S().GetSeatStatus(0), 0);
}

TEST_F(GameTable, DrawFillsTheDrawnSlotOnlyForThreeNPlusOne)
{
    Deal(1, "123456789m1234s");
    AfterDiscard(0, 0x19);
    ASSERT_EQ(client->DrawTile(1, 0x35), kActionOk);
    EXPECT_EQ(Drawn(1), T("5p"));
    EXPECT_EQ(S().GetPhase(0), kPhaseDraw);
    EXPECT_EQ(S().GetCurrentSeat(), 1);
    TileList onTable;
    S().GetDiscardsOnTable(0, onTable);
    EXPECT_EQ(onTable, T("9m")); // the unclaimed discard stays on the table
    // A second draw (a replacement) puts the earlier drawn tile in the hand.
    ASSERT_EQ(client->DrawTile(1, 0x36), kActionOk);
    // Hand and slot held 13 + 1 tiles. Once 5p has joined, the hand has 14, which is not 3n+1, so
    // 6p goes into the hand too: 15 tiles and an empty slot.
    EXPECT_EQ(Hand(1).size(), 15u);
    EXPECT_TRUE(Drawn(1).empty());
    S().GetDiscardsOnTable(0, onTable);
    EXPECT_EQ(onTable.size(), 1u); // a draw in phase 3 leaves nothing new

    Deal(2, "123456789m1s"); // 10 tiles after an exposed kong
    Phase(6, 2);
    // Ten is 3*3+1, so the rule holds for a hand shortened by melds just as for a full one, and 7p
    // lands in the slot.
    ASSERT_EQ(client->DrawTile(2, 0x37), kActionOk);
    EXPECT_EQ(Drawn(2), T("7p"));
}

TEST_F(GameTable, MeldsMoveTilesAndRecordPhases)
{
    Deal(1, "1234567m11s33s55s");
    AfterDiscard(0, 0x18);
    S().SetSeatFlag1(3, 1);
    // The claimed 8m comes from the discard, so only 6m and 7m leave the hand: 13 tiles become 11.
    ASSERT_EQ(client->ApplyChowMeld(1, Meld("678m", "8m", 0, 1)), kActionOk);
    EXPECT_EQ(Hand(1), T("12345m11s33s55s"));
    ASSERT_EQ(Melds(1).size(), 1u);
    EXPECT_EQ(S().GetPhase(0), kPhaseChow);
    EXPECT_EQ(S().GetCurrentSeat(), 1);
    EXPECT_EQ(S().GetSeatFlag1(3), 0);

    AfterDiscard(2, 0x23);
    // An exposed kong needs three own 3s and the hand has two. The refusal must leave hand and
    // discard alone, because the pung that follows uses both.
    ASSERT_EQ(client->ApplyExposedKongMeld(1, Meld("3333s", "3s", 2, 3)), kActionTilesMissing);
    ASSERT_EQ(client->ApplyPungMeld(1, Meld("333s", "3s", 2, 2)), kActionOk);
    EXPECT_EQ(Hand(1), T("12345m11s55s"));
    EXPECT_EQ(S().GetPhase(0), kPhasePung);

    // An added kong: the drawn tile completes the pung.
    S().SetDrawnTile(1, 0x23);
    Phase(3, 1);
    // The meld passed in names just the added tile. The step finds the 333s pung and extends it in
    // place, which is why there are still two melds afterwards.
    ASSERT_EQ(client->ApplyAddedKongMeld(1, Meld("3s", "", -1, 5)), kActionOk);
    const MeldList melds = Melds(1);
    ASSERT_EQ(melds.size(), 2u);
    EXPECT_EQ(melds[1].type, MeldAddedKong);
    EXPECT_EQ(melds[1].tiles, T("3333s"));
    EXPECT_EQ(S().GetPhase(0), kPhaseAddedKong);
    EXPECT_EQ(S().GetKongTile(), 0x23);
    EXPECT_TRUE(Drawn(1).empty());

    // A concealed kong of hand tiles: the drawn tile joins the hand.
    Deal(2, "1111m234567s99p");
    S().SetDrawnTile(2, 0x39);
    Phase(3, 2);
    ASSERT_EQ(client->ApplyConcealedKongMeld(2, Meld("1111m", "", -1, 4)), kActionOk);
    // The four 1m are gone and the drawn 9p has joined 99p.
    EXPECT_EQ(Hand(2), T("234567s999p"));
    EXPECT_EQ(S().GetKongTile(), 0x11);
    EXPECT_EQ(S().GetPhase(0), kPhaseConcealedKong);
}

TEST_F(GameTable, FaceDownHandsGiveUpTheirTiles)
{
    Deal(2, "xxxxxxxxxxxxx");
    S().SetDrawnTile(2, kFaceDownTile);
    Phase(3, 2);
    // 0x44 is not among the seat's tiles, but a face-down tile can stand for whatever the server
    // names. One of the 13 + 1 is given up, which leaves 13.
    ASSERT_EQ(client->DiscardTile(2, 0x44), kActionOk);
    EXPECT_EQ(Hand(2), T("xxxxxxxxxxxxx"));
    AfterDiscard(1, 0x15);
    ASSERT_EQ(client->ApplyPungMeld(2, Meld("555m", "5m", 1, 2)), kActionOk);
    // The pung takes two face-down tiles beside the claimed 5m: 13 - 2 = 11.
    EXPECT_EQ(Hand(2).size(), 11u);
    // Own tiles cannot stand in for a missing tile: nothing changes.
    Deal(0, "123m");
    EXPECT_EQ(client->DiscardTile(0, 0x19), kActionTilesMissing);
    EXPECT_EQ(Hand(0), T("123m"));
}

TEST_F(GameTable, PassSetsTheActedFlagUntilTheNextEvent)
{
    AfterDiscard(0, 0x13);
    S().SetOfferedActions(2, kActPung | kActPass);
    ASSERT_EQ(client->ApplyPass(2), kActionOk);
    // Starts non-zero so that the zero expected below must have been written by the getter.
    ActionMask mask = 1;
    S().GetOfferedActions(2, mask);
    EXPECT_EQ(mask, 0u);
    EXPECT_EQ(client->CanPung(2), kActionAlreadyActed);
    EXPECT_EQ(client->CanWin(2), kActionAlreadyActed);
    EXPECT_EQ(client->ApplyPass(4), kActionBadSeat);
    // Seat 1's draw is the next event: recording it clears the acted flag of seat 2, not just that
    // of the seat that draws.
    client->DrawTile(1, 0x11);
    EXPECT_EQ(S().GetSeatFlag1(2), 0);
}

TEST_F(GameTable, WildDiscardRunAndDeclaredHand)
{
    S().SetWildTiles(T("5p"));
    Deal(0, "555p123m");
    Phase(3, 0);
    // The phase is not set back to 3 between discards: DiscardTile applies what it is told without
    // testing the phase, which is the job of CanDiscardNow. Each wild 5p lengthens the run by one,
    // and the 1m after them resets it to 0.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(client->DiscardTile(0, 0x35), kActionOk);
    EXPECT_EQ(S().GetWildDiscardRunLength(0), 3);
    ASSERT_EQ(client->DiscardTile(0, 0x11), kActionOk);
    EXPECT_EQ(S().GetWildDiscardRunLength(0), 0);
}

TEST_F(GameTable, ClaimedFromLimitIsAnEquality)
{
    // Seat 0 makes four pungs, all from seat 2. The limit of 3 is met by the third pung and the
    // limit of 2 by the second, and a seat is listed at the moment its count equals the limit.
    S().SetClaimedFromSeatLimit(3);
    S().SetClaimedBySeatLimit(2);
    Deal(0, "11m22m33m44m");
    const std::pair<const char*, const char*> pungs[] = {
        {"111m", "1m"}, {"222m", "2m"}, {"333m", "3m"}, {"444m", "4m"}};
    for (const auto& [pung, claimed] : pungs) {
        AfterDiscard(2, T(claimed).front());
        ASSERT_EQ(client->ApplyPungMeld(0, Meld(pung, claimed, 2, 2)), kActionOk);
        SeatList from;
        S().GetClaimedFromSeats(0, from);
        // The text comparison is true for 1m and 2m, so the list must be empty after two pungs and
        // filled from the third on.
        EXPECT_EQ(from.empty(), std::string(claimed) < "3m") << claimed;
    }
    SeatList from;
    S().GetClaimedFromSeats(0, from);
    // The fourth pung takes the count past 3 and adds no second entry for seat 2.
    EXPECT_EQ(from, SeatList{2});
    SeatList by;
    S().GetClaimedBySeats(2, by);
    // This list is kept under the seat that was claimed from, and names the claimer.
    EXPECT_EQ(by, SeatList{0});
}

TEST_F(GameTable, WinRecordsStatusSourceAndValuation)
{
    // Seat 1 wins on seat 3's discard with one-suit seven pairs.
    Deal(1, "1122445566773m");
    AfterDiscard(3, 0x13);
    ASSERT_EQ(client->ApplyWin(1), kActionOk);
    EXPECT_EQ(S().GetSeatStatus(1), kSeatWonDiscard);
    // For a win on another seat's tile the counter holds that seat, here the discarder 3.
    EXPECT_EQ(S().GetSeatCounter(1), 3);
    EXPECT_EQ(S().GetEndKind(), kSeatWonDiscard);
    std::string fans;
    FanCountList list;
    S().GetWinFans(1, list);
    client->GetFanCalc()->FanListText(list, fans);
    EXPECT_EQ(fans, "1014,1;1013,1");
    EXPECT_EQ(S().GetWinFanTotal(1), 40u);

    // A seat whose hand cannot be valued has won (the server says so) but
    // keeps no valuation.
    Deal(2, "147m258s369pABCD");
    AfterDiscard(3, 0x13);
    EXPECT_EQ(client->ApplyWin(2), kActionNoDecomposition);
    EXPECT_EQ(S().GetSeatStatus(2), kSeatWonDiscard);
    // The list still holds seat 1's fans, so finding it empty shows that the getter replaced the
    // contents.
    S().GetWinFans(2, list);
    EXPECT_TRUE(list.empty());
    MeldList winMelds;
    S().GetWinMelds(2, winMelds);
    EXPECT_TRUE(winMelds.empty());

    // Robbing a kong takes it off its owner's count.
    Deal(0, "1122445566773m");
    // In phase 8 the winning tile is the kong tile rather than the last discard, so it has to be
    // set before the win.
    S().SetKongTile(0x13);
    Phase(8, 3);
    ASSERT_EQ(client->ApplyWin(0), kActionOk);
    EXPECT_EQ(S().GetSeatStatus(0), kSeatWonKongTile);
    EXPECT_EQ(S().GetSeatCounter(0), 3);
    EXPECT_EQ(S().GetAddedKongsCounted(3), 1);
}

TEST_F(GameTable, WinByTheDiscarderIsSelfDrawn)
{
    Deal(3, "11224455667733m");
    AfterDiscard(3, 0x19);
    // The hand already has all 14 tiles, seven pairs from 11m to 77m, without the 9m. Only the
    // recorded status and source matter here.
    client->ApplyWin(3);
    EXPECT_EQ(S().GetSeatStatus(3), kSeatWonSelfDrawn);
    // A self-drawn win leaves 0 here, although the winner is seat 3.
    EXPECT_EQ(S().GetSeatCounter(3), 0);
}

TEST_F(GameTable, EndsDealerAndWall)
{
    S().SetSeatStatus(1, kSeatWonDiscard);
    ASSERT_TRUE(client->EndWithoutWinner());
    EXPECT_EQ(S().GetEndKind(), kSeatNoWinner);
    EXPECT_EQ(S().GetSeatStatus(0), kSeatNoWinner);
    // Ending the hand fills in seats without a result and keeps a win recorded earlier.
    EXPECT_EQ(S().GetSeatStatus(1), kSeatWonDiscard);
    EXPECT_TRUE(client->DealerChanges()); // option 17 off: no winner passes the deal
    S().SetDealerStaysOnNoWinner(1);
    EXPECT_FALSE(client->DealerChanges());
    S().SetEndKind(kSeatWonDiscard);
    S().SetDealer(1);
    S().SetFinishOrder(1, 1);
    EXPECT_FALSE(client->DealerChanges()); // the dealer won
    S().SetDealer(0);
    EXPECT_TRUE(client->DealerChanges());
    // With end kind 6 the deal stays put even though dealer 0 has no finish order set here, the
    // very state that passed it on a moment ago.
    S().SetEndKind(6);
    EXPECT_FALSE(client->DealerChanges());

    // Fifteen tiles still allow a draw and fourteen do not, so the last 14 tiles of the wall are
    // never drawn in play.
    S().SetWall(TileList(15, kFaceDownTile));
    EXPECT_FALSE(client->IsWallExhausted());
    S().DrawWallTile();
    EXPECT_TRUE(client->IsWallExhausted());
}

TEST_F(GameTable, SettleReadyHandKeepsTheFirstBestTotal)
{
    // Settling is refused until the hand has ended, which EndWithoutWinner brings about below.
    EXPECT_EQ(client->SettleReadyHand(1), kActionWrongPhase);
    Deal(1, "1122445566773m");
    S().SetReadyHand(1, 1);
    S().SetWaitingTiles(1, T("3m"));
    client->EndWithoutWinner(); // waiting hands are settled at the end
    ASSERT_EQ(client->SettleReadyHands(), kActionOk);
    EXPECT_EQ(S().GetSeatStatus(1), kSeatReadySettled);
    // The hand is valued as if it had won on its waiting tile 3m, giving the same 40 as the win on
    // a discard, and that tile is left in the drawn slot.
    EXPECT_EQ(S().GetWinFanTotal(1), 40u);
    EXPECT_EQ(Drawn(1), T("3m"));

    Deal(2, "147m258s369pABCD");
    S().SetReadyHand(2, 1);
    S().SetWaitingTiles(2, T("1m9p"));
    // Neither 1m nor 9p gives this hand a value. Unlike ApplyWin, which answers
    // kActionNoDecomposition for the same tiles, settling succeeds with a total of 0 and no fans.
    ASSERT_EQ(client->SettleReadyHand(2), kActionOk);
    EXPECT_EQ(S().GetSeatStatus(2), kSeatReadySettled);
    EXPECT_EQ(S().GetWinFanTotal(2), 0u);
    FanCountList fans;
    S().GetWinFans(2, fans);
    EXPECT_TRUE(fans.empty());
}

TEST_F(GameTable, FlowersAreSetAsideWhenTheTileSetHasThem)
{
    // Without this the rules have no flower tiles and CanReplaceFlower would answer that the rule
    // is off.
    E().AddStandardKindTiles(6);
    Deal(1, "1122445566773m");
    S().SetDrawnTile(1, 0x61);
    Phase(3, 1);
    TileList flowers;
    client->ListFlowerTiles(1, flowers);
    EXPECT_EQ(flowers, TileList{0x61});
    EXPECT_EQ(client->CanReplaceFlower(1), kActionOk);
    EXPECT_EQ(client->CanReplaceFlower(2), kActionWrongSeat);
    ASSERT_EQ(client->ReplaceFlower(1, 0x61), kActionOk);
    EXPECT_TRUE(Drawn(1).empty());
    TileList aside;
    S().GetSeatFlowers(1, aside);
    EXPECT_EQ(aside, TileList{0x61});
    EXPECT_EQ(S().GetPhase(0), kPhaseFlower);
    EXPECT_EQ(S().GetFlowerTile(), 0x61);
    // Setting the flower aside moved the phase on from the draw, so a second replacement is
    // refused.
    EXPECT_EQ(client->CanReplaceFlower(1), kActionWrongPhase);
    // A win on a flower set aside: another seat, no rule option needed.
    S().SetWinOnOthersTileAllowed(0);
    // The answer concerns the hand, not the option: with the option off, a win on a discard would
    // have stopped at the rule test.
    EXPECT_EQ(client->CanWin(0), kActionNoDecomposition);
    EXPECT_EQ(client->CanWin(1), kActionWrongSeat);
    // The server names seat 0 the winner; its empty hand cannot be valued.
    EXPECT_EQ(client->ApplyWin(0), kActionNoDecomposition);
    EXPECT_EQ(S().GetSeatStatus(0), kSeatWonFlower);
    // The source is seat 1, which set the flower aside.
    EXPECT_EQ(S().GetSeatCounter(0), 1);
}
