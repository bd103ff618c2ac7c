#include <random>

#include "mahjong/rules/MahRuleEngineImpl.h"
#include "mahjong/rules/TileList.h"

// The discard choice: strip whole sets, then partial sets (two tiles of a
// chow or a pung), and pick a random tile of what is left over.

namespace {

// The combinations of the map under each distinct tile of the tiles, in
// ascending tile order; visit(t, combo) answers false to go on with the
// next distinct tile.
template <typename Visit>
void ForEachComboOfTiles(const ComboMap& map, const TileList& tiles, Visit&& visit)
{
    TileList distinct;
    DistinctTiles(tiles, distinct);
    for (MahTile t : distinct) {
        const auto found = map.find(t);
        if (found == map.end())
            continue;
        for (const TileList& combo : found->second) {
            if (!visit(t, combo))
                break;
        }
    }
}

// Removes the part from the rest up to `times` times, appending it once per
// removal; false when it could not be removed even once.
bool StripPart(TileList& rest, const TileList& part, int times, ComboList& parts)
{
    int removed = 0;
    while (removed < times && RemoveTiles(rest, part)) {
        parts.push_back(part);
        ++removed;
    }
    return removed > 0;
}

std::uint32_t RandomValue()
{
    thread_local std::minstd_rand generator{std::random_device{}()};
    return static_cast<std::uint32_t>(generator());
}

// One strip of partial sets: its parts, its leftover and the rest it started from.
struct PartialStrip {
    ComboList parts;
    TileList leftover;
    const TileList* base = nullptr;
};

} // namespace

bool MahRuleEngineImpl::ExtractChows(const TileList& tiles, ComboList& parts, TileList& rest) const
{
    if (tiles.empty())
        return false;
    TileList left = tiles;
    ForEachComboOfTiles(m_maps[ChowMap], tiles, [&](MahTile, const TileList& chow) {
        StripPart(left, chow, 4, parts);
        return true;
    });
    rest = std::move(left);
    return true;
}

bool MahRuleEngineImpl::ExtractPungs(const TileList& tiles, ComboList& parts, TileList& rest) const
{
    if (tiles.empty())
        return false;
    TileList left = tiles;
    ForEachComboOfTiles(m_maps[PungMap], tiles, [&](MahTile, const TileList& pung) {
        return StripPart(left, pung, 1, parts);
    });
    rest = std::move(left);
    return true;
}

bool MahRuleEngineImpl::ExtractPartialChows(const TileList& tiles, ComboList& parts,
                                            TileList& rest) const
{
    if (tiles.empty())
        return false;
    TileList left = tiles;
    ForEachComboOfTiles(m_maps[ChowMap], tiles, [&](MahTile t, const TileList& chow) {
        TileList others = chow;
        RemoveTile(others, t);
        for (MahTile u : others)
            StripPart(left, TileList{t, u}, 4, parts);
        return true;
    });
    rest = std::move(left);
    return true;
}

bool MahRuleEngineImpl::ExtractPartialPungs(const TileList& tiles, ComboList& parts,
                                            TileList& rest) const
{
    if (tiles.empty())
        return false;
    TileList left = tiles;
    ForEachComboOfTiles(m_maps[PungMap], tiles, [&](MahTile t, const TileList&) {
        return StripPart(left, TileList{t, t}, 1, parts);
    });
    rest = std::move(left);
    return true;
}

bool MahRuleEngineImpl::ChooseDiscard(const TileList& hand, MahTile& out) const
{
    if (hand.empty())
        return false;
    ComboList chowSets;
    ComboList pungSets;
    TileList chowRest;
    TileList pungRest;
    ExtractChows(hand, chowSets, chowRest);
    ExtractPungs(hand, pungSets, pungRest);

    PartialStrip chows;
    PartialStrip pungs;
    // Strips partial sets from each rest and keeps the strip that leaves
    // fewer tiles, the chow rest on a tie.
    auto stripBest = [&](bool partialChows, PartialStrip& best, const std::vector<const TileList*>& bases) {
        for (const TileList* base : bases) {
            PartialStrip strip;
            strip.base = base;
            if (partialChows)
                ExtractPartialChows(*base, strip.parts, strip.leftover);
            else
                ExtractPartialPungs(*base, strip.parts, strip.leftover);
            if (!best.base || strip.leftover.size() < best.leftover.size())
                best = std::move(strip);
        }
    };
    if (chowSets.size() != pungSets.size()) {
        const TileList* base = chowSets.size() > pungSets.size() ? &chowRest : &pungRest;
        if (base->empty())
            return false;
        stripBest(true, chows, {base});
        stripBest(false, pungs, {base});
    } else {
        if (chowRest.empty())
            return false;
        stripBest(true, chows, {&chowRest, &pungRest});
        stripBest(false, pungs, {&chowRest, &pungRest});
    }

    const PartialStrip& chosen = pungs.parts.size() < chows.parts.size() ? chows : pungs;
    const TileList& pool = chosen.leftover.empty() ? *chosen.base : chosen.leftover;
    if (pool.empty())
        return false;
    out = pool[RandomValue() % pool.size()];
    return true;
}
