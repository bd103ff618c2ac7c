/*
 * Answers rule questions about tiles, partly by forwarding to an implementation object that the
 * engine owns and partly by combining its own virtual operations. Callers first fill the tile set
 * and the combination maps; the category tests, filters and decompositions then work from them.
 * Counting turns a tile list into an array indexed by tile code plus a number of wild tiles, and
 * passes through the set test, the wild test and the wild mapping in that order. Wild tiles come
 * in with each call as a context and are not engine state. Creation goes through the factory,
 * which checks for the implementation and then calls Init.
 */
#include "mahjong/rules/MahRuleEngine.h"

#include <algorithm>

#include "mahjong/rules/MahRuleEngineImpl.h"
#include "mahjong/rules/TileList.h"

// A failed allocation leaves m_impl null instead of throwing, which is what CreateRuleEngineOf
// tests through HasImpl before it hands the engine out. The implementation receives this while the
// engine is still being constructed, so a virtual call made on it at that moment reaches the
// versions of MahRuleEngine, not those of a subclass.
MahRuleEngine::MahRuleEngine() : m_impl(new (std::nothrow) MahRuleEngineImpl(this))
{
    // This has to stay in the constructor. Once a subclass constructor has started, the object
    // carries the subclass's table; recorded then, for example in Init, both tables compared by
    // Replaces would be the same and no override would be noticed.
    m_ownOperations = virtual_slots::TableOf(this);
}

MahRuleEngine::~MahRuleEngine()
{
    // Deleting a null pointer does nothing, so an engine whose implementation could not be
    // allocated is destroyed the same way.
    delete m_impl;
    m_impl = nullptr;
}

MahRuleEngine* CreateMahRuleEngine()
{
    return CreateRuleEngineOf<MahRuleEngine>();
}

// An empty hook for subclasses. CreateRuleEngineOf calls it after the constructors have finished,
// so an override can use the implementation and its own virtual operations; an engine built with
// plain new has not had it called.
void MahRuleEngine::Init() {}

// Without an implementation the count is dropped, and GetPlayerCount then reports 4 whatever was
// passed here.
void MahRuleEngine::SetPlayerCount(std::uint16_t count)
{
    if (HasImpl())
        GetImpl()->SetPlayerCount(count);
}

std::uint16_t MahRuleEngine::GetPlayerCount() const
{
    return HasImpl() ? GetImpl()->GetPlayerCount() : 4;
}

bool MahRuleEngine::HasImpl() const { return m_impl != nullptr; }

// --- tile set ---------------------------------------------------------------

bool MahRuleEngine::AddTiles(int category, MahTile tile, int copies)
{
    // From here on the forwarding operations use GetImpl without a null test, so they require an
    // engine for which HasImpl holds.
    return GetImpl()->AddTiles(category, tile, copies);
}

bool MahRuleEngine::AddTileRange(int category, MahTile first, MahTile last, int copies)
{
    return GetImpl()->AddTileRange(category, first, last, copies);
}

bool MahRuleEngine::AddStandardKindTiles(int category)
{
    return GetImpl()->AddStandardKindTiles(category);
}

bool MahRuleEngine::RemoveTileCopies(MahTile tile, int copies)
{
    return GetImpl()->RemoveTileCopies(tile, copies);
}

void MahRuleEngine::SetWildWinCount(std::uint8_t count) { GetImpl()->SetWildWinCount(count); }
std::uint8_t MahRuleEngine::GetWildWinCount() const { return GetImpl()->GetWildWinCount(); }

// --- claim maps -------------------------------------------------------------

bool MahRuleEngine::ClearChowCombos() { return GetImpl()->ClearComboMap(ChowMap); }
bool MahRuleEngine::ClearPungCombos() { return GetImpl()->ClearComboMap(PungMap); }
bool MahRuleEngine::ClearExposedKongCombos() { return GetImpl()->ClearComboMap(ExposedKongMap); }
bool MahRuleEngine::ClearConcealedKongCombos()
{
    return GetImpl()->ClearComboMap(ConcealedKongMap);
}
// The Extra kong operations work on AddedKongMap; the clear, list, single and remove forms must
// all name the same map.
bool MahRuleEngine::ClearExtraKongCombos() { return GetImpl()->ClearComboMap(AddedKongMap); }

