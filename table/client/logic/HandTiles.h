#pragma once
// Moving tiles out of a seat's concealed tiles. The client sees only its own
// hand; other seats' hands hold face-down tiles, and a tile such a seat plays
// is taken from one of them. A tile the hand neither shows nor can stand in
// for with a face-down tile is missing, and then nothing changes.

#include "mahjong/rules/MahTile.h"

// Removes one copy of each tile from the hand, a face-down tile standing in
// for a tile the hand does not show; all or nothing.
bool TakeHandTiles(TileList& hand, const TileList& tiles);

// Takes the tile out as a discard does: the drawn tile itself empties the
// drawn-tile slot; a hand tile leaves the hand and the drawn tile (when there
// is one) joins the hand. All or nothing; false when the tile is missing.
bool TakeTileAsDiscard(TileList& hand, TileList& drawn, MahTile tile);
