/*
 * Checks the round-level state of a table: the round wind, phase history, table text, finish order
 * and table discards. Each test starts from a new state, so the tests share nothing and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include "mahjong/rules/table/MahTableState.h"

namespace {

TEST(TableRound, NewStateValues)
{
    MahTableState s;
    EXPECT_EQ(s.GetRoundWind(), 'A');
    EXPECT_EQ(s.GetRoundValue5(), 1u);
    EXPECT_EQ(s.GetEndKind(), 0);
    EXPECT_EQ(s.GetDealer(), 0);
    std::string text;
    s.GetTableText(text);
    EXPECT_EQ(text, "");
}

TEST(TableRound, RoundWindTakesOnlyTheFourWinds)
{
    MahTableState s;
    // 'E' and '@' lie just after 'D' and just before 'A', so both ends of the range are checked. A
    // refusal leaves the old wind.
    EXPECT_FALSE(s.SetRoundWind('E'));
    EXPECT_FALSE(s.SetRoundWind('@'));
    EXPECT_EQ(s.GetRoundWind(), 'A');
    EXPECT_TRUE(s.SetRoundWind('D'));
    EXPECT_EQ(s.GetRoundWind(), 'D');
}

TEST(TablePhases, NewestFirst)
{
    MahTableState s;
    for (uint8_t p : {1, 2, 3})
        s.PushPhase(p);
    EXPECT_EQ(s.GetPhase(0), 3);
    EXPECT_EQ(s.GetPhase(1), 2);
    EXPECT_EQ(s.GetPhase(2), 1);
    // Past either end of the history the answer is 0, which cannot be told from a pushed phase 0.
    EXPECT_EQ(s.GetPhase(3), 0);
    EXPECT_EQ(s.GetPhase(-1), 0);
    EXPECT_EQ(s.GetPhase(-100000), 0);
}

TEST(TablePhases, BoundDropsTheOldest)
{
    MahTableState s;
    s.SetPhaseHistoryLimit(2);
    for (uint8_t p : {1, 2, 3})
        s.PushPhase(p);
    TileList history;
    s.GetPhaseHistory(history);
    EXPECT_EQ(history, (TileList{3, 2}));
}

TEST(TablePhases, LoweringTheBoundDropsOneEntryPerPush)
{
    MahTableState s;
    for (uint8_t p = 1; p <= 5; ++p)
        s.PushPhase(p);
    s.SetPhaseHistoryLimit(2);
    TileList history;
    s.GetPhaseHistory(history);
    EXPECT_EQ(history.size(), 5u);
    // Setting the bound trimmed nothing. This push makes six entries and drops one, so five stay
    // although the bound is 2.
    s.PushPhase(6);
    s.GetPhaseHistory(history);
    EXPECT_EQ(history, (TileList{6, 5, 4, 3, 2}));
}

TEST(TablePhases, DefaultBoundKeepsThirty)
{
    MahTableState s;
    // The pushes are 0 to 39, so the thirty newest, 39 down to 10, stay.
    for (int i = 0; i < 40; ++i)
        s.PushPhase(static_cast<uint8_t>(i));
    TileList history;
    s.GetPhaseHistory(history);
    EXPECT_EQ(history.size(), 30u);
    EXPECT_EQ(history.front(), 39);
}

TEST(TableRound, AppendTableText)
{
    MahTableState s;
    s.AppendTableText("x");
    s.AppendTableText("y");
    std::string text;
    s.GetTableText(text);
    EXPECT_EQ(text, "x;y");
}

TEST(TableRound, FindSeatByFinishOrder)
{
    MahTableState s;
    EXPECT_EQ(s.FindSeatByFinishOrder(1), -1); // nobody finished: no seat, not seat 0
    s.SetFinishOrder(2, 1);
    s.SetFinishOrder(3, 1);
    // Seats 2 and 3 share place 1; the lower seat is the answer.
    EXPECT_EQ(s.FindSeatByFinishOrder(1), 2);
    s.SetFinishOrder(0, 1);
    EXPECT_EQ(s.FindSeatByFinishOrder(1), 0);
    s.SetFinishOrder(5, 2); // seat beyond the player count is not searched
    EXPECT_EQ(s.FindSeatByFinishOrder(2), -1);
}

TEST(TableRound, TableDiscards)
{
    MahTableState s;
    s.AddTableDiscard(0x11);
    s.AddTableDiscard(0x41);
    EXPECT_EQ(s.GetTableDiscardCount(), 2);
    std::string text;
    s.GetTableDiscardsText(text);
    EXPECT_EQ(text, "17'65");
    // The import replaces both stored tiles. Codes in the text are decimal, so 18 is 0x12.
    EXPECT_TRUE(s.SetTableDiscardsText("18"));
    TileList t;
    s.GetTableDiscards(t);
    EXPECT_EQ(t, (TileList{0x12}));
}

} // namespace
