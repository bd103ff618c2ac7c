// Fans of chows.
#include <gtest/gtest.h>

#include "tests/mahjong/fans/checkers/FanCases.h"

namespace {

// Takes the groups by value, so the append changes a copy and the shared const lists such as
// kEdges can serve several rows. With(kEdges, {Pair(0x25)}) gives four chows and then the pair.
MeldList With(MeldList groups, std::initializer_list<MahMeld> more)
{
    // Appending at the end fixes the order of the groups, and fan 76 depends on it: Pair(0x15)
    // after kEdges expects 0, while the same pair in front of the same chows expects 1.
    groups.insert(groups.end(), more);
    return groups;
}

// For fans decided by the groups alone. Table, seat, pattern and wild keep the FanCase defaults,
// so seat 0 has just drawn and its hand is empty.
FanCase Groups(FanId id, std::int16_t expected, MeldList groups)
{
    // Designated initializers must follow the order in which FanCase declares its fields; a
    // skipped field takes its default member value.
    return {.id = id, .expected = expected, .groups = std::move(groups)};
}

// For fans that also read the hand. The seat string uses decimal codes while the groups use hex,
// so "0;0;;18;" holds 0x12, the first tile of Chow(0x12).
FanCase Hand(FanId id, std::int16_t expected, MeldList groups, const char* seat)
{
    return {.id = id, .expected = expected, .groups = std::move(groups), .seat = seat};
}

// Won on the discard of the given tile (decimal code).
std::string WonOn(int tile)
{
    // WonOn(0x23) yields "2;0,35,0,0,0,1,1": phase 2, no flower, discard 35, nothing drawn, and
    // seat 1 as both discarder and current seat. Seat 0 therefore wins on another seat's tile.
    return "2;0," + std::to_string(tile) + ",0,0,0,1,1";
}

// The groups already contain the winning tile. Fan 27 accepts Chow(0x21) won on 0x23, but expects
// 0 once Chow(0x23), which the same tile could also complete, stands beside it.
FanCase Wait(FanId id, std::int16_t expected, MeldList groups, int tile)
{
    return {.id = id, .expected = expected, .groups = std::move(groups), .table = WonOn(tile)};
}

// Chows from 1 and from 7 in suits 0x1_ and 0x3_, without a pair, so that each row for fan 76
// chooses the pair and its place.
const MeldList kEdges = {Chow(0x11), Chow(0x17), Chow(0x31), Chow(0x37)};
// The twelve tiles of Chow(0x11), Chow(0x14), Chow(0x17) and Chow(0x31) in order: 17 to 25 are
// 0x11 to 0x19, and 49 to 51 are 0x31 to 0x33.
const char* const kStraightHand = "0;0;;17'18'19'20'21'22'23'24'25'49'50'51;";
// The same tiles with the first two swapped, so only their order can turn the answer of fan 127 to
// 0.
const char* const kShuffledHand = "0;0;;18'17'19'20'21'22'23'24'25'49'50'51;";

} // namespace

