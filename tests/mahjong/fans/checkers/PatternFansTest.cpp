// Fans of win patterns and pairs.
#include <gtest/gtest.h>

#include "tests/mahjong/fans/checkers/FanCases.h"

namespace {

// Seven different bamboo pairs, ranks 2 to 8. Fan 6 accepts them as a run starting at rank 2, and
// the rows for fans 34 and 120 use them as the hand with no repeated pair.
const MeldList kShiftedBamboo = Pairs({0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28});
// A pair listed twice means four tiles of one code. Here 0x11 fills two of the seven places, which
// leaves six distinct pairs; the next two lists double 0x13 and then 0x15 as well, leaving five
// and four.
const MeldList kOneRepeat = Pairs({0x11, 0x11, 0x13, 0x14, 0x15, 0x16, 0x17});
const MeldList kTwoRepeats = Pairs({0x11, 0x11, 0x13, 0x13, 0x15, 0x16, 0x17});
const MeldList kThreeRepeats = Pairs({0x11, 0x11, 0x13, 0x13, 0x15, 0x15, 0x17});
const MeldList kSeventeenPlain = {Pair(0x11), Pair(0x12), Group({0x41}, MeldLoneTile)};
// Differs from kSeventeenPlain in one tile: 0x35 stands in the second pair with the face 0x12.
// That tile alone turns fan 45 off and fan 46 on.
const MeldList kSeventeenWild = {Pair(0x11), Group({0x12, 0x35}, MeldPair, {0x12, 0x12}),
                                  Group({0x41}, MeldLoneTile)};

// Tile codes in the seat texts are decimal: 65 to 68 are 0x41 to 0x44, and 81 to 83 are 0x51 to
// 0x53. All seven honours plus six suited tiles make thirteen.
const char* const kAllHonours = "0;0;;65'66'67'68'81'82'83'17'20'23'34'37'40;";
// Drops 81 (0x51) and adds 49 (0x31), so the hand stays at thirteen tiles but holds six of the
// seven honours.
const char* const kNoRed = "0;0;;65'66'67'68'82'83'17'20'23'34'37'40'49;";
const char* const kDiscardOf17 = "2;0,17,0,0,0,1,1";
// Drew 0x12; the last discard was 0x11.
const char* const kDrewAfter11 = "3;0,17,18,0,0,0,0";
// 4 + 2 + 2 + 2 + 2 + 1 = 13 tiles; the single 18 is 0x12, the tile that kDrewAfter11 draws. The
// next text moves one copy from 17 to 19, so the size stays the same and only three 0x11 remain.
const char* const kFourElevens = "0;0;;17'17'17'17'19'19'20'20'21'21'22'22'18;";
const char* const kThreeElevens = "0;0;;17'17'17'19'19'19'20'20'21'21'22'22'18;";

// For fans decided by the pattern number alone. Fields not named here keep the defaults of
// FanCase, so such a row depends on no particular groups, table or seat.
FanCase PatternIs(FanId id, WinPatternId pattern, std::int16_t expected)
{
    return {.id = id, .expected = expected, .pattern = pattern};
}

} // namespace

