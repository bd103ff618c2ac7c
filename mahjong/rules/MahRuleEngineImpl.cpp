/*
 * Keeps the tile lists of the categories and the claim maps, which file each combination under its
 * tiles, and answers queries on both. The category lists are the source: IndexCategories derives
 * the masks, the first-category table and the code list from them, so an edit of a list must be
 * followed by it. Edits of lists and maps alike pass through Changed(), which issues a new
 * revision and drops the cached answer of HasStandardSets. The decompositions read their chow and
 * pung sets through GetChowSets and GetPungSets.
 */
#include "mahjong/rules/MahRuleEngineImpl.h"

#include <algorithm>
#include <atomic>

#include "mahjong/rules/HandSearch.h"
#include "mahjong/rules/TileList.h"

MahRuleEngineImpl::MahRuleEngineImpl(MahRuleEngine* owner) : m_owner(owner) { Changed(); }

MahRuleEngineImpl::~MahRuleEngineImpl() = default;

// Categories count from 1, so category k sits at index k - 1. Callers must test for null, the
// answer to a number out of range.
const TileList* MahRuleEngineImpl::CategoryList(int category) const
{
    if (category < 1 || category > kCategoryCount)
        return nullptr;
    return &m_categories[static_cast<std::size_t>(category - 1)];
}

void MahRuleEngineImpl::IndexCategories()
{
    m_categoryBits.fill(0);
    m_firstCategory.fill(0);
    // Runs downwards so that the lowest category writes last and wins: a tile listed in 2 and 5
    // ends with the bits 0x12 and first category 2.
    for (int k = kCategoryCount; k >= 1; --k) {
        for (MahTile t : *CategoryList(k)) {
            m_categoryBits[t] |= static_cast<std::uint8_t>(1u << (k - 1));
            m_firstCategory[t] = static_cast<std::uint8_t>(k);
        }
    }
    // Holds each code once, ascending, however many copies the lists have.
    m_tileSetCodes.clear();
    for (int code = 0; code < 256; ++code) {
        if (m_categoryBits[static_cast<std::size_t>(code)] != 0)
            m_tileSetCodes.push_back(static_cast<MahTile>(code));
    }
    Changed();
}

void MahRuleEngineImpl::Changed()
{
    // Drawn from one counter for every engine, so that a new engine never
    // repeats a number an earlier one (perhaps at the same address) had.
    static std::atomic<std::uint64_t> next{0};
    // fetch_add returns the old value, so the first revision is 1. Relaxed order is enough, since
    // only the uniqueness of the number matters.
    m_revision = next.fetch_add(1, std::memory_order_relaxed) + 1;
    m_standardSets = -1;
}

// --- tile set queries -------------------------------------------------------

std::uint8_t MahRuleEngineImpl::GetTileCategory(MahTile tile) const
{
    // 0 means that no category lists the tile; RemoveTileCopies relies on this.
    return m_firstCategory[tile];
}

bool MahRuleEngineImpl::IsCategoryTile(int category, MahTile tile) const
{
    if (category < 1 || category > kCategoryCount)
        return false;
    return (m_categoryBits[tile] >> (category - 1)) & 1u;
}

// Adding appends and nothing here sorts, so the first tile is the front of a list as it was
// filled, not the lowest code.
bool MahRuleEngineImpl::IsFirstTileOfCategory(MahTile tile) const
{
    for (const TileList& list : m_categories) {
        if (!list.empty() && list.front() == tile)
            return true;
    }
    return false;
}

bool MahRuleEngineImpl::IsLastTileOfCategory(MahTile tile) const
{
    for (const TileList& list : m_categories) {
        if (!list.empty() && list.back() == tile)
            return true;
    }
    return false;
}

MahTile MahRuleEngineImpl::FirstTileOfCategory(int category) const
{
    const TileList* list = CategoryList(category);
    // 0 covers both an unknown category and an empty one.
    return (list && !list->empty()) ? list->front() : 0;
}

MahTile MahRuleEngineImpl::LastTileOfCategory(int category) const
{
    const TileList* list = CategoryList(category);
    return (list && !list->empty()) ? list->back() : 0;
}

std::int32_t MahRuleEngineImpl::GetFlowerTileCount() const
{
    // Index 5 is category 6. Copies count, not distinct tiles.
    return static_cast<std::int32_t>(m_categories[5].size());
}

// Keeps input order and duplicates. An unknown category yields an empty list and still true. The
// result is gathered in a local, so out may be the same list as tiles.
bool MahRuleEngineImpl::FilterCategoryTiles(int category, const TileList& tiles,
                                            TileList& out) const
{
    TileList result;
    for (MahTile t : tiles) {
        if (IsCategoryTile(category, t))
            result.push_back(t);
    }
    out = std::move(result);
    return true;
}

