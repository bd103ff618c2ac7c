#pragma once

#include <array>
#include <cstdint>
#include <new>
#include <vector>

#include "mahjong/rules/Decomposition.h"
#include "mahjong/rules/MahMeld.h"
#include "mahjong/rules/MahTile.h"
#include "mahjong/rules/TileList.h"
#include "mahjong/rules/VirtualSlots.h"
#include "ui/controls/ObjectBase.h"

class MahRuleEngineImpl;

// A combination of a claim map (a chow, pung or kong as a tile list).
using ComboList = std::vector<TileList>;

// One group of the wild-tile shape tests: a suit's nine codes, or the honours,
// copied from position 0; unused positions stay 0.
constexpr int kGroupLength = 12;
using GroupBuffer = std::array<std::uint8_t, kGroupLength>;

// The rule questions about tiles: the tile set and its categories, wild
// tiles, claims, decompositions and winning shapes. Tile-set, claim and
// decomposition operations forward to the owned implementation; the
// category combinations, wild mapping, counting, sorting and every shape test
// are computed here on top of the engine's own virtual operations, so a
// subclass that overrides one operation changes every test built on it.
class MahRuleEngine : public ObjectBase {
public:
    MahRuleEngine();
    ~MahRuleEngine() override;
    MahRuleEngine(const MahRuleEngine&) = delete;
    MahRuleEngine& operator=(const MahRuleEngine&) = delete;

    virtual void Init();
    virtual void SetPlayerCount(std::uint16_t count);
    virtual std::uint16_t GetPlayerCount() const;

    // Tile set (categories 1 characters, 2 bamboo, 3 dots, 4 winds,
    // 5 dragons, 6 flowers).
    virtual bool AddTiles(int category, MahTile tile, int copies);
    virtual bool AddTileRange(int category, MahTile first, MahTile last, int copies);
    virtual bool AddStandardKindTiles(int category);
    virtual bool RemoveTileCopies(MahTile tile, int copies);
    virtual void SetWildWinCount(std::uint8_t count);
    virtual std::uint8_t GetWildWinCount() const;

    // Claim maps: 0 chow, 1 pung, 2 exposed kong, 3 concealed kong, 4 added kong.
    virtual bool ClearChowCombos();
    virtual bool ClearPungCombos();
    virtual bool ClearExposedKongCombos();
    virtual bool ClearConcealedKongCombos();
    virtual bool ClearExtraKongCombos();
    virtual bool AddChowCombos(const ComboList& combos);
    virtual bool AddPungCombos(const ComboList& combos);
    virtual bool AddExposedKongCombos(const ComboList& combos);
    virtual bool AddConcealedKongCombos(const ComboList& combos);
    virtual bool AddExtraKongCombos(const ComboList& combos);
    virtual bool AddChowCombo(const TileList& combo);
    virtual bool AddPungCombo(const TileList& combo);
    virtual bool AddExposedKongCombo(const TileList& combo);
    virtual bool AddConcealedKongCombo(const TileList& combo);
    virtual bool AddExtraKongCombo(const TileList& combo);
    virtual bool RemoveChowCombo(const TileList& combo);
    virtual bool RemovePungCombo(const TileList& combo);
    virtual bool RemoveExposedKongCombo(const TileList& combo);
    virtual bool RemoveConcealedKongCombo(const TileList& combo);
    virtual bool RemoveExtraKongCombo(const TileList& combo);

