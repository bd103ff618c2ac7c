/*
 * Copies melds between the message record and the rules' form; faces is filled from the tiles and
 * is not written back.
 */
#include "table/client/GameMeldConversion.h"

MahMeld GameMeldRecordToMeld(const GameMeldRecord& record)
{
    MahMeld meld;
    const auto tiles = record.tiles.View();
    const auto claimed = record.claimed.View();
    meld.tiles.assign(tiles.begin(), tiles.end());
    meld.faces = meld.tiles;
    meld.claimed.assign(claimed.begin(), claimed.end());
    meld.sourceSeat = record.SourceSeat();
    meld.type = record.type;
    return meld;
}

bool MeldToGameMeldRecord(const MahMeld& meld, GameMeldRecord& record)
{
    record = {};
    record.type = meld.type;
    record.source = static_cast<uint8_t>(meld.sourceSeat);
    if (!record.tiles.Assign(meld.tiles) || !record.claimed.Assign(meld.claimed)) {
        // The tiles may already be stored when the claimed list is refused, so the whole record is
        // cleared.
        record = {};
        return false;
    }
    return true;
}
