/*
 * Compares the engine with an exhaustive checker on many generated hands, both for winning hands
 * and for the tiles a hand waits for. HandSource draws the hands from a fixed seed, mixing random
 * ones with built winning hands and near misses. Most hands go to trimmed engines that are kept
 * per wild tile, while the substitute test makes its own because it adds runs. Counters at the end
 * of the first two tests make sure that enough interesting hands were drawn.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "ExhaustiveChecker.h"
#include "GameRules.h"
#include "WaitingSearch.h"

namespace {

// Hands drawn for the comparisons: one suited wild tile, 0 to 4 copies of it
// in the hand; the rest either drawn from the wall or built as a winning hand
// (a pair and sets) with one tile sometimes changed, so that winning hands
// and near misses are both common.
class HandSource {
public:
    // The hands depend on the order of draws, so one extra draw anywhere changes the hands after
    // it. std::shuffle leaves its use of the generator to the library, so a seed may give other
    // hands on another platform.
    explicit HandSource(std::uint32_t seed) : m_random(seed) {}

    // Kinds 1 to 3 and ranks 1 to 9, which gives 0x11 to 0x39.
    MahTile SuitedTile() { return static_cast<MahTile>(0x10 * (1 + Below(3)) + 1 + Below(9)); }

    TileList Hand(MahTile wild, std::size_t size)
    {
        // Capped at the hand's size, since a hand of two tiles could otherwise be given four wild
        // ones.
        const std::size_t wilds = std::min<std::size_t>(static_cast<std::size_t>(Below(5)), size);
        TileList hand;
        const bool built = Below(2) == 0;
        if (built) {
            // Sizes 2, 5, 8, 11 and 14 get a pair and then sets. A hand of 13 gets four sets, and
            // the loop after them adds one loose tile, which leaves it waiting.
            if (size % 3 == 2)
                hand.insert(hand.end(), 2, NonWild(wild));
            while (hand.size() + 3 <= size)
                AddSet(hand, wild);
        }
        while (hand.size() < size)
            hand.push_back(NonWild(wild));
        // Mixes the tiles before the front ones are overwritten, so the wild tiles replace random
        // members of the sets and not the pair each time.
        std::shuffle(hand.begin(), hand.end(), m_random);
        // Wild tiles in place of any tiles keep a built hand winning.
        std::fill(hand.begin(), hand.begin() + static_cast<std::ptrdiff_t>(wilds), wild);
        // One built hand in three has a tile redrawn to make a near miss. The redrawn tile may be
        // a wild one, which then leaves one fewer in the hand.
        if (built && Below(3) == 0)
            hand[static_cast<std::size_t>(Below(static_cast<int>(size)))] = NonWild(wild);
        std::shuffle(hand.begin(), hand.end(), m_random);
        return hand;
    }

private:
    // The bound must be above zero, as it is the divisor.
    int Below(int n) { return static_cast<int>(m_random() % static_cast<std::uint32_t>(n)); }

    MahTile NonWild(MahTile wild)
    {
        const auto& codes = ExhaustiveChecker::AllCodes();
        // Draws again until the tile is not wild, so the codes must contain at least one other
        // tile.
        for (;;) {
            const MahTile t = codes[static_cast<std::size_t>(Below(static_cast<int>(codes.size())))];
            if (t != wild)
                return t;
        }
    }

    void AddSet(TileList& hand, MahTile wild)
    {
        const MahTile t = NonWild(wild);
        if (TileKind(t) <= 3 && TileRank(t) <= 7 && Below(2) == 0) {
            for (int i = 0; i < 3; ++i) {
                const auto u = static_cast<MahTile>(t + i);
                // A run that would pass over the wild tile gets a random tile there instead, which
                // keeps the wild count as chosen. With wild 0x35 and t at 0x34 the run becomes
                // 0x34, some other tile, 0x36, and the hand may no longer win.
                hand.push_back(u == wild ? NonWild(wild) : u);
            }
        } else {
            hand.insert(hand.end(), 3, t);
        }
    }

    std::mt19937 m_random;
};

constexpr std::uint32_t kSeed = 91214;

// One trimmed engine per wild tile, built on first use.
const MahRuleEngine& TrimmedEngineFor(MahTile wild)
{
    // Lives as long as the program and is shared between tests. The engines are handed out as
    // const, so a test cannot change the combos another one relies on.
    static std::map<MahTile, std::unique_ptr<MahRuleEngine>> engines;
    std::unique_ptr<MahRuleEngine>& engine = engines[wild];
    if (!engine)
        engine = MakeTrimmedEngine(WildContext{{wild}, {}});
    return *engine;
}

TEST(Differential, PairAndSetsFindsAReadingExactlyWhenTheHandWins)
{
    HandSource source(kSeed);
    std::printf("seed %u\n", kSeed);
    int wins = 0;
    for (int i = 0; i < 20000; ++i) {
        const MahTile w = source.SuitedTile();
        const WildContext context{{w}, {}};
        const MahRuleEngine& engine = TrimmedEngineFor(w);
        // Runs through 2, 5, 8, 11 and 14 tiles, a pair with zero to four sets.
        const std::size_t size = 2 + 3 * static_cast<std::size_t>(i % 5);
        TileList hand = source.Hand(w, size);
        engine.SortHand(hand, context);
        TileCounts counts;
        engine.CountHand(hand, context, counts);
        const bool expected = ExhaustiveChecker::IsStandardWin(ExhaustiveChecker::Count(hand, context));
        CandidateList readings;
        const bool found = engine.DecomposeByPattern(1, hand, context, readings);
        SCOPED_TRACE(testing::Message() << "hand " << i << " wild " << int(w) << ": "
                                        << testing::PrintToString(hand));
        // Four answers must agree here: the exhaustive checker, the readings, the yes-or-no query
        // and the test on counts.
        ASSERT_EQ(found, expected);
        ASSERT_EQ(engine.HasDecomposition(1, hand, context), expected);
        ASSERT_EQ(engine.IsWinShape(counts.counts, counts.wilds), expected);
        wins += expected;
        // Every reading uses each tile of the hand once.
        for (const DecompositionCandidate& c : readings) {
            // Collects the tiles as held, not their faces, so a wild tile counts as itself.
            // Sorting both sides leaves only missing, extra or repeated tiles to show up.
            TileList used;
            for (const MahMeld& m : c.melds)
                used.insert(used.end(), m.tiles.begin(), m.tiles.end());
            std::sort(used.begin(), used.end());
            TileList sorted = hand;
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ(used, sorted);
        }
    }
    // If nearly all hands lost, an engine that finds nothing would almost pass, so a minimum
    // number of wins is required.
    EXPECT_GT(wins, 3000);
}

TEST(Differential, WaitingTilesMatchAnIndependentSearch)
{
    HandSource source(kSeed + 1);
    std::printf("seed %u\n", kSeed + 1);
    int waitingHands = 0;
    for (int i = 0; i < 1500; ++i) {
        const MahTile w = source.SuitedTile();
        const WildContext context{{w}, {}};
        const MahRuleEngine& engine = TrimmedEngineFor(w);
        // One tile short of a full hand, so each waiting tile would complete it to 14.
        const TileList hand = source.Hand(w, 13);
        SCOPED_TRACE(testing::Message() << "hand " << i << " wild " << int(w) << ": "
                                        << testing::PrintToString(hand));
        const TileList expected = ExhaustiveChecker::WaitingTiles(hand, context);
        // Patterns 1 and 2 are pair and sets and seven pairs. Searching by readings and testing by
        // counts must both give the checker's list.
        ASSERT_EQ(WaitingTilesByReadings(engine, hand, context, {1, 2}), expected);
        ASSERT_EQ(WaitingTilesByTest(engine, hand, context, {1, 2}), expected);
        waitingHands += !expected.empty();
    }
    EXPECT_GT(waitingHands, 300);
}

TEST(Differential, SubstituteTilesReadAsTheWildTilesFace)
{
    HandSource source(kSeed + 2);
    for (int i = 0; i < 3000; ++i) {
        const MahTile w = source.SuitedTile();
        const WildContext context{{w}, {0x53}};
        // A new engine for each hand, since the next line adds runs to it; the shared ones must
        // stay as they are.
        const std::unique_ptr<MahRuleEngine> engine = MakeTrimmedEngine(context);
        AddSubstituteChows(*engine, context);
        TileList hand = source.Hand(w, 14);
        // Some white dragons in the hand stand for the wild tile's face.
        std::replace(hand.begin(), hand.begin() + 3, static_cast<MahTile>(0x11), static_cast<MahTile>(0x53));
        // Sorted only after the replacement, because changing a code can change where the tile
        // belongs. The replacement looks at the first three tiles and turns only 0x11 into 0x53.
        engine->SortHand(hand, context);
        SCOPED_TRACE(testing::PrintToString(hand));
        const bool expected = ExhaustiveChecker::IsStandardWin(ExhaustiveChecker::Count(hand, context));
        CandidateList readings;
        ASSERT_EQ(engine->DecomposeByPattern(1, hand, context, readings), expected);
        ASSERT_EQ(engine->HasDecomposition(1, hand, context), expected);
    }
}

// The worst hands of the benchmarks.
TEST(Differential, WorstCases)
{
    const WildContext context{{0x35}, {}};
    const std::unique_ptr<MahRuleEngine> engine = MakeTrimmedEngine(context);
    // Four wild tiles and ten tiles crowded into ranks 4 to 8 of one suit give the search very
    // many ways to form groups.
    TileList hand{0x35, 0x35, 0x35, 0x35, 0x14, 0x14, 0x14, 0x15, 0x15, 0x16, 0x16, 0x16, 0x17, 0x18};
    CandidateList readings;
    ASSERT_TRUE(engine->DecomposeByPattern(1, hand, context, readings));
    // The exact number catches readings that are lost as well as readings that are listed twice.
    EXPECT_EQ(readings.size(), 458u);

    const TileList waiting = WaitingTilesByReadings(
        *engine, {0x35, 0x35, 0x35, 0x35, 0x11, 0x11, 0x13, 0x14, 0x15, 0x15, 0x16, 0x16, 0x17}, context, {1, 2});
    // There are 27 suited tiles, 4 winds and 3 dragons, 34 in all, so this hand waits for as many
    // tiles as there are.
    EXPECT_EQ(waiting.size(), 34u);
}

} // namespace
