#pragma once
// Type 6 "ListView": the multi-column list with its header skins, its bars
// (its own, or the KW_LIST_VIEW_SCROLLH/V children when UseChild is set or
// when they are given) and its row colours. A press on a row becomes UI
// event 13 with the row's key and the button.
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/Color32.h"
#include "ui/binding/BoundControl.h"
#include "ui/binding/TypeAttributes.h"
#include "ui/controls/uiListView.h"

class CfgListView : public CfgTyped<CfgListView> {
 public:
  CfgListView() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgListView>> Table();
  const char* GetHeadCols() const { return HeadCols.c_str(); }

  std::string ResLeft;
  std::string ResMiddle;
  std::string ResRight;
  int32_t TextColor = static_cast<int32_t>(0xFFFFFFFFu);
  int32_t BorderColor = static_cast<int32_t>(0xFF010101u);
  int32_t UseChild = 0;
  std::string ResHor;
  std::string ResVer;
  int32_t DisHor = 0;
  int32_t DisVer = 0;
  int32_t StartXHor = 0;
  int32_t StartYVer = 0;
  int32_t AutoHideHor = 0;
  int32_t AutoHideVer = 0;
  int32_t SelectColor = static_cast<int32_t>(0xFF000000u);
  int32_t SelectBkColor = static_cast<int32_t>(0xFFE8BA1Cu);
  std::string HeadCols;
  std::string BkColor;
  std::string Color = "0xFFFFFFFF";
};

// A colour-list text: up to two lists separated by ";" (the first rows'
// colours, one each, then the colours all further rows take in turn), each
// a list of numbers separated by "'". A field that is empty or does not
// read as a number gives 0, which the list view treats as no colour.
struct ColorLists {
  std::vector<Color32> first;
  std::vector<Color32> cyclic;
};
ColorLists ParseColorLists(const std::string& text);

// The list view's style as the record gives it.
ListViewStyle MakeListViewStyle(const CfgListView& cfg);

class ListViewBinder : public BoundControl<uiListView> {
 public:
  static constexpr const char* kScrollH = "KW_LIST_VIEW_SCROLLH";
  static constexpr const char* kScrollV = "KW_LIST_VIEW_SCROLLV";

  int CreateSelf(CfgGui* record, GUI* parent) override;
  int CreateChildren() override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override {
    GuiBinder::OnChildNotify(sender, code, wparam, lparam);
    return uiListView::OnChildNotify(sender, code, wparam, lparam);
  }
  void OnRowClick(const char* key) override { SendRowEvent(key, 0); }
  void OnRowRightClick(const char* key) override { SendRowEvent(key, 1); }

 private:
  void SendRowEvent(const char* key, uint8_t button);
};