bool MahRuleEngine::AddChowCombos(const ComboList& c) { return GetImpl()->AddComboList(ChowMap, c); }
bool MahRuleEngine::AddPungCombos(const ComboList& c) { return GetImpl()->AddComboList(PungMap, c); }
bool MahRuleEngine::AddExposedKongCombos(const ComboList& c)
{
    return GetImpl()->AddComboList(ExposedKongMap, c);
}
bool MahRuleEngine::AddConcealedKongCombos(const ComboList& c)
{
    return GetImpl()->AddComboList(ConcealedKongMap, c);
}
bool MahRuleEngine::AddExtraKongCombos(const ComboList& c)
{
    return GetImpl()->AddComboList(AddedKongMap, c);
}

// The singular forms take one combination as a tile list, while the plural forms above take a list
// of such combinations.
bool MahRuleEngine::AddChowCombo(const TileList& c) { return GetImpl()->AddCombo(ChowMap, c); }
bool MahRuleEngine::AddPungCombo(const TileList& c) { return GetImpl()->AddCombo(PungMap, c); }
bool MahRuleEngine::AddExposedKongCombo(const TileList& c)
{
    return GetImpl()->AddCombo(ExposedKongMap, c);
}
bool MahRuleEngine::AddConcealedKongCombo(const TileList& c)
{
    return GetImpl()->AddCombo(ConcealedKongMap, c);
}
bool MahRuleEngine::AddExtraKongCombo(const TileList& c)
{
    return GetImpl()->AddCombo(AddedKongMap, c);
}

bool MahRuleEngine::RemoveChowCombo(const TileList& c) { return GetImpl()->RemoveCombo(ChowMap, c); }
bool MahRuleEngine::RemovePungCombo(const TileList& c) { return GetImpl()->RemoveCombo(PungMap, c); }
bool MahRuleEngine::RemoveExposedKongCombo(const TileList& c)
{
    return GetImpl()->RemoveCombo(ExposedKongMap, c);
}
bool MahRuleEngine::RemoveConcealedKongCombo(const TileList& c)
{
    return GetImpl()->RemoveCombo(ConcealedKongMap, c);
}
bool MahRuleEngine::RemoveExtraKongCombo(const TileList& c)
{
    return GetImpl()->RemoveCombo(AddedKongMap, c);
}

// --- categories -------------------------------------------------------------

std::uint8_t MahRuleEngine::GetTileCategory(MahTile t) const { return GetImpl()->GetTileCategory(t); }
bool MahRuleEngine::IsCategory1Tile(MahTile t) const { return GetImpl()->IsCategoryTile(1, t); }
bool MahRuleEngine::IsCategory2Tile(MahTile t) const { return GetImpl()->IsCategoryTile(2, t); }
bool MahRuleEngine::IsCategory3Tile(MahTile t) const { return GetImpl()->IsCategoryTile(3, t); }
bool MahRuleEngine::IsWindTile(MahTile t) const { return GetImpl()->IsCategoryTile(4, t); }
bool MahRuleEngine::IsDragonTile(MahTile t) const { return GetImpl()->IsCategoryTile(5, t); }
bool MahRuleEngine::IsFlowerTile(MahTile t) const { return GetImpl()->IsCategoryTile(6, t); }

// Built on the three virtual category tests, so overriding one of them changes this answer too.
// HasSuitedTile repeats the three tests instead of calling this method, so overriding IsSuitedTile
// alone leaves HasSuitedTile as it was; IsHonourTile and HasHonourTile are related in the same
// way.
bool MahRuleEngine::IsSuitedTile(MahTile t) const
{
    return IsCategory1Tile(t) || IsCategory2Tile(t) || IsCategory3Tile(t);
}

bool MahRuleEngine::IsHonourTile(MahTile t) const { return IsWindTile(t) || IsDragonTile(t); }

namespace {

// A pure code test: a suited code of that rank, whatever the tile set holds.
bool IsSuitedRank(MahTile t, int rank)
{
    // The kind has to be checked beside the rank: a code of kind 4 and rank 3 fails here, although
    // GetTileRank gives 3 for it.
    return TileRank(t) == rank && TileKind(t) >= 1 && TileKind(t) <= 3;
}

} // namespace

