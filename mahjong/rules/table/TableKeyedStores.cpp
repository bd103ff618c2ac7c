/*
 * Stores settings and tile lists that are read back as they were set: rule entries by key, the
 * wild context, two maps of tile lists by 16-bit key, the picker tiles and three make-hand
 * numbers. Changes to wild or substitute tiles are followed by WinSettingsChanged; the other
 * stores change without it. The two keyed maps share the same helpers, so they behave alike but
 * hold separate data. Reading a missing key returns false and leaves the caller's object as it
 * was.
 */
#include <algorithm>

#include "mahjong/rules/TileList.h"
#include "mahjong/rules/table/MahTableState.h"

void MahTableState::ClearRuleEntries() { Data().ruleEntries.clear(); }

uint8_t MahTableState::GetRuleEntryCount() const
{
    return static_cast<uint8_t>(Data().ruleEntries.size());
}

bool MahTableState::SetRuleEntry(int32_t key, const RuleEntry& entry)
{
    // Creates the entry when the key is new and overwrites it otherwise.
    Data().ruleEntries[key] = entry;
    return true;
}

bool MahTableState::GetRuleEntry(int32_t key, RuleEntry& out) const
{
    // Uses find because a lookup must not add an entry for a missing key, which indexing would do.
    auto it = Data().ruleEntries.find(key);
    if (it == Data().ruleEntries.end())
        return false;
    out = it->second;
    return true;
}

bool MahTableState::SetRuleEntries(const RuleEntryMap& entries)
{
    // The caller may pass the table's own map, in which case there is nothing to copy.
    if (&entries != &Data().ruleEntries)
        Data().ruleEntries = entries;
    return true;
}

bool MahTableState::GetRuleEntries(RuleEntryMap& out) const
{
    out = Data().ruleEntries;
    return true;
}

void MahTableState::ClearWildTiles()
{
    Data().wild.wildTiles.clear();
    WinSettingsChanged();
}
void MahTableState::AddWildTile(MahTile tile)
{
    // Duplicates are kept, and they matter: the sums over the wild-tile list count a tile once for
    // each time it is listed.
    Data().wild.wildTiles.push_back(tile);
    WinSettingsChanged();
}
bool MahTableState::IsWildTile(MahTile tile) const { return HasTile(Data().wild.wildTiles, tile); }

bool MahTableState::AreAllWildTiles(const TileList& tiles) const
{
    // all_of is true for an empty range, so without the first test an empty list would pass as all
    // wild.
    return !tiles.empty()
        && std::all_of(tiles.begin(), tiles.end(), [&](MahTile t) { return IsWildTile(t); });
}

void MahTableState::SetWildTiles(const TileList& tiles)
{
    Data().wild.wildTiles = tiles;
    WinSettingsChanged();
}
void MahTableState::GetWildTiles(TileList& out) const { out = Data().wild.wildTiles; }

void MahTableState::ClearSubstituteTiles()
{
    Data().wild.substituteTiles.clear();
    WinSettingsChanged();
}
void MahTableState::AddSubstituteTile(MahTile tile)
{
    Data().wild.substituteTiles.push_back(tile);
    WinSettingsChanged();
}
bool MahTableState::IsSubstituteTile(MahTile tile) const
{
    return HasTile(Data().wild.substituteTiles, tile);
}
void MahTableState::SetSubstituteTiles(const TileList& tiles)
{
    Data().wild.substituteTiles = tiles;
    WinSettingsChanged();
}
void MahTableState::GetSubstituteTiles(TileList& out) const { out = Data().wild.substituteTiles; }

void MahTableState::ClearWildContext()
{
    // Each call notifies on its own, so WinSettingsChanged runs twice, and the first time the
    // substitute tiles are still in place.
    ClearWildTiles();
    ClearSubstituteTiles();
}
void MahTableState::SetWildContext(const WildContext& context)
{
    // Replaces wild and substitute tiles in one assignment, so a single notification sees both new
    // lists together.
    Data().wild = context;
    WinSettingsChanged();
}
void MahTableState::GetWildContext(WildContext& out) const { out = Data().wild; }

namespace {

// Empties the list but keeps its key, so a later GetKeyed succeeds with an empty list, while a key
// that was never set still fails. Clearing an unknown key does not add it.
void ClearKeyed(KeyedTileLists& map, int16_t key)
{
    auto it = map.find(key);
    if (it != map.end())
        it->second.clear();
}

// Returns 0 both for a missing key and for an empty list; GetKeyed tells the two apart.
uint8_t KeyedCount(const KeyedTileLists& map, int16_t key)
{
    auto it = map.find(key);
    return it == map.end() ? 0 : static_cast<uint8_t>(it->second.size());
}

bool GetKeyed(const KeyedTileLists& map, int16_t key, TileList& out)
{
    auto it = map.find(key);
    if (it == map.end())
        return false;
    out = it->second;
    return true;
}

} // namespace

void MahTableState::ClearSeatMapEntryA(int16_t key) { ClearKeyed(Data().keyedA, key); }
uint8_t MahTableState::GetSeatMapEntryCountA(int16_t key) const
{
    return KeyedCount(Data().keyedA, key);
}
bool MahTableState::SetSeatMapEntryA(int16_t key, const TileList& tiles)
{
    Data().keyedA[key] = tiles;
    return true;
}
bool MahTableState::GetSeatMapEntryA(int16_t key, TileList& out) const
{
    return GetKeyed(Data().keyedA, key, out);
}

void MahTableState::ClearSeatMapEntryB(int16_t key) { ClearKeyed(Data().keyedB, key); }
uint8_t MahTableState::GetSeatMapEntryCountB(int16_t key) const
{
    return KeyedCount(Data().keyedB, key);
}
// The same key may be set in both maps; writing it here leaves the list under that key in keyedA
// unchanged.
bool MahTableState::SetSeatMapEntryB(int16_t key, const TileList& tiles)
{
    Data().keyedB[key] = tiles;
    return true;
}
bool MahTableState::GetSeatMapEntryB(int16_t key, TileList& out) const
{
    return GetKeyed(Data().keyedB, key, out);
}

void MahTableState::ClearPickerTiles() { Data().pickerTiles.clear(); }
int MahTableState::GetPickerTileCount() const
{
    // Returned as an int, not cut to a byte as the keyed counts are.
    return static_cast<int>(Data().pickerTiles.size());
}
bool MahTableState::SetPickerTiles(const TileList& tiles)
{
    Data().pickerTiles = tiles;
    return true;
}
bool MahTableState::GetPickerTiles(TileList& out) const
{
    out = Data().pickerTiles;
    return true;
}

// The three make-hand numbers are independent: setting one neither checks its range nor touches
// the other two.
void MahTableState::SetMakeHandStage(uint32_t v) { Data().makeHandStage = v; }
uint32_t MahTableState::GetMakeHandStage() const { return Data().makeHandStage; }
void MahTableState::SetMakeHandValue2(uint32_t v) { Data().makeHandValue2 = v; }
uint32_t MahTableState::GetMakeHandValue2() const { return Data().makeHandValue2; }
void MahTableState::SetMakeHandValue3(uint32_t v) { Data().makeHandValue3 = v; }
uint32_t MahTableState::GetMakeHandValue3() const { return Data().makeHandValue3; }
