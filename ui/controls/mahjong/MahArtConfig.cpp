/*
 * Turns the tile art XML into tables and answers lookups by tile code or by group and gather.
 * Faces and groups load separately, each parsing the whole text, filling a container and then
 * 256-entry index arrays, so that lookups by code or ID need no search. One record is threaded
 * through the gathers of all groups, which makes file order part of the meaning. Tile sizes come
 * from the block strip, not the XML, and may be filled in after loading. The free functions at the
 * end work on the process's one instance.
 */
#include "ui/controls/mahjong/MahArtConfig.h"

#include <tinyxml.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/resources/AnimationData.h"
#include "engine/resources/ResourceManager.h"
#include "engine/resources/ResourceName.h"

namespace {

constexpr const char kConfigFile[] = "MahjongConfig.xml";

// Parses the bytes as they are (GBK names stay GBK); false, with a log
// line, when the text is missing, not well-formed or without a root.
bool ParseDocument(TiXmlDocument* doc, const char* text, size_t size) {
  if (!text) {
    WriteLog(kLogToFile, "[MAH_LOG]%s could not be read; tiles have no art.", kConfigFile);
    return false;
  }
  const std::string copy(text, size);  // TinyXML wants a terminated text
  doc->Parse(copy.c_str(), nullptr, TIXML_ENCODING_LEGACY);
  if (doc->Error() || !doc->RootElement()) {
    WriteLog(kLogToFile, "[MAH_LOG]%s is not well-formed (row %d): %s", kConfigFile, doc->ErrorRow(),
             doc->Error() ? doc->ErrorDesc() : "no root element");
    return false;
  }
  return true;
}

// The next node after this one that is an element: comments, text and
// declarations between elements are skipped, elements of any name are read.
const TiXmlElement* NextElement(const TiXmlNode* node) {
  for (const TiXmlNode* n = node ? node->NextSibling() : nullptr; n; n = n->NextSibling())
    if (const TiXmlElement* e = n->ToElement()) return e;
  return nullptr;
}

const TiXmlElement* FirstElement(const TiXmlNode* parent) {
  for (const TiXmlNode* n = parent ? parent->FirstChild() : nullptr; n; n = n->NextSibling())
    if (const TiXmlElement* e = n->ToElement()) return e;
  return nullptr;
}

}  // namespace

MahArtConfig::MahArtConfig() {
  // -1 marks a code without a face; the entries are 16 bits wide so that it stays apart from the
  // face IDs 0 to 255.
  faceIdByCode_.fill(-1);
  faceIndexByCode_.fill(-1);
}

int MahArtConfig::LoadFaces(const char* text, size_t size) {
  if (facesGuard_) return 1;
  facesGuard_ = true;
  faces_.clear();
  TiXmlDocument doc;
  if (!ParseDocument(&doc, text, size)) return 0;
  const TiXmlElement* list = doc.RootElement()->FirstChildElement("MahFaces");
  if (!list) return 0;
  int result = 1;
  for (const TiXmlElement* e = list->FirstChildElement("MahFace"); e; e = NextElement(e)) {
    MahFaceRecord face;
    using R = MahConfigReader;
    const char* missing = nullptr;
    if (!R::ReadByte(e, "ID", &face.id, 0)) missing = "ID";
    else if (!R::ReadString(e, "Key", &face.key, "")) missing = "Key";
    else if (!R::ReadByte(e, "Val", &face.val, 0)) missing = "Val";
    else if (!R::ReadString(e, "Name", &face.name, "")) missing = "Name";
    // An incomplete face ends the load with 0, yet the faces before it stay and are indexed below:
    // if the third lacks its Key, the first two can still be looked up.
    if (missing) {
      WriteLog(kLogToFile, "[MAH_LOG]Load Mah Face Error : No %s ! ", missing);
      result = 0;
      break;
    }
    faces_.push_back(face);
  }
  // Lookups keep the first face of each code and key, as a walk in file order would.
  for (size_t i = 0; i < faces_.size(); ++i) {
    const MahFaceRecord& f = faces_[i];
    // A negative entry means the code was not seen yet. With two faces of Val 17, IDs 4 and 9,
    // code 17 gives ID 4 and that same face's name.
    if (faceIdByCode_[f.val] < 0) {
      faceIdByCode_[f.val] = f.id;
      faceIndexByCode_[f.val] = static_cast<int16_t>(i);
    }
  }
  backCode_ = GetFaceVal("MV_BACK");
  faceCode_ = GetFaceVal("MV_FACE");
  return result;
}

