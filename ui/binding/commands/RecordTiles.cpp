/*
 * Converts tile, meld and card lists between a byte record and the vectors the controls use. The
 * meld reader calls the tile list reader twice, which decodes four bytes per tile. Readers refuse
 * a count above the room, while writers cut the list at the room and store the shortened count.
 */
#include "ui/binding/commands/RecordTiles.h"

#include <algorithm>

#include "ui/binding/commands/UiCommandLayout.h"

MahTileEntry ReadRecordTile(const RecordBytes& record, size_t offset) {
  MahTileEntry entry;
  entry.code = record.U8(offset);
  entry.selected = record.U8(offset + 1);
  entry.alternate = record.U8(offset + 2);
  entry.joker = record.U8(offset + 3);
  return entry;
}

bool ReadRecordTiles(const RecordBytes& record, size_t countAt, size_t tilesAt, size_t room, MahTileList* out) {
  const size_t count = record.U8(countAt);
  out->clear();
  // The full room must lie inside the record, not just the tiles in use, so a cut-off record is
  // refused even when its count is small. The list is already cleared, so a refusal leaves it
  // empty.
  if (count > room || !record.Fits(tilesAt, room * uicmd::kTileBytes)) return false;
  out->reserve(count);
  for (size_t i = 0; i < count; ++i) out->push_back(ReadRecordTile(record, tilesAt + uicmd::kTileBytes * i));
  return true;
}

bool ReadRecordMeld(const RecordBytes& record, size_t base, CombMahData* out) {
  using namespace uicmd;
  // When the second list fails, list1 is already filled but the other fields are untouched, so a
  // caller must drop the meld on false.
  if (!ReadRecordTiles(record, base + kMeldCount, base + kMeldTiles, kRowRoom, &out->list1) ||
      !ReadRecordTiles(record, base + kMeldCount2, base + kMeldTiles2, kRowRoom, &out->list3))
    return false;
  out->list2 = out->list1;
  out->source = static_cast<int16_t>(record.U8(base + kMeldSeat));
  out->kind = record.U8(base + kMeldKind);
  return true;
}

void WriteRecordTiles(RecordBytes& record, size_t countAt, size_t tilesAt, size_t room, const MahTileEntry* tiles,
                      size_t count) {
  // Slots behind the last written tile keep their old bytes; the count tells a reader where to
  // stop.
  count = std::min(count, room);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = tilesAt + uicmd::kTileBytes * i;
    record.PutU8(at, tiles[i].code);
    record.PutU8(at + 1, tiles[i].selected);
    record.PutU8(at + 2, tiles[i].alternate);
    record.PutU8(at + 3, tiles[i].joker);
  }
  record.PutU8(countAt, static_cast<uint8_t>(count));
}

bool ReadRecordCards(const RecordBytes& record, size_t countAt, size_t valuesAt, std::vector<uint8_t>* out) {
  const int32_t count = record.I16(countAt);
  out->clear();
  // The room is cast to signed because a comparison with size_t would turn a count of -1 into a
  // huge number and refuse it instead of giving an empty list.
  if (count > static_cast<int32_t>(uicmd::kCardRoom)) return false;
  if (count <= 0) return true;
  const uint8_t* values = record.Bytes(valuesAt, static_cast<size_t>(count));
  if (!values) return false;
  out->assign(values, values + count);
  return true;
}

void WriteRecordCards(RecordBytes& record, size_t countAt, size_t valuesAt, const std::vector<uint8_t>& values) {
  const size_t count = std::min(values.size(), uicmd::kCardRoom);
  for (size_t i = 0; i < count; ++i) record.PutU8(valuesAt + i, values[i]);
  record.PutI16(countAt, static_cast<int16_t>(count));
}