bool MahRuleEngine::IsRank1(MahTile t) const { return IsSuitedRank(t, 1); }
bool MahRuleEngine::IsRank2(MahTile t) const { return IsSuitedRank(t, 2); }
bool MahRuleEngine::IsRank3(MahTile t) const { return IsSuitedRank(t, 3); }
bool MahRuleEngine::IsRank4(MahTile t) const { return IsSuitedRank(t, 4); }
bool MahRuleEngine::IsRank5(MahTile t) const { return IsSuitedRank(t, 5); }
bool MahRuleEngine::IsRank6(MahTile t) const { return IsSuitedRank(t, 6); }
bool MahRuleEngine::IsRank7(MahTile t) const { return IsSuitedRank(t, 7); }
bool MahRuleEngine::IsRank8(MahTile t) const { return IsSuitedRank(t, 8); }
bool MahRuleEngine::IsRank9(MahTile t) const { return IsSuitedRank(t, 9); }

bool MahRuleEngine::IsFirstTileOfCategory(MahTile t) const
{
    return GetImpl()->IsFirstTileOfCategory(t);
}

bool MahRuleEngine::IsLastTileOfCategory(MahTile t) const
{
    return GetImpl()->IsLastTileOfCategory(t);
}

// The union of the six category tests. CountTilesOf uses it as its entry test, so a tile that
// matches none of the categories is left out of a count.
bool MahRuleEngine::IsSetTile(MahTile t) const
{
    return IsCategory1Tile(t) || IsCategory2Tile(t) || IsCategory3Tile(t) || IsWindTile(t)
           || IsDragonTile(t) || IsFlowerTile(t);
}

// --- wild tiles -------------------------------------------------------------

bool MahRuleEngine::IsWildTile(MahTile t, const WildContext& context) const
{
    // Only the context decides, not the tile set, so one engine can serve hands with different
    // wild tiles. An empty wild list makes no tile wild.
    return !context.wildTiles.empty() && HasTile(context.wildTiles, t);
}

bool MahRuleEngine::IsSubstituteTile(MahTile t, const WildContext& context) const
{
    return !context.substituteTiles.empty() && HasTile(context.substituteTiles, t);
}

// With wild tiles 5 and 7 and substitute tile 9, codes 5 and 7 become kWildCode, 9 becomes 5, and
// 12 stays 12.
MahTile MahRuleEngine::MapWildTile(MahTile t, const WildContext& context) const
{
    // This exit also protects the front() call below, which needs at least one wild tile.
    // Substitute tiles therefore have no effect while the wild list is empty.
    if (context.wildTiles.empty())
        return t;
    // Tested before the substitutes, so a tile that is in both lists is treated as wild.
    if (IsWildTile(t, context))
        return kWildCode;
    if (IsSubstituteTile(t, context))
        return context.wildTiles.front();
    return t;
}

MahTile MahRuleEngine::FirstTileOfCategory(int k) const { return GetImpl()->FirstTileOfCategory(k); }
MahTile MahRuleEngine::LastTileOfCategory(int k) const { return GetImpl()->LastTileOfCategory(k); }
std::int32_t MahRuleEngine::GetFlowerTileCount() const { return GetImpl()->GetFlowerTileCount(); }

// --- tile lists by category -------------------------------------------------

namespace {

// An empty list gives false. The callers pass lambdas that call the virtual category tests, so a
// subclass's override of a test is respected for every tile looked at.
template <typename Test>
bool AnyTile(const TileList& tiles, Test test)
{
    return std::any_of(tiles.begin(), tiles.end(), test);
}

} // namespace

bool MahRuleEngine::HasCategory1Tile(const TileList& l) const
{
    return AnyTile(l, [this](MahTile t) { return IsCategory1Tile(t); });
}
bool MahRuleEngine::HasCategory2Tile(const TileList& l) const
{
    return AnyTile(l, [this](MahTile t) { return IsCategory2Tile(t); });
}
bool MahRuleEngine::HasCategory3Tile(const TileList& l) const
{
    return AnyTile(l, [this](MahTile t) { return IsCategory3Tile(t); });
}
bool MahRuleEngine::HasWindTile(const TileList& l) const
{
    return AnyTile(l, [this](MahTile t) { return IsWindTile(t); });
}
bool MahRuleEngine::HasDragonTile(const TileList& l) const
{
    return AnyTile(l, [this](MahTile t) { return IsDragonTile(t); });
}
bool MahRuleEngine::HasFlowerTile(const TileList& l) const
{
    return AnyTile(l, [this](MahTile t) { return IsFlowerTile(t); });
}
bool MahRuleEngine::HasSuitedTile(const TileList& l) const
{
    return AnyTile(l, [this](MahTile t) {
        return IsCategory1Tile(t) || IsCategory2Tile(t) || IsCategory3Tile(t);
    });
}
bool MahRuleEngine::HasHonourTile(const TileList& l) const
{
    return AnyTile(l, [this](MahTile t) { return IsWindTile(t) || IsDragonTile(t); });
}

