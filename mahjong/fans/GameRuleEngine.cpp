/*
 * Finds honour sets that can be declared or extended from a hand, and tests whole hands by their
 * tile counts. The set-meld methods first turn the tile list into counts through the engine's own
 * wild context, then compare them with the dragon and wind families. The whole-hand tests work on
 * counts the caller supplies.
 */
#include "mahjong/fans/GameRuleEngine.h"

#include <new>
#include <string_view>

namespace {

constexpr std::string_view kDragons = "QRS";
constexpr std::string_view kWinds = "ABCD";

bool HoldsAll(const TileCountArray& counts, std::string_view honours)
{
    for (const char tile : honours) {
        if (counts[static_cast<MahTile>(tile)] == 0)
            return false;
    }
    return true;
}

bool IsSetMeld(const MahMeld& meld)
{
    return meld.type == MeldHonourSet || meld.type == MeldHonourSetAdd;
}

// The honours that can extend a set meld: the dragons for a set that begins
// with Q, the winds for one that begins with A, none otherwise.
std::string_view SetMeldFamily(const MahMeld& meld)
{
    // Only the first tile is looked at, so a full set must list its tiles in family order, Q or A
    // first, as ListSetMelds does. The empty test must precede front(), which needs a tile.
    if (!IsSetMeld(meld) || meld.tiles.empty())
        return {};
    if (meld.tiles.front() == static_cast<MahTile>(kDragons.front()))
        return kDragons;
    if (meld.tiles.front() == static_cast<MahTile>(kWinds.front()))
        return kWinds;
    return {};
}

MahMeld HonourMeld(const TileList& tiles, std::int16_t sourceSeat, MeldType type)
{
    MahMeld meld;
    meld.tiles = tiles;
    meld.faces = tiles;
    meld.sourceSeat = sourceSeat;
    meld.type = type;
    return meld;
}

} // namespace

GameRuleEngine::GameRuleEngine() : ownTableState_(new (std::nothrow) GameTableState()) {}

GameRuleEngine::~GameRuleEngine() = default;

GameTableState* GameRuleEngine::GetOwnTableState() const
{
    return ownTableState_.get();
}

TileCountArray GameRuleEngine::CountWithOwnContext(const TileList& tiles) const
{
    WildContext context;
    if (ownTableState_)
        ownTableState_->GetWildContext(context);
    TileCountArray counts{};
    std::uint8_t wilds = 0;
    BuildTileCounts(tiles, context, counts, wilds);
    return counts;
}

bool GameRuleEngine::HasSetMeldTiles(const TileList& tiles) const
{
    const TileCountArray counts = CountWithOwnContext(tiles);
    return HoldsAll(counts, kWinds) || HoldsAll(counts, kDragons);
}

bool GameRuleEngine::CanExtendSetMeld(const MeldList& melds, const TileList& tiles) const
{
    const TileCountArray counts = CountWithOwnContext(tiles);
    for (const MahMeld& meld : melds) {
        for (const char tile : SetMeldFamily(meld)) {
            if (counts[static_cast<MahTile>(tile)] > 0)
                return true;
        }
    }
    return false;
}

bool GameRuleEngine::ListSetMelds(const TileList& tiles, std::uint8_t seat, MeldList& out) const
{
    out.clear();
    const TileCountArray counts = CountWithOwnContext(tiles);
    // A family is listed once however many copies are held: Q Q R R S S gives one meld.
    for (const std::string_view family : {kDragons, kWinds}) {
        if (HoldsAll(counts, family))
            out.push_back(HonourMeld(TileList(family.begin(), family.end()), seat, MeldHonourSet));
    }
    return !out.empty();
}

// The output is cleared before the melds are read, so it must be a different list from melds.
bool GameRuleEngine::ListSetMeldAdditions(const MeldList& melds, const TileList& tiles,
                                          MeldList& out) const
{
    // All dragon sets first, then all wind sets.
    out.clear();
    const TileCountArray counts = CountWithOwnContext(tiles);
    for (const std::string_view family : {kDragons, kWinds}) {
        for (const MahMeld& meld : melds) {
            // An empty family equals neither of the two, so this also drops melds that are not
            // honour sets.
            if (SetMeldFamily(meld) != family)
                continue;
            for (const char honour : family) {
                const auto tile = static_cast<MahTile>(honour);
                // For a Q R S meld and a hand with two R and one S, this adds {R} and {S}, each
                // once and with the meld's source seat.
                if (counts[tile] > 0)
                    out.push_back(HonourMeld({tile}, meld.sourceSeat, MeldHonourSetAdd));
            }
        }
    }
    return !out.empty();
}

// Clears the nine allowed codes in a copy and looks for leftovers, so an honour tile fails the
// test too and an empty hand passes.
bool GameRuleEngine::IsAll258(const TileCountArray& counts, std::uint8_t) const
{
    TileCountArray others = counts;
    for (const MahTile tile : k258Tiles)
        others[tile] = 0;
    for (const std::uint8_t count : others) {
        if (count > 0)
            return false;
    }
    return true;
}

bool GameRuleEngine::IsNoSuitedTile(const TileCountArray& counts, std::uint8_t) const
{
    for (int code = 0; code < kTileCodeCount; ++code) {
        const std::uint8_t category = GetTileCategory(static_cast<MahTile>(code));
        // A single counted tile of category 1 to 3 fails the hand; an empty hand passes.
        if (counts[code] > 0 && category >= 1 && category <= 3)
            return false;
    }
    return true;
}
