#pragma once
// Types 35 "PropCase", 36 "PropView" and 42 "PropPanel": the item slot, the
// paged row of slots and the item panel on a form view. Their parts are
// children found by keyword at each use; none of them shows a tooltip.
#include <span>
#include <string>

#include "ui/binding/TypeAttributes.h"
#include "ui/binding/table/QuietBoundControl.h"
#include "ui/controls/uiPropCase.h"
#include "ui/controls/uiPropPanel.h"
#include "ui/controls/uiPropView.h"

class CfgPropCase : public CfgTyped<CfgPropCase> {
 public:
  static std::span<const TypeAttribute<CfgPropCase>> Table() { return {}; }
};

class CfgPropView : public CfgTyped<CfgPropView> {
 public:
  CfgPropView() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgPropView>> Table();
  int32_t CaseCnt = 4;  // read as a byte: 260 keeps 4
};

class CfgPropPanel : public CfgTyped<CfgPropPanel> {
 public:
  CfgPropPanel() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgPropPanel>> Table();
  std::string ResCaseBack;
  std::string ResCntBack;
  int32_t TextColor = static_cast<int32_t>(0xFF000000u);
  GuiPoint PtCnt;
  GuiPoint PtCntBack;
};

class PropCaseBinder : public QuietBoundControl<uiPropCase, false> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
  GUI* GetIcon() override { return FindControl("KW_PROP_CASE_IMG"); }
  GUI* GetCountBack() override { return FindControl("KW_PROP_CASE_CNT_IMG"); }
  uiTextCtrl* GetCountText() override;
};

// The page buttons move the view without a report; every other child's
// notification is reported (UI event 3012) and answers 0.
class PropViewBinder : public uiPropView, public GuiBinder {
 public:
  GUI* GetControl() override { return this; }
  int CreateSelf(CfgGui* record, GUI* parent) override;
  void OnRemoved(int destroying) override {
    GuiBinder::OnControlRemoved();
    uiPropView::OnRemoved(destroying);
  }
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;
  uiPropCase* GetCase(int32_t j) override;
  GUI* GetPrevButton() override { return FindControl("KW_PROP_VIEW_BTN_PREV"); }
  GUI* GetNextButton() override { return FindControl("KW_PROP_VIEW_BTN_NEXT"); }
};

class PropPanelBinder : public QuietBoundControl<uiPropPanel, true> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
  int CreateChildren() override;
  uiFormView* GetFormView() override;
  uiForm* GetForm() override;
  GUI* GetCase(uint32_t index) override;
  const char* GetCaseBackRes() override { return Cfg() ? Cfg()->ResCaseBack.c_str() : ""; }
  const char* GetCountBackRes() override { return Cfg() ? Cfg()->ResCntBack.c_str() : ""; }
  Color32 GetTextColor() override;
  GuiPoint GetCountBackOffset() override { return Cfg() ? Cfg()->PtCntBack : GuiPoint{}; }
  GuiPoint GetCountOffset() override { return Cfg() ? Cfg()->PtCnt : GuiPoint{}; }

 private:
  CfgPropPanel* Cfg() const { return static_cast<CfgPropPanel*>(GetCfg()); }
};
