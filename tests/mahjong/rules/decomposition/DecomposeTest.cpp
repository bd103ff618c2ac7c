/*
 * Checks how the engine splits a whole hand into groups, called a reading, for each winning
 * pattern chosen by number. The fixture sorts the hand, asks for the readings and confirms that
 * the yes-or-no query gives the same answer; the tests then compare groups, order and faces. Wild
 * tiles appear in a group as they are held, with the tile they stand for in the faces. Other tests
 * cover the size rules, the set maps that back up trimmed claim maps, and an engine subclass that
 * changes how pairs are listed.
 */
#include <gtest/gtest.h>

#include <random>

#include "GameRules.h"
#include "mahjong/rules/MahMeld.h"

namespace {

// A group as the tests write it: type, tiles as held, faces.
struct Group {
    // In the tables below 6 is a run, 7 a pung, 9 a pair, 10 three wild tiles, 11 two wild tiles
    // and 12 a knitted row.
    std::uint8_t type;
    TileList tiles;
    // Matches tiles position by position: the wild tile at one end of a run has the face of the
    // tile missing there.
    TileList faces;
};
using Reading = std::vector<Group>;

// Compares readings and groups in order, so a change in search order fails here even when the set
// of readings is the same.
void ExpectReadings(const CandidateList& found, WinPatternId pattern,
                    const std::vector<Reading>& expected)
{
    // The sizes are asserted first because the loops index both lists together. A failed assertion
    // only leaves this helper, and the calling test goes on.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE("reading " + std::to_string(i));
        EXPECT_EQ(found[i].patternId, pattern);
        ASSERT_EQ(found[i].melds.size(), expected[i].size());
        for (std::size_t g = 0; g < expected[i].size(); ++g) {
            const MahMeld& m = found[i].melds[g];
            EXPECT_EQ(m.type, expected[i][g].type) << "group " << g;
            EXPECT_EQ(m.tiles, expected[i][g].tiles) << "group " << g;
            EXPECT_EQ(m.faces, expected[i][g].faces) << "group " << g;
            // Groups found in a hand are not claims, so these two fields keep their defaults.
            EXPECT_TRUE(m.claimed.empty());
            EXPECT_EQ(m.sourceSeat, -1);
        }
    }
}

class Decompose : public ::testing::Test {
protected:
    // Sorts its own copy of the hand and returns the readings, after checking that the return
    // value, the list and HasDecomposition agree.
    CandidateList Readings(WinPatternId pattern, TileList hand, const WildContext& context = {})
    {
        engine->SortHand(hand, context);
        // Begins with a dummy candidate, which makes a hand without a reading fail unless the
        // engine clears the list.
        CandidateList out{DecompositionCandidate{}};
        const bool any = engine->DecomposeByPattern(pattern, hand, context, out);
        EXPECT_EQ(any, !out.empty());
        EXPECT_EQ(engine->HasDecomposition(pattern, hand, context), any);
        return out;
    }

    // Tests that need trimmed claim maps put another engine here before they ask for readings.
    std::unique_ptr<MahRuleEngine> engine = MakeGameEngine();
};

constexpr MahTile W = 0x35;  // the wild tile of these tests
const WildContext kWild{{W}, {}};

