// The standard shape tests against an exhaustive reference in which a wild
// tile may be any tile. Set VM_RULES_SEED to replay a reported seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "mahjong/rules/TileList.h"
#include "tests/mahjong/rules/RuleEngineFixture.h"
#include "tests/mahjong/rules/ShapeOracle.h"

namespace {

class ShapeDifferential : public StandardEngine {
protected:
    // Compares both standard tests with the reference; false on a mismatch.
    bool Agrees(const TileCountArray& counts, int wilds)
    {
        const int total = engine->CountTiles(counts) + wilds;
        const bool win = engine->IsWinShape(counts, wilds);
        const bool winExpected = total % 3 == 2 && ShapeOracle::IsWin(counts, wilds);
        const bool sets = engine->IsAllSets(counts, wilds);
        const bool setsExpected = total % 3 == 0 && ShapeOracle::IsAllSets(counts, wilds);
        EXPECT_EQ(win, winExpected) << "IsWinShape of " << Describe(counts, wilds);
        EXPECT_EQ(sets, setsExpected) << "IsAllSets of " << Describe(counts, wilds);
        winning += win;
        return win == winExpected && sets == setsExpected;
    }

    int winning = 0;
};

TEST_F(ShapeDifferential, RandomHandsAgreeWithTheExhaustiveReference)
{
    unsigned seed = 20261214;
    if (const char* env = std::getenv("VM_RULES_SEED"))
        seed = static_cast<unsigned>(std::strtoul(env, nullptr, 10));
    std::printf("shape differential seed: %u (replay with VM_RULES_SEED)\n", seed);
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);

    TileList wall;
    engine->GetAllTiles(wall);
    const int kHands = 100000;
    int mismatches = 0;
    for (int i = 0; i < kHands && mismatches < 10; ++i) {
        const int size = std::uniform_int_distribution<int>(2, 17)(random);
        const int wilds = std::uniform_int_distribution<int>(0, std::min(4, size))(random);
        TileCountArray counts{};
        if (i % 2 == 0) {
            // Any tiles of the set.
            std::shuffle(wall.begin(), wall.end(), random);
            for (int k = 0; k < size - wilds; ++k)
                ++counts[wall[static_cast<std::size_t>(k)]];
        } else {
            // Near-winning: sets and a pair (or sets only), then wild tiles
            // replace real ones and sometimes one tile changes.
            std::uniform_int_distribution<int> pick(0, static_cast<int>(wall.size()) - 1);
            TileList tiles;
            const bool pair = random() % 3 != 0;
            const int sets = (size - (pair ? 2 : 0)) / 3;
            for (int s = 0; s < sets; ++s) {
                const MahTile t = wall[static_cast<std::size_t>(pick(random))];
                const bool chow = TileKind(t) <= 3 && TileRank(t) <= 7 && random() % 2;
                for (int k = 0; k < 3; ++k)
                    tiles.push_back(static_cast<MahTile>(chow ? t + k : t));
            }
            if (pair) {
                const MahTile t = wall[static_cast<std::size_t>(pick(random))];
                tiles.insert(tiles.end(), {t, t});
            }
            while (static_cast<int>(tiles.size()) < size)
                tiles.push_back(wall[static_cast<std::size_t>(pick(random))]);
            std::shuffle(tiles.begin(), tiles.end(), random);
            if (random() % 4 == 0)
                tiles[0] = wall[static_cast<std::size_t>(pick(random))];
            for (int k = wilds; k < size; ++k)
                ++counts[tiles[static_cast<std::size_t>(k)]];
            // Keep to four copies a tile, as a real hand does.
            bool tooMany = false;
            for (std::uint8_t n : counts)
                tooMany |= n > 4;
            if (tooMany) {
                --i;
                continue;
            }
        }
        mismatches += !Agrees(counts, wilds);
    }
    EXPECT_EQ(mismatches, 0) << "seed " << seed;
    EXPECT_GT(winning, kHands / 20) << "the generator should produce many winning hands";
}

TEST_F(ShapeDifferential, EverySingleSuitHandAgrees)
{
    // Every hand of one suit up to 14 tiles, with 0-2 wild tiles.
    int mismatches = 0;
    long hands = 0;
    std::array<int, 9> n{};
    for (;;) {
        int sum = 0;
        for (int v : n)
            sum += v;
        if (sum <= 14) {
            TileCountArray counts{};
            for (int r = 0; r < 9; ++r)
                counts[static_cast<std::size_t>(0x21 + r)] = static_cast<std::uint8_t>(n[static_cast<std::size_t>(r)]);
            for (int wilds = 0; wilds <= 2 && sum + wilds <= 14; ++wilds) {
                if (sum + wilds == 0)
                    continue;
                ++hands;
                if (!Agrees(counts, wilds) && ++mismatches >= 10)
                    FAIL() << "too many mismatches";
            }
        }
        int r = 0;
        while (r < 9 && ++n[static_cast<std::size_t>(r)] > 4)
            n[static_cast<std::size_t>(r++)] = 0;
        if (r == 9)
            break;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(hands, 884849); // every count vector of nine codes, 0-4 each
}

// The tile ranges read through the engine's operations: the search takes
// its general path, tile by tile.
class PlainSearchEngine : public MahRuleEngine {
public:
    MahTile FirstTileOfCategory(int category) const override
    {
        return MahRuleEngine::FirstTileOfCategory(category);
    }
};

TEST_F(ShapeDifferential, GroupShapesAgreeWithTheTileByTileSearch)
{
    std::unique_ptr<PlainSearchEngine> plain(CreateRuleEngineOf<PlainSearchEngine>());
    ASSERT_TRUE(plain);
    for (int kind = 1; kind <= 5; ++kind)
        plain->AddStandardKindTiles(kind);
    // Up to six copies a tile (more than a hand holds), over all groups.
    std::mt19937 random(11);
    const TileList& codes = [this] {
        static TileList all;
        TileList wall;
        engine->GetAllTiles(wall);
        DistinctTiles(wall, all);
        return std::cref(all);
    }();
    int wins = 0;
    for (int i = 0; i < 200000; ++i) {
        TileCountArray counts{};
        const int distinct = 1 + static_cast<int>(random() % 6);
        const int first = static_cast<int>(random() % codes.size());
        for (int k = 0; k < distinct; ++k) {
            // Neighbouring codes most of the time, so that runs form.
            const std::size_t at = random() % 3 ? static_cast<std::size_t>(first + k) % codes.size()
                                                : random() % codes.size();
            counts[codes[at]] = static_cast<std::uint8_t>(random() % 7);
        }
        for (bool pairUsed : {false, true}) {
            TileCountArray fast = counts;
            TileCountArray slow = counts;
            const bool win = engine->IsStandardWinNoWilds(fast, pairUsed);
            ASSERT_EQ(win, plain->IsStandardWinNoWilds(slow, pairUsed)) << Describe(counts, 0);
            ASSERT_EQ(fast, slow) << "what the search leaves of " << Describe(counts, 0);
            wins += win;
        }
        ASSERT_EQ(engine->IsWinShape(counts, 0), plain->IsWinShape(counts, 0)) << Describe(counts, 0);
    }
    EXPECT_GT(wins, 20000);
}

} // namespace
