#include "mahjong/rules/MahRuleEngineImpl.h"
#include "mahjong/rules/TileList.h"

// Claim tests and claim options. They read only the claim maps and plain
// tile lists: seats, phases, rule options and wild tiles are the logic
// client's, which shapes the maps before it asks.

namespace {

// The combinations filed under the tile, or null when the map has none.
const ComboList* CombosUnder(const ComboMap& map, MahTile tile)
{
    const auto found = map.find(tile);
    return (found == map.end() || found->second.empty()) ? nullptr : &found->second;
}

// The hand holds the rest of the combination once the claimed tile is taken
// out of it. A combination of the claimed tile alone never qualifies.
bool HandCompletes(const TileList& hand, const TileList& combo, MahTile claimed)
{
    TileList rest = combo;
    RemoveTile(rest, claimed);
    return ContainsTiles(hand, rest);
}

// Every combination the claimed tile completes from the hand, in map order.
bool ListClaimMelds(const ComboMap& map, const TileList& hand, MahTile tile, std::uint8_t seat,
                    std::uint8_t type, MeldList& out)
{
    out.clear();
    if (const ComboList* combos = CombosUnder(map, tile)) {
        for (const TileList& combo : *combos) {
            if (!HandCompletes(hand, combo, tile))
                continue;
            MahMeld meld;
            meld.tiles = combo;
            meld.faces = combo;
            meld.claimed = {tile};
            meld.sourceSeat = seat;
            meld.type = type;
            out.push_back(std::move(meld));
        }
    }
    return !out.empty();
}

bool CanClaimWith(const ComboMap& map, const TileList& hand, MahTile tile)
{
    const ComboList* combos = CombosUnder(map, tile);
    if (!combos)
        return false;
    for (const TileList& combo : *combos) {
        if (HandCompletes(hand, combo, tile))
            return true;
    }
    return false;
}

// Calls visit(kong, meld) for each exposed meld that a hand tile turns into
// a kong of the added-kong map, by ascending hand tile, map order, meld
// order; visit answers false to stop. True when it stopped.
template <typename Visit>
bool ForEachAddedKong(const ComboMap& map, const MeldList& melds, const TileList& hand,
                      Visit&& visit)
{
    if (melds.empty())
        return false;
    TileList distinct;
    DistinctTiles(hand, distinct);
    for (MahTile t : distinct) {
        const ComboList* combos = CombosUnder(map, t);
        if (!combos)
            continue;
        for (const TileList& kong : *combos) {
            for (const MahMeld& meld : melds) {
                TileList extended = meld.tiles;
                extended.push_back(t);
                if (SameTiles(extended, kong) && !visit(kong, meld))
                    return true;
            }
        }
    }
    return false;
}

// Calls visit(kong) for each concealed kong the whole tiles hold, by
// ascending tile of the hand; visit answers false to stop. True when it stopped.
template <typename Visit>
bool ForEachConcealedKong(const ComboMap& map, const TileList& keys, const TileList& tiles,
                          Visit&& visit)
{
    TileList distinct;
    DistinctTiles(keys, distinct);
    for (MahTile t : distinct) {
        const ComboList* combos = CombosUnder(map, t);
        if (!combos)
            continue;
        for (const TileList& kong : *combos) {
            if (ContainsTiles(tiles, kong) && !visit(kong))
                return true;
        }
    }
    return false;
}

} // namespace

bool MahRuleEngineImpl::CanChowWith(const TileList& hand, MahTile tile) const
{
    return CanClaimWith(m_maps[ChowMap], hand, tile);
}

bool MahRuleEngineImpl::CanPungWith(const TileList& hand, MahTile tile) const
{
    return CanClaimWith(m_maps[PungMap], hand, tile);
}

bool MahRuleEngineImpl::CanExposedKongWith(const TileList& hand, MahTile tile) const
{
    return CanClaimWith(m_maps[ExposedKongMap], hand, tile);
}

bool MahRuleEngineImpl::CanConcealedKong(const TileList& hand, MahTile drawn) const
{
    // The keys are the hand's own tiles: a drawn tile the hand does not hold
    // cannot start a kong.
    TileList withDrawn = hand;
    withDrawn.push_back(drawn);
    return ForEachConcealedKong(m_maps[ConcealedKongMap], hand, withDrawn,
                                [](const TileList&) { return false; });
}

bool MahRuleEngineImpl::CanAddedKong(const MeldList& melds, const TileList& hand) const
{
    return ForEachAddedKong(m_maps[AddedKongMap], melds, hand,
                            [](const TileList&, const MahMeld&) { return false; });
}

bool MahRuleEngineImpl::ListChowMelds(const TileList& hand, MahTile tile, std::uint8_t seat,
                                      MeldList& out) const
{
    return ListClaimMelds(m_maps[ChowMap], hand, tile, seat, MeldChow, out);
}

bool MahRuleEngineImpl::ListPungMelds(const TileList& hand, MahTile tile, std::uint8_t seat,
                                      MeldList& out) const
{
    return ListClaimMelds(m_maps[PungMap], hand, tile, seat, MeldPung, out);
}

bool MahRuleEngineImpl::ListExposedKongMelds(const TileList& hand, MahTile tile,
                                             std::uint8_t seat, MeldList& out) const
{
    return ListClaimMelds(m_maps[ExposedKongMap], hand, tile, seat, MeldExposedKong, out);
}

bool MahRuleEngineImpl::ListConcealedKongMelds(const TileList& hand, std::uint8_t seat,
                                               MeldList& out) const
{
    // Appends: the caller empties the list (and may gather several hands).
    ForEachConcealedKong(m_maps[ConcealedKongMap], hand, hand, [&](const TileList& kong) {
        MahMeld meld;
        meld.tiles = kong;
        meld.faces = kong;
        meld.sourceSeat = seat;
        meld.type = MeldConcealedKong;
        out.push_back(std::move(meld));
        return true;
    });
    return !out.empty();
}

bool MahRuleEngineImpl::ListAddedKongMelds(const MeldList& melds, const TileList& hand,
                                           MeldList& out) const
{
    out.clear();
    ForEachAddedKong(m_maps[AddedKongMap], melds, hand,
                     [&](const TileList& kong, const MahMeld& pung) {
                         MahMeld meld;
                         meld.tiles = kong;
                         meld.faces = kong;
                         meld.claimed = pung.tiles;
                         meld.sourceSeat = pung.sourceSeat;
                         meld.type = MeldAddedKong;
                         out.push_back(std::move(meld));
                         return true;
                     });
    return !out.empty();
}
