#pragma once

#include <array>

#include "mahjong/rules/MahTile.h"

// An exhaustive reference for the standard shapes: a wild tile may be any
// tile. The first tile left must belong to some group, so every group that
// can hold it is tried, with wild tiles filling any of its other places
// whether or not a real tile could.
class ShapeOracle {
public:
    // Sets and exactly one pair.
    static bool IsWin(TileCountArray counts, int wilds) { return Solve(counts, wilds, true); }
    // Sets only.
    static bool IsAllSets(TileCountArray counts, int wilds) { return Solve(counts, wilds, false); }

private:
    static constexpr std::array<MahTile, 34> kCodes = {
        0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23,
        0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36,
        0x37, 0x38, 0x39, 0x41, 0x42, 0x43, 0x44, 0x51, 0x52, 0x53};

    static bool Solve(TileCountArray& c, int wilds, bool needPair)
    {
        int t = 0;
        for (MahTile code : kCodes) {
            if (c[code] > 0) {
                t = code;
                break;
            }
        }
        if (t == 0)
            return needPair ? (wilds >= 2 && (wilds - 2) % 3 == 0) : wilds % 3 == 0;
        // Pung or pair of t: k real tiles and the rest wild.
        for (int k = 1; k <= 3 && k <= c[t]; ++k) {
            if (3 - k <= wilds && Take(c, t, k, wilds - (3 - k), needPair))
                return true;
            if (needPair && k <= 2 && 2 - k <= wilds && Take(c, t, k, wilds - (2 - k), false))
                return true;
        }
        // Chows holding t. Earlier codes are empty, so places below t are wild.
        if (TileKind(static_cast<MahTile>(t)) <= 3) {
            const int rank = TileRank(static_cast<MahTile>(t));
            for (int start = rank - 2; start <= rank; ++start) {
                if (start < 1 || start > 7)
                    continue;
                if (Chow(c, wilds, needPair, t, t - rank + start))
                    return true;
            }
        }
        return false;
    }

    // Takes n copies of the code away, solves the rest, and puts them back.
    static bool Take(TileCountArray& c, int code, int n, int wildsLeft, bool needPair)
    {
        c[code] = static_cast<std::uint8_t>(c[code] - n);
        const bool ok = Solve(c, wildsLeft, needPair);
        c[code] = static_cast<std::uint8_t>(c[code] + n);
        return ok;
    }

    // The chow from `start`, holding the real t; each other place above t is
    // tried with a real tile (when there is one) and with a wild tile.
    static bool Chow(TileCountArray& c, int wilds, bool needPair, int t, int start)
    {
        int other[2];
        int n = 0;
        int wildBelow = 0;
        for (int code = start; code <= start + 2; ++code) {
            if (code < t)
                ++wildBelow;
            else if (code > t)
                other[n++] = code;
        }
        for (int mask = 0; mask < (1 << n); ++mask) {
            int used = wildBelow;
            bool possible = true;
            for (int i = 0; i < n; ++i) {
                if (mask & (1 << i)) {
                    possible &= c[other[i]] > 0;
                } else {
                    ++used;
                }
            }
            if (!possible || used > wilds)
                continue;
            --c[t];
            for (int i = 0; i < n; ++i) {
                if (mask & (1 << i))
                    --c[other[i]];
            }
            const bool ok = Solve(c, wilds - used, needPair);
            ++c[t];
            for (int i = 0; i < n; ++i) {
                if (mask & (1 << i))
                    ++c[other[i]];
            }
            if (ok)
                return true;
        }
        return false;
    }
};
