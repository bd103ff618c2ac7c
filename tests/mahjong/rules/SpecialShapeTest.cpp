/*
 * Checks the engine's answers for hands that are won by their shape as a whole: seven pairs,
 * thirteen orphans, and the knitted and separate-honour hands. The first three tests turn a tile
 * list into counts and, where wild tiles matter, pass their number separately.
 * IsKnittedWithHonours is given the tile list and a WildContext instead, and finds the wild tiles
 * itself. The hands are built from a base list with a few tiles added or taken away, so that a
 * case shows only what makes it pass or fail.
 */
#include "tests/mahjong/rules/RuleEngineFixture.h"

#include "mahjong/rules/KnittedRows.h"

namespace {

using SpecialShapes = StandardEngine;

TileList Orphans()
{
    return TileList(kOrphanTiles.begin(), kOrphanTiles.end());
}

// Takes the first list by value, so the caller's list stays as it was. The added tiles go behind
// it, and positions in the first list remain valid in the result.
TileList With(TileList tiles, const TileList& more)
{
    tiles.insert(tiles.end(), more.begin(), more.end());
    return tiles;
}

// Takes out one copy per entry of less. An entry that is not in the list is skipped silently,
// because the answer of RemoveTile is not looked at.
TileList Without(TileList tiles, const TileList& less)
{
    for (MahTile t : less)
        RemoveTile(tiles, t);
    return tiles;
}

TEST_F(SpecialShapes, SevenPairs)
{
    struct Case { TileList tiles; int wilds; bool expected; };
    // Four copies of 0x11 count as two pairs. In the second case six pairs and the single 0x17
    // become seven pairs with the one wild tile; in the third the singles 0x16, 0x17 and 0x18
    // would need three.
    const Case cases[] = {
        {{0x11, 0x11, 0x11, 0x11, 0x22, 0x22, 0x33, 0x33, 'A', 'A', 'Q', 'Q', 0x19, 0x19}, 0, true},
        {{0x11, 0x11, 0x12, 0x12, 0x13, 0x13, 0x14, 0x14, 0x15, 0x15, 0x16, 0x16, 0x17}, 1, true},
        {{0x11, 0x11, 0x12, 0x12, 0x13, 0x13, 0x14, 0x14, 0x15, 0x15, 0x16, 0x17, 0x18}, 1, false},
        // No size test: any even total of pairs passes.
        {{0x11, 0x11}, 0, true},
        {{}, 2, true},
        {{0x11, 0x11, 0x12}, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine->IsSevenPairs(Counts(c.tiles), c.wilds), c.expected);
}

TEST_F(SpecialShapes, ThirteenOrphans)
{
    struct Case { TileList tiles; int wilds; bool expected; };
    // Wild tiles first stand for missing orphans and then for the double: with 0x11 and 0x44
    // missing, two of the three wild tiles fill the gaps and the third makes the pair. A hand of
    // the right size still fails when two orphans are doubled at the cost of a missing one.
    const Case cases[] = {
        {With(Orphans(), {0x53}), 0, true},
        {With(Without(Orphans(), {0x44}), {0x53}), 1, true},
        {Orphans(), 1, true},                               // the wild tile is the double
        {Without(Orphans(), {0x11, 0x44}), 3, true},
        {With(Orphans(), {0x53, 0x53}), 0, false},          // an orphan three times
        {Orphans(), 0, false},
        {With(Orphans(), {0x15}), 0, false},
        // Doubles of more than one orphan are not thirteen orphans.
        {With(Without(Orphans(), {0x44}), {0x53, 0x11}), 0, false},
        {With(Without(Orphans(), {0x44, 0x42}), {0x53, 0x11}), 1, false},
        {{0x11, 0x11, 0x19, 0x19, 0x21, 0x21, 0x29, 0x29, 0x31, 0x31, 0x39, 0x39, 'A', 'A'}, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine->IsThirteenOrphans(Counts(c.tiles), c.wilds), c.expected);
}

TEST_F(SpecialShapes, KnittedAndSeparateHands)
{
    const TileList row1 = {0x11, 0x14, 0x17, 0x22, 0x25, 0x28, 0x33, 0x36, 0x39};
    // In ASCII 'A' to 'D' are 0x41 to 0x44 and 'Q' to 'S' are 0x51 to 0x53, so the letters are the
    // codes of the winds and dragons.
    const TileList fiveHonours = {'A', 'B', 'C', 'Q', 'R'};
    const TileList sevenHonours = {'A', 'B', 'C', 'D', 'Q', 'R', 'S'};
    struct Case {
        TileList tiles;
        bool distinct, greater, straight, sevenSeparate, suitedSeparate;
    };
    // The row comes first in the list, so index 1 is 0x14. Changing it to 0x12 puts it right
    // beside 0x11 in the same suit, which breaks the spacing the five shapes rely on.
    TileList distinctBroken = With(row1, fiveHonours);
    distinctBroken[1] = 0x12;
    // Tiles of one suit must lie at least three ranks apart: 0x11 and 0x14 pass, 0x11 and 0x13 do
    // not. Using 0x11, 0x21 and 0x31 together keeps the hand distinct but fits no single knitted
    // row, so the greater form is refused.
    const Case cases[] = {
        {With(row1, fiveHonours), true, false, true, false, true},
        {distinctBroken, false, false, false, false, false},
        {With(sevenHonours, {0x11, 0x14, 0x17, 0x22, 0x25, 0x33, 0x36}), true, true, false, true, true},
        {With(sevenHonours, {0x11, 0x14, 0x17, 0x24, 0x25, 0x33, 0x36}), false, false, false, false, false},
        {With(sevenHonours, {0x11, 0x14, 0x17, 0x21, 0x25, 0x31, 0x39}), true, false, false, true, true},
        {With(sevenHonours, {0x11, 0x13, 0x17, 0x21, 0x25, 0x31, 0x39}), false, false, false, false, false},
        {With(sevenHonours, {0x11, 0x14, 0x18, 0x21, 0x25, 0x31, 0x39}), true, false, false, true, true},
        // 0x1A is outside the tile set and is not examined.
        {{0x11, 0x14, 0x17, 0x1A}, true, false, false, false, true},
        {{0x11, 0x11}, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const TileCountArray counts = Counts(c.tiles);
        SCOPED_TRACE(testing::PrintToString(c.tiles));
        EXPECT_EQ(engine->IsKnittedDistinct(counts), c.distinct);
        EXPECT_EQ(engine->IsGreaterHonoursKnitted(counts), c.greater);
        EXPECT_EQ(engine->IsKnittedStraightHonours(counts), c.straight);
        EXPECT_EQ(engine->IsSevenHonoursSeparate(counts), c.sevenSeparate);
        EXPECT_EQ(engine->IsSuitedSeparate(counts), c.suitedSeparate);
    }
}

TEST_F(SpecialShapes, KnittedWithHonoursTreatsWildTilesAsFree)
{
    // 0x55 is the wild tile and 0x53 its substitute.
    const WildContext context{{0x55}, {0x53}};
    const TileList row4(kKnittedRows[3].begin(), kKnittedRows[3].end());
    TileList hand = With(row4, {'A', 'B', 'C', 'D', 'Q'});
    EXPECT_TRUE(engine->IsKnittedWithHonours(hand, context));
    // Two tiles of the row give way to wild tiles, and the hand must still pass, since a wild tile
    // can take the place of whatever is missing.
    hand[0] = 0x55;
    hand[5] = 0x55;
    EXPECT_TRUE(engine->IsKnittedWithHonours(hand, context));
    // A substitute counts as itself here, so a second white dragon breaks it.
    EXPECT_FALSE(engine->IsKnittedWithHonours(With(hand, {0x53, 0x53}), context));
    // A repeated natural tile breaks the shape, even though the row itself is complete.
    EXPECT_FALSE(engine->IsKnittedWithHonours(With(row4, {row4[0]}), context));
    // Wild tiles with no natural tile beside them are refused, as is the empty hand below.
    EXPECT_FALSE(engine->IsKnittedWithHonours({0x55, 0x55}, context));
    EXPECT_FALSE(engine->IsKnittedWithHonours({}, context));
    // Rows are taken whole: tiles of two rows never mix.
    EXPECT_FALSE(engine->IsKnittedWithHonours({0x11, 0x22, 0x32}, context));
}

} // namespace
