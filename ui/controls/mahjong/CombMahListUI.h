#pragma once
// The popup from which the player picks one of several possible melds: one
// row of tiles per choice on a skinned panel, a ring around the highlighted
// row, a pointer gliding to it and a close button. Entering, pressing and
// leaving a row are reported with 1531: wparam the mouse code (33, 36, 35),
// lparam the address of that row's stored CombMahData, valid until the next
// AddMeld or Clear (receivers copy it).
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/gui/GUI.h"
#include "ui/controls/mahjong/MahTileTypes.h"

class HandMahUI;
class uiButton;
class uiStyleCtrl;

constexpr uint32_t kNotifyMeldChoice = 1531;

class CombMahListUI : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;
  static constexpr int32_t kMinWidth = 216, kMinHeight = 86;

  CombMahListUI();
  ~CombMahListUI() override = default;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnCreate(int32_t width, int32_t height) override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

  void AddMeld(CombMahData meld);
  void Clear();
  int SetGroupId(int group, int apply);
  int ApplyGroupId();
  void Layout();

  const std::vector<HandMahUI*>& Items() const { return items_; }
  const CombMahData* Record(size_t i) const { return i < records_.size() ? &records_[i] : nullptr; }
  GUI* Pointer() const { return pointer_; }
  GUI* Ring() const;
  GUI* CloseButton() const;

 private:
  // Where the pointer and ring go for a highlighted row.
  GuiPoint PointerPlace(const HandMahUI* row) const;
  void PlaceRing(const HandMahUI* row);

  uiStyleCtrl* back_ = nullptr;
  uiStyleCtrl* ring_ = nullptr;
  GUI* pointer_ = nullptr;
  uiButton* close_ = nullptr;
  std::vector<HandMahUI*> items_;
  std::deque<CombMahData> records_;
  uint8_t prevGroup_ = 0;
  MahTileStyle itemStyle_{1, 14, 0, 0};
};
