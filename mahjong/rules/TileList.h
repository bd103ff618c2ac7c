#pragma once

#include <cstdint>

#include "mahjong/rules/MahTile.h"

// Plain operations on tile lists. Output lists are cleared before they are
// filled and may be the same object as an input.

std::int32_t CountTile(const TileList& list, MahTile tile);
bool HasTile(const TileList& list, MahTile tile);
// Same bytes in the same order.
bool EqualTiles(const TileList& a, const TileList& b);
// Same tiles with the same multiplicity, order ignored.
bool SameTiles(const TileList& a, const TileList& b);

// Erases the first element equal to the tile; false (unchanged) when none.
bool RemoveTile(TileList& list, MahTile tile);
// Erases the first element equal to the tile, else the last element (a
// face-down tile of another seat's hand); false only for an empty list.
bool RemoveTileOrLast(TileList& list, MahTile tile);
// Removes one match for each element of b; all or nothing.
bool RemoveTiles(TileList& a, const TileList& b);
bool RemoveTilesOrLast(TileList& a, const TileList& b);
// a holds every element of b with multiplicity; false when b is empty.
bool ContainsTiles(const TileList& a, const TileList& b);

bool AppendTile(TileList& list, MahTile tile);
bool AppendTiles(TileList& a, const TileList& b);

// Multiset intersection in a's order.
bool IntersectTiles(const TileList& a, const TileList& b, TileList& out);
// Every element of a that occurs anywhere in b, a's multiplicity kept.
bool FilterTiles(const TileList& a, const TileList& b, TileList& out);
// Every element of a equal to the tile.
bool CollectTile(const TileList& a, MahTile tile, TileList& out);
// Each code of a once, ascending.
bool DistinctTiles(const TileList& a, TileList& out);