TEST_F(Decompose, PairAndSets)
{
    ExpectReadings(Readings(1, {0x11, 0x11, 0x12, 0x13, 0x14}), 1,
                   {{{9, {0x11, 0x11}, {0x11, 0x11}}, {6, {0x12, 0x13, 0x14}, {0x12, 0x13, 0x14}}}});

    // Chows are tried before pungs at every level.
    const Group pair{9, {0x15, 0x15}, {0x15, 0x15}};
    const Group chow{6, {0x11, 0x12, 0x13}, {0x11, 0x12, 0x13}};
    // Each of the three tiles occurs three times, so the nine tiles are either three equal runs or
    // three pungs. The reading with runs must come first.
    ExpectReadings(Readings(1, {0x11, 0x11, 0x11, 0x12, 0x12, 0x12, 0x13, 0x13, 0x13, 0x15, 0x15}), 1,
                   {{pair, chow, chow, chow},
                    {pair, {7, TileList(3, 0x11), TileList(3, 0x11)}, {7, TileList(3, 0x12), TileList(3, 0x12)},
                     {7, TileList(3, 0x13), TileList(3, 0x13)}}});

    // Four tiles cannot be a pair and sets of three. A lone pair, checked below, is already
    // complete, with no sets at all.
    EXPECT_TRUE(Readings(1, {0x11, 0x11, 0x12, 0x13}).empty());
    EXPECT_TRUE(Readings(1, {}).empty());
    ExpectReadings(Readings(1, {0x41, 0x41}), 1, {{{9, {0x41, 0x41}, {0x41, 0x41}}}});
}

TEST_F(Decompose, OneWildTileFillsEitherEndOfARun)
{
    // The wild tile's own runs are trimmed from the claim maps; the readings
    // still find them through the set maps.
    engine = MakeTrimmedEngine(kWild);
    // The pair is fixed, and the wild tile joins 0x12 and 0x13 either below as 0x11 or above as
    // 0x14. The position of W in the tiles shows which end it fills.
    ExpectReadings(Readings(1, {W, 0x12, 0x13, 0x15, 0x15}, kWild), 1,
                   {{{9, {0x15, 0x15}, {0x15, 0x15}}, {6, {W, 0x12, 0x13}, {0x11, 0x12, 0x13}}},
                    {{9, {0x15, 0x15}, {0x15, 0x15}}, {6, {0x12, 0x13, W}, {0x12, 0x13, 0x14}}}});
}

TEST_F(Decompose, ThreeWildTilesReadSixWays)
{
    const TileList hand{W, W, W, 0x15, 0x15};
    const Group pair{9, {0x15, 0x15}, {0x15, 0x15}};
    const Group wildPair{9, {0x15, W}, {0x15, 0x15}};
    // A natural pair leaves three wild tiles as one group. Pairing one 0x15 with a wild tile
    // leaves 0x15 and two wild tiles, which make three runs or a pung. Two wild tiles as the pair
    // leave a pung, so the total is 1 + 4 + 1 = 6.
    ExpectReadings(Readings(1, hand, kWild), 1,
                   {{pair, {10, {W, W, W}, {W, W, W}}},
                    {wildPair, {6, {W, W, 0x15}, {0x13, 0x14, 0x15}}},
                    {wildPair, {6, {W, 0x15, W}, {0x14, 0x15, 0x16}}},
                    {wildPair, {6, {0x15, W, W}, {0x15, 0x16, 0x17}}},
                    {wildPair, {7, {0x15, W, W}, {0x15, 0x15, 0x15}}},
                    {{11, {W, W}, {W, W}}, {7, {0x15, 0x15, W}, {0x15, 0x15, 0x15}}}});
}

TEST_F(Decompose, TrimmedClaimMapsAloneLoseWinningHands)
{
    // A wild tile standing for its own face in a run: with only the trimmed
    // claim maps there is no reading, although the hand wins.
    const WildContext wild{{0x14}, {}};
    const TileList hand{0x14, 0x13, 0x15, 0x22, 0x22};
    engine = MakeTrimmedEngine(wild);
    EXPECT_EQ(Readings(1, hand, wild).size(), 1u);
    // Without the set maps only the trimmed claim maps remain, and they no longer hold the run
    // 0x13 to 0x15, because it contains the wild tile.
    engine->ClearSetCombos();
    EXPECT_TRUE(Readings(1, hand, wild).empty());
}

