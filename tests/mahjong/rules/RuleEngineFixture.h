#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "mahjong/rules/MahRuleEngine.h"

// An engine holding the game's tile set: kinds 1 to 5, four copies each.
class StandardEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.reset(CreateMahRuleEngine());
        ASSERT_TRUE(engine);
        for (int kind = 1; kind <= 5; ++kind)
            ASSERT_TRUE(engine->AddStandardKindTiles(kind));
    }

    // Counts of the given tiles (no wild context).
    static TileCountArray Counts(std::initializer_list<MahTile> tiles)
    {
        TileCountArray counts{};
        for (MahTile t : tiles)
            ++counts[t];
        return counts;
    }

    std::unique_ptr<MahRuleEngine> engine;
};
