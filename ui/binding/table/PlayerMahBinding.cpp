/*
 * Loads a player area's record in two passes and creates the control from it. The first pass reads
 * the art group and direction, from which PlayerMahUI works out a meld style and a row style; the
 * second lets single attributes replace parts of those. CreateSelf then gives the control the
 * direction and both finished styles.
 */
#include "ui/binding/table/PlayerMahBinding.h"

#include "ui/binding/LayoutParsers.h"
#include "ui/binding/table/TileBinding.h"

namespace {

using P = CfgPlayerMah;
// GroupID and Local come first: the styles computed from them are what the
// C and S attributes replace.
const TypeAttribute<CfgPlayerMah> kAttributes[] = {
    {"GroupID", ParseByte, &P::GroupID, "1"},    {"Local", ParseByte, &P::Local, "1"},
    {"CGroupID", ParseByte, &P::CGroupID, "0"},  {"CGatherID", ParseByte, &P::CGatherID, "0"},
    {"CVerArr", ParseBool, &P::CVerArr, "0"},    {"CBackOrder", ParseBool, &P::CBackOrder, "0"},
    {"SGroupID", ParseByte, &P::SGroupID, "0"},  {"SGatherID", ParseByte, &P::SGatherID, "0"},
    {"SVerArr", ParseBool, &P::SVerArr, "0"},    {"SBackOrder", ParseBool, &P::SBackOrder, "0"},
};
// Splits the table by position, so it must change with any row added or moved ahead of CGroupID.
constexpr size_t kComputedFrom = 2;  // rows before the C and S attributes

}  // namespace

std::span<const TypeAttribute<CfgPlayerMah>> CfgPlayerMah::Table() { return kAttributes; }

int CfgPlayerMah::LoadTypeAttributes() {
  for (size_t i = 0; i < kComputedFrom; ++i) kAttributes[i].Apply(*this, GetAttribute(kAttributes[i].name));
  MahTileStyle comb, hand;
  // When this answers false the eight style fields keep what they held.
  if (PlayerMahUI::DirectionStyles(GroupID, Local, &comb, &hand)) {
    CGroupID = comb.group, CGatherID = comb.gather, CVerArr = comb.vertical, CBackOrder = comb.backOrder;
    SGroupID = hand.group, SGatherID = hand.gather, SVerArr = hand.vertical, SBackOrder = hand.backOrder;
  }
  // With CGatherID as the only such attribute in the layout, the meld's gather is replaced and its
  // group and flags stay as computed.
  for (size_t i = kComputedFrom; i < std::size(kAttributes); ++i)
    kAttributes[i].Apply(*this, GetAttribute(kAttributes[i].name));
  return 1;
}

MahTileStyle CfgPlayerMah::CombStyle() const { return MakeTileStyle(CGroupID, CGatherID, CVerArr, CBackOrder); }
MahTileStyle CfgPlayerMah::HandStyle() const { return MakeTileStyle(SGroupID, SGatherID, SVerArr, SBackOrder); }

int PlayerMahBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgPlayerMah*>(record);
  return BuildSelf(
      record, parent, {.forceLayout = true}, [&] { return Create(record->GetCaption(), 0, 0, parent, 0); },
      NoSettings,
      [&] {
        SetDirection(cfg->GroupID, cfg->Local);
        SetCombStyle(cfg->CombStyle(), 0);
        SetHandStyle(cfg->HandStyle(), 0);
      });
}
