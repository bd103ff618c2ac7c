/*
 * Builds the pop-up menu from its record and keeps the section around it in step with its size.
 * Three flags tell OnSize and PlaceSelfForced whether a size change comes from outside, from the
 * menu's own placement or from a relayout already under way. Only the first kind starts a new
 * relayout.
 */
#include "ui/binding/room/MenuCtrlBinding.h"

#include "ui/binding/LayoutParsers.h"

namespace {

using M = CfgMenuCtrl;
const TypeAttribute<CfgMenuCtrl> kAttributes[] = {
    {"ItemBackRes", ParseString, &M::ItemBackRes, ""},
    {"ItemWidth", ParseCoord, &M::ItemWidth, "91"},
    {"EnableColor", ParseColor, &M::EnableColor, "0xFFFFFFFF"},
    {"DisableColor", ParseColor, &M::DisableColor, "0xFF4D3C29"},
    {"Vertical", ParseBool, &M::Vertical, "0"},
};

}  // namespace

std::span<const TypeAttribute<CfgMenuCtrl>> CfgMenuCtrl::Table() { return kAttributes; }

int MenuCtrlBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgMenuCtrl*>(record);
  return BuildSelf(
      record, parent, {},
      [&] {
        SetItemBackRes(cfg->ItemBackRes.c_str());
        SetItemWidth(cfg->ItemWidth);
        SetEnableColor(static_cast<Color32>(cfg->EnableColor));
        SetDisableColor(static_cast<Color32>(cfg->DisableColor));
        return CreateAnimated(record->GetCaption(), record->GetRes(), 0, 0, parent, 0);
      },
      [&] { SetVertical(cfg->Vertical); });
}

// During placement the call is only noted, and PlaceSelfForced decides at the end whether to
// report it.
void MenuCtrlBinder::OnSize(int32_t width, int32_t height) {
  if (placing_) resized_ = true;
  else if (!relayingOut_) ReportResize();
  uiMenuCtrl::OnSize(width, height);
}

// A nested call goes straight to the base, so the outer call keeps its saved size and flags. If 91
// by 40 ends as 91 by 60, one event goes out; if it ends as 91 by 40 again, none does.
int MenuCtrlBinder::PlaceSelfForced() {
  if (placing_) return GuiBinder::PlaceSelfForced();
  const int32_t width = GetWidth(), height = GetHeight();
  placing_ = true;
  resized_ = false;
  const int placed = GuiBinder::PlaceSelfForced();
  placing_ = false;
  // Placing always passes through OnSize; only a real change is reported.
  if (resized_ && !relayingOut_ && (GetWidth() != width || GetHeight() != height)) SendKeywordEvent();
  resized_ = false;
  return placed;
}

void MenuCtrlBinder::ReportResize() {
  SendKeywordEvent();
  GuiBinder* root = GetRootBinder() ? GetRootBinder() : this;
  // Raised before Layout, because that places this menu again and would otherwise report a second
  // time.
  relayingOut_ = true;
  root->Layout();
  relayingOut_ = false;
}

intptr_t MenuCtrlBinder::OnWindowMessage(uint32_t message, uintptr_t wparam, intptr_t lparam, int* handled) {
  return SendWindowMessage(message, wparam, lparam, handled);
}