namespace {

// The result is grouped by category, not by input order: with the standard tiles, {0x31, 0x11}
// comes out as {0x11, 0x31}. A tile listed in two categories of the range comes out twice. Unlike
// FilterCategoryTiles, it answers false when nothing is kept.
bool FilterCategoryRange(const MahRuleEngineImpl& impl, int first, int last,
                         const TileList& tiles, TileList& out)
{
    TileList result;
    for (int k = first; k <= last; ++k) {
        TileList part;
        impl.FilterCategoryTiles(k, tiles, part);
        result.insert(result.end(), part.begin(), part.end());
    }
    out = std::move(result);
    return !out.empty();
}

} // namespace

bool MahRuleEngineImpl::FilterSuitedTiles(const TileList& tiles, TileList& out) const
{
    return FilterCategoryRange(*this, 1, 3, tiles, out);
}

bool MahRuleEngineImpl::FilterHonourTiles(const TileList& tiles, TileList& out) const
{
    return FilterCategoryRange(*this, 4, 5, tiles, out);
}

bool MahRuleEngineImpl::GetCategoryTiles(int category, TileList& out) const
{
    const TileList* list = CategoryList(category);
    if (!list) {
        out.clear();
        // False marks an unknown category only; a known but empty one gives an empty list and
        // true.
        return false;
    }
    out = *list;
    return true;
}

namespace {

bool JoinCategories(const std::array<TileList, 6>& categories, int first, int last,
                    TileList& out)
{
    TileList result;
    for (int k = first; k <= last; ++k) {
        const TileList& list = categories[static_cast<std::size_t>(k - 1)];
        result.insert(result.end(), list.begin(), list.end());
    }
    out = std::move(result);
    return true;
}

} // namespace

bool MahRuleEngineImpl::GetSuitedTiles(TileList& out) const
{
    return JoinCategories(m_categories, 1, 3, out);
}

bool MahRuleEngineImpl::GetHonourTiles(TileList& out) const
{
    return JoinCategories(m_categories, 4, 5, out);
}

bool MahRuleEngineImpl::GetAllTiles(TileList& out) const
{
    return JoinCategories(m_categories, 1, kCategoryCount, out);
}

// --- tile set building ------------------------------------------------------

bool MahRuleEngineImpl::AddTiles(int category, MahTile tile, int copies)
{
    if (category < 1 || category > kCategoryCount)
        return false;
    // Zero or negative copies change nothing, leave the revision alone and still answer true.
    if (copies > 0) {
        m_categories[static_cast<std::size_t>(category - 1)].insert(
            m_categories[static_cast<std::size_t>(category - 1)].end(),
            static_cast<std::size_t>(copies), tile);
        IndexCategories();
    }
    return true;
}

bool MahRuleEngineImpl::AddTileRange(int category, MahTile first, MahTile last, int copies)
{
    // An int loop variable, so a range ending at 255 still ends.
    for (int code = first; code <= last; ++code)
        AddTiles(category, static_cast<MahTile>(code), copies);
    return true;
}

bool MahRuleEngineImpl::AddStandardKindTiles(int category)
{
    struct Standard { MahTile first, last; int copies; };
    // Row k - 1 serves category k. The first row gives nine codes of four copies, 36 tiles; all
    // six rows together give 144. A second call for a category adds its tiles again.
    static constexpr Standard kStandard[kCategoryCount] = {
        {0x11, 0x19, 4}, {0x21, 0x29, 4}, {0x31, 0x39, 4},
        {0x41, 0x44, 4}, {0x51, 0x53, 4}, {0x61, 0x68, 1},
    };
    if (category < 1 || category > kCategoryCount)
        return false;
    const Standard& s = kStandard[category - 1];
    AddTileRange(category, s.first, s.last, s.copies);
    return true;
}

// Takes copies only from the lowest category listing the tile, and all or nothing: asking for 3
// where that list has 2 removes none.
bool MahRuleEngineImpl::RemoveTileCopies(MahTile tile, int copies)
{
    const int category = GetTileCategory(tile);
    if (category == 0)
        return false;
    TileList& list = m_categories[static_cast<std::size_t>(category - 1)];
    if (CountTile(list, tile) < copies)
        return false;
    // A negative count cast to size_t would ask for an enormous list, hence the max.
    const bool removed = RemoveTiles(list, TileList(static_cast<std::size_t>(std::max(copies, 0)), tile));
    // Once the last copy is gone, the category bit must go too, or GetTileCategory would still
    // report the tile.
    IndexCategories();
    return removed;
}

// --- claim maps -------------------------------------------------------------

bool MahRuleEngineImpl::ClearComboMap(ClaimMap map)
{
    // An emptied set map sends GetChowSets or GetPungSets back to the claim map.
    m_maps[map].clear();
    Changed();
    return true;
}

bool MahRuleEngineImpl::AddComboList(ClaimMap map, const ComboList& combos)
{
    for (const TileList& combo : combos)
        AddCombo(map, combo);
    return true;
}

