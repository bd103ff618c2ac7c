/*
 * Scores fans that depend on the win pattern of the loaded decomposition. The pair fans first
 * require the seven-pairs pattern and then compare group tile lists, with spare pairs from the
 * second special-group count filling in for a missing twin. The later fans stack on one another
 * through CheckEmbedded, adding the phase or the number of copies of the last discard held by the
 * seat.
 */
#include "mahjong/fans/checkers/PatternFans.h"

#include <algorithm>

#include "mahjong/rules/TileList.h"

namespace {

constexpr WinPatternId kSevenPairs = 2;
constexpr WinPatternId kSeventeenTiles = 3;

// Distinct group tile lists that occur twice or more; a list seen once may
// borrow a spare pair from the second special-group count. Stops counting
// once the count exceeds `enough`.
int RepeatedPairCount(const MahFanCalc& calc, int enough)
{
    MahFanCalc::TileListList lists;
    calc.ListGroupTiles(lists);
    int spare = calc.GetSecondSpecialGroupCount();
    int repeated = 0;
    for (const TileList& list : lists) {
        const int count = calc.CountGroupsLike(list);
        if (count >= 2) {
            // A list that already occurs twice uses no spare. With counts 2, 1, 1 and one spare,
            // the first two lists count and the third finds no spare left, giving 2.
            ++repeated;
        } else if (count == 1 && spare >= 1) {
            ++repeated;
            --spare;
        }
        // The result is exact only up to `enough` + 1, so callers may ask just whether it exceeds
        // the limit they passed.
        if (repeated > enough)
            break;
    }
    return repeated;
}

// A group of exactly two tiles as held that differ: a pair made with a wild
// tile.
bool IsMixedPair(const MahMeld& group)
{
    // The size test must come first, as it protects the two index reads.
    return group.tiles.size() == 2 && group.tiles[0] != group.tiles[1];
}

bool FourCopiesOfLastDiscard(const TileList& tiles, const MahTableState& table)
{
    return CountTile(tiles, table.GetLastDiscard()) > 3;
}

} // namespace

std::int16_t SevenShiftedPairs::Check(std::int16_t, std::uint8_t)
{
    const MahFanCalc& calc = *GetOwner();
    if (calc.GetWinPatternId() != kSevenPairs)
        return 0;
    for (int suit = 1; suit <= 3; ++suit) {
        // Seven ranks from 3 end at 9, so 3 is the last possible start.
        for (int start = 1; start <= 3; ++start) {
            bool run = true;
            // The run flag ends the loop at the first failing rank. Suit 2 from rank 3 tests 0x23
            // to 0x29, and a rank paired twice fails as surely as a missing one.
            for (int rank = start; run && rank < start + 7; ++rank)
                run = calc.CountPairGroups(static_cast<MahTile>(suit * 0x10 + rank)) == 1;
            if (run)
                return 1;
        }
    }
    return 0;
}

std::int16_t PatternSevenSelfDrawnWin::Check(std::int16_t, std::uint8_t)
{
    return Phase(0) == kPhaseDraw && GetOwner()->GetWinPatternId() == 7 ? 1 : 0;
}

std::int16_t RepeatedPairPattern::Check(std::int16_t, std::uint8_t)
{
    const MahFanCalc& calc = *GetOwner();
    if (calc.GetWinPatternId() != kSevenPairs)
        return 0;
    MahFanCalc::TileListList lists;
    calc.ListGroupTiles(lists);
    const int spare = calc.GetSecondSpecialGroupCount();
    // One repeat is enough, so the spare count is added to each list without being used up: a list
    // seen once passes with one spare.
    return std::any_of(lists.begin(), lists.end(),
                       [&](const TileList& list) { return calc.CountGroupsLike(list) + spare > 1; })
        ? 1
        : 0;
}

std::int16_t TwoRepeatedPairs::Check(std::int16_t, std::uint8_t)
{
    const MahFanCalc& calc = *GetOwner();
    // The limit 1 lets the count stop at the second repeat, which is all this test needs;
    // ThreeRepeatedPairs does the same with 2.
    return calc.GetWinPatternId() == kSevenPairs && RepeatedPairCount(calc, 1) > 1 ? 1 : 0;
}

std::int16_t ThreeRepeatedPairs::Check(std::int16_t, std::uint8_t)
{
    const MahFanCalc& calc = *GetOwner();
    return calc.GetWinPatternId() == kSevenPairs && RepeatedPairCount(calc, 2) > 2 ? 1 : 0;
}

std::int16_t PlainPairsSeventeen::Check(std::int16_t, std::uint8_t)
{
    const MahFanCalc& calc = *GetOwner();
    // This and WildPairSeventeen split the 17-tile pattern: one mixed pair moves the hand from
    // here to there, so exactly one of them holds.
    return calc.GetWinPatternId() == kSeventeenTiles && !AnyGroup(calc, IsMixedPair) ? 1 : 0;
}

std::int16_t WildPairSeventeen::Check(std::int16_t, std::uint8_t)
{
    const MahFanCalc& calc = *GetOwner();
    return calc.GetWinPatternId() == kSeventeenTiles && AnyGroup(calc, IsMixedPair) ? 1 : 0;
}

std::int16_t KnittedAllHonours::Check(std::int16_t seat, std::uint8_t)
{
    // The embedded check gets a fixed flag of 1, not the caller's.
    if (CheckEmbedded<KnittedPatternWin>(seat, 1) <= 0)
        return 0;
    const TileList tiles = SeatTiles(seat);
    for (const MahTile honour : {0x41, 0x42, 0x43, 0x44, 0x51, 0x52, 0x53}) {
        if (!HasTile(tiles, honour))
            return 0;
    }
    return 1;
}

std::int16_t FourteenTilePatternOnDiscard::Check(std::int16_t seat, std::uint8_t flag)
{
    // Shares its pattern test with the self-drawn variant below; the phase keeps the two from
    // applying together, and in other phases neither holds.
    return CheckEmbedded<FourteenTilePatternWin>(seat, flag) > 0 && Phase(0) == kPhaseDiscard ? 1 : 0;
}

std::int16_t FourteenTilePatternSelfDrawn::Check(std::int16_t seat, std::uint8_t flag)
{
    return CheckEmbedded<FourteenTilePatternWin>(seat, flag) > 0 && Phase(0) == kPhaseDraw ? 1 : 0;
}

std::int16_t SelfDrawnPatternFourOfLastDiscard::Check(std::int16_t seat, std::uint8_t flag)
{
    // Kept as the table plays it: the last discard is counted although the
    // hand was won on a draw, so four copies of an earlier discard are
    // needed in the hand.
    if (CheckEmbedded<FourteenTilePatternSelfDrawn>(seat, flag) <= 0
        || CheckEmbedded<RepeatedPairPattern>(seat, flag) <= 0)
        return 0;
    return FourCopiesOfLastDiscard(SeatTiles(seat), *GetTableState()) ? 1 : 0;
}

// Makes the same tests as the check above except for the repeated pair, so it also holds whenever
// that one does.
std::int16_t SelfDrawnPatternFourCopies::Check(std::int16_t seat, std::uint8_t flag)
{
    if (CheckEmbedded<FourteenTilePatternSelfDrawn>(seat, flag) <= 0)
        return 0;
    return FourCopiesOfLastDiscard(SeatTiles(seat), *GetTableState()) ? 1 : 0;
}
