/*
 * Decides by full search which tiles complete a hand. WaitingTiles appends one code at a time,
 * Count turns the longer list into counts per code plus a number of wild tiles, and the two win
 * tests read those counts. The standard test recurses over one Hand, changing it in place and
 * restoring it on the way back; it gets a copy, so the seven-pairs test still sees the counts as
 * Count left them.
 */
#include "ExhaustiveChecker.h"

#include <algorithm>

const std::vector<MahTile>& ExhaustiveChecker::AllCodes()
{
    static const std::vector<MahTile> codes = [] {
        std::vector<MahTile> all;
        for (int kind = 1; kind <= 3; ++kind) {
            for (int rank = 1; rank <= 9; ++rank)
                all.push_back(static_cast<MahTile>(kind * 16 + rank));
        }
        // The honours follow the suits, which keeps the list ascending; Cover relies on that to
        // find the lowest tile first.
        for (MahTile t : {0x41, 0x42, 0x43, 0x44, 0x51, 0x52, 0x53})
            all.push_back(t);
        return all;
    }();
    return codes;
}

ExhaustiveChecker::Hand ExhaustiveChecker::Count(const TileList& tiles, const WildContext& context)
{
    Hand hand;
    for (MahTile t : tiles) {
        // The wild test comes first, so a tile in both lists counts as wild. The substitute branch
        // needs a wild tile to stand for, as front() on an empty list is undefined. With wild 0x35
        // and substitute 0x53, the tiles 0x35, 0x53, 0x53 give one wild and two of 0x35.
        if (std::count(context.wildTiles.begin(), context.wildTiles.end(), t) > 0)
            ++hand.wilds;
        else if (std::count(context.substituteTiles.begin(), context.substituteTiles.end(), t) > 0 &&
                 !context.wildTiles.empty())
            ++hand.counts[context.wildTiles.front()];
        else
            ++hand.counts[t];
    }
    return hand;
}

bool ExhaustiveChecker::IsStandardWin(Hand hand)
{
    return Cover(hand, true);
}

// Covers the lowest tile left by every group that can hold it: a pung, the
// pair (once), or any of the three runs through it, each missing tile taken
// from the wild tiles; real tiles may also be left for later groups.
bool ExhaustiveChecker::Cover(Hand& hand, bool pairLeft)
{
    const auto& codes = AllCodes();
    const auto first = std::find_if(codes.begin(), codes.end(),
                                    [&](MahTile t) { return hand.counts[t] > 0; });
    if (first == codes.end()) {
        // With no real tile left, the wild tiles must make up the rest alone: while the pair is
        // still open, 5 pass as 2 + 3 and 3 fail.
        if (pairLeft)
            return hand.wilds >= 2 && (hand.wilds - 2) % 3 == 0;
        return hand.wilds % 3 == 0;
    }
    const MahTile t = *first;
    // Takes the group's tiles: `real` of t itself, the rest as wild tiles.
    auto tryGroup = [&](int size, int real, bool isPair) {
        if (real > hand.counts[t] || size - real > hand.wilds)
            return false;
        hand.counts[t] -= real;
        hand.wilds -= size - real;
        const bool ok = Cover(hand, pairLeft && !isPair);
        hand.counts[t] += real;
        hand.wilds += size - real;
        return ok;
    };
    // At least one real tile goes into each group, so each level removes a tile and the recursion
    // ends.
    for (int real = 1; real <= 3; ++real) {
        if (tryGroup(3, real, false))
            return true;
    }
    if (pairLeft) {
        for (int real = 1; real <= 2; ++real) {
            if (tryGroup(2, real, true))
                return true;
        }
    }
    if (TileKind(t) > 3)
        return false;
    const int rank = TileRank(t);
    // Rank 5 tries the runs from 3, 4 and 5; rank 9 has just the one from 7. Since t is the lowest
    // tile left, a lower tile of the run can come only from the wild tiles.
    for (int low = rank - 2; low <= rank; ++low) {
        if (low < 1 || low + 2 > 9)
            continue;
        // Each other tile of the run is real or wild: try all four ways.
        for (int mask = 0; mask < 4; ++mask) {
            std::array<MahTile, 2> others{};
            int o = 0;
            for (int r = low; r <= low + 2; ++r) {
                if (r != rank)
                    others[static_cast<std::size_t>(o++)] = static_cast<MahTile>(t - rank + r);
            }
            int wildsUsed = 0;
            bool possible = true;
            for (int i = 0; i < 2; ++i) {
                if (mask & (1 << i)) {
                    if (hand.counts[others[static_cast<std::size_t>(i)]] == 0)
                        possible = false;
                } else {
                    ++wildsUsed;
                }
            }
            if (!possible || wildsUsed > hand.wilds)
                continue;
            --hand.counts[t];
            hand.wilds -= wildsUsed;
            for (int i = 0; i < 2; ++i) {
                if (mask & (1 << i))
                    --hand.counts[others[static_cast<std::size_t>(i)]];
            }
            const bool ok = Cover(hand, pairLeft);
            ++hand.counts[t];
            hand.wilds += wildsUsed;
            for (int i = 0; i < 2; ++i) {
                if (mask & (1 << i))
                    ++hand.counts[others[static_cast<std::size_t>(i)]];
            }
            if (ok)
                return true;
        }
    }
    return false;
}

bool ExhaustiveChecker::IsSevenPairsWin(const Hand& hand)
{
    int tiles = hand.wilds;
    int singles = 0;
    for (MahTile t : AllCodes()) {
        tiles += hand.counts[t];
        // An odd count leaves one single for a wild tile to pair. In a 14-tile hand the wild tiles
        // left after that are even in number, so they pair among themselves.
        singles += hand.counts[t] % 2;
    }
    return tiles == 14 && singles <= hand.wilds;
}

TileList ExhaustiveChecker::WaitingTiles(const TileList& tiles, const WildContext& context)
{
    TileList waiting;
    for (MahTile candidate : AllCodes()) {
        TileList longer = tiles;
        longer.push_back(candidate);
        const Hand hand = Count(longer, context);
        if (IsStandardWin(hand) || IsSevenPairsWin(hand))
            waiting.push_back(candidate);
    }
    return waiting;
}
