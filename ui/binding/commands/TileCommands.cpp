// The UI command handlers for the tile widgets: discards, hand rows, walls,
// the shown tile, meld choices, players' areas and single melds. A tile,
// meld or card list whose count exceeds its room refuses the whole record
// before anything is called.
#include <algorithm>
#include <vector>

#include "engine/gui/GUI.h"
#include "ui/binding/ControlLibrary.h"
#include "ui/binding/commands/RecordBytes.h"
#include "ui/binding/commands/RecordTiles.h"
#include "ui/binding/commands/UiCommandLayout.h"
#include "ui/controls/mahjong/CombMahListUI.h"
#include "ui/controls/mahjong/CombMahUI.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/OutMahUI.h"
#include "ui/controls/mahjong/PlayerMahUI.h"
#include "ui/controls/mahjong/ShowingMahjong.h"
#include "ui/controls/mahjong/WallMahUI.h"

using namespace uicmd;

// CheckedTarget gets the command number, the record and its size, and null from it ends the
// handler with -1. The static_cast checks nothing at run time, so the handler relies on
// CheckedTarget returning an OutMahUI for 311. The count is at 64 and the tiles start at 65, so
// 160 tiles of 4 bytes end at 705, the area record's size.
int ControlLibrary::OnCmdSetDiscards(void* record, int32_t size) {
  GUI* target = CheckedTarget(311, record, size);
  if (!target) return -1;
  MahTileList tiles;
  if (!ReadRecordTiles(RecordBytes(record, size), kListCount, kListTiles, kAreaRoom, &tiles)) return -1;
  static_cast<OutMahUI*>(target)->SetTiles(tiles);
  return 0;
}

int ControlLibrary::OnCmdSetDiscardGather(void* record, int32_t size) {
  GUI* target = CheckedTarget(325, record, size);
  if (!target) return -1;
  static_cast<OutMahUI*>(target)->SetGatherId(RecordBytes(record, size).U8(kBody), 0);
  return 0;
}

int ControlLibrary::OnCmdSetDiscardDirection(void* record, int32_t size) {
  GUI* target = CheckedTarget(312, record, size);
  if (!target) return -1;
  // The direction is read as 16 bits here and for the wall, whereas a player's direction (command
  // 317) is a single byte.
  static_cast<OutMahUI*>(target)->SetDirection(RecordBytes(record, size).U16(kBody), 0);
  return 0;
}

int ControlLibrary::OnCmdSetDiscardRowLength(void* record, int32_t size) {
  GUI* target = CheckedTarget(313, record, size);
  if (!target) return -1;
  // The discard rows are laid out by dividing by this length. A row longer
  // than every tile the area can hold (kAreaRoom) lays out as one that long:
  // the area's size grows with the length and must stay far from overflow.
  const int32_t length = RecordBytes(record, size).I32(kBody);
  // A length of 0 or below is refused and the old row length stays, while 500 is accepted and
  // becomes 160.
  if (length < 1) return -1;
  static_cast<OutMahUI*>(target)->SetRowLength(std::min<int32_t>(length, static_cast<int32_t>(kAreaRoom)));
  return 0;
}

int ControlLibrary::OnCmdSetHandTiles(void* record, int32_t size) {
  GUI* target = CheckedTarget(314, record, size);
  if (!target) return -1;
  MahTileList tiles;
  // This is the layout of the discards with the smaller row room: 22 tiles of 4 bytes from offset
  // 65 end at 153, the hand record's size.
  if (!ReadRecordTiles(RecordBytes(record, size), kListCount, kListTiles, kRowRoom, &tiles)) return -1;
  static_cast<HandMahUI*>(target)->SetTiles(tiles);
  return 0;
}

int ControlLibrary::OnCmdSetHandGather(void* record, int32_t size) {
  GUI* target = CheckedTarget(326, record, size);
  if (!target) return -1;
  static_cast<HandMahUI*>(target)->SetGatherId(RecordBytes(record, size).U8(kBody), 0);
  return 0;
}

int ControlLibrary::OnCmdSetWall(void* record, int32_t size) {
  GUI* target = CheckedTarget(321, record, size);
  if (!target) return -1;
  MahTileList places;
  // The wall shares the discards' record layout and its room of 160, so a count of 161 is refused
  // before SetWall runs.
  if (!ReadRecordTiles(RecordBytes(record, size), kListCount, kListTiles, kAreaRoom, &places)) return -1;
  static_cast<WallMahUI*>(target)->SetWall(places);
  return 0;
}