    // Categories of tiles.
    virtual std::uint8_t GetTileCategory(MahTile tile) const;
    virtual bool IsCategory1Tile(MahTile tile) const;
    virtual bool IsCategory2Tile(MahTile tile) const;
    virtual bool IsCategory3Tile(MahTile tile) const;
    virtual bool IsWindTile(MahTile tile) const;
    virtual bool IsDragonTile(MahTile tile) const;
    virtual bool IsFlowerTile(MahTile tile) const;
    virtual bool IsSuitedTile(MahTile tile) const;
    virtual bool IsHonourTile(MahTile tile) const;
    virtual bool IsRank1(MahTile tile) const;
    virtual bool IsRank2(MahTile tile) const;
    virtual bool IsRank3(MahTile tile) const;
    virtual bool IsRank4(MahTile tile) const;
    virtual bool IsRank5(MahTile tile) const;
    virtual bool IsRank6(MahTile tile) const;
    virtual bool IsRank7(MahTile tile) const;
    virtual bool IsRank8(MahTile tile) const;
    virtual bool IsRank9(MahTile tile) const;
    virtual bool IsFirstTileOfCategory(MahTile tile) const;
    virtual bool IsLastTileOfCategory(MahTile tile) const;
    virtual bool IsSetTile(MahTile tile) const;

    // Wild tiles.
    virtual bool IsWildTile(MahTile tile, const WildContext& context) const;
    virtual bool IsSubstituteTile(MahTile tile, const WildContext& context) const;
    virtual MahTile MapWildTile(MahTile tile, const WildContext& context) const;

    virtual MahTile FirstTileOfCategory(int category) const;
    virtual MahTile LastTileOfCategory(int category) const;
    virtual std::int32_t GetFlowerTileCount() const;

    virtual bool HasCategory1Tile(const TileList& tiles) const;
    virtual bool HasCategory2Tile(const TileList& tiles) const;
    virtual bool HasCategory3Tile(const TileList& tiles) const;
    virtual bool HasWindTile(const TileList& tiles) const;
    virtual bool HasDragonTile(const TileList& tiles) const;
    virtual bool HasFlowerTile(const TileList& tiles) const;
    virtual bool HasSuitedTile(const TileList& tiles) const;
    virtual bool HasHonourTile(const TileList& tiles) const;

    virtual bool FilterCategory1Tiles(const TileList& tiles, TileList& out) const;
    virtual bool FilterCategory2Tiles(const TileList& tiles, TileList& out) const;
    virtual bool FilterCategory3Tiles(const TileList& tiles, TileList& out) const;
    virtual bool FilterWindTiles(const TileList& tiles, TileList& out) const;
    virtual bool FilterDragonTiles(const TileList& tiles, TileList& out) const;
    virtual bool FilterFlowerTiles(const TileList& tiles, TileList& out) const;
    virtual bool FilterSuitedTiles(const TileList& tiles, TileList& out) const;
    virtual bool FilterHonourTiles(const TileList& tiles, TileList& out) const;

    virtual bool GetCategory1Tiles(TileList& out) const;
    virtual bool GetCategory2Tiles(TileList& out) const;
    virtual bool GetCategory3Tiles(TileList& out) const;
    virtual bool GetWindTiles(TileList& out) const;
    virtual bool GetDragonTiles(TileList& out) const;
    virtual bool GetFlowerTiles(TileList& out) const;
    virtual bool GetSuitedTiles(TileList& out) const;
    virtual bool GetHonourTiles(TileList& out) const;
    // Categories 1-6 give that category; any other number all tiles.
    virtual bool GetCategoryTiles(int category, TileList& out) const;
    virtual bool GetAllTiles(TileList& out) const;

    // Claims.
    virtual bool CanChowWith(const TileList& hand, MahTile tile) const;
    virtual bool CanPungWith(const TileList& hand, MahTile tile) const;
    virtual bool CanExposedKongWith(const TileList& hand, MahTile tile) const;
    virtual bool CanConcealedKong(const TileList& hand, MahTile drawn) const;
    virtual bool CanAddedKong(const MeldList& melds, const TileList& hand) const;
    virtual bool ListChowMelds(const TileList& hand, MahTile tile, std::uint8_t seat,
                               MeldList& out) const;
    virtual bool ListPungMelds(const TileList& hand, MahTile tile, std::uint8_t seat,
                               MeldList& out) const;
    virtual bool ListExposedKongMelds(const TileList& hand, MahTile tile, std::uint8_t seat,
                                      MeldList& out) const;
    virtual bool ListConcealedKongMelds(const TileList& hand, std::uint8_t seat,
                                        MeldList& out) const;
    virtual bool ListAddedKongMelds(const MeldList& melds, const TileList& hand,
                                    MeldList& out) const;
    virtual bool ChooseDiscard(const TileList& hand, MahTile& out) const;

