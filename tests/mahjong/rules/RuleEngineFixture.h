#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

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
    static TileCountArray Counts(const TileList& tiles)
    {
        TileCountArray counts{};
        for (MahTile t : tiles)
            ++counts[t];
        return counts;
    }

    // A counted hand as text for failure messages: codes in decimal.
    static std::string Describe(const TileCountArray& counts, int wilds)
    {
        std::string text;
        for (int code = 0; code < kTileCodeCount; ++code) {
            for (int i = 0; i < counts[static_cast<std::size_t>(code)]; ++i)
                text += std::to_string(code) + " ";
        }
        return text + "+ " + std::to_string(wilds) + " wild";
    }

    std::unique_ptr<MahRuleEngine> engine;
};
