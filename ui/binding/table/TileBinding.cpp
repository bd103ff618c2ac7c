/*
 * Creates single tiles and hand rows from their layout records. The tables map attribute names to
 * record fields; the tile takes its two numbers one by one, while the row takes its four fields
 * packed into one MahTileStyle.
 */
#include "ui/binding/table/TileBinding.h"

#include "ui/binding/LayoutParsers.h"

namespace {

const TypeAttribute<CfgMah> kMahAttributes[] = {
    {"GroupID", ParseByte, &CfgMah::GroupID, "1"},
    {"GatherID", ParseByte, &CfgMah::GatherID, "1"},
};

using H = CfgHandMah;
const TypeAttribute<CfgHandMah> kHandAttributes[] = {
    {"GroupID", ParseByte, &H::GroupID, "1"},
    {"GatherID", ParseByte, &H::GatherID, "1"},
    {"VerArr", ParseBool, &H::VerArr, "0"},
    {"BackOrder", ParseBool, &H::BackOrder, "0"},
};

}  // namespace

std::span<const TypeAttribute<CfgMah>> CfgMah::Table() { return kMahAttributes; }
std::span<const TypeAttribute<CfgHandMah>> CfgHandMah::Table() { return kHandAttributes; }

int MahBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgMah*>(record);
  return BuildSelf(
      record, parent, {.forceLayout = true}, [&] { return Create(record->GetCaption(), 0, 0, parent, 0); },
      NoSettings,
      [&] {
        SetGroupId(cfg->GroupID, 0);
        SetGatherId(cfg->GatherID, 0);
      });
}

int HandMahBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgHandMah*>(record);
  return BuildSelf(
      record, parent, {.forceLayout = true}, [&] { return Create(record->GetCaption(), 0, 0, parent, 0); },
      NoSettings,
      [&] {
        // SetStyle takes an address here, so the value Style returns needs a named object, which
        // lives only to the end of this step. GroupID 1, GatherID 2, VerArr 1 and BackOrder 0 pack
        // to {1, 2, 1, 0}.
        const MahTileStyle style = cfg->Style();
        SetStyle(&style, 1);
      });
}