TEST_F(Decompose, SubstituteTilesTakeTheFirstWildTilesFace)
{
    // With two wild tiles listed, the substitute takes the face of the first, 0x35, and not 0x19.
    const WildContext context{{W, 0x19}, {0x53}};
    // 0x53 stands for 0x35: a run 0x34 0x35 0x36 held as 0x34 0x53 0x36.
    ExpectReadings(Readings(1, {0x34, 0x53, 0x36, 0x22, 0x22}, context), 1,
                   {{{9, {0x22, 0x22}, {0x22, 0x22}}, {6, {0x34, 0x53, 0x36}, {0x34, 0x35, 0x36}}}});
    // A pair of substitute tiles is a pair of the wild tile's face.
    ExpectReadings(Readings(1, {0x53, 0x53}, context), 1, {{{9, {0x53, 0x53}, {W, W}}}});
}

TEST_F(Decompose, TilesNoGroupHoldsAndOverlongHandsHaveNoReading)
{
    for (WinPatternId pattern : {1, 2, 3, 7}) {
        SCOPED_TRACE(pattern);
        // Two equal tiles are not enough for a pair: the face-down code belongs to no group,
        // whatever the pattern.
        EXPECT_TRUE(Readings(pattern, {0x72, 0x72}).empty());
        EXPECT_TRUE(Readings(pattern, TileList(14, 0x72)).empty());
        // The flower cannot be placed, and wild tiles do not make up for it. Pattern 7 accepts
        // three wild tiles with three suited tiles further below, so here it is the flower that
        // rules the hand out.
        EXPECT_TRUE(Readings(pattern, {0x61, W, W, W, 0x11, 0x11}, kWild).empty());
        // Far longer than any concealed hand: refused, not searched.
        EXPECT_TRUE(Readings(pattern, TileList(60, W), kWild).empty());
    }
}

TEST_F(Decompose, SizeRulesOfTheWholeHandPatterns)
{
    const TileList sevenPairs{0x11, 0x11, 0x13, 0x13, 0x15, 0x15, 0x27, 0x27, 0x29, 0x29, 0x41, 0x41, 0x53, 0x53};
    const TileList orphans{0x11, 0x19, 0x21, 0x29, 0x31, 0x39, 0x41, 0x42, 0x43, 0x44, 0x51, 0x52, 0x53, 0x53};
    const TileList knitted{0x11, 0x14, 0x17, 0x22, 0x25, 0x28, 0x33, 0x36, 0x39, 0x41, 0x42, 0x43, 0x51, 0x52};
    // Adds the pair 0x19 and the single 0x44, which makes eight pairs and a lone tile, 17 tiles in
    // all.
    TileList seventeen = sevenPairs;
    seventeen.insert(seventeen.end(), {0x19, 0x19, 0x44});
    // Each pattern is tried with a hand that fits and with one of the wrong size. Numbers outside
    // 1 to 8 must give no reading instead of failing.
    struct SizeCase {
        WinPatternId pattern;
        TileList hand;
        bool found;
    } cases[] = {
        {2, sevenPairs, true},
        {2, TileList(sevenPairs.begin(), sevenPairs.end() - 1), false},
        {2, seventeen, false},
        {3, seventeen, true},
        {3, sevenPairs, false},
        {4, knitted, true},
        {4, TileList(knitted.begin(), knitted.end() - 1), false},
        {5, knitted, true},
        {5, TileList(knitted.begin(), knitted.end() - 2), false},
        {8, orphans, true},
        {8, TileList(orphans.begin(), orphans.end() - 1), false},
        {0, sevenPairs, false},
        {9, sevenPairs, false},
        {-1, sevenPairs, false},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << ", " << c.hand.size() << " tiles");
        const CandidateList found = Readings(c.pattern, c.hand);
        EXPECT_EQ(!found.empty(), c.found);
        // Patterns 2 and 3 split the hand into pairs. The others tried here keep it as one special
        // group.
        if (c.found && c.pattern != 2 && c.pattern != 3) {
            ASSERT_EQ(found.size(), 1u);
            ASSERT_EQ(found[0].melds.size(), 1u);
            EXPECT_EQ(found[0].melds[0].type, MeldSpecial);
            // Works only because these hands are written in sorted order: the engine saw a sorted
            // copy, while c.hand is as listed.
            EXPECT_EQ(found[0].melds[0].tiles, c.hand);
        }
    }
}

