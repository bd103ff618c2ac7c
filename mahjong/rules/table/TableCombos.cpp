/*
 * Keeps the table's win patterns, its chow, pung and kong combination lists, and the wall layout.
 * The kind builders look up a tile range, generate combinations from it and hand each one to the
 * single-add operations, which end in one shared helper. Changes to the win patterns are followed
 * by WinSettingsChanged, while changes to the combination lists are not. The getters replace
 * whatever the caller's object held with the full stored list.
 */
#include <algorithm>

#include "mahjong/rules/TileList.h"
#include "mahjong/rules/table/MahTableState.h"
#include "mahjong/rules/table/TableText.h"

namespace {

// Both ends are inclusive, so the builders loop up to and including last.
struct KindRange {
    MahTile first;
    MahTile last;
};

// Tile range of kinds 1 to 5 (characters, bamboo, dots, winds, dragons).
bool GetKindRange(uint8_t kind, KindRange& range)
{
    static constexpr KindRange kRanges[]
        = {{0x11, 0x19}, {0x21, 0x29}, {0x31, 0x39}, {0x41, 0x44}, {0x51, 0x53}};
    // Must come before the lookup, since kind - 1 is used as an index. For 0 or 6 the caller's
    // range stays unset, so callers stop on false.
    if (kind < 1 || kind > 5)
        return false;
    range = kRanges[kind - 1];
    return true;
}

bool AddCombo(ComboList& list, const TileList& combo)
{
    if (combo.empty())
        return false;
    // Duplicates are accepted: a combination added twice is stored twice and takes two removals to
    // disappear.
    list.push_back(combo);
    return true;
}

// Removes the first combination holding the same tiles, in any order.
bool RemoveCombo(ComboList& list, const TileList& combo)
{
    if (combo.empty())
        return false;
    auto it = std::find_if(
        list.begin(), list.end(), [&](const TileList& c) { return SameTiles(c, combo); });
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

} // namespace

bool MahTableState::ClearWinPatterns()
{
    Data().winPatterns.clear();
    // Called after the list has changed, so code run from here reads the new patterns.
    WinSettingsChanged();
    return true;
}

bool MahTableState::AddWinPattern(WinPatternId id)
{
    Data().winPatterns.push_back(id);
    WinSettingsChanged();
    return true;
}

bool MahTableState::GetWinPatterns(WinPatternList& out) const
{
    out = Data().winPatterns;
    return true;
}

bool MahTableState::HasWinPattern(WinPatternId id) const
{
    const WinPatternList& p = Data().winPatterns;
    return std::find(p.begin(), p.end(), id) != p.end();
}

void MahTableState::ClearChowCombos() { Data().chowCombos.clear(); }
void MahTableState::ClearPungCombos() { Data().pungCombos.clear(); }
void MahTableState::ClearKongCombos() { Data().kongCombos.clear(); }

bool MahTableState::AddChowCombo(const TileList& c) { return AddCombo(Data().chowCombos, c); }
bool MahTableState::AddPungCombo(const TileList& c) { return AddCombo(Data().pungCombos, c); }
bool MahTableState::AddKongCombo(const TileList& c) { return AddCombo(Data().kongCombos, c); }

bool MahTableState::RemoveChowCombo(const TileList& c) { return RemoveCombo(Data().chowCombos, c); }
bool MahTableState::RemovePungCombo(const TileList& c) { return RemoveCombo(Data().pungCombos, c); }
bool MahTableState::RemoveKongCombo(const TileList& c) { return RemoveCombo(Data().kongCombos, c); }

// The builders add through the virtual single-combination operations so that
// a subclass sees every addition.
bool MahTableState::AddKindChowCombos(uint8_t kind)
{
    // Nothing is cleared first, so building the same kind twice stores its chows twice.
    KindRange r;
    if (!GetKindRange(kind, r))
        return false;
    // Winds have no run order: any three different winds form a chow, which gives four
    // combinations from four tiles.
    if (kind == 4) {
        for (const TileList& c : {TileList{0x41, 0x42, 0x43}, TileList{0x41, 0x42, 0x44},
                 TileList{0x41, 0x43, 0x44}, TileList{0x42, 0x43, 0x44}})
            AddChowCombo(c);
    } else if (kind == 5) {
        AddChowCombo({0x51, 0x52, 0x53});
    } else {
        // The t + 2 bound keeps the run inside its suit. For kind 1, t goes from 0x11 to 0x17,
        // giving seven chows, the last being 0x17, 0x18, 0x19.
        for (int t = r.first; t + 2 <= r.last; ++t)
            AddChowCombo({static_cast<MahTile>(t), static_cast<MahTile>(t + 1),
                static_cast<MahTile>(t + 2)});
    }
    return true;
}

bool MahTableState::AddKindPungCombos(uint8_t kind)
{
    KindRange r;
    if (!GetKindRange(kind, r))
        return false;
    // The parentheses in TileList(3, tile) make three copies of the tile; braces would make a
    // two-tile list holding 3 and the tile.
    for (int t = r.first; t <= r.last; ++t)
        AddPungCombo(TileList(3, static_cast<MahTile>(t)));
    return true;
}

bool MahTableState::AddKindKongCombos(uint8_t kind)
{
    KindRange r;
    if (!GetKindRange(kind, r))
        return false;
    for (int t = r.first; t <= r.last; ++t)
        AddKongCombo(TileList(4, static_cast<MahTile>(t)));
    return true;
}

bool MahTableState::GetChowCombos(ComboList& out) const
{
    out = Data().chowCombos;
    return true;
}

bool MahTableState::GetPungCombos(ComboList& out) const
{
    out = Data().pungCombos;
    return true;
}

bool MahTableState::GetKongCombos(ComboList& out) const
{
    out = Data().kongCombos;
    return true;
}

// The wall size is the sum of the layout's counts; it is one byte, so a
// layout of more than 255 positions keeps only the sum's low byte.
void MahTableState::SetWallLayout(const std::string& layout)
{
    Data().wallLayout = layout;
    uint16_t sum = 0;
    // Counts of 34, 34, 34 and 34 sum to 136, which becomes the wall size; four counts of 70 sum
    // to 280, of which 24 is kept.
    for (const std::string& piece : table_text::Split(layout, ","))
        sum = static_cast<uint16_t>(sum + static_cast<uint16_t>(table_text::ToInt(piece)));
    SetWallSize(static_cast<uint8_t>(sum));
}

std::string& MahTableState::GetWallLayout(std::string& out) const
{
    out = Data().wallLayout;
    // Returns the caller's own string, so the call can be used directly inside an expression.
    return out;
}