uint8_t MahArtConfig::GetFaceVal(const char* key) const {
  if (!key) return 0;
  for (const MahFaceRecord& f : faces_)
    if (f.key == key) return f.val;
  return 0;
}

// The pointer leads into the stored face, so it holds while faces_ is left alone; the loader's
// guard sees to that once the faces are in.
const char* MahArtConfig::GetFaceName(uint8_t code) const {
  const int16_t i = faceIndexByCode_[code];
  return i < 0 ? "错误" : faces_[static_cast<size_t>(i)].name.c_str();
}

int MahArtConfig::LoadGroups(const char* text, size_t size) {
  if (groupsGuard_) return 1;
  groupsGuard_ = true;
  groups_.clear();
  TiXmlDocument doc;
  if (!ParseDocument(&doc, text, size)) return 0;
  MahGatherRecord gather;  // carries absent attributes from gather to gather
  // The shared record links the groups: if one group's last gather has SetCount 2 and the next
  // group's first gather names none, that one gets 2 as well. The first group that fails ends the
  // load, and those after it are not read.
  for (const TiXmlElement* e = doc.RootElement()->FirstChildElement("MahGroup"); e; e = NextElement(e))
    if (!ReadGroup(e, &gather)) return 0;
  return 1;
}

// Builds the group in a local and enters it in groups_ only once all its gathers were read, so a
// failure leaves no half-read group to be found. gather arrives with the values of the gather read
// last and leaves with those of this group's last.
int MahArtConfig::ReadGroup(const TiXmlElement* node, MahGatherRecord* gather) {
  using R = MahConfigReader;
  MahGroupRecord g;
  if (!R::ReadByte(node, "GroupID", &g.groupId, 0)) {
    WriteLog(kLogToFile, "[MAH_LOG]Load Mah Face Error : No GroupID ! ");
    return 0;
  }
  R::ReadString(node, "Keyword", &g.keyword, g.keyword);
  R::ReadString(node, "ResShadowShowingMah", &g.resShadowShowingMah, g.resShadowShowingMah);
  R::ReadOffset(node, "ShadowShowingMahOffset", "ShadowShowingMahStartX", "ShadowShowingMahStartY", &g.shadowShowingMah);
  R::ReadString(node, "ResCombListTop", &g.resCombListTop, g.resCombListTop);
  R::ReadString(node, "ResCombListBack", &g.resCombListBack, g.resCombListBack);
  R::ReadString(node, "ResCombListBottom", &g.resCombListBottom, g.resCombListBottom);
  R::ReadString(node, "ResCombListSelect", &g.resCombListSelect, g.resCombListSelect);
  R::ReadString(node, "ResCombListThreeMahCircle", &g.resCombListThreeMahCircle, g.resCombListThreeMahCircle);
  R::ReadString(node, "ResCombListFourMahCircle", &g.resCombListFourMahCircle, g.resCombListFourMahCircle);
  R::ReadString(node, "ResCombListClose", &g.resCombListClose, g.resCombListClose);
  R::ReadString(node, "ResCombFrom", &g.resCombFrom, g.resCombFrom);

  for (const TiXmlElement* e = FirstElement(node); e; e = NextElement(e)) {
    // Per-gather fields start over; strips, offsets and counts carry over.
    gather->gatherId = 0;
    gather->keyword.clear();
    gather->resShadowHead.clear();
    gather->resShadowBody.clear();
    gather->resShadowTail.clear();
    gather->disWidth = gather->disHeight = gather->disOverlap = 0;
    gather->shadowStart = gather->shadowEnd = {};
    // ReadGather reads no attribute into raise, so each gather loaded here has this value.
    gather->raise = {0, 18};
    if (!R::ReadByte(e, "GatherID", &gather->gatherId, 0)) {
      WriteLog(kLogToFile, "[MAH_LOG]Load Mah Face Error : No GatherID ! ");
      return 0;  // this group is dropped; groups before it stay
    }
    ReadGather(e, gather);
    // Stores a copy, since the record goes on to the next gather. The first of two gathers with
    // one ID is kept, but the second's values are still carried onward.
    g.gathers.try_emplace(gather->gatherId, *gather);
  }
  // A repeated GroupID leaves the first group in place. Indexing waits until the group is in the
  // map, because the index keeps addresses and g ends with this call.
  auto [it, added] = groups_.try_emplace(g.groupId, std::move(g));
  if (added) IndexGroup(&it->second);
  return 1;
}

