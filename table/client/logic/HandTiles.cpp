/*
 * Takes tiles out of a concealed hand on a working copy that is committed only when every tile is
 * found, so a refusal leaves hand and drawn slot untouched.
 */
#include "table/client/logic/HandTiles.h"

#include "mahjong/rules/TileList.h"

bool TakeHandTiles(TileList& hand, const TileList& tiles)
{
    TileList work = hand;
    for (const MahTile tile : tiles) {
        if (!RemoveTile(work, tile) && !RemoveTile(work, kFaceDownTile))
            return false;
    }
    hand = std::move(work);
    return true;
}

bool TakeTileAsDiscard(TileList& hand, TileList& drawn, MahTile tile)
{
    if (drawn.size() == 1 && drawn.front() == tile) {
        drawn.clear();
        return true;
    }
    if (!TakeHandTiles(hand, TileList{tile}))
        return false;
    // The hand keeps its size: 13 tiles less the played one, plus the drawn one, is 13 again.
    if (drawn.size() == 1) {
        hand.push_back(drawn.front());
        drawn.clear();
    }
    return true;
}