bool MahRuleEngine::FilterCategory1Tiles(const TileList& l, TileList& out) const
{
    return GetImpl()->FilterCategoryTiles(1, l, out);
}
bool MahRuleEngine::FilterCategory2Tiles(const TileList& l, TileList& out) const
{
    return GetImpl()->FilterCategoryTiles(2, l, out);
}
bool MahRuleEngine::FilterCategory3Tiles(const TileList& l, TileList& out) const
{
    return GetImpl()->FilterCategoryTiles(3, l, out);
}
bool MahRuleEngine::FilterWindTiles(const TileList& l, TileList& out) const
{
    return GetImpl()->FilterCategoryTiles(4, l, out);
}
bool MahRuleEngine::FilterDragonTiles(const TileList& l, TileList& out) const
{
    return GetImpl()->FilterCategoryTiles(5, l, out);
}
bool MahRuleEngine::FilterFlowerTiles(const TileList& l, TileList& out) const
{
    return GetImpl()->FilterCategoryTiles(6, l, out);
}
bool MahRuleEngine::FilterSuitedTiles(const TileList& l, TileList& out) const
{
    return GetImpl()->FilterSuitedTiles(l, out);
}
bool MahRuleEngine::FilterHonourTiles(const TileList& l, TileList& out) const
{
    return GetImpl()->FilterHonourTiles(l, out);
}

bool MahRuleEngine::GetCategory1Tiles(TileList& out) const { return GetImpl()->GetCategoryTiles(1, out); }
bool MahRuleEngine::GetCategory2Tiles(TileList& out) const { return GetImpl()->GetCategoryTiles(2, out); }
bool MahRuleEngine::GetCategory3Tiles(TileList& out) const { return GetImpl()->GetCategoryTiles(3, out); }
bool MahRuleEngine::GetWindTiles(TileList& out) const { return GetImpl()->GetCategoryTiles(4, out); }
bool MahRuleEngine::GetDragonTiles(TileList& out) const { return GetImpl()->GetCategoryTiles(5, out); }
bool MahRuleEngine::GetFlowerTiles(TileList& out) const { return GetImpl()->GetCategoryTiles(6, out); }
bool MahRuleEngine::GetSuitedTiles(TileList& out) const { return GetImpl()->GetSuitedTiles(out); }
bool MahRuleEngine::GetHonourTiles(TileList& out) const { return GetImpl()->GetHonourTiles(out); }
bool MahRuleEngine::GetAllTiles(TileList& out) const { return GetImpl()->GetAllTiles(out); }

bool MahRuleEngine::GetCategoryTiles(int category, TileList& out) const
{
    // Goes through the virtual getters instead of handing the number straight to the
    // implementation, so a subclass that overrides GetWindTiles, for example, also changes the
    // result for category 4.
    switch (category) {
    case 1: return GetCategory1Tiles(out);
    case 2: return GetCategory2Tiles(out);
    case 3: return GetCategory3Tiles(out);
    case 4: return GetWindTiles(out);
    case 5: return GetDragonTiles(out);
    case 6: return GetFlowerTiles(out);
    default: return GetAllTiles(out);
    }
}

// --- claims and decompositions ----------------------------------------------

