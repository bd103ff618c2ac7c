#pragma once
// The playing-card art (CardConfig.XML): card groups, each naming the five
// animate resources of one card style. A card shows frame v - 1 of its
// group's surface strip for value v; the surface strip's frame size is the
// card size.
//
// The file is optional: without it (or for a group it does not name) cards
// show no images and hands keep their sizes. It is read once per process,
// by the first card or hand that asks for its art; a failed load is not
// tried again.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

struct CardGroupRecord {
  uint8_t groupId = 0;
  std::string resShadows, resSurface, resChecked, resOverlay, resGlowBox;
};

// One table of groups and its loader. The process has one (CardArt());
// tests and the fuzzer make their own.
class CardArtConfig {
 public:
  // Runs once: a second call answers 1 and changes nothing, even after a
  // failure. The text is the file's bytes (null: unreadable). Elements from
  // the first CardGroup on are read as groups, whatever their names; a
  // group keyed like an earlier one is skipped. 0 for an unreadable or
  // unparsable text, or at a group without GroupID (logged; the groups
  // before it stay).
  int Load(const char* text, size_t size);
  bool Tried() const { return tried_; }

  const CardGroupRecord* Find(int group) const;
  const std::map<uint8_t, CardGroupRecord>& Groups() const { return groups_; }

 private:
  bool tried_ = false;
  std::map<uint8_t, CardGroupRecord> groups_;
};

// The process's table.
CardArtConfig& CardArt();

// Loads the process's table from "CardConfig.XML" in the engine's base
// folder (disk only); 1 at once when it was tried before.
int LoadCardGroups();
// The group of the process's table (loading it first), or null.
const CardGroupRecord* FindCardGroup(int group);
// The frame size of the group's surface strip: 1 with width and height set
// when the group exists and its strip is listed; 0 (outputs untouched)
// otherwise.
int GetCardSize(int group, int32_t* width, int32_t* height);