TEST_F(Decompose, SevenPairsAndLoneTile)
{
    const TileList four{0x11, 0x11, 0x11, 0x11, 0x13, 0x13, 0x15, 0x15, 0x27, 0x27, 0x29, 0x29, 0x41, 0x41};
    // Four copies of 0x11 make two separate pairs, so the hand has seven groups and not six.
    const CandidateList pairs = Readings(2, four);
    ASSERT_EQ(pairs.size(), 1u);
    ASSERT_EQ(pairs[0].melds.size(), 7u);
    EXPECT_EQ(pairs[0].melds[0].tiles, (TileList{0x11, 0x11}));
    EXPECT_EQ(pairs[0].melds[1].tiles, (TileList{0x11, 0x11}));
    for (const MahMeld& m : pairs[0].melds)
        EXPECT_EQ(m.type, MeldPair);

    // A single is paired with a wild tile; two wild tiles left pair up.
    const CandidateList wild = Readings(2, {W, W, W, 0x11, 0x13, 0x13, 0x15, 0x15, 0x27, 0x27, 0x29, 0x29, 0x41, 0x41}, kWild);
    ASSERT_EQ(wild.size(), 1u);
    // Groups are not in order of tile code: the pair of 0x13 comes before the 0x11 completed by a
    // wild tile. One of the three wild tiles goes to 0x11 and the other two form the last group.
    EXPECT_EQ(wild[0].melds[0].tiles, (TileList{0x13, 0x13}));
    EXPECT_EQ(wild[0].melds[1].tiles, (TileList{0x11, W}));
    EXPECT_EQ(wild[0].melds[1].faces, (TileList{0x11, 0x11}));
    EXPECT_EQ(wild[0].melds.back().type, MeldWildPair);

    // Eight pairs and a lone tile: each odd tile may be the lone one.
    const TileList seventeen{0x11, 0x11, 0x11, 0x13, 0x13, 0x15, 0x15, 0x27, 0x27, 0x29, 0x29, 0x41, 0x41, 0x52, 0x52, 0x53, 0x53};
    const CandidateList lone = Readings(3, seventeen);
    // Only 0x11 occurs an odd number of times, so it alone can supply the lone tile. Its other two
    // copies form a pair with the seven more, giving 1 + 8 = 9 groups.
    ASSERT_EQ(lone.size(), 1u);
    EXPECT_EQ(lone[0].melds[0].type, MeldLoneTile);
    EXPECT_EQ(lone[0].melds[0].tiles, (TileList{0x11}));
    EXPECT_EQ(lone[0].melds.size(), 9u);
}

TEST_F(Decompose, WildHandNeedsTheWildWinCount)
{
    // The tiles beside the wild ones form no sets, so the number of wild tiles alone decides.
    const TileList two{W, W, 0x11, 0x13, 0x19};
    EXPECT_TRUE(Readings(7, two, kWild).empty());
    const TileList three{W, W, W, 0x11, 0x13, 0x19};
    const CandidateList found = Readings(7, three, kWild);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].melds[0].type, MeldSpecial);
    EXPECT_EQ(found[0].melds[0].tiles, three);
    // Lowers the number needed to two, and the hand refused above is now accepted unchanged.
    engine->SetWildWinCount(2);
    EXPECT_EQ(Readings(7, two, kWild).size(), 1u);
}