void MahArtConfig::ReadGather(const TiXmlElement* e, MahGatherRecord* g) {
  using R = MahConfigReader;
  R::ReadString(e, "Keyword", &g->keyword, g->keyword);
  const std::string oldBlock = g->resMahBlock;
  R::ReadString(e, "ResMahBlock", &g->resMahBlock, g->resMahBlock);
  R::ReadString(e, "ResMahFace", &g->resMahFace, g->resMahFace);
  R::ReadString(e, "ResJoker", &g->resJoker, g->resJoker);
  R::ReadOffset(e, "FaceOffset", "FaceX", "FaceY", &g->faceOffset);
  R::ReadOffset(e, "JokerOffset", "JokerX", "JokerY", &g->jokerOffset);
  R::ReadByte(e, "SetCount", &g->setCount, g->setCount);
  R::ReadByte(e, "PieceCount", &g->pieceCount, g->pieceCount);
  // A new block strip has to be found again; the carried size stands in.
  if (g->resMahBlock != oldBlock) g->sizeKnown = false;
  g->sizeMissLogged = false;
  // Misses at load go unlogged; with the flag cleared above, the first lookup that misses logs one
  // line for this gather.
  ResolveSize(g, false);
  R::ReadString(e, "ResShadowHead", &g->resShadowHead, g->resShadowHead);
  R::ReadString(e, "ResShadowBody", &g->resShadowBody, g->resShadowBody);
  R::ReadString(e, "ResShadowTail", &g->resShadowTail, g->resShadowTail);
  R::ReadByte(e, "MahDisWidth", &g->disWidth, g->disWidth);
  R::ReadByte(e, "MahDisHeight", &g->disHeight, g->disHeight);
  R::ReadByte(e, "MahDisOverlap", &g->disOverlap, g->disOverlap);
  R::ReadOffset(e, "ShadowStartOffset", "ShadowStartX", "ShadowStartY", &g->shadowStart);
  R::ReadOffset(e, "ShadowEndOffset", "ShadowEndX", "ShadowEndY", &g->shadowEnd);
  R::ReadString(e, "ResSpaceLine", &g->resSpaceLine, g->resSpaceLine);
}

// Takes the tile size from the block strip when the resource index lists
// it. A tile made before the index was loaded would otherwise leave the
// gather without a size for the whole run, so lookups try again.
void MahArtConfig::ResolveSize(MahGatherRecord* g, bool logMiss) {
  if (g->sizeKnown) return;
  ResourceManager& rm = GetResourceManager();
  const char* name = g->resMahBlock.c_str();
  // The order of the tests matters: the index is asked only when the manager is initialised and
  // the name is not empty, and the strip is fetched only if listed.
  AnimationData* block = rm.IsInitialised() && *name && rm.ResourceExists(kResAnimate, name)
                             ? rm.GetAnimationResource(name)
                             : nullptr;
  if (block) {
    g->tileWidth = static_cast<uint8_t>(block->GetWidth());
    g->tileHeight = static_cast<uint8_t>(block->GetHeight());
    g->sizeKnown = true;
  } else if (logMiss && !g->sizeMissLogged) {
    g->sizeMissLogged = true;
    WriteLog(kLogToFile, "[MAH_LOG]Tile strip \"%s\" of gather %d is not listed yet; its size is looked up again later.",
             g->resMahBlock.c_str(), g->gatherId);
  }
}

