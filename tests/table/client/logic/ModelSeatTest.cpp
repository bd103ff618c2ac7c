/*
 * Checks how the logic client answers without a table, how it steps through seats and winds, what
 * a reset between hands keeps, and how a new player count takes effect. The first test builds a
 * bare client from empty factories. The others use the GameTable fixture, which makes a fresh
 * client with the game's rules for each test, so table changes in one test never reach the next.
 * They write to the table state directly, then ask the client.
 */
#include "tests/table/client/logic/LogicTestUtil.h"

// A logic client whose factories make nothing is never ready.
TEST(LogicClientModel, NotReadyAnswersOneAndChangesNothing)
{
    MahLogicClient client{LogicClientFactories{}};
    client.Init();
    EXPECT_FALSE(client.IsReady());
    EXPECT_EQ(client.GetPlayerCount(), 4);
    EXPECT_FALSE(client.SetPlayerCount(3));
    EXPECT_EQ(client.GetPlayerCount(), 4);
    EXPECT_FALSE(client.IsActionOffered(0, ~0u));
    // Readiness is answered ahead of the seat: -1 and 9 get the same code as seat 0, not
    // kActionBadSeat.
    for (const std::int16_t seat : {std::int16_t{-1}, std::int16_t{0}, std::int16_t{9}}) {
        EXPECT_EQ(client.CanWin(seat), kActionNotReady);
        EXPECT_EQ(client.CanChow(seat), kActionNotReady);
        EXPECT_EQ(client.CanPung(seat), kActionNotReady);
        EXPECT_EQ(client.CanExposedKong(seat), kActionNotReady);
        EXPECT_EQ(client.CanConcealedKong(seat), kActionNotReady);
        EXPECT_EQ(client.CanAddedKong(seat), kActionNotReady);
        EXPECT_EQ(client.CanDeclareReady(seat), kActionNotReady);
        EXPECT_EQ(client.CanDiscardNow(seat), kActionNotReady);
        EXPECT_EQ(client.CanReplaceFlower(seat), kActionNotReady);
        EXPECT_EQ(client.DiscardTile(seat, 0x11), kActionNotReady);
        EXPECT_EQ(client.ApplyChowMeld(seat, Meld("123m", "1m", 3, 1)), kActionNotReady);
        EXPECT_EQ(client.ApplyWin(seat), kActionNotReady);
        // The reserved checks answer kActionRuleOff even with no table behind the client.
        EXPECT_EQ(client.ReservedCheckA(seat), kActionRuleOff);
        EXPECT_EQ(client.ReservedCheckD(seat), kActionRuleOff);
    }
    client.ResetForNewHand();
    EXPECT_FALSE(client.EndWithoutWinner());
    EXPECT_FALSE(client.IsWallExhausted());
}

TEST_F(GameTable, SeatArithmetic)
{
    EXPECT_EQ(client->NextSeat(3), 0);
    EXPECT_EQ(client->NextSeat(0), 1);
    // Negative seats are not wrapped into range: as with C++'s remainder, (-3 + 1) % 4 is -2.
    EXPECT_EQ(client->NextSeat(-3), -2);
    // 'D' wraps round to 'A', and so do values outside the four winds, such as 'E' and 0.
    const std::pair<std::uint8_t, std::uint8_t> winds[] = {
        {'A', 'B'}, {'B', 'C'}, {'C', 'D'}, {'D', 'A'}, {'E', 'A'}, {0, 'A'}, {0x41, 'B'}};
    for (const auto& [wind, next] : winds)
        EXPECT_EQ(client->NextWind(wind), next) << int(wind);
    EXPECT_FALSE(client->IsValidSeat(-1));
    EXPECT_FALSE(client->IsValidSeat(4));
    EXPECT_TRUE(client->IsValidSeat(3));
}

TEST_F(GameTable, NextActiveSeatSkipsFinishedSeatsAndAlwaysEnds)
{
    // Statuses 1 and 2 both count as finished, so the step from seat 0 passes 1 and 2 and lands on
    // 3.
    S().SetSeatStatus(1, 2);
    S().SetSeatStatus(2, 1);
    EXPECT_EQ(client->NextActiveSeat(0), 3);
    EXPECT_EQ(client->NextActiveSeat(3), 0);
    S().SetSeatStatus(3, 1);
    EXPECT_EQ(client->NextActiveSeat(0), 0); // every other seat has finished
    S().SetSeatStatus(0, 1);
    // Every seat has a status: an invalid start seat is never met again.
    EXPECT_EQ(client->NextActiveSeat(7), 7);
    EXPECT_EQ(client->NextActiveSeat(-1), -1);
    EXPECT_EQ(client->NextActiveSeat(2), 2);
}

TEST_F(GameTable, ResetForNewHandKeepsRoundValuesAndRules)
{
    S().SetDealer(2);
    S().SetRoundWind('C');
    S().SetBaseScore(50);
    // The values up to here outlast the reset; those set below belong to one hand and are cleared.
    S().SetSeatStatus(1, 2);
    S().SetDrawPosition(33);
    S().SetReplacementDrawPosition(90);
    S().SetHand(0, T("123m"));
    S().PushPhase(3);
    S().SetWildTiles(T("5m"));
    client->ResetForNewHand();
    EXPECT_EQ(S().GetDealer(), 2);
    EXPECT_EQ(S().GetRoundWind(), 'C');
    EXPECT_EQ(S().GetBaseScore(), 50u);
    EXPECT_EQ(S().GetSeatStatus(1), 2);
    EXPECT_EQ(S().GetDrawPosition(), 0);
    EXPECT_EQ(S().GetReplacementDrawPosition(), 1);
    EXPECT_TRUE(Hand(0).empty());
    EXPECT_EQ(S().GetPhase(0), 0);
    // 0x15 is the 5m made wild above: kind 1 in the high four bits, rank 5 in the low.
    EXPECT_FALSE(S().IsWildTile(0x15));
    EXPECT_EQ(S().GetHandSize(), 14);
    TileList all;
    E().GetAllTiles(all);
    EXPECT_EQ(all.size(), 136u);
    EXPECT_EQ(client->GetFanCalc()->GetFanPoints(1013), 20);
}

TEST_F(GameTable, SetPlayerCountReachesStateAndEngine)
{
    EXPECT_TRUE(client->SetPlayerCount(3));
    EXPECT_EQ(client->GetPlayerCount(), 3);
    EXPECT_EQ(E().GetPlayerCount(), 3);
    // With three players the wrap comes after seat 2, and seat 3 is no longer valid.
    EXPECT_EQ(client->NextSeat(2), 0);
    EXPECT_EQ(client->CanWin(3), kActionBadSeat);
}
