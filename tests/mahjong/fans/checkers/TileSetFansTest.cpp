// Fans of suits, ranks and tile sets.
#include <gtest/gtest.h>

#include "tests/mahjong/fans/checkers/FanCases.h"

namespace {

// Chow takes its lowest tile, so Chow(0x22) is 2, 3 and 4 of bamboo. With 6, 8 and 0x52, every
// face here is one that fan 3 accepts.
const MeldList kGreen = {Chow(0x22), Pung(0x26), Pung(0x28), Pung(0x52), Pair(0x28)};
// Raising the chow by one makes it 3, 4 and 5, and the 5 of bamboo is the only new face, enough to
// refuse the fan.
const MeldList kGreenWithFive = {Chow(0x23), Pung(0x26), Pung(0x28), Pung(0x52), Pair(0x28)};
// Dots 1 1 1 2 3 4 5 6 7 8 9 9 9, won on the discarded 5 of dots.
const char* const kNineGates = "0;0;;49'49'49'50'51'52'53'54'55'56'57'57'57;";
// The same 13 tiles with the three 1s moved into an exposed pung, leaving ten in the hand. Only
// the concealment differs from kNineGates.
const char* const kNineGatesMelded = "0;0;49'49'49.49.1.2;50'51'52'53'54'55'56'57'57'57;";
// 53 is 0x35, the 5 of dots; the first number, 2, goes with a win on a discard, as in kDiscard
// below.
const char* const kWonOnFiveDots = "2;0,53,0,0,0,1,1";
// All rows of fan 4 share these groups, so their differing results come from the seat, the discard
// and the wild tile.
const MeldList kFiveGroups = {Pung(0x31), Chow(0x32), Chow(0x35), Pung(0x39), Pair(0x38)};

// Each chow is 1 2 3 or 7 8 9 and the pair is 9, so every group holds a 1 or a 9. The next list
// changes only the pair, to 0x41, which moves the hand from fan 150 to fan 152.
const MeldList kTerminalChows = {Chow(0x11), Chow(0x17), Chow(0x21), Chow(0x37), Pair(0x19)};
const MeldList kTerminalChowsHonourPair = {Chow(0x11), Chow(0x17), Chow(0x21), Chow(0x37), Pair(0x41)};
// The chows are 3 4 5, 5 6 7 and two of 7 8 9, so each has a 3 or a 7, and the pair is 3s. A pair
// of 5s or a chow 4 5 6 breaks the rule.
const MeldList kThreeSevenChows = {Chow(0x13), Chow(0x35), Chow(0x27), Chow(0x17), Pair(0x33)};
const MeldList kHonours = {Pung(0x41), Pung(0x42), Pung(0x51), Pair(0x53)};
// Rank 3 six times: 0x13, 0x33, 0x23, 0x13 and the pair of 0x33.
const MeldList kSixThrees = {Chow(0x11), Chow(0x31), Chow(0x22), Chow(0x13), Pair(0x33)};
// Chow(0x12) takes the place of Chow(0x22). It is 2 3 4 too, so rank 3 still occurs six times, but
// bamboo is gone; fan 166 refuses the hand for that reason.
const MeldList kSixThreesTwoSuits = {Chow(0x11), Chow(0x31), Chow(0x12), Chow(0x13), Pair(0x33)};
const MeldList kOneSuitConcealed = {Chow(0x11), Pung(0x15), Chow(0x16), Pair(0x19)};

// A concealed fourteen-tile hand won on a normal draw, and the same won on
// a discard.
const char* const kDrew = "3;0,0,18,0,0,0,0";
// 18 is 0x12 in both texts. It moves from the third place of the list, the drawn tile, to the
// second, the discard, so the two wins differ only in how the tile came.
const char* const kDiscard = "2;0,18,0,0,0,1,1";

// Holds the seat fixed at kHand13 and switches only the table text, so a row with selfDrawn false
// tests the way of winning and nothing else.
FanCase Concealed(FanId id, std::int16_t expected, MeldList groups, bool selfDrawn = true)
{
    return {.id = id, .expected = expected, .groups = std::move(groups), .table = selfDrawn ? kDrew : kDiscard,
            .seat = kHand13};
}

} // namespace