// External linkage, while the lists it copies are namespace-scope objects built at start-up.
// Calling it from another file's static initialiser could read them before they exist; calling it
// from a running test is fine.
FanCaseList PatternCases()
{
    // Each applying row is paired with near misses that change one input, so a failure points at
    // the condition that broke. Fan 35 accepts two repeated pairs as well as three, while fan 36
    // refuses two. The designators must follow the order in which FanCase declares its fields, or
    // the row does not compile.
    return {
        {.id = 6, .expected = 1, .groups = kShiftedBamboo, .pattern = 2},
        {.id = 6, .expected = 0, .groups = kShiftedBamboo, .pattern = 1},
        // The run must start at rank 1, 2 or 3.
        {.id = 6, .expected = 0, .groups = Pairs({0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x31}), .pattern = 2},
        // A pair held twice inside the run breaks it.
        {.id = 6, .expected = 0, .groups = Pairs({0x31, 0x32, 0x33, 0x33, 0x35, 0x36, 0x37}), .pattern = 2},
        {.id = 6, .expected = 1, .groups = Pairs({0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37}), .pattern = 2},
        PatternIs(7, 8, 1), PatternIs(7, 1, 0),
        PatternIs(14, 2, 1), PatternIs(14, 3, 0),
        PatternIs(15, 3, 1), PatternIs(15, 2, 0),
        PatternIs(16, 4, 1), PatternIs(16, 5, 0),
        PatternIs(17, 5, 1), PatternIs(17, 4, 0),
        PatternIs(18, 6, 1), PatternIs(18, 7, 0),
        PatternIs(20, 1, 1), PatternIs(20, 2, 0),
        {.id = 19, .expected = 1, .pattern = 7},
        {.id = 19, .expected = 0, .table = kDiscardOf17, .pattern = 7},
        {.id = 19, .expected = 0, .pattern = 6},
        {.id = 34, .expected = 1, .groups = kOneRepeat, .pattern = 2},
        {.id = 34, .expected = 0, .groups = kOneRepeat, .pattern = 1},
        {.id = 34, .expected = 0, .groups = kShiftedBamboo, .pattern = 2},
        {.id = 35, .expected = 1, .groups = kTwoRepeats, .pattern = 2},
        {.id = 35, .expected = 1, .groups = kThreeRepeats, .pattern = 2},
        {.id = 35, .expected = 0, .groups = kOneRepeat, .pattern = 2},
        {.id = 36, .expected = 1, .groups = kThreeRepeats, .pattern = 2},
        {.id = 36, .expected = 0, .groups = kTwoRepeats, .pattern = 2},
        {.id = 45, .expected = 1, .groups = kSeventeenPlain, .pattern = 3},
        {.id = 45, .expected = 0, .groups = kSeventeenWild, .pattern = 3},
        {.id = 45, .expected = 0, .groups = kSeventeenPlain, .pattern = 2},
        {.id = 46, .expected = 1, .groups = kSeventeenWild, .pattern = 3},
        {.id = 46, .expected = 0, .groups = kSeventeenPlain, .pattern = 3},
        {.id = 68, .expected = 1, .seat = kAllHonours, .pattern = 5},
        {.id = 68, .expected = 0, .seat = kNoRed, .pattern = 5},
        {.id = 68, .expected = 0, .seat = kAllHonours, .pattern = 4},
        {.id = 120, .expected = 1, .groups = kOneRepeat, .pattern = 2},
        {.id = 120, .expected = 0, .groups = Pairs({0x11, 0x11, 0x23, 0x14, 0x15, 0x16, 0x17}), .pattern = 2},
        {.id = 120, .expected = 0, .groups = kShiftedBamboo, .pattern = 2},
        {.id = 174, .expected = 1, .table = kDiscardOf17, .pattern = 2},
        {.id = 174, .expected = 0, .pattern = 2},
        {.id = 175, .expected = 1, .pattern = 2},
        {.id = 175, .expected = 0, .table = kDiscardOf17, .pattern = 2},
        // Fans 176 and 177 count the last discard though the hand was
        // self-drawn: four earlier-discarded 0x11 must be in the hand.
        {.id = 176, .expected = 1, .groups = kOneRepeat, .table = kDrewAfter11, .seat = kFourElevens, .pattern = 2},
        {.id = 176, .expected = 0, .groups = kShiftedBamboo, .table = kDrewAfter11, .seat = kFourElevens,
         .pattern = 2},
        {.id = 176, .expected = 0, .groups = kOneRepeat, .table = kDrewAfter11, .seat = kThreeElevens,
         .pattern = 2},
        {.id = 177, .expected = 1, .groups = kShiftedBamboo, .table = kDrewAfter11, .seat = kFourElevens,
         .pattern = 2},
        {.id = 177, .expected = 0, .table = kDrewAfter11, .seat = kThreeElevens, .pattern = 2},
        {.id = 177, .expected = 0, .table = "2;0,17,0,0,0,1,1", .seat = kFourElevens, .pattern = 2},
    };
}

TEST(PatternFans, Cases)
{
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
    for (const FanCase& row : PatternCases())
        EXPECT_EQ(RunFanCase(row), row.expected) << "fan " << row.id << " pattern " << row.pattern;
}