    // Decompositions.
    virtual bool DecomposeByPattern(WinPatternId pattern, const TileList& hand,
                                    const WildContext& context, CandidateList& out) const;
    virtual bool SplitWildTiles(const TileList& tiles, const WildContext& context,
                                TileList& others, TileList& wilds) const;
    virtual bool ListPairs(const TileList& tiles, const WildContext& context,
                           MeldList& out) const;
    virtual bool ListKnittedRows(const TileList& tiles, const WildContext& context,
                                 MeldList& out) const;
    // The sets of the decompositions: the table's chow and pung combinations
    // as listed, before the claim maps are trimmed of wild tiles. While a set
    // map is empty the decompositions read the claim map instead.
    virtual bool ClearSetCombos();
    virtual bool AddChowSetCombos(const ComboList& combos);
    virtual bool AddPungSetCombos(const ComboList& combos);
    // Whether DecomposeByPattern finds a reading, without building any; the
    // waiting-tile search asks this for every candidate tile.
    virtual bool HasDecomposition(WinPatternId pattern, const TileList& hand,
                                  const WildContext& context) const;

    // Counting and sorting. A substitute tile counts and sorts as the first
    // wild tile's face.
    virtual bool BuildTileCounts(TileList tiles, const WildContext& context,
                                 TileCountArray& counts, std::uint8_t& wilds) const;
    virtual bool SortHand(TileList& tiles, const WildContext& context) const;
    virtual void ReservedOperation(std::int32_t value);
    virtual bool IsKnittedWithHonours(const TileList& tiles, const WildContext& context) const;
    virtual std::uint8_t GetTileRank(MahTile tile) const;
    virtual std::int32_t CountTiles(const TileCountArray& counts) const;

    // Winning shapes of sets and pairs.
    virtual bool IsAllSets(const TileCountArray& counts, int wilds) const;
    virtual bool IsAllSetsWithHonourSets(const TileCountArray& counts, int wilds) const;
    virtual bool IsWinShape(const TileCountArray& counts, int wilds) const;
    virtual bool IsStandardWinNoWilds(TileCountArray& counts, bool pairUsed) const;
    virtual bool IsStandardWinWithWilds(const TileCountArray& counts, int wilds) const;
    virtual bool IsWinShapeWithHonourSets(const TileCountArray& counts, int wilds) const;
    virtual bool IsHonourSetWinNoWilds(TileCountArray& counts, bool pairUsed) const;
    virtual bool IsHonourSetWinWithWilds(const TileCountArray& counts, int wilds) const;

    // Special shapes.
    virtual bool IsSevenPairs(const TileCountArray& counts, int wilds) const;
    virtual bool IsKnittedDistinct(const TileCountArray& counts) const;
    virtual bool IsThirteenOrphans(const TileCountArray& counts, int wilds) const;
    virtual bool IsGreaterHonoursKnitted(const TileCountArray& counts) const;
    virtual bool IsKnittedStraightHonours(const TileCountArray& counts) const;
    virtual bool IsSevenHonoursSeparate(const TileCountArray& counts) const;
    virtual bool IsSuitedSeparate(const TileCountArray& counts) const;

