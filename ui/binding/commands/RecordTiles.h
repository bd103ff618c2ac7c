#pragma once
// Conversions between the packed tile, meld and card lists of UI command
// records and the controls' own types. A count above its list's room makes
// the list invalid (false), so a handler can refuse the record before it
// calls anything.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/binding/commands/RecordBytes.h"
#include "ui/controls/mahjong/MahTileTypes.h"

MahTileEntry ReadRecordTile(const RecordBytes& record, size_t offset);
// The first count tiles of a list whose count byte and tiles lie at the
// given offsets; false when the count exceeds the room.
bool ReadRecordTiles(const RecordBytes& record, size_t countAt, size_t tilesAt, size_t room, MahTileList* out);
// A meld record starting at base: its first list goes into lists 1 and 2,
// its second list into list 3, the seat byte zero-extended.
bool ReadRecordMeld(const RecordBytes& record, size_t base, CombMahData* out);
// Writes at most room tiles and their number.
void WriteRecordTiles(RecordBytes& record, size_t countAt, size_t tilesAt, size_t room, const MahTileEntry* tiles,
                      size_t count);
// A card set's values: a count of 0 or below gives an empty list; false
// when the count exceeds the room.
bool ReadRecordCards(const RecordBytes& record, size_t countAt, size_t valuesAt, std::vector<uint8_t>* out);
// Writes at most the room's values and their number as 16 bits.
void WriteRecordCards(RecordBytes& record, size_t countAt, size_t valuesAt, const std::vector<uint8_t>& values);