int ControlLibrary::OnCmdSetWallDirection(void* record, int32_t size) {
  GUI* target = CheckedTarget(322, record, size);
  if (!target) return -1;
  static_cast<WallMahUI*>(target)->SetDirection(RecordBytes(record, size).U16(kBody), 0);
  return 0;
}

int ControlLibrary::OnCmdSetShownTile(void* record, int32_t size) {
  GUI* target = CheckedTarget(323, record, size);
  if (!target) return -1;
  // A single tile has no count, so nothing after CheckedTarget can refuse this record. The tile
  // takes bytes 64 to 67, which the record's size must cover.
  static_cast<ShowingMahjong*>(target)->SetTile(ReadRecordTile(RecordBytes(record, size), kBody));
  return 0;
}

int ControlLibrary::OnCmdShowTileFor(void* record, int32_t size) {
  GUI* target = CheckedTarget(324, record, size);
  if (!target) return -1;
  // The 32 bits are passed on as unsigned, so -1 arrives as 4294967295.
  static_cast<ShowingMahjong*>(target)->ShowFor(static_cast<uint32_t>(RecordBytes(record, size).I32(kBody)));
  return 0;
}

int ControlLibrary::OnCmdClearMeldChoices(void* record, int32_t size) {
  GUI* target = CheckedTarget(310, record, size);
  if (!target) return -1;
  static_cast<CombMahListUI*>(target)->Clear();
  return 0;
}

int ControlLibrary::OnCmdAddMeldChoice(void* record, int32_t size) {
  GUI* target = CheckedTarget(309, record, size);
  if (!target) return -1;
  CombMahData meld;
  // The embedded meld keeps its own offsets, each added to 68: its first count byte is at 68 + 66
  // = 134, and its 244 bytes end at 312, the record's size.
  if (!ReadRecordMeld(RecordBytes(record, size), kChoiceMeld, &meld)) return -1;
  static_cast<CombMahListUI*>(target)->AddMeld(std::move(meld));
  return 0;
}

// Answers inside the caller's record: the first field after the keyword becomes 1 or 0, and the
// return value just tells whether it was filled in. IsVisible is called on the GUI itself, so no
// cast is needed.
int ControlLibrary::OnCmdGetMeldChoicesShown(void* record, int32_t size) {
  GUI* target = CheckedTarget(327, record, size);
  if (!target) return -1;
  RecordBytes r(record, size);
  r.PutI32(kBody, target->IsVisible() ? 1 : 0);
  return 0;
}

// Decodes the melds and both hands into locals and calls SetAll once at the end, so a bad count in
// the last list still leaves the player as it was.
int ControlLibrary::OnCmdSetPlayerTiles(void* record, int32_t size) {
  GUI* target = CheckedTarget(316, record, size);
  if (!target) return -1;
  const RecordBytes r(record, size);
  const size_t meldCount = r.U8(kPlayerMeldCount);
  // The record has nine fixed meld slots, so the hands stay at the same offsets however few melds
  // are in use. The check also bounds the vector and the loop below.
  if (meldCount > kMeldRoom) return -1;
  std::vector<CombMahData> melds(meldCount);
  // Meld 2, for example, starts at 65 + 2 * 244 = 553, which puts its kind byte at 617.
  for (size_t i = 0; i < meldCount; ++i)
    if (!ReadRecordMeld(r, kPlayerMelds + kMeldSize * i, &melds[i])) return -1;
  MahTileList main, second;
  // Each hand is embedded as a whole hand record including its 64 keyword bytes, so the main
  // hand's count is at 2261 + 64 = 2325 and its tiles follow from 2326.
  if (!ReadRecordTiles(r, kPlayerMain + kListCount, kPlayerMain + kListTiles, kRowRoom, &main) ||
      !ReadRecordTiles(r, kPlayerSecond + kListCount, kPlayerSecond + kListTiles, kRowRoom, &second))
    return -1;
  static_cast<PlayerMahUI*>(target)->SetAll(melds, main, second);
  return 0;
}

