// Fans of winds and dragons.
#include <gtest/gtest.h>

#include "mahjong/fans/checkers/HonourFans.h"
#include "tests/mahjong/fans/checkers/FanCases.h"

namespace {

// Pungs of three winds and a pair of the fourth, the shape fan 9 wants; with a pung of the fourth
// wind as well, fan 9 expects 0.
const MeldList kAllWinds = {Pung(0x41), Pung(0x42), Pung(0x43), Pair(0x44), Chow(0x21)};
// Pungs of all three dragons, 0x51 to 0x53, with a chow and a pair to fill the hand. Turning one
// pung into a pair makes fans 2 and 154 expect 0.
const MeldList kDragons = {Pung(0x51), Pung(0x52), Pung(0x53), Chow(0x11), Pair(0x22)};

// The wind is given as a letter whose character code equals the tile code: 'B' is 0x42, so
// Round('B') matches Pung(0x42).
std::function<void(MahTableState&)> Round(char wind)
{
    return [wind](MahTableState& s) { s.SetRoundWind(static_cast<std::uint8_t>(wind)); };
}

// Moves the dealer while seat 0 stays the one asked. With dealer 1, seat 0 is three places on, and
// 0x41 + 3 = 0x44 is its wind.
std::function<void(MahTableState&)> DealerAt(int dealer)
{
    return [dealer](MahTableState& s) { s.SetDealer(static_cast<std::uint16_t>(dealer)); };
}

// Drew the East wind; with or without another East in the hand.
const char* const kDrewEast = "3;0,0,65,0,0,0,0";
// Codes 66 to 68 are 0x42 to 0x44, so the drawn 65 (0x41) has no second copy here.
const char* const kOtherWinds = "0;0;;66'67'68'17'18;";
// Holds a 65 beside the drawn one, which turns fans 148 and 149 from 1 to 0.
const char* const kEastAndOthers = "0;0;;65'66'67'68'17;";

} // namespace

