// The standard shape tests against an exhaustive reference in which a wild
// tile may be any tile. Set VM_RULES_SEED to replay a reported seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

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

} // namespace