int ControlLibrary::OnCmdSetPlayerDirection(void* record, int32_t size) {
  GUI* target = CheckedTarget(317, record, size);
  if (!target) return -1;
  auto* player = static_cast<PlayerMahUI*>(target);
  // The group is read from the player's present style and passed back in, so the command supplies
  // just the direction.
  player->SetDirection(player->GetCombStyle().group, RecordBytes(record, size).U8(kBody));
  return 0;
}

int ControlLibrary::OnCmdSetSecondHand(void* record, int32_t size) {
  GUI* target = CheckedTarget(319, record, size);
  if (!target) return -1;
  auto* player = static_cast<PlayerMahUI*>(target);
  HandMahUI* second = player->GetSecondHand();
  HandMahUI* main = player->GetMainHand();
  if (!second || !main) return 0;  // a player not created yet has no rows to fill
  const MahTileEntry entry = ReadRecordTile(RecordBytes(record, size), kBody);
  const MahTileStyle style = main->GetStyle();
  // The second hand is given a list of one tile, in the main hand's style. That style is the
  // reason the handler needs both hands.
  second->SetTilesFromArray(&entry, 1, &style, 1);
  return 0;
}

int ControlLibrary::OnCmdSetHandGroups(void* record, int32_t size) {
  GUI* target = CheckedTarget(320, record, size);
  if (!target) return -1;
  const RecordBytes r(record, size);
  MahTileList lead, main;
  // In a block the count follows the tiles: the lead tiles fill 64 to 151 with their count at 152,
  // and the main tiles start at 153 with their count at 241.
  if (!ReadRecordTiles(r, kGroupsLead + kBlockCount, kGroupsLead, kRowRoom, &lead) ||
      !ReadRecordTiles(r, kGroupsMain + kBlockCount, kGroupsMain, kRowRoom, &main))
    return -1;
  HandMahUI* row = static_cast<PlayerMahUI*>(target)->GetMainHand();
  // The lists are checked before the row is looked up, so a bad count gives -1 even for a player
  // without a main hand, while a good record for such a player gives 0.
  if (!row) return 0;
  // The row's own style is copied and handed back, so the command changes the tiles and not their
  // style.
  const MahTileStyle style = row->GetStyle();
  row->SetTilesEx(lead, main, &style, 1);
  return 0;
}

// Writes the player's tiles back into the caller's record as three lists: the lead and main tiles
// of the main hand as blocks, and the second hand as an embedded hand record.
int ControlLibrary::OnCmdGetPlayerTiles(void* record, int32_t size) {
  GUI* target = CheckedTarget(318, record, size);
  if (!target) return -1;
  auto* player = static_cast<PlayerMahUI*>(target);
  RecordBytes r(record, size);
  // One buffer serves all three lists, so count must return to 0 before each. Otherwise a missing
  // hand would be written with the tiles of the list before it.
  MahTileEntry tiles[kRowRoom];
  uint8_t count = 0;
  const HandMahUI* main = player->GetMainHand();
  const HandMahUI* second = player->GetSecondHand();
  if (main) main->GetLeadTiles(tiles, kRowRoom, &count);
  WriteRecordTiles(r, kQueryLead + kBlockCount, kQueryLead, kRowRoom, tiles, count);
  count = 0;
  if (main) main->GetMainTiles(tiles, kRowRoom, &count);
  WriteRecordTiles(r, kQueryMain + kBlockCount, kQueryMain, kRowRoom, tiles, count);
  count = 0;
  if (second) second->GetAllTiles(tiles, kRowRoom, &count);
  // The embedded hand starts at 68, so its count is at 132 and its tiles run from 133 up to the
  // lead block at 221.
  WriteRecordTiles(r, kQueryHand + kListCount, kQueryHand + kListTiles, kRowRoom, tiles, count);
  // Set after the lists, and also when a hand is missing, so an answer with empty lists can be
  // told from a refused command, which leaves the flag alone.
  r.PutI32(kQueryAnswered, 1);
  return 0;
}

int ControlLibrary::OnCmdSetMeld(void* record, int32_t size) {
  GUI* target = CheckedTarget(315, record, size);
  if (!target) return -1;
  CombMahData meld;
  // The base is 0 because the record itself is the meld: its keyword fills the first 64 bytes that
  // an embedded meld carries along.
  if (!ReadRecordMeld(RecordBytes(record, size), 0, &meld)) return -1;
  static_cast<CombMahUI*>(target)->SetMeld(meld, 1);
  return 0;
}
