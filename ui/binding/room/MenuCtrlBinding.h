#pragma once
// Type 12 "MenuCtrl": the pop-up menu. A change of its size is reported as
// UI event 11 and lays the whole section out again, so that the controls
// placed against the menu follow it; while it holds the window's
// message-hook role it reports every window message as UI event 12.
#include <span>
#include <string>

#include "ui/binding/BoundControl.h"
#include "ui/binding/TypeAttributes.h"
#include "ui/controls/uiMenuCtrl.h"

class CfgMenuCtrl : public CfgTyped<CfgMenuCtrl> {
 public:
  CfgMenuCtrl() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgMenuCtrl>> Table();
  std::string ItemBackRes;
  int32_t ItemWidth = 91;
  int32_t EnableColor = static_cast<int32_t>(0xFFFFFFFFu);
  int32_t DisableColor = static_cast<int32_t>(0xFF4D3C29u);
  int32_t Vertical = 0;
};

// The section's relayout runs the menu's own placement again, and every
// placement passes through OnSize twice (its size, then its position): a
// resize that happens while the menu is being placed is reported once, when
// the placement ends and only when the size did change, and starts no
// further relayout, so one resize gives one event 11 and the layout cannot
// run away.
class MenuCtrlBinder : public BoundControl<uiMenuCtrl> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override {
    GuiBinder::OnChildNotify(sender, code, wparam, lparam);
    return uiMenuCtrl::OnChildNotify(sender, code, wparam, lparam);
  }
  void OnSize(int32_t width, int32_t height) override;
  int PlaceSelfForced() override;
  intptr_t OnWindowMessage(uint32_t message, uintptr_t wparam, intptr_t lparam, int* handled) override;

 private:
  // Event 11, then the whole section laid out again (not re-entered).
  void ReportResize();

  bool placing_ = false;      // inside the menu's own placement
  bool resized_ = false;      // OnSize ran during that placement
  bool relayingOut_ = false;  // inside the relayout a resize started
};
