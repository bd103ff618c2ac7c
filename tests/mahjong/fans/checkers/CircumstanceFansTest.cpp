// Fans of winning circumstances, flowers and wild tiles.
#include <gtest/gtest.h>

#include "tests/mahjong/fans/checkers/FanCases.h"

namespace {

// Won on a drawn 0x12 paired with the wild tile 0x35.
const MeldList kWildPair = {Group({0x12, 0x35}, MeldPair, {0x12, 0x12})};
// Phase 3 with 18 (0x12) in the drawn field and seat 0 as current seat, which matches the tile
// that kWildPair completes.
const char* const kDrew12 = "3;0,0,18,0,0,0,0";
// Decimal 53 is 0x35; the part after the semicolon, for substitutes, stays empty.
const char* const kWild35 = "53;";

// Gives seat 0 a run of discarded wild tiles of the chosen length. Fans 54, 55 and 56 expect 1 at
// runs of one, two and three, so the length is what separates their rows.
std::function<void(MahTableState&)> WildRun(int length)
{
    // The length is captured by value because the function is stored in the row and called by
    // RunFanCase long after WildRun has returned.
    return [length](MahTableState& s) { s.SetWildDiscardRun(0, TileList(length, 0x35)); };
}

// Flowers(3) gives seat 0 the tiles 0x61, 0x62 and 0x63. Fan 22 then expects 3, so an answer can
// be a count and not just 0 or 1.
std::function<void(MahTableState&)> Flowers(int count)
{
    return [count](MahTableState& s) {
        TileList flowers;
        for (int i = 0; i < count; ++i)
            flowers.push_back(static_cast<MahTile>(0x61 + i));
        s.SetSeatFlowers(0, flowers);
    };
}

// Sets the dealer and the number of tiles seat 0 has drawn. As the fan is asked for seat 0,
// Dealer(0) makes the winner the dealer and Dealer(1) makes it another seat.
std::function<void(MahTableState&)> Dealer(int dealer, int draws = 0)
{
    return [dealer, draws](MahTableState& s) {
        s.SetDealer(static_cast<std::uint16_t>(dealer));
        // Only the length of this list differs between rows: with dealer 1, fan 43 expects 1 after
        // one draw and 0 after two. The default of 0 leaves the list empty.
        s.SetSeatDraws(0, TileList(draws, 0x11));
    };
}

// The reserve is fixed at 14, so Wall(14) leaves no tile to draw and Wall(15) leaves 15 - 14 = 1.
// Fan 52 turns from 1 to 0 between them.
std::function<void(MahTableState&)> Wall(int count)
{
    return [count](MahTableState& s) {
        s.SetWall(TileList(count, 0x11));
        s.SetReservedWallTiles(14);
    };
}

// Writes a raw status number for seat 0; fan 90 expects 1 for status 3 and 0 for status 1.
std::function<void(MahTableState&)> Status(int status)
{
    return [status](MahTableState& s) { s.SetSeatStatus(0, static_cast<std::uint8_t>(status)); };
}

// Two 0x11 among the table discards, and seat 2's claimed meld.
std::function<void(MahTableState&)> Visible(std::uint8_t meldType)
{
    // The meld type also picks the shape: MeldChow builds 0x11 to 0x13, and any other type builds
    // four 0x11. With the chow, three copies of 0x11 lie in view, two discards and one melded
    // tile.
    return [meldType](MahTableState& s) {
        s.SetTableDiscards({0x11, 0x11});
        // The meld goes to seat 2, which leaves the groups of seat 0, the seat being asked,
        // untouched.
        s.SetMelds(2, {meldType == MeldChow ? Chow(0x11, MeldChow) : Kong(0x11, meldType)});
    };
}

// The chow, pung and kong all carry claimed types. Fan 93 needs this together with a win on a
// discard: the same groups expect 0 on the default draw.
const MeldList kClaimed = {Chow(0x11, MeldChow), Pung(0x22, MeldPung), Kong(0x33, MeldAddedKong), Pair(0x15)};
// The same tiles as kClaimed with the default hand and concealed types, so only the types differ.
// Fan 97 accepts them on a draw and refuses them on a discard.
const MeldList kConcealed = {Chow(0x11), Pung(0x22), Kong(0x33), Pair(0x15)};
// Has a chow in place of the kong, since the rows for fan 102 pair it with a full thirteen-tile
// hand and expect 0 for a concealed kong.
const MeldList kConcealedSets = {Chow(0x11), Pung(0x22), Chow(0x31), Pair(0x15)};

// Nine phases of discards between a kong (oldest) and the winning draw.
const char* const kKongNineBack = "7,2,2,2,2,2,2,2,2,3";
// Differs from kKongNineBack in the oldest phase alone, 5 instead of 7. Both hold ten entries, so
// nine back from the final 3 is the first entry. A run of two would look 2 x 8 + 1 = 17 back, past
// the start, and that row expects 0.
const char* const kNoKongNineBack = "5,2,2,2,2,2,2,2,2,3";

// kHand13 without its last tile, 21. One tile short of thirteen is enough for fan 102 to expect 0.
const char* const kHand12 = "0;0;;17'17'17'18'19'20'33'33'33'49'50'51;";

} // namespace

