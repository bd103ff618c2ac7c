/*
 * Reads card group records from an XML file once and answers lookups from them. FindCardGroup
 * triggers the load on first use through LoadCardGroups, then searches the shared CardArt object.
 * GetCardSize goes one step further and takes the size from the animation named by the group's
 * resSurface.
 */
#include "ui/controls/mahjong/CardArtConfig.h"

#include <tinyxml.h>

#include <fstream>
#include <sstream>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/resources/AnimationData.h"
#include "engine/resources/ResourceManager.h"
#include "engine/resources/ResourceName.h"
#include "engine/resources/ValueParsers.h"
#include "ui/controls/mahjong/MahConfigReader.h"

namespace {

constexpr const char kConfigFile[] = "CardConfig.XML";

}  // namespace

int CardArtConfig::Load(const char* text, size_t size) {
  if (tried_) return 1;
  // Set before parsing, so a failed load is not repeated: later calls answer 1, and lookups work
  // with whatever groups were read.
  tried_ = true;
  groups_.clear();
  if (!text) return 0;
  const std::string copy(text, size);  // TinyXML wants a terminated text
  TiXmlDocument doc;
  doc.Parse(copy.c_str(), nullptr, TIXML_ENCODING_LEGACY);
  const TiXmlElement* root = doc.Error() ? nullptr : doc.RootElement();
  if (!root) return 0;
  // Comments, text and declarations between the groups are skipped; every
  // element after the first CardGroup is a group, whatever its name.
  for (const TiXmlElement* e = root->FirstChildElement("CardGroup"); e; e = e->NextSiblingElement()) {
    const char* id = e->Attribute("GroupID");
    // A group without an id ends the load, but the groups read before it stay and can be found.
    if (!id || !*id) {
      WriteLog(kLogToFile, "[CARD_LOG]Load Card Prop Error : No GroupID ! ");
      return 0;
    }
    CardGroupRecord g;
    // Only the low 8 bits are kept, so a parsed 257 is stored as group 1; Find narrows its
    // argument the same way.
    g.groupId = static_cast<uint8_t>(ParseLong(id));
    using R = MahConfigReader;
    R::ReadString(e, "ResShadows", &g.resShadows, "");
    R::ReadString(e, "ResSurface", &g.resSurface, "");
    R::ReadString(e, "ResChecked", &g.resChecked, "");
    R::ReadString(e, "ResOverlay", &g.resOverlay, "");
    R::ReadString(e, "ResGlowBox", &g.resGlowBox, "");
    // The first record with an id wins; a later duplicate is dropped.
    groups_.try_emplace(g.groupId, std::move(g));
  }
  return 1;
}

const CardGroupRecord* CardArtConfig::Find(int group) const {
  auto it = groups_.find(static_cast<uint8_t>(group));
  return it == groups_.end() ? nullptr : &it->second;
}

CardArtConfig& CardArt() {
  static CardArtConfig config;
  return config;
}

int LoadCardGroups() {
  if (CardArt().Tried()) return 1;
  std::ifstream in(ResolvePath(kConfigFile), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  // A file that cannot be opened is passed as null, which still counts as the one attempt and
  // answers 0.
  return CardArt().Load(in ? text.c_str() : nullptr, text.size());
}

const CardGroupRecord* FindCardGroup(int group) {
  LoadCardGroups();
  return CardArt().Find(group);
}

int GetCardSize(int group, int32_t* width, int32_t* height) {
  const CardGroupRecord* g = FindCardGroup(group);
  if (!g || g->resSurface.empty()) return 0;
  ResourceManager& rm = GetResourceManager();
  const char* name = g->resSurface.c_str();
  // The name is looked up only once the manager is initialised. On failure width and height are
  // left untouched, and either pointer may be null.
  AnimationData* strip = rm.IsInitialised() && rm.ResourceExists(kResAnimate, name) ? rm.GetAnimationResource(name)
                                                                                     : nullptr;
  if (!strip) return 0;
  if (width) *width = strip->GetWidth();
  if (height) *height = strip->GetHeight();
  return 1;
}