TEST_F(Decompose, KnittedRowAndAStandardRest)
{
    // Row 1 with one of its tiles missing, covered by the wild tile.
    const TileList hand{W, 0x11, 0x14, 0x17, 0x22, 0x25, 0x28, 0x33, 0x39, 0x41, 0x41, 0x51, 0x51, 0x51};
    // Row 1 lacks 0x36, which the only wild tile covers. The pair of 0x41 and the pung of 0x51
    // then complete the hand: 9 + 2 + 3 = 14 tiles.
    const CandidateList found = Readings(6, hand, kWild);
    ASSERT_EQ(found.size(), 1u);
    // The wild tile stands in the place of 0x36 between 0x33 and 0x39, so the row keeps its order.
    ExpectReadings(found, 6,
                   {{{12, {0x11, 0x14, 0x17, 0x22, 0x25, 0x28, 0x33, W, 0x39},
                      {0x11, 0x14, 0x17, 0x22, 0x25, 0x28, 0x33, 0x36, 0x39}},
                     {9, {0x41, 0x41}, {0x41, 0x41}},
                     {7, {0x51, 0x51, 0x51}, {0x51, 0x51, 0x51}}}});
    MeldList rows;
    EXPECT_TRUE(engine->ListKnittedRows(hand, kWild, rows));
    EXPECT_EQ(rows.size(), 1u);
}

// Compares two independent answers on random hands. The size is fixed at 14 because IsSevenPairs
// accepts other sizes too, while pattern 2 does not.
TEST_F(Decompose, PatternTwoAgreesWithSevenPairsOnFourteenTiles)
{
    // The fixed seed makes the hand number in a failure message enough to find the same hand
    // again.
    std::mt19937 random(20261214);
    // So few different codes make pairs frequent; drawn from the full set, hardly a hand would be
    // seven pairs.
    const TileList codes{0x11, 0x12, 0x19, 0x23, 0x35, 0x36, 0x41, 0x53};
    for (int i = 0; i < 3000; ++i) {
        TileList hand;
        const int wilds = static_cast<int>(random() % 5);
        hand.insert(hand.end(), static_cast<std::size_t>(wilds), W);
        while (hand.size() < 14) {
            const MahTile t = codes[random() % codes.size()];
            // Draws of the wild tile are thrown away, so the hand keeps exactly the number of wild
            // tiles chosen above.
            if (t != W)
                hand.push_back(t);
        }
        TileCounts counts;
        engine->CountHand(hand, kWild, counts);
        SCOPED_TRACE(testing::Message() << "hand " << i);
        EXPECT_EQ(!Readings(2, hand, kWild).empty(), engine->IsSevenPairs(counts.counts, counts.wilds));
    }
}

// An engine that offers no pairs: the decompositions ask their owner.
class NoPairsEngine : public MahRuleEngine {
public:
    // Answers true but offers no pair. A decomposition that listed pairs by itself, without
    // calling this override, would still find the reading and fail the test.
    bool ListPairs(const TileList&, const WildContext&, MeldList& out) const override
    {
        out.clear();
        return true;
    }
};

TEST_F(Decompose, PairsAreListedThroughTheOwner)
{
    std::unique_ptr<MahRuleEngine> plain = MakeGameEngine();
    std::unique_ptr<NoPairsEngine> custom(CreateRuleEngineOf<NoPairsEngine>());
    // This engine does not come from MakeGameEngine, so it gets the game's combos here. Without
    // them it would find no reading for a reason that has nothing to do with pairs.
    custom->AddChowCombos(GameChowCombos());
    custom->AddPungCombos(GamePungCombos());
    const TileList hand{0x11, 0x11, 0x12, 0x13, 0x14};
    CandidateList out;
    EXPECT_TRUE(plain->DecomposeByPattern(1, hand, {}, out));
    EXPECT_FALSE(custom->DecomposeByPattern(1, hand, {}, out));
    EXPECT_TRUE(out.empty());
    // Asking only whether a reading exists goes through the owner too.
    EXPECT_TRUE(plain->HasDecomposition(1, hand, {}));
    EXPECT_FALSE(custom->HasDecomposition(1, hand, {}));
}

} // namespace
