/*
 * Builds the tooltip from its record and links it to the child label that shows its text. The link
 * is made once the children exist and is cleared on release.
 */
#include "ui/binding/effect/TipBinding.h"

#include "engine/gui/uiTextCtrl.h"
#include "ui/binding/LayoutParsers.h"

namespace {

const TypeAttribute<CfgTip> kAttributes[] = {
    {"ElapseTime", ParseColor, &CfgTip::ElapseTime, "0"},
};

}  // namespace

std::span<const TypeAttribute<CfgTip>> CfgTip::Table() { return kAttributes; }

int TipBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgTip*>(record);
  return BuildSelf(
      record, parent, {}, [&] { return CreatePlainOrAnimated(record, parent); },
      [&] { SetElapseTime(static_cast<uint32_t>(cfg->ElapseTime)); });
}

int TipBinder::CreateChildren() {
  const int built = GuiBinder::CreateChildren();
  GUI* text = GuiBinder::FindControl("KW_TIP_TEXT");
  // The kind is tested before the cast; a missing child or one of another kind sets null, so no
  // earlier link remains.
  SetTextChild(text && text->IsKindOf(&uiTextCtrl::kRuntimeClass) ? static_cast<uiTextCtrl*>(text) : nullptr);
  return built;
}

int TipBinder::OnRelease() {
  SetTextChild(nullptr);  // the text child goes back with the tip's children
  return 1;
}
