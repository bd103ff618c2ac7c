#pragma once
// Hand sets shared by the benchmarks, concealed and without wild tiles:
// random deals from a full wall, winning hands of four sets and a pair, and
// hands one tile from winning. Fixed seeds, so every run measures the same
// hands.

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "mahjong/rules/MahTile.h"

namespace bench {

// 136 tiles: the three suits, the winds and the dragons, four of each, in
// code order.
inline TileList FullWall()
{
    TileList wall;
    for (int kind = 1; kind <= 5; ++kind) {
        const int last = kind <= 3 ? 9 : (kind == 4 ? 4 : 3);
        for (int rank = 1; rank <= last; ++rank)
            wall.insert(wall.end(), 4, static_cast<MahTile>(kind * 16 + rank));
    }
    return wall;
}

// `size` tiles off the top of a freshly shuffled wall, `count` times.
inline std::vector<TileList> RandomDeals(std::size_t count, std::size_t size, std::uint32_t seed)
{
    TileList wall = FullWall();
    std::mt19937 random(seed);
    std::vector<TileList> hands;
    for (std::size_t i = 0; i < count; ++i) {
        std::shuffle(wall.begin(), wall.end(), random);
        hands.emplace_back(wall.begin(), wall.begin() + static_cast<std::ptrdiff_t>(size));
    }
    return hands;
}

// Four sets (a suited set a run half of the time) and a pair, no tile more
// than four times; the tiles in the order they were drawn.
inline std::vector<TileList> WinningHands(std::size_t count, std::uint32_t seed)
{
    const TileList wall = FullWall();
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, wall.size() - 1);
    std::vector<TileList> hands;
    while (hands.size() < count) {
        TileList hand;
        for (int s = 0; s < 4; ++s) {
            const MahTile t = wall[pick(random)];
            const bool chow = TileKind(t) <= 3 && TileRank(t) <= 7 && random() % 2;
            for (int k = 0; k < 3; ++k)
                hand.push_back(static_cast<MahTile>(chow ? t + k : t));
        }
        const MahTile pair = wall[pick(random)];
        hand.insert(hand.end(), 2, pair);
        std::array<int, kTileCodeCount> counts{};
        bool legal = true;
        for (MahTile t : hand)
            legal &= ++counts[t] <= 4;
        if (legal)
            hands.push_back(hand);
    }
    return hands;
}

// A winning hand less one of its tiles, shuffled: 13 tiles that wait on at
// least the tile taken away.
inline std::vector<TileList> NearWinningHands(std::size_t count, std::uint32_t seed)
{
    std::vector<TileList> hands = WinningHands(count, seed);
    std::mt19937 random(seed + 1);
    for (TileList& hand : hands) {
        std::shuffle(hand.begin(), hand.end(), random);
        hand.pop_back();
    }
    return hands;
}

inline TileCountArray CountsOf(const TileList& hand)
{
    TileCountArray counts{};
    for (MahTile t : hand)
        ++counts[t];
    return counts;
}

} // namespace bench