    // Per-group wild-tile costs (1 success, 0 failure). budget is the wild
    // tiles still free; pairFlag > 0 means the pair is formed or not allowed.
    virtual int HonourSetGroupCost(const GroupBuffer& group, int length, int& budget,
                                   int& pairFlag) const;
    virtual int HonourGroupCost(const GroupBuffer& group, int length, int& budget,
                                int& pairFlag) const;
    virtual int SuitGroupCost(const GroupBuffer& group, int length, int& budget,
                              int& pairFlag) const;
    virtual int SuitGroupSetsCost(const GroupBuffer& group, int length, int& budget,
                                  int& pairFlag) const;
    // > 0 when the positions from start on form sets with at most `wilds`
    // wild tiles; changes the group.
    virtual int SuitSetsWithWilds(GroupBuffer& group, int wilds, int start) const;
    // > 0 when the suit forms one pair and sets with at most `wilds` wild tiles.
    virtual int SuitPairAndSetsWithWilds(const GroupBuffer& group, int wilds, int start) const;

    virtual bool HasImpl() const;
    virtual MahRuleEngineImpl* GetImpl() const { return m_impl; }

    // Convenience: BuildTileCounts into one record.
    bool CountHand(const TileList& tiles, const WildContext& context, TileCounts& out) const;

    // True when this engine's class replaces the operation of MahRuleEngine
    // (for example Replaces(&MahRuleEngine::ListPairs)). The fast searches
    // stand in for the operations they check here and take the general path
    // as soon as one of them is replaced.
    template <typename Operation>
    bool Replaces(Operation MahRuleEngine::*operation) const
    {
        return virtual_slots::Differs(virtual_slots::TableOf(this), m_ownOperations, operation);
    }

private:
    // The codes of categories 1-5 (first to last tile of each), clamped to the
    // count table; first > last for a category without tiles.
    struct CategoryRange {
        int first = 1;
        int last = 0;
    };
    using ShapeRanges = std::array<CategoryRange, 5>;
    struct SearchOrder;

    ShapeRanges GetShapeRanges() const;
    // Whether the category ranges come from the engine's own operations.
    bool OwnCategoryRanges() const;
    // The categories of the standard tile set: three suits of ranks 1-9, the
    // four winds, the three dragons. The group-by-group shape test takes
    // them while the ranges are the engine's own; else the tile-by-tile
    // search runs.
    static bool IsStandardLayout(const ShapeRanges& ranges);
    bool SearchSetsAndPair(TileCountArray& counts, bool pairUsed, bool honourSets) const;
    bool WildGroupSearch(const TileCountArray& counts, int wilds, int pairFlag,
                         bool honourSets) const;
    bool AllHonoursOnce(const TileCountArray& counts, const ShapeRanges& ranges,
                        bool exactlyOnce) const;
    bool SuitsSeparate(const TileCountArray& counts, const ShapeRanges& ranges) const;
    bool KnittedSuits(const TileCountArray& counts, const ShapeRanges& ranges,
                      bool needEveryRank) const;
    template <typename Visit>
    bool WalkSingleSuitedTiles(const TileCountArray& counts, const ShapeRanges& ranges,
                               Visit visit) const;
    // The counting of BuildTileCounts, on the caller's list.
    void CountTilesOf(const TileList& tiles, const WildContext& context, TileCountArray& counts,
                      std::uint8_t& wilds) const;
    bool CheckWinShape(const TileCountArray& counts, int wilds, bool honourSets) const;
    bool CheckAllSets(const TileCountArray& counts, int wilds, bool honourSets) const;

    MahRuleEngineImpl* m_impl = nullptr;
    // The virtual table of MahRuleEngine itself, taken while its constructor
    // runs, before a subclass's table replaces it.
    const void* m_ownOperations = nullptr;
};

// Creates an engine of type T (MahRuleEngine or a subclass) and calls Init;
// null when the engine or its implementation cannot be created.
template <typename T = MahRuleEngine>
T* CreateRuleEngineOf()
{
    T* engine = new (std::nothrow) T();
    if (engine && !engine->HasImpl()) {
        delete engine;
        engine = nullptr;
    }
    if (engine)
        engine->Init();
    return engine;
}

MahRuleEngine* CreateMahRuleEngine();