// Call it only once static initialisation is over, because it copies the lists above. The
// concealed fans near the end reuse the groups of their plain partners: 151 goes with 150, 153
// with 152, 157 with 156, 163 with 162, 165 with 164 and 167 with 166. In each pair the first adds
// a concealed, self-drawn hand to the condition on the groups.
FanCaseList TileSetCases()
{
    // Rank limits are tested at the edge. Fan 72 accepts Chow(0x17), which is 7 8 9, and refuses
    // Chow(0x16), whose 6 falls outside; fans 73, 74, 82 and 83 are probed in the same way. Rows
    // for fans 82 and 107 also show that an honour has no rank that could pass. For fan 78 a
    // special group without tiles counts as a group that is not a chow, so it refuses the hand
    // instead of being skipped.
    FanCaseList cases = {
        {.id = 3, .expected = 1, .groups = kGreen},
        {.id = 3, .expected = 0, .groups = kGreenWithFive},
        {.id = 4, .expected = 1, .groups = kFiveGroups, .table = kWonOnFiveDots, .seat = kNineGates},
        // A wild tile is counted apart, never under its own code.
        {.id = 4, .expected = 0, .groups = kFiveGroups, .table = kWonOnFiveDots, .seat = kNineGates,
         .wild = "49;"},
        {.id = 4, .expected = 0, .groups = kFiveGroups, .table = kWonOnFiveDots, .seat = kNineGatesMelded},
        {.id = 4, .expected = 0, .groups = kFiveGroups, .table = "2;0,65,0,0,0,1,1", .seat = kNineGates},
        {.id = 8, .expected = 1, .groups = {Pung(0x11), Pung(0x19), Pair(0x29)}},
        {.id = 8, .expected = 0, .groups = {Pung(0x11), Pung(0x41)}},
        {.id = 8, .expected = 0},
        {.id = 26, .expected = 1, .groups = {Chow(0x11), Chow(0x31), Pung(0x41)}},
        {.id = 26, .expected = 0, .groups = {Chow(0x11), Pung(0x41)}},
        // One suit with honours; one suit alone, or two suits with honours, is not.
        {.id = 31, .expected = 1, .groups = {Chow(0x11), Pung(0x17), Pung(0x41), Pair(0x52)}},
        {.id = 31, .expected = 0, .groups = {Chow(0x11), Pung(0x17), Chow(0x14), Pair(0x19)}},
        {.id = 31, .expected = 0, .groups = {Chow(0x11), Pung(0x27), Pung(0x41), Pair(0x52)}},
        {.id = 31, .expected = 0, .groups = {Pung(0x41), Pung(0x43), Pair(0x52)}},
        {.id = 67, .expected = 1, .groups = {Pung(0x11), Pung(0x41)}},
        {.id = 67, .expected = 0, .groups = {Pung(0x11), Pung(0x19)}},
        {.id = 67, .expected = 0},
        {.id = 69, .expected = 1, .groups = {Pung(0x12), Pair(0x28)}},
        {.id = 69, .expected = 1},
        {.id = 69, .expected = 0, .groups = {Pung(0x13)}},
        {.id = 72, .expected = 1, .groups = {Chow(0x17), Pair(0x29)}},
        {.id = 72, .expected = 0, .groups = {Chow(0x16)}},
        {.id = 73, .expected = 1, .groups = {Chow(0x14), Pair(0x36)}},
        {.id = 73, .expected = 0, .groups = {Chow(0x13)}},
        {.id = 74, .expected = 1, .groups = {Chow(0x11), Pair(0x33)}},
        {.id = 74, .expected = 0, .groups = {Chow(0x12), Pair(0x34)}},
        {.id = 78, .expected = 1, .groups = {Chow(0x13), Chow(0x25), Pair(0x35)}},
        {.id = 78, .expected = 0, .groups = {Chow(0x13), Pung(0x11)}},
        {.id = 78, .expected = 0, .groups = {Chow(0x13), Group({}, MeldSpecial)}},
        {.id = 82, .expected = 1, .groups = {Chow(0x16), Pair(0x39)}},
        {.id = 82, .expected = 0, .groups = {Chow(0x15)}},
        {.id = 82, .expected = 0, .groups = {Pung(0x41)}},
        {.id = 83, .expected = 1, .groups = {Chow(0x12), Pair(0x14)}},
        {.id = 83, .expected = 0, .groups = {Chow(0x13)}},
        {.id = 86, .expected = 1, .groups = {Pung(0x31), Pung(0x53), Pung(0x22)}},
        {.id = 86, .expected = 0, .groups = {Pung(0x36)}},
        {.id = 92, .expected = 1, .groups = {Pung(0x11), Pung(0x21), Pung(0x31), Pung(0x41), Pair(0x51)}},
        {.id = 92, .expected = 0, .groups = {Pung(0x11), Pung(0x21), Pung(0x31), Pung(0x41), Pair(0x42)}},
        {.id = 96, .expected = 1, .groups = {Chow(0x11), Chow(0x27), Pair(0x39)}},
        {.id = 96, .expected = 0, .groups = {Chow(0x11), Pung(0x41)}},
        {.id = 107, .expected = 1, .groups = {Chow(0x12), Pair(0x28)}},
        {.id = 107, .expected = 0, .groups = {Chow(0x11)}},
        {.id = 107, .expected = 0, .groups = {Pair(0x52)}},
        {.id = 114, .expected = 1, .groups = {Chow(0x11)}},
        {.id = 114, .expected = 0, .groups = {Chow(0x11), Pung(0x41)}},
        {.id = 119, .expected = 1,
         .groups = {Pung(0x11), Pung(0x12), Kong(0x13), Pung(0x14, MeldPung), Pair(0x15)}},
        {.id = 119, .expected = 0, .groups = {Pung(0x11), Pung(0x12), Kong(0x13), Chow(0x14), Pair(0x15)}},
        {.id = 119, .expected = 0, .groups = {Pung(0x11), Pung(0x12), Kong(0x13), Pung(0x14), Pair(0x41)}},
        {.id = 150, .expected = 1, .groups = kTerminalChows},
        {.id = 150, .expected = 0, .groups = {Chow(0x11), Chow(0x17), Chow(0x21), Chow(0x37), Pair(0x15)}},
        {.id = 150, .expected = 0, .groups = {Chow(0x11), Pung(0x19), Pair(0x19)}},
        // A set of wild tiles passes only with a 1 or 9 among its faces.
        {.id = 150, .expected = 1, .groups = {WildGroup(0x35, {0x17, 0x18, 0x19}), Pair(0x11)}, .wild = "53;"},
        {.id = 150, .expected = 0, .groups = {WildGroup(0x35, {0x14, 0x15, 0x16}), Pair(0x11)}, .wild = "53;"},
        {.id = 152, .expected = 1, .groups = kTerminalChowsHonourPair},
        {.id = 152, .expected = 0, .groups = kTerminalChows},
        {.id = 156, .expected = 1, .groups = kHonours},
        {.id = 156, .expected = 1},
        {.id = 156, .expected = 0, .groups = {Pung(0x41), Pair(0x11)}},
        {.id = 162, .expected = 1, .groups = kThreeSevenChows},
        {.id = 162, .expected = 0, .groups = {Chow(0x13), Chow(0x35), Chow(0x27), Chow(0x17), Pair(0x35)}},
        {.id = 162, .expected = 0, .groups = {Chow(0x14), Pair(0x33)}},
        {.id = 164, .expected = 1, .groups = kSixThrees},
        {.id = 164, .expected = 0, .groups = {Chow(0x11), Chow(0x31), Chow(0x22), Chow(0x13), Pair(0x35)}},
        {.id = 164, .expected = 0, .groups = {Pung(0x13), Chow(0x31), Chow(0x22), Chow(0x13), Pair(0x33)}},
        {.id = 166, .expected = 1, .groups = kSixThrees},
        {.id = 166, .expected = 0, .groups = kSixThreesTwoSuits},
        Concealed(151, 1, kTerminalChows),
        Concealed(151, 0, kTerminalChows, false),
        Concealed(151, 0, kTerminalChowsHonourPair),
        Concealed(153, 1, kTerminalChowsHonourPair),
        Concealed(153, 0, kTerminalChows),
        Concealed(157, 1, kHonours),
        Concealed(157, 0, kHonours, false),
        Concealed(163, 1, kThreeSevenChows),
        Concealed(163, 0, kTerminalChows),
        Concealed(165, 1, kSixThrees),
        Concealed(165, 0, kSixThrees, false),
        Concealed(167, 1, kSixThrees),
        Concealed(167, 0, kSixThreesTwoSuits),
        Concealed(173, 1, kOneSuitConcealed),
        Concealed(173, 0, kOneSuitConcealed, false),
        Concealed(173, 0, kSixThrees),
    };
    // With no group at all every "every face" fan applies; fans 8 and 67
    // also need a face seen.
    for (const FanId id : {69, 72, 73, 74, 82, 83, 86, 107, 114, 156, 3})
        cases.push_back({.id = id, .expected = 1});
    // Separate from the loop above because an empty hand gives these two the opposite result.
    for (const FanId id : {8, 67})
        cases.push_back({.id = id, .expected = 0});
    return cases;
}

TEST(TileSetFans, Cases)
{
    // Rows that share a fan and a seat print the same text; tell them apart by their groups in the
    // table.
    for (const FanCase& row : TileSetCases())
        EXPECT_EQ(RunFanCase(row), row.expected) << "fan " << row.id << " seat " << row.seat;
}