FanCaseList ChowCases()
{
    // Tile codes carry the suit in the high hex digit and the number in the low one. Rows for one
    // fan sit close to its limit: fan 65 accepts chows starting one apart (1, 2, 3, 4) or two
    // apart (1, 3, 5, 7) but not 1, 2, 3, 5. Fan 70 accepts three equal chows and refuses four,
    // which belong to fan 63.
    return {
        Groups(13, 1, With(Chows({0x31, 0x31, 0x37, 0x37}), {Pair(0x35)})),
        Groups(13, 0, With(Chows({0x31, 0x31, 0x31, 0x37}), {Pair(0x35)})),
        Wait(27, 1, Chows({0x21}), 0x23),
        Wait(27, 0, Chows({0x21, 0x23}), 0x23),
        Wait(27, 1, Chows({0x27}), 0x27),
        Wait(27, 0, Chows({0x23}), 0x25),
        Wait(28, 1, Chows({0x32}), 0x33),
        // Only a 3 counts as a closed wait.
        Wait(28, 0, Chows({0x33}), 0x34),
        Wait(28, 0, Chows({0x32, 0x33}), 0x33),
        Groups(63, 1, Chows({0x12, 0x12, 0x12, 0x12})),
        Groups(63, 0, Chows({0x12, 0x12, 0x12, 0x13})),
        Groups(65, 1, Chows({0x11, 0x12, 0x13, 0x14})),
        Groups(65, 1, Chows({0x11, 0x13, 0x15, 0x17})),
        Groups(65, 0, Chows({0x11, 0x12, 0x13, 0x15})),
        Groups(70, 1, Chows({0x12, 0x12, 0x12, 0x13})),
        Groups(70, 0, Chows({0x12, 0x12, 0x12, 0x12})),
        Groups(75, 1, Chows({0x11, 0x14, 0x17})),
        Groups(75, 0, Chows({0x11, 0x14, 0x27})),
        Groups(133, 1, Chows({0x21, 0x24, 0x27})),
        Groups(133, 0, Chows({0x21, 0x24})),
        Groups(76, 1, With(kEdges, {Pair(0x25)})),
        // A pair of 5 of a recorded suit after its chows excludes the fan,
        // before them it does not.
        Groups(76, 0, With(kEdges, {Pair(0x15)})),
        Groups(76, 1, With({Pair(0x15)}, {Chow(0x11), Chow(0x17), Chow(0x31), Chow(0x37)})),
        Groups(76, 0, With(Chows({0x11, 0x17}), {Pung(0x11)})),
        Groups(77, 1, Chows({0x11, 0x12, 0x13})),
        Groups(77, 1, Chows({0x11, 0x13, 0x15})),
        Groups(77, 0, Chows({0x11, 0x14, 0x17})),
        Groups(85, 1, Chows({0x11, 0x24, 0x37})),
        Groups(85, 0, Chows({0x11, 0x14, 0x37})),
        {.id = 85, .expected = 0, .groups = Chows({0x11, 0x24, 0x37}), .pattern = 6},
        Groups(87, 1, Chows({0x13, 0x23, 0x33})),
        Groups(87, 0, Chows({0x13, 0x23, 0x34})),
        Groups(91, 1, Chows({0x12, 0x23, 0x34})),
        Groups(91, 1, Chows({0x34, 0x13, 0x22})),
        Groups(91, 0, Chows({0x12, 0x23, 0x35})),
        Groups(108, 1, Chows({0x12, 0x12})),
        Groups(108, 0, Chows({0x12, 0x13})),
        Groups(124, 1, Chows({0x22, 0x22})),
        Groups(124, 0, Chows({0x22})),
        Groups(109, 1, Chows({0x12, 0x22})),
        Groups(109, 1, Chows({0x12, 0x32})),
        Groups(109, 0, Chows({0x12, 0x23})),
        Groups(110, 1, Chows({0x12, 0x15})),
        Groups(110, 0, Chows({0x12, 0x16})),
        Groups(131, 1, Chows({0x32, 0x35})),
        Groups(131, 0, Chows({0x32, 0x34})),
        Groups(111, 1, Chows({0x11, 0x17})),
        Groups(111, 0, Chows({0x12, 0x17})),
        Groups(117, 1, With(Chows({0x11, 0x14, 0x21, 0x33}), {Pair(0x32)})),
        Groups(117, 0, With(Chows({0x11, 0x14, 0x21, 0x33}), {Pair(0x41)})),
        Groups(117, 0, With(Chows({0x11, 0x14, 0x21, 0x33}), {Kong(0x32)})),
        Groups(117, 0, With(Chows({0x11, 0x14, 0x21}), {Pair(0x32)})),
        Hand(125, 1, Chows({0x12, 0x12}), "0;0;;18;"),
        Hand(125, 0, Chows({0x12, 0x12}), "0;0;;19;"),
        Groups(126, 1, Chows({0x11, 0x14, 0x17, 0x31})),
        Groups(126, 0, Chows({0x11, 0x14, 0x31, 0x32})),
        Groups(128, 1, Chows({0x11, 0x14, 0x17, 0x12})),
        Groups(128, 0, Chows({0x11, 0x14, 0x17, 0x31})),
        // Every third tile of the hand is read, so the order matters.
        Hand(127, 1, Chows({0x11, 0x14, 0x17, 0x31}), kStraightHand),
        Hand(127, 0, Chows({0x11, 0x14, 0x17, 0x31}), kShuffledHand),
        Hand(129, 1, Chows({0x11, 0x14, 0x17, 0x31}), "0;0;;17'18'19'20'21'22'23'24'25'17'18'19;"),
        Hand(129, 0, Chows({0x11, 0x14, 0x17, 0x31}), kStraightHand),
        Hand(130, 1, Chows({0x13, 0x23, 0x33}), "0;0;;19;"),
        Hand(130, 0, Chows({0x13, 0x23, 0x33}), "0;0;;51;"),
        Hand(132, 1, Chows({0x12, 0x15}), "0;0;;18;"),
        Hand(132, 0, Chows({0x12, 0x15}), "0;0;;21;"),
        Hand(134, 1, Chows({0x11, 0x14, 0x17}), "0;0;;17;"),
        Hand(134, 0, Chows({0x11, 0x14, 0x17}), "0;0;;20;"),
        Groups(135, 1, {Pung(0x13), Chow(0x12)}),
        Groups(135, 0, {Pung(0x13), Chow(0x14)}),
        Groups(136, 1, {Pair(0x13), Chow(0x13), Chow(0x13)}),
        Groups(136, 1, {Pair(0x13), Chow(0x13), Chow(0x12)}),
        Groups(136, 0, {Pair(0x13), Chow(0x13)}),
        Groups(137, 1, {Pair(0x13), Pair(0x13)}),
        Groups(137, 1, {Pung(0x13), Chow(0x11)}),
        Groups(137, 0, {Pair(0x13), Chow(0x11)}),
        Hand(138, 1, {Pung(0x13), Chow(0x12)}, "0;0;;19;"),
        Hand(138, 0, {Pung(0x13), Chow(0x12)}, "0;0;;18;"),
        Hand(139, 1, {Pair(0x13), Chow(0x13), Chow(0x11)}, "0;0;;19;"),
        Hand(139, 0, {Pair(0x13), Chow(0x13), Chow(0x11)}, "0;0;;17;"),
        Hand(140, 1, {Pair(0x13), Pair(0x13)}, "0;0;;19;"),
        Hand(140, 0, {Pair(0x13), Pair(0x13)}, "0;0;;20;"),
        Groups(158, 1, Chows({0x13, 0x24, 0x35})),
        Groups(158, 0, With(Chows({0x13, 0x24}), {Pung(0x35)})),
        Hand(159, 1, Chows({0x13, 0x24, 0x35}), "0;0;;21'37'53;"),
        Hand(159, 0, Chows({0x13, 0x24, 0x36}), "0;0;;21'37'53;"),
        Groups(160, 1, Chows({0x13, 0x14, 0x15, 0x33})),
        Groups(160, 0, Chows({0x13, 0x14, 0x15, 0x36})),
        Hand(161, 1, Chows({0x13, 0x14, 0x24, 0x35}), "0;0;;21'21'37'53;"),
        Hand(161, 0, Chows({0x13, 0x14, 0x24, 0x35}), "0;0;;21'37'53;"),
    };
}

// EXPECT_EQ lets the loop go on after a failed row, so one run reports every mismatch.
TEST(ChowFans, Cases)
{
    for (const FanCase& row : ChowCases())
        EXPECT_EQ(RunFanCase(row), row.expected) << "fan " << row.id << " table " << row.table << " seat " << row.seat;
}