bool MahRuleEngineImpl::AddCombo(ClaimMap map, const TileList& combo)
{
    // A combination holding a code that is no tile (a run built past the end
    // of its suit) could never be claimed.
    if (combo.empty() || !std::all_of(combo.begin(), combo.end(), [](MahTile t) { return IsTileCode(t); }))
        return false;
    // Filed under each of its tiles, so whichever one is claimed finds it: 0x11-0x12-0x13 gets
    // three keys. Three equal tiles give the same key three times, and MapAddCombo keeps one
    // entry.
    for (MahTile t : combo)
        MapAddCombo(map, t, combo);
    return true;
}

bool MahRuleEngineImpl::RemoveCombo(ClaimMap map, const TileList& combo)
{
    if (combo.empty())
        return false;
    // Equal tiles repeat the key; the passes after the first may find nothing, so their answers
    // are ignored.
    for (MahTile t : combo)
        MapRemoveCombo(map, t, combo);
    return true;
}

bool MahRuleEngineImpl::MapAddCombo(ClaimMap map, MahTile key, const TileList& combo)
{
    // An empty combination would be a set of no tiles: a search could take
    // it again and again without end.
    if (combo.empty())
        return false;
    // Comes before the duplicate test, so adding a known combination also issues a new revision.
    Changed();
    ComboList& list = m_maps[map][key];
    for (const TileList& existing : list) {
        if (SameTiles(existing, combo))
            return true;
    }
    list.push_back(combo);
    return true;
}

bool MahRuleEngineImpl::MapRemoveCombo(ClaimMap map, MahTile key, const TileList& combo)
{
    // Looks up with find because operator[] would create the missing key.
    const auto found = m_maps[map].find(key);
    if (found == m_maps[map].end() || found->second.empty())
        return false;
    ComboList& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (SameTiles(*it, combo)) {
            // The key stays even when its list runs empty, so the map itself does not become empty
            // and readers must expect empty lists. The erase invalidates the iterator, hence the
            // return at once.
            list.erase(it);
            Changed();
            return true;
        }
    }
    return false;
}

// --- the sets of the decompositions -------------------------------------------

const ComboMap& MahRuleEngineImpl::GetChowSets() const
{
    return m_maps[ChowSetMap].empty() ? m_maps[ChowMap] : m_maps[ChowSetMap];
}

const ComboMap& MahRuleEngineImpl::GetPungSets() const
{
    return m_maps[PungSetMap].empty() ? m_maps[PungMap] : m_maps[PungSetMap];
}

namespace {

// Without wild tiles a search takes, with the lowest tile left as the key,
// only combinations of tiles a group may hold and none below the key.
bool UsableUnder(MahTile key, const TileList& combo)
{
    return std::all_of(combo.begin(), combo.end(), [key](MahTile t) { return IsGroupTile(t) && t >= key; });
}

// True when the usable combinations are exactly three of a kind for every group tile and a run
// from every suited tile of rank 1 to 7. Which of the two maps supplies a set makes no difference.
bool ReadStandardSets(const ComboMap& chows, const ComboMap& pungs)
{
    std::array<bool, kTileCodeCount> pung{};
    std::array<bool, kTileCodeCount> run{};
    for (const ComboMap* map : {&chows, &pungs}) {
        for (const auto& [key, combos] : *map) {
            for (const TileList& combo : combos) {
                // A run 0x11-0x12-0x13 counts only under 0x11; its entries under 0x12 and 0x13
                // hold a lower tile and are skipped rather than taken for odd shapes.
                if (!UsableUnder(key, combo))
                    continue;
                TileList sorted = combo;
                std::sort(sorted.begin(), sorted.end());
                if (sorted == TileList{key, key, key}) {
                    pung[key] = true;
                } else if (TileKind(key) <= 3 && TileRank(key) <= 7
                           && sorted == TileList{key, static_cast<MahTile>(key + 1), static_cast<MahTile>(key + 2)}) {
                    run[key] = true;
                } else {
                    // One usable combination of another shape, such as a pair, is enough to make
                    // the sets non-standard.
                    return false;
                }
            }
        }
    }
    // The first pass rules out extra shapes; this one rules out gaps. Rank 7 starts the last run,
    // 7-8-9, so ranks 8 and 9 need none.
    for (int code = 0; code < kTileCodeCount; ++code) {
        const auto t = static_cast<MahTile>(code);
        if (IsGroupTile(t) && !pung[t])
            return false;
        if (IsGroupTile(t) && TileKind(t) <= 3 && TileRank(t) <= 7 && !run[t])
            return false;
    }
    return true;
}

} // namespace

bool MahRuleEngineImpl::HasStandardSets() const
{
    // Negative means not yet worked out. The maps are read once, then the 0 or 1 serves until
    // Changed() resets it.
    if (m_standardSets < 0)
        m_standardSets = ReadStandardSets(GetChowSets(), GetPungSets()) ? 1 : 0;
    return m_standardSets == 1;
}
