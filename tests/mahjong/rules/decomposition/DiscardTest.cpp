#include <gtest/gtest.h>

#include <algorithm>

#include "GameRules.h"
#include "mahjong/rules/MahRuleEngineImpl.h"

namespace {

class Discard : public ::testing::Test {
protected:
    std::unique_ptr<MahRuleEngine> engine = MakeGameEngine();
    MahRuleEngineImpl& impl = *engine->GetImpl();
};

TEST_F(Discard, WholeAndPartialSetsAreStrippedInMapOrder)
{
    ComboList parts{{0x99}};
    TileList rest;
    // Parts are appended to what the caller holds.
    ASSERT_TRUE(impl.ExtractChows({0x11, 0x12, 0x13, 0x11, 0x12, 0x13, 0x14, 0x41}, parts, rest));
    EXPECT_EQ(parts, (ComboList{{0x99}, {0x11, 0x12, 0x13}, {0x11, 0x12, 0x13}}));
    EXPECT_EQ(rest, (TileList{0x14, 0x41}));

    parts.clear();
    ASSERT_TRUE(impl.ExtractPungs({0x15, 0x15, 0x15, 0x15, 0x41, 0x41, 0x41}, parts, rest));
    EXPECT_EQ(parts, (ComboList{{0x15, 0x15, 0x15}, {0x41, 0x41, 0x41}}));
    EXPECT_EQ(rest, (TileList{0x15}));

    parts.clear();
    ASSERT_TRUE(impl.ExtractPartialChows({0x11, 0x13, 0x15, 0x16}, parts, rest));
    EXPECT_EQ(parts, (ComboList{{0x11, 0x13}, {0x15, 0x16}}));
    EXPECT_TRUE(rest.empty());

    parts.clear();
    ASSERT_TRUE(impl.ExtractPartialPungs({0x11, 0x11, 0x11, 0x42, 0x42}, parts, rest));
    EXPECT_EQ(parts, (ComboList{{0x11, 0x11}, {0x42, 0x42}}));
    EXPECT_EQ(rest, (TileList{0x11}));

    // An empty input answers false and writes nothing.
    rest = {0x77};
    EXPECT_FALSE(impl.ExtractChows({}, parts, rest));
    EXPECT_FALSE(impl.ExtractPartialPungs({}, parts, rest));
    EXPECT_EQ(rest, (TileList{0x77}));
}

TEST_F(Discard, ChooseDiscard)
{
    MahTile tile = 0;
    EXPECT_FALSE(engine->ChooseDiscard({}, tile));
    ASSERT_TRUE(engine->ChooseDiscard({0x15}, tile));
    EXPECT_EQ(tile, 0x15);
    // A hand of whole sets leaves nothing to choose from.
    EXPECT_FALSE(engine->ChooseDiscard({0x11, 0x12, 0x13}, tile));
    EXPECT_FALSE(engine->ChooseDiscard({0x41, 0x41, 0x41}, tile));
    // The lone tile that fits no set or partial set is the one left over.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(engine->ChooseDiscard({0x11, 0x12, 0x13, 0x25, 0x26, 0x44}, tile));
        EXPECT_EQ(tile, 0x44);
    }
    // Otherwise the choice is some tile of the hand.
    const TileList hand{0x11, 0x14, 0x17, 0x22, 0x25, 0x41, 0x52};
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(engine->ChooseDiscard(hand, tile));
        EXPECT_NE(std::find(hand.begin(), hand.end(), tile), hand.end());
    }
}

} // namespace
