#pragma once

#include "mahjong/rules/MahRuleEngine.h"

// The table client's waiting-tile search over the table's win patterns: the
// hand sorted, every distinct tile of the tile set tried as the tile that
// completes it. `readings` counts the readings found on the way.
TileList WaitingTilesByReadings(const MahRuleEngine& engine, TileList hand,
                                const WildContext& context, const std::vector<WinPatternId>& patterns,
                                std::size_t* readings = nullptr);
// The same search asking only whether a reading exists.
TileList WaitingTilesByTest(const MahRuleEngine& engine, TileList hand, const WildContext& context,
                            const std::vector<WinPatternId>& patterns);