bool MahRuleEngine::CanChowWith(const TileList& h, MahTile t) const { return GetImpl()->CanChowWith(h, t); }
bool MahRuleEngine::CanPungWith(const TileList& h, MahTile t) const { return GetImpl()->CanPungWith(h, t); }
bool MahRuleEngine::CanExposedKongWith(const TileList& h, MahTile t) const
{
    return GetImpl()->CanExposedKongWith(h, t);
}
bool MahRuleEngine::CanConcealedKong(const TileList& h, MahTile drawn) const
{
    return GetImpl()->CanConcealedKong(h, drawn);
}
bool MahRuleEngine::CanAddedKong(const MeldList& melds, const TileList& h) const
{
    return GetImpl()->CanAddedKong(melds, h);
}
bool MahRuleEngine::ListChowMelds(const TileList& h, MahTile t, std::uint8_t seat, MeldList& out) const
{
    return GetImpl()->ListChowMelds(h, t, seat, out);
}
bool MahRuleEngine::ListPungMelds(const TileList& h, MahTile t, std::uint8_t seat, MeldList& out) const
{
    return GetImpl()->ListPungMelds(h, t, seat, out);
}
bool MahRuleEngine::ListExposedKongMelds(const TileList& h, MahTile t, std::uint8_t seat,
                                         MeldList& out) const
{
    return GetImpl()->ListExposedKongMelds(h, t, seat, out);
}
bool MahRuleEngine::ListConcealedKongMelds(const TileList& h, std::uint8_t seat, MeldList& out) const
{
    return GetImpl()->ListConcealedKongMelds(h, seat, out);
}
bool MahRuleEngine::ListAddedKongMelds(const MeldList& melds, const TileList& h, MeldList& out) const
{
    return GetImpl()->ListAddedKongMelds(melds, h, out);
}
bool MahRuleEngine::ChooseDiscard(const TileList& h, MahTile& out) const
{
    return GetImpl()->ChooseDiscard(h, out);
}

bool MahRuleEngine::DecomposeByPattern(WinPatternId pattern, const TileList& hand,
                                       const WildContext& context, CandidateList& out) const
{
    return GetImpl()->DecomposeByPattern(pattern, hand, context, out);
}
bool MahRuleEngine::SplitWildTiles(const TileList& tiles, const WildContext& context,
                                   TileList& others, TileList& wilds) const
{
    return GetImpl()->SplitWildTiles(tiles, context, others, wilds);
}
bool MahRuleEngine::ClearSetCombos()
{
    // The second map is cleared only if clearing the first succeeded; a false result can therefore
    // leave the pung sets untouched.
    return GetImpl()->ClearComboMap(ChowSetMap) && GetImpl()->ClearComboMap(PungSetMap);
}

bool MahRuleEngine::AddChowSetCombos(const ComboList& combos)
{
    return GetImpl()->AddComboList(ChowSetMap, combos);
}

bool MahRuleEngine::AddPungSetCombos(const ComboList& combos)
{
    return GetImpl()->AddComboList(PungSetMap, combos);
}

bool MahRuleEngine::HasDecomposition(WinPatternId pattern, const TileList& hand,
                                     const WildContext& context) const
{
    return GetImpl()->HasDecomposition(pattern, hand, context);
}

bool MahRuleEngine::ListPairs(const TileList& tiles, const WildContext& context, MeldList& out) const
{
    return GetImpl()->ListPairs(tiles, context, out);
}
bool MahRuleEngine::ListKnittedRows(const TileList& tiles, const WildContext& context,
                                    MeldList& out) const
{
    return GetImpl()->ListKnittedRows(tiles, context, out);
}

// --- counting and sorting ---------------------------------------------------

bool MahRuleEngine::BuildTileCounts(TileList tiles, const WildContext& context,
                                    TileCountArray& counts, std::uint8_t& wilds) const
{
    // The list arrives by value, so an override may reorder or change its copy without touching
    // the caller's tiles. This version only reads it.
    CountTilesOf(tiles, context, counts, wilds);
    return true;
}