FanCaseList HonourCases()
{
    // Similar fans treat kongs differently: fan 100 refuses Kong(0x42) in round 'B', while fan 101
    // accepts Kong(0x41) for the dealer. For fan 146 the discard matters in phase 2, where 49 is
    // refused and 65 accepted, but in phase 4 a discard of 49 still expects 1.
    return {
        {.id = 1, .expected = 1, .groups = {Pung(0x41), Pung(0x42), Kong(0x43), Pung(0x44), Pair(0x11)}},
        {.id = 1, .expected = 0, .groups = {Pung(0x41), Pung(0x42), Kong(0x43), Pung(0x44)}},
        {.id = 2, .expected = 1, .groups = kDragons},
        {.id = 2, .expected = 0, .groups = {Pung(0x51), Pung(0x52), Pair(0x53), Chow(0x11), Chow(0x22)}},
        {.id = 9, .expected = 1, .groups = kAllWinds},
        {.id = 9, .expected = 0, .groups = {Pung(0x41), Pung(0x42), Pung(0x43), Pung(0x44), Pair(0x21)}},
        {.id = 10, .expected = 1, .groups = {Pung(0x51), Kong(0x52), Pair(0x53), Chow(0x11), Chow(0x21)}},
        {.id = 10, .expected = 0, .groups = {Pung(0x51), Kong(0x52), Pair(0x11), Chow(0x11), Chow(0x21)}},
        {.id = 84, .expected = 1, .groups = {Pung(0x41), Pung(0x42, MeldPung), Pung(0x43), Kong(0x44)}},
        {.id = 84, .expected = 0, .groups = {Kong(0x41), Kong(0x42), Kong(0x43), Pung(0x11)}},
        {.id = 95, .expected = 1, .groups = {Pung(0x51), Kong(0x52, MeldExposedKong)}},
        {.id = 95, .expected = 0, .groups = {Pung(0x51), Pair(0x52)}},
        // A pair of a dragon whose pung is elsewhere counts as well.
        {.id = 95, .expected = 1, .groups = {Pung(0x51), Pair(0x51)}},
        {.id = 99, .expected = 1, .groups = {Pung(0x53), Chow(0x11)}},
        {.id = 99, .expected = 0, .groups = {Pair(0x53), Chow(0x11)}},
        {.id = 100, .expected = 1, .groups = {Pung(0x42)}, .setup = Round('B')},
        {.id = 100, .expected = 0, .groups = {Kong(0x42)}, .setup = Round('B')},
        {.id = 100, .expected = 0, .groups = {Pung(0x41)}, .setup = Round('B')},
        // Seat 0 with the dealer at seat 2 sits West; the seat wind follows
        // the seat's place from the dealer, not the round wind.
        {.id = 101, .expected = 1, .groups = {Pung(0x43)}, .setup = DealerAt(2)},
        {.id = 101, .expected = 0, .groups = {Pung(0x41)}, .setup = DealerAt(2)},
        {.id = 101, .expected = 1, .groups = {Kong(0x41)}, .setup = DealerAt(0)},
        {.id = 101, .expected = 1, .groups = {Pung(0x44)}, .setup = DealerAt(1)},
        {.id = 146, .expected = 1, .groups = kAllWinds, .table = "2;0,65,0,0,0,1,1"},
        {.id = 146, .expected = 0, .groups = kAllWinds, .table = "2;0,49,0,0,0,1,1"},
        {.id = 146, .expected = 1, .groups = kAllWinds, .table = "4;0,49,0,0,0,1,1"},
        {.id = 146, .expected = 0, .groups = kDragons, .table = "2;0,65,0,0,0,1,1"},
        {.id = 147, .expected = 1, .table = kDrewEast, .seat = kOtherWinds},
        {.id = 147, .expected = 0, .table = "2;0,65,0,0,0,1,1", .seat = kEastAndOthers},
        {.id = 147, .expected = 0, .table = "3;0,0,17,0,0,0,0", .seat = kEastAndOthers},
        {.id = 148, .expected = 1, .groups = kAllWinds, .table = kDrewEast, .seat = kOtherWinds},
        // The drawn East is held twice: fan 115 applies.
        {.id = 148, .expected = 0, .groups = kAllWinds, .table = kDrewEast, .seat = kEastAndOthers},
        {.id = 149, .expected = 1, .table = kDrewEast, .seat = kOtherWinds},
        {.id = 149, .expected = 0, .table = kDrewEast, .seat = kEastAndOthers},
        {.id = 154, .expected = 1, .groups = kDragons},
        {.id = 154, .expected = 0, .groups = {Pung(0x51), Pung(0x52), Pair(0x53)}},
        {.id = 155, .expected = 1, .groups = kDragons, .table = "3;0,0,18,0,0,0,0", .seat = kHand13},
        {.id = 155, .expected = 0, .groups = kDragons, .table = "2;0,18,0,0,0,1,1", .seat = kHand13},
    };
}

TEST(HonourFans, Cases)
{
    // The seat string is not printed, so the last two rows of fan 148 are told apart by their
    // expected values.
    for (const FanCase& row : HonourCases())
        EXPECT_EQ(RunFanCase(row), row.expected) << "fan " << row.id << " table " << row.table;
}

// Calls SeatWind directly, without a table, so that player counts other than four can be tried.
TEST(HonourFans, SeatWindRunsFromTheDealer)
{
    struct Row {
        std::int16_t seat, dealer;
        int players;
        MahTile wind;
    };
    // The wind is 0x41 plus the seat's distance from the dealer, wrapped at the player count. Seat
    // 1 with dealer 2 among three players is (1 - 2 + 3) % 3 = 2 places on, giving 0x43. With zero
    // players the answer is 0, which is no wind.
    const Row rows[] = {{0, 0, 4, 0x41}, {2, 0, 4, 0x43}, {3, 0, 4, 0x44}, {0, 1, 4, 0x44},
                        {1, 1, 4, 0x41}, {3, 2, 4, 0x42}, {1, 2, 3, 0x43}, {0, 0, 0, 0}};
    for (const Row& row : rows)
        EXPECT_EQ(SeatWind(row.seat, row.dealer, row.players), row.wind) << row.seat << " " << row.dealer;
}
