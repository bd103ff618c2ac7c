#pragma once

#include "mahjong/rules/MahMeld.h"
#include "table/client/GameRecords.h"

// The meld record of the game messages and the rules' meld. A record's tile
// list A gives the meld's tiles and faces, list B its claimed tiles; the
// source byte 0xFF is "no source" (-1).

MahMeld GameMeldRecordToMeld(const GameMeldRecord& record);

// Fills `record` from the meld's tiles and claimed tiles and the low byte of
// its source seat. Answers false, leaving the record zeroed, when either list
// holds more than 21 tiles.
bool MeldToGameMeldRecord(const MahMeld& meld, GameMeldRecord& record);