// Overwrites both results, so a record can be reused without clearing it first. Tiles outside the
// set and codes beyond the table are skipped without an error, so the counts and wilds together
// can add up to less than the size of the list.
void MahRuleEngine::CountTilesOf(const TileList& tiles, const WildContext& context,
                                 TileCountArray& counts, std::uint8_t& wilds) const
{
    wilds = 0;
    counts.fill(0);
    // Without wild tiles, and with the engine's own tile tests, a tile counts
    // under its own code when the tile set holds it.
    const bool ownTests = !Replaces(&MahRuleEngine::IsSetTile) && !Replaces(&MahRuleEngine::IsCategory1Tile)
                          && !Replaces(&MahRuleEngine::IsCategory2Tile) && !Replaces(&MahRuleEngine::IsCategory3Tile)
                          && !Replaces(&MahRuleEngine::IsWindTile) && !Replaces(&MahRuleEngine::IsDragonTile)
                          && !Replaces(&MahRuleEngine::IsFlowerTile) && !Replaces(&MahRuleEngine::IsWildTile)
                          && !Replaces(&MahRuleEngine::MapWildTile);
    // The short loop gives the same counts as the general one because, with no wild tiles,
    // IsWildTile is false and MapWildTile returns the tile itself. The condition has to name every
    // virtual operation the general loop reaches; a new virtual call there must be added to it, or
    // overrides would be bypassed. IsSubstituteTile is not needed, since MapWildTile returns
    // before asking it when the wild list is empty.
    if (ownTests && context.wildTiles.empty()) {
        const MahRuleEngineImpl& impl = *GetImpl();
        for (MahTile t : tiles) {
            // InTileSet stands in for the category tests behind IsSetTile; IsCountableCode keeps
            // the index within the array.
            if (impl.InTileSet(t) && IsCountableCode(t))
                ++counts[t];
        }
        return;
    }
    for (MahTile t : tiles) {
        // The set test comes first, so a wild tile that the tile set does not hold is not counted
        // as wild either.
        if (!IsSetTile(t))
            continue;
        // Wild tiles leave the loop before the mapping and do not enter the array. With wild tile
        // 5, substitute 9 and the tiles 5, 9 and 12, all in the set, wilds becomes 1, and
        // counts[5] and counts[12] become 1; the 1 at 5 is the substitute.
        if (IsWildTile(t, context)) {
            ++wilds;
            continue;
        }
        // A custom tile set or wild list may hold codes beyond the table.
        const int code = MapWildTile(t, context);
        if (IsCountableCode(code))
            ++counts[static_cast<std::size_t>(code)];
    }
}

bool MahRuleEngine::CountHand(const TileList& tiles, const WildContext& context,
                              TileCounts& out) const
{
    // BuildTileCounts takes its own copy of the list; the engine's own
    // counting reads the caller's list where it is.
    if (Replaces(&MahRuleEngine::BuildTileCounts))
        return BuildTileCounts(tiles, context, out.counts, out.wilds);
    // The engine's own counting cannot fail, so false can come only from an overriding
    // BuildTileCounts.
    CountTilesOf(tiles, context, out.counts, out.wilds);
    return true;
}

bool MahRuleEngine::SortHand(TileList& tiles, const WildContext& context) const
{
    if (tiles.size() < 2)
        return true;
    // Wild tiles first, grouped in the order of the wild list.
    std::size_t front = 0;
    // front is the number of wild tiles already placed, and each match is swapped to that
    // position. With wild tiles 7 and 3, the hand 3 9 7 7 5 becomes 7 7 3 9 5, and the sort below
    // turns the rest into 5 9. A code repeated in the wild list finds nothing the second time,
    // because the scan starts behind the tiles already placed. The comparison is on the code
    // itself, so an overridden IsWildTile does not affect this step.
    for (MahTile w : context.wildTiles) {
        for (std::size_t i = front; i < tiles.size(); ++i) {
            if (tiles[i] == w)
                std::swap(tiles[i], tiles[front++]);
        }
    }
    // Then ascending; a substitute tile sorts as the first wild tile's face,
    // as it is counted. Without wild tiles it sorts as itself.
    const bool mapSubstitutes = !context.wildTiles.empty() && !context.substituteTiles.empty();
    auto key = [&](MahTile t) {
        // The face decides first and the tile's own code breaks ties, as long as codes stay below
        // 256. With first wild tile 5, substitute 9 has key 5 * 256 + 9 = 1289, which lies between
        // tile 4 at 1028 and tile 6 at 1542. The mapSubstitutes test also keeps front() from being
        // called on an empty wild list.
        const int face = (mapSubstitutes && IsSubstituteTile(t, context)) ? context.wildTiles.front() : t;
        return face * 256 + t;
    };
    // Starts behind the wild tiles, so their grouping survives; the swaps above may have disturbed
    // the order of the others, which this restores.
    std::stable_sort(tiles.begin() + static_cast<std::ptrdiff_t>(front), tiles.end(),
                     [&](MahTile a, MahTile b) { return key(a) < key(b); });
    return true;
}

void MahRuleEngine::ReservedOperation(std::int32_t) {}

// Reads the rank from the code alone, so the tile need not belong to the tile set.
std::uint8_t MahRuleEngine::GetTileRank(MahTile t) const { return static_cast<std::uint8_t>(TileRank(t)); }