// Points the tables at records inside groups_. This relies on std::map leaving its nodes in place
// when others are added; a container that relocates its elements would leave the pointers
// dangling.
void MahArtConfig::IndexGroup(MahGroupRecord* group) {
  groupIndex_[group->groupId] = group;
  auto& slots = gatherIndex_[group->groupId];
  slots = std::make_unique<std::array<MahGatherRecord*, 256>>();
  slots->fill(nullptr);
  for (auto& [id, gather] : group->gathers) (*slots)[id] = &gather;
}

// Only the low byte counts, so no number runs past the table: 256 finds group 0 and -1 finds group
// 255. Null when that group is not loaded.
const MahGroupRecord* MahArtConfig::FindGroup(int group) const { return groupIndex_[group & 0xFF]; }

// The tables hold non-const pointers, which lets this const lookup write a size found late. Null
// when the group or the gather is not loaded.
const MahGatherRecord* MahArtConfig::FindGather(int group, int gather) const {
  const auto& slots = gatherIndex_[group & 0xFF];
  MahGatherRecord* g = slots ? (*slots)[gather & 0xFF] : nullptr;
  if (g && !g->sizeKnown) ResolveSize(g, true);
  return g;
}

MahArtConfig& MahArt() {
  static MahArtConfig config;
  return config;
}

namespace {
// The configuration file's bytes, from disk only; empty when unreadable.
std::string ReadConfigFile(bool* ok) {
  std::ifstream in(ResolvePath(kConfigFile), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  *ok = static_cast<bool>(in);
  return bytes.str();
}
}  // namespace

int LoadMahFaces() {
  // Tested before reading, as LoadMahArt runs for each tile made and would otherwise go to the
  // disk every time.
  if (MahArt().FacesTried()) return 1;
  bool ok = false;
  const std::string text = ReadConfigFile(&ok);
  // A failed read goes in as null, which logs the failure and still sets the guard, so the file is
  // not tried again.
  return MahArt().LoadFaces(ok ? text.c_str() : nullptr, text.size());
}

int LoadMahGroups() {
  if (MahArt().GroupsTried()) return 1;
  bool ok = false;
  const std::string text = ReadConfigFile(&ok);
  return MahArt().LoadGroups(ok ? text.c_str() : nullptr, text.size());
}

void LoadMahArt() {
  LoadMahFaces();
  LoadMahGroups();
}

int GetMahFaceId(const uint8_t* code) { return code ? MahArt().GetFaceId(*code) : -1; }
uint8_t GetMahFaceVal(const char* key) { return MahArt().GetFaceVal(key); }
const char* GetMahFaceName(const uint8_t* code) { return code ? MahArt().GetFaceName(*code) : "错误"; }
const MahGroupRecord* FindMahGroup(int group) { return MahArt().FindGroup(group); }
const MahGatherRecord* FindMahGather(int group, int gather) { return MahArt().FindGather(group, gather); }

// 0 when the gather is unknown, or when its strip's size was not found yet and no earlier gather
// had one to carry.
int GetMahTileWidth(int group, int gather) {
  const MahGatherRecord* g = FindMahGather(group, gather);
  return g ? g->tileWidth : 0;
}

int GetMahTileHeight(int group, int gather) {
  const MahGatherRecord* g = FindMahGather(group, gather);
  return g ? g->tileHeight : 0;
}

MahPoint GetMahRaiseOffset(int group, int gather) {
  const MahGatherRecord* g = FindMahGather(group, gather);
  return g ? g->raise : MahPoint{};
}