FanCaseList CircumstanceCases()
{
    // Fields left out keep the FanCase defaults, so a row with only an id and an answer asks about
    // a plain draw by seat 0 with no groups. Fans 48 to 51 form a ladder over the 0x35 tiles in
    // the hand: none, one, two and three, each refused at a neighbouring count.
    return {
        {.id = 21, .expected = 1, .seat = "0;0;;53'53'53'17;", .wild = kWild35},
        {.id = 21, .expected = 0, .seat = "0;0;;53'53'17'17;", .wild = kWild35},
        {.id = 22, .expected = 3, .setup = Flowers(3)},
        {.id = 22, .expected = 0},
        {.id = 29, .expected = 1, .groups = {Kong(0x11), Kong(0x22, MeldAddedKong), Pair(0x33)}},
        {.id = 29, .expected = 0, .groups = {Kong(0x11, MeldExposedKong)}},
        {.id = 30, .expected = 1, .groups = {Kong(0x11, MeldExposedKong), Chow(0x21)}},
        {.id = 30, .expected = 0, .groups = {Pung(0x11, MeldPung)}},
        {.id = 33, .expected = 1, .seat = "0;0;;17;"},
        {.id = 33, .expected = 0, .seat = "0;0;;17'18;"},
        // Won on the last 0x11 in sight: two discards and seat 2's chow.
        {.id = 37, .expected = 1, .table = "2;0,17,0,0,0,1,1", .setup = Visible(MeldChow)},
        // A melded kong is not counted among the visible copies.
        {.id = 37, .expected = 0, .table = "2;0,17,0,0,0,1,1", .setup = Visible(MeldExposedKong)},
        {.id = 38, .expected = 1},
        {.id = 38, .expected = 0, .setup = Flowers(1)},
        {.id = 40, .expected = 1, .table = "1,3;0,0,0,0,0,0,0", .setup = Flowers(1)},
        {.id = 40, .expected = 0, .table = "1,3;0,0,0,0,0,0,0"},
        {.id = 41, .expected = 1, .setup = Dealer(0)},
        // One discard has stayed on the table.
        {.id = 41, .expected = 0, .setup = [](MahTableState& s) { s.SetTableDiscards({0x11}); }},
        {.id = 42, .expected = 1, .table = "2;0,17,0,0,0,1,1", .setup = Dealer(1)},
        {.id = 42, .expected = 0, .table = "2;0,17,0,0,0,1,1", .setup = Dealer(0)},
        {.id = 43, .expected = 1, .setup = Dealer(1, 1)},
        {.id = 43, .expected = 0, .setup = Dealer(1, 2)},
        {.id = 44, .expected = 1, .table = "2;0,17,0,0,0,1,1", .setup = Dealer(1, 0)},
        {.id = 44, .expected = 0, .setup = Dealer(0, 0)},
        {.id = 47, .expected = 1, .groups = {WildGroup(0x35, {0x35, 0x35, 0x35}), Chow(0x11)},
         .seat = "0;0;;53;", .wild = kWild35},
        {.id = 47, .expected = 0, .groups = kWildPair, .seat = "0;0;;53;", .wild = kWild35},
        {.id = 47, .expected = 0, .groups = {Chow(0x11)}},
        {.id = 48, .expected = 1, .seat = "0;0;;17;", .wild = kWild35},
        {.id = 48, .expected = 0, .seat = "0;0;;53;", .wild = kWild35},
        {.id = 49, .expected = 1, .seat = "0;0;;53;", .wild = kWild35},
        {.id = 49, .expected = 0, .seat = "0;0;;53'53;", .wild = kWild35},
        {.id = 50, .expected = 1, .seat = "0;0;;53'53;", .wild = kWild35},
        {.id = 50, .expected = 0, .seat = "0;0;;53;", .wild = kWild35},
        {.id = 51, .expected = 1, .seat = "0;0;;53'53'53;", .wild = kWild35},
        {.id = 51, .expected = 0, .seat = "0;0;;53'53;", .wild = kWild35},
        {.id = 52, .expected = 1, .setup = Wall(14)},
        {.id = 52, .expected = 0, .setup = Wall(15)},
        {.id = 53, .expected = 1, .table = "2;0,17,0,0,0,1,1", .setup = Wall(14)},
        {.id = 53, .expected = 0, .setup = Wall(14)},
        {.id = 54, .expected = 1, .groups = kWildPair, .table = kDrew12, .wild = kWild35, .setup = WildRun(1)},
        {.id = 54, .expected = 0, .groups = kWildPair, .table = kDrew12, .wild = kWild35, .setup = WildRun(2)},
        {.id = 55, .expected = 1, .groups = kWildPair, .table = kDrew12, .wild = kWild35, .setup = WildRun(2)},
        // Without the self-drawn wild pair the run does not count.
        {.id = 55, .expected = 0, .groups = {Pair(0x12)}, .table = kDrew12, .wild = kWild35, .setup = WildRun(2)},
        {.id = 56, .expected = 1, .groups = kWildPair, .table = kDrew12, .wild = kWild35, .setup = WildRun(3)},
        {.id = 56, .expected = 0, .groups = kWildPair, .table = kDrew12, .wild = kWild35, .setup = WildRun(2)},
        {.id = 57, .expected = 1, .groups = kWildPair, .table = kDrew12, .wild = kWild35, .setup = WildRun(3)},
        {.id = 57, .expected = 0, .groups = kWildPair, .table = kDrew12, .wild = kWild35, .setup = WildRun(4)},
        {.id = 60, .expected = 1, .groups = kWildPair, .table = "7,3;0,0,18,0,0,0,0", .wild = kWild35},
        {.id = 60, .expected = 0, .groups = kWildPair, .table = "5,3;0,0,18,0,0,0,0", .wild = kWild35},
        // Fan 61 reads the history entry n x 8 + 1 back: 9 for a run of one.
        {.id = 61, .expected = 1, .groups = kWildPair, .table = std::string(kKongNineBack) + ";0,0,18,0,0,0,0",
         .wild = kWild35, .setup = WildRun(1)},
        {.id = 61, .expected = 0, .groups = kWildPair, .table = std::string(kNoKongNineBack) + ";0,0,18,0,0,0,0",
         .wild = kWild35, .setup = WildRun(1)},
        {.id = 61, .expected = 0, .groups = kWildPair, .table = std::string(kKongNineBack) + ";0,0,18,0,0,0,0",
         .wild = kWild35, .setup = WildRun(2)},
        {.id = 62, .expected = 2, .groups = kWildPair, .table = "6,3;0,0,18,0,0,0,0", .wild = kWild35,
         .setup = WildRun(2)},
        {.id = 62, .expected = 0, .groups = kWildPair, .table = "2,3;0,0,18,0,0,0,0", .wild = kWild35,
         .setup = WildRun(2)},
        {.id = 89, .expected = 1},
        {.id = 118, .expected = 1},
        {.id = 90, .expected = 1, .setup = Status(3)},
        {.id = 90, .expected = 0, .setup = Status(1)},
        {.id = 93, .expected = 1, .groups = kClaimed, .table = "2;0,17,0,0,0,1,1"},
        {.id = 93, .expected = 0, .groups = kClaimed},
        {.id = 93, .expected = 0, .groups = {Chow(0x11)}, .table = "2;0,17,0,0,0,1,1"},
        {.id = 97, .expected = 1, .groups = kConcealed},
        {.id = 97, .expected = 0, .groups = kConcealed, .table = "2;0,17,0,0,0,1,1"},
        {.id = 97, .expected = 0, .groups = {Kong(0x33, MeldAddedKong)}},
        {.id = 102, .expected = 1, .groups = kConcealedSets, .table = kDrew12, .seat = kHand13},
        {.id = 102, .expected = 0, .groups = kConcealedSets, .table = kDrew12, .seat = kHand12},
        {.id = 102, .expected = 0, .groups = {Kong(0x11)}, .table = kDrew12, .seat = kHand13},
        // Drew 0x12 and holds one more.
        {.id = 115, .expected = 1, .table = kDrew12, .seat = "0;0;;17'18'19;"},
        {.id = 115, .expected = 0, .table = kDrew12, .seat = "0;0;;18'18'19;"},
        {.id = 115, .expected = 0, .table = "4;0,18,0,0,0,1,1", .seat = "0;0;;18;"},
        {.id = 116, .expected = 1},
        {.id = 116, .expected = 0, .table = "2;0,17,0,0,0,1,1"},
        {.id = 170, .expected = 1, .setup = Flowers(1)},
        {.id = 170, .expected = 0, .setup = Flowers(2)},
        {.id = 171, .expected = 1, .setup = Flowers(2)},
        {.id = 171, .expected = 0, .setup = Flowers(3)},
    };
}

TEST(CircumstanceFans, Cases)
{
    // Groups, wild tiles and setup are not printed. The two rows of fan 52 give the same message
    // text, and the expected value that EXPECT_EQ reports tells Wall(14) from Wall(15).
    for (const FanCase& row : CircumstanceCases())
        EXPECT_EQ(RunFanCase(row), row.expected) << "fan " << row.id << " table " << row.table << " seat " << row.seat;
}
