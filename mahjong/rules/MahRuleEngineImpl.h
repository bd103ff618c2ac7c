#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "mahjong/rules/MahRuleEngine.h"

// The combination maps of the implementation: five claim maps and the two
// set maps of the decompositions.
enum ClaimMap : int {
    ChowMap = 0,
    PungMap = 1,
    ExposedKongMap = 2,
    ConcealedKongMap = 3,
    AddedKongMap = 4,
    // The sets of the decompositions: the chow and pung combinations before
    // the claim maps were trimmed of wild tiles.
    ChowSetMap = 5,
    PungSetMap = 6,
    ClaimMapCount = 7,
};

// Tile to the combinations that hold it; under one key no two combinations
// hold the same tiles.
using ComboMap = std::map<MahTile, ComboList>;

// The object behind every MahRuleEngine: the tile set as six category
// lists, the five claim maps, the two set maps, the player count and the
// wild-win count. It calls the wild-tile test, the counting, the splitting,
// the pair listing and the whole-hand shape tests through its owner, so
// that a subclass of the engine changes what the implementation answers.
// It is never subclassed itself.
class MahRuleEngineImpl final {
public:
    static constexpr int kCategoryCount = 6;

    explicit MahRuleEngineImpl(MahRuleEngine* owner);
    virtual ~MahRuleEngineImpl();
    MahRuleEngineImpl(const MahRuleEngineImpl&) = delete;
    MahRuleEngineImpl& operator=(const MahRuleEngineImpl&) = delete;

    // Decompositions by win pattern.
    virtual bool SplitWildTiles(const TileList& tiles, const WildContext& context,
                                TileList& others, TileList& wilds) const;
    virtual bool ListPairs(const TileList& tiles, const WildContext& context,
                           MeldList& out) const;
    virtual bool ListKnittedRows(const TileList& tiles, const WildContext& context,
                                 MeldList& out) const;
    virtual bool DecomposeByPattern(WinPatternId pattern, const TileList& hand,
                                    const WildContext& context, CandidateList& out) const;
    // Whether DecomposeByPattern finds a reading, without building any.
    virtual bool HasDecomposition(WinPatternId pattern, const TileList& hand,
                                  const WildContext& context) const;

    // Tile set queries.
    virtual std::uint8_t GetTileCategory(MahTile tile) const;
    virtual bool IsCategoryTile(int category, MahTile tile) const;
    virtual bool IsFirstTileOfCategory(MahTile tile) const;
    virtual bool IsLastTileOfCategory(MahTile tile) const;
    virtual MahTile FirstTileOfCategory(int category) const;
    virtual MahTile LastTileOfCategory(int category) const;
    virtual std::int32_t GetFlowerTileCount() const;
    virtual bool FilterCategoryTiles(int category, const TileList& tiles, TileList& out) const;
    virtual bool FilterSuitedTiles(const TileList& tiles, TileList& out) const;
    virtual bool FilterHonourTiles(const TileList& tiles, TileList& out) const;
    virtual bool GetCategoryTiles(int category, TileList& out) const;
    virtual bool GetSuitedTiles(TileList& out) const;
    virtual bool GetHonourTiles(TileList& out) const;
    virtual bool GetAllTiles(TileList& out) const;

    // Tile set building.
    virtual bool AddTiles(int category, MahTile tile, int copies);
    virtual bool AddTileRange(int category, MahTile first, MahTile last, int copies);
    virtual bool AddStandardKindTiles(int category);
    virtual bool RemoveTileCopies(MahTile tile, int copies);

    // Claim maps.
    virtual bool ClearComboMap(ClaimMap map);
    virtual bool AddComboList(ClaimMap map, const ComboList& combos);
    virtual bool AddCombo(ClaimMap map, const TileList& combo);
    virtual bool RemoveCombo(ClaimMap map, const TileList& combo);
    virtual bool MapAddCombo(ClaimMap map, MahTile key, const TileList& combo);
    virtual bool MapRemoveCombo(ClaimMap map, MahTile key, const TileList& combo);

    // Claim tests and options.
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
    virtual bool ExtractChows(const TileList& tiles, ComboList& parts, TileList& rest) const;
    virtual bool ExtractPungs(const TileList& tiles, ComboList& parts, TileList& rest) const;
    virtual bool ExtractPartialChows(const TileList& tiles, ComboList& parts,
                                     TileList& rest) const;
    virtual bool ExtractPartialPungs(const TileList& tiles, ComboList& parts,
                                     TileList& rest) const;

    // Fields the engine reads and writes.
    std::uint8_t GetWildWinCount() const { return m_wildWinCount; }
    void SetWildWinCount(std::uint8_t count)
    {
        m_wildWinCount = count;
        Changed();
    }
    std::uint16_t GetPlayerCount() const { return m_playerCount; }
    void SetPlayerCount(std::uint16_t count) { m_playerCount = count; }
    MahRuleEngine* GetOwner() const { return m_owner; }
    // Whether some category of the tile set holds the code.
    bool InTileSet(MahTile tile) const { return m_categoryBits[tile] != 0; }
    // The distinct codes of the tile set, ascending: GetAllTiles without
    // its repeats.
    const TileList& GetTileSetCodes() const { return m_tileSetCodes; }
    // The answers of FirstTileOfCategory and LastTileOfCategory for a
    // category 1-6, read in place for the shape tests.
    MahTile FirstOfCategory(int category) const
    {
        const TileList& list = m_categories[static_cast<std::size_t>(category - 1)];
        return list.empty() ? MahTile{0} : list.front();
    }
    MahTile LastOfCategory(int category) const
    {
        const TileList& list = m_categories[static_cast<std::size_t>(category - 1)];
        return list.empty() ? MahTile{0} : list.back();
    }
    const ComboMap& GetComboMap(ClaimMap map) const { return m_maps[map]; }
    // The sets the decompositions read: a set map, or its claim map while
    // the set map is empty.
    const ComboMap& GetChowSets() const;
    const ComboMap& GetPungSets() const;
    // Whether, for a hand without wild tiles, those sets are exactly the
    // standard ones: the runs of three ranks within each suit and the pungs
    // of all 34 suited and honour tiles. Worked out again after the maps
    // change.
    bool HasStandardSets() const;
    // A number that changes whenever the tile set, a map or the wild-win
    // count changes, unique among all engines of the process: what was
    // worked out from the rules stays valid while it stays the same.
    std::uint64_t GetRevision() const { return m_revision; }

private:
    // Called after anything the searches read from the rules changed.
    void Changed();
    const TileList* CategoryList(int category) const;
    // Rebuilds the per-code category lookup after the tile set changed.
    void IndexCategories();

    std::uint8_t m_wildWinCount = 3;
    std::array<TileList, kCategoryCount> m_categories;
    std::array<ComboMap, ClaimMapCount> m_maps;
    std::uint16_t m_playerCount = 4;
    MahRuleEngine* m_owner = nullptr;
    // Per code: bit k-1 set when category list k holds the code, and the
    // first such category (0 for none).
    std::array<std::uint8_t, 256> m_categoryBits{};
    std::array<std::uint8_t, 256> m_firstCategory{};
    TileList m_tileSetCodes;
    // HasStandardSets: -1 until worked out for the current maps.
    mutable std::int8_t m_standardSets = -1;
    std::uint64_t m_revision = 0;
};
