/*
 * Builds the effect control from its layout record. The table ties attribute names, parsers and
 * default texts to the record's fields, and CreateSelf passes those fields on to SetEffect.
 */
#include "ui/binding/effect/GuiExBinding.h"

#include "ui/binding/LayoutParsers.h"

namespace {

using T = CfgGuiEx;
const TypeAttribute<CfgGuiEx> kAttributes[] = {
    {"Move", ParseBool, &T::Move, "0"},
    {"Fade", ParseBool, &T::Fade, "0"},
    {"RangType", ParseInt, &T::RangType, "0"},
    {"EndPoint", ParseCoordPoint, &T::EndPoint, "0,0"},
    {"FadeInFrame", ParseInt, &T::FadeInFrame, "0"},
    {"FadeOutFrame", ParseInt, &T::FadeOutFrame, "0"},
};

}  // namespace

std::span<const TypeAttribute<CfgGuiEx>> CfgGuiEx::Table() { return kAttributes; }

int GuiExBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgGuiEx*>(record);
  // With ownShow set, the last callback does the first show itself through ShowEffect. A failed
  // creation returns 0 before any effect is set.
  return BuildSelf(
      record, parent, {.ownShow = true},
      [&] {
        if (!CreatePlainOrAnimated(record, parent)) return 0;
        SetEffect(cfg->Move != 0, cfg->Fade != 0, cfg->RangType, cfg->EndPoint.x, cfg->EndPoint.y, cfg->FadeInFrame,
                  cfg->FadeOutFrame);
        return 1;
      },
      [&] { ShowEffect(record->GetRender(), 1); });
}
