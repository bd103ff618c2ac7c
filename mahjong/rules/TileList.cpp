/*
 * Treats tile lists as ordered sequences or as multisets, built from a few single-tile searches
 * and removals. Operations that remove several tiles work on a copy and hand it over only on
 * success, while those that fill an output list build it apart and move it in at the end. That is
 * why an output may be one of the inputs and why a failed removal changes nothing.
 */
#include "mahjong/rules/TileList.h"

#include <algorithm>
#include <iterator>

std::int32_t CountTile(const TileList& list, MahTile tile)
{
    return static_cast<std::int32_t>(std::count(list.begin(), list.end(), tile));
}

bool HasTile(const TileList& list, MahTile tile)
{
    return std::find(list.begin(), list.end(), tile) != list.end();
}

bool EqualTiles(const TileList& a, const TileList& b)
{
    return a == b;
}

bool SameTiles(const TileList& a, const TileList& b)
{
    if (a.size() != b.size())
        return false;
    TileList sa = a;
    TileList sb = b;
    std::sort(sa.begin(), sa.end());
    std::sort(sb.begin(), sb.end());
    return sa == sb;
}

bool RemoveTile(TileList& list, MahTile tile)
{
    const auto it = std::find(list.begin(), list.end(), tile);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

bool RemoveTileOrLast(TileList& list, MahTile tile)
{
    if (list.empty())
        return false;
    // A missing tile still costs one element, so the list shrinks by one whichever way it goes.
    if (!RemoveTile(list, tile))
        list.pop_back();
    return true;
}

namespace {

// Since b is read while only the copy shrinks, a and b may be the same list. Removing {17, 17}
// from {17, 17, 18} leaves {18}; removing three 17s fails on the third and keeps a as it was.
template <typename RemoveOne>
bool RemoveAll(TileList& a, const TileList& b, RemoveOne removeOne)
{
    TileList work = a;
    for (MahTile t : b) {
        if (!removeOne(work, t))
            return false;
    }
    a = std::move(work);
    return true;
}

} // namespace

bool RemoveTiles(TileList& a, const TileList& b)
{
    return RemoveAll(a, b, RemoveTile);
}

bool RemoveTilesOrLast(TileList& a, const TileList& b)
{
    return RemoveAll(a, b, RemoveTileOrLast);
}

bool ContainsTiles(const TileList& a, const TileList& b)
{
    // Without this test an empty b would count as contained, as there would be nothing to remove.
    if (b.empty())
        return false;
    TileList work = a;
    return RemoveTiles(work, b);
}

bool AppendTile(TileList& list, MahTile tile)
{
    list.push_back(tile);
    return true;
}

bool AppendTiles(TileList& a, const TileList& b)
{
    const TileList copy = b; // b may be a itself
    a.insert(a.end(), copy.begin(), copy.end());
    return true;
}

bool IntersectTiles(const TileList& a, const TileList& b, TileList& out)
{
    TileList unmatched = b;
    TileList result;
    for (MahTile t : a) {
        // Each tile of b is used up by its match, so {17, 17, 18} with {17, 18, 18} gives {17,
        // 18}, where FilterTiles would keep both 17s.
        if (RemoveTile(unmatched, t))
            result.push_back(t);
    }
    out = std::move(result);
    return true;
}

namespace {

// out = the elements of a that pass the test, in a's order.
template <typename Keep>
bool KeepTiles(const TileList& a, Keep keep, TileList& out)
{
    TileList result;
    std::copy_if(a.begin(), a.end(), std::back_inserter(result), keep);
    // The test may read the very list that out refers to, so out is replaced only after the last
    // element is tested.
    out = std::move(result);
    return true;
}

} // namespace

bool FilterTiles(const TileList& a, const TileList& b, TileList& out)
{
    return KeepTiles(a, [&b](MahTile t) { return HasTile(b, t); }, out);
}

bool CollectTile(const TileList& a, MahTile tile, TileList& out)
{
    return KeepTiles(a, [tile](MahTile t) { return t == tile; }, out);
}

bool DistinctTiles(const TileList& a, TileList& out)
{
    // One flag for each value a byte can take, so no tile code can fall outside the table.
    std::array<bool, 256> seen{};
    for (MahTile t : a)
        seen[t] = true;
    TileList result;
    for (int code = 0; code < 256; ++code) {
        if (seen[static_cast<std::size_t>(code)])
            result.push_back(static_cast<MahTile>(code));
    }
    out = std::move(result);
    return true;
}
