#pragma once
// The tile art configuration (MahjongConfig.xml): faces map tile codes to
// frames of a face strip; groups are complete looks of the tiles, each with
// gathers, one per way of showing tiles (own hand, melds, discards, wall,
// ...), carrying strips, offsets, spacing and shadow pieces.
//
// The file is read once per process, by the first tile widget made. A
// gather's attributes that are absent keep the value of the gather read
// before it (across groups), so an art file names only what changes.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/mahjong/MahConfigReader.h"

class TiXmlElement;

struct MahFaceRecord {
  uint8_t id = 0;
  std::string key;
  uint8_t val = 0;
  std::string name;
};

struct MahGatherRecord {
  uint8_t gatherId = 0;
  std::string keyword;
  std::string resMahBlock, resMahFace, resJoker;
  MahPoint faceOffset, jokerOffset;
  uint8_t tileWidth = 0, tileHeight = 0;
  uint8_t setCount = 0, pieceCount = 0;
  std::string resShadowHead, resShadowBody, resShadowTail, resSpaceLine;
  uint8_t disWidth = 0, disHeight = 0, disOverlap = 0;
  MahPoint shadowStart, shadowEnd;
  MahPoint raise{0, 18};
  // The block strip's size was found in the resource index (at load or by a
  // later lookup); until then the size is the one carried over.
  bool sizeKnown = false;
  bool sizeMissLogged = false;
};

struct MahGroupRecord {
  uint8_t groupId = 0;
  std::string keyword;
  std::string resShadowShowingMah;
  MahPoint shadowShowingMah;
  std::string resCombListTop, resCombListBack, resCombListBottom, resCombListSelect;
  std::string resCombListThreeMahCircle, resCombListFourMahCircle, resCombListClose, resCombFrom;
  std::map<uint8_t, MahGatherRecord> gathers;
};

// One set of tables and its two loaders. The process has one (MahArt());
// tests make their own.
class MahArtConfig {
 public:
  MahArtConfig();

  // Each loader runs once: a second call answers 1 and changes nothing, even
  // after a failure. The text is the file's bytes; null or unparsable: 0.
  int LoadFaces(const char* text, size_t size);
  int LoadGroups(const char* text, size_t size);
  bool FacesTried() const { return facesGuard_; }
  bool GroupsTried() const { return groupsGuard_; }

  int GetFaceId(uint8_t code) const { return faceIdByCode_[code]; }
  uint8_t GetFaceVal(const char* key) const;
  const char* GetFaceName(uint8_t code) const;
  // The codes keyed "MV_BACK" and "MV_FACE" (0 when the file has none).
  uint8_t BackCode() const { return backCode_; }
  uint8_t FaceCode() const { return faceCode_; }

  const MahGroupRecord* FindGroup(int group) const;
  // O(1). A gather whose block strip was not listed when it was loaded
  // looks its size up again here until the strip is found.
  const MahGatherRecord* FindGather(int group, int gather) const;

  const std::vector<MahFaceRecord>& Faces() const { return faces_; }
  const std::map<uint8_t, MahGroupRecord>& Groups() const { return groups_; }

 private:
  int ReadGroup(const TiXmlElement* node, MahGatherRecord* gather);
  void IndexGroup(MahGroupRecord* group);
  static void ReadGather(const TiXmlElement* node, MahGatherRecord* gather);
  static void ResolveSize(MahGatherRecord* gather, bool logMiss);

  bool facesGuard_ = false, groupsGuard_ = false;
  std::vector<MahFaceRecord> faces_;
  std::array<int16_t, 256> faceIdByCode_;
  std::array<int16_t, 256> faceIndexByCode_;
  uint8_t backCode_ = 0, faceCode_ = 0;
  std::map<uint8_t, MahGroupRecord> groups_;
  std::array<MahGroupRecord*, 256> groupIndex_{};
  std::array<std::unique_ptr<std::array<MahGatherRecord*, 256>>, 256> gatherIndex_;
};

// The process's tables.
MahArtConfig& MahArt();

// Load the process's tables from "MahjongConfig.xml" in the engine's base
// folder (disk only), once each.
int LoadMahFaces();
int LoadMahGroups();
// Both, for every tile widget's constructor: a meld or row asked for its art
// before the first tile exists finds it loaded.
void LoadMahArt();
int GetMahFaceId(const uint8_t* code);
uint8_t GetMahFaceVal(const char* key);
const char* GetMahFaceName(const uint8_t* code);
const MahGroupRecord* FindMahGroup(int group);
const MahGatherRecord* FindMahGather(int group, int gather);
int GetMahTileWidth(int group, int gather);
int GetMahTileHeight(int group, int gather);
MahPoint GetMahRaiseOffset(int group, int gather);
