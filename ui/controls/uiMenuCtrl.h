#pragma once
// The pop-up menu: a skinned background holding a column of entries 22
// pixels high. Pressing an enabled entry with either button notifies the
// menu's listener (else its parent) with 1088 (entry id, entry value).
// Entries are never deleted while the menu lives: RemoveAllItems hides them
// and AddItem reuses hidden ones first, so refilling creates no controls.
#include <cstdint>
#include <string>

#include "engine/graphics/Color32.h"
#include "engine/gui/uiStyleCtrl.h"

class uiListItr;

constexpr uint32_t kNotifyMenuItem = 1088;

class uiMenuCtrl : public uiStyleCtrl {
 public:
  static const RuntimeClass kRuntimeClass;
  static constexpr int32_t kItemHeight = 22;
  static constexpr size_t kTextBytes = 198;  // of the caller's text, with the terminator

  uiMenuCtrl();
  ~uiMenuCtrl() override;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

  // Shows one more entry at the bottom; 0 when a new one cannot be made.
  int AddItem(int32_t id, int32_t value, const char* text, int enabled);
  void RemoveAllItems();
  void Relayout();
  void SetItemBackRes(const char* res) { itemBackRes_ = res ? res : ""; }
  void SetItemWidth(int32_t width) { itemWidth_ = width; }
  void SetEnableColor(Color32 color) { enableColor_ = color; }
  void SetDisableColor(Color32 color) { disableColor_ = color; }
  Color32 GetEnableColor() const { return enableColor_; }
  Color32 GetDisableColor() const { return disableColor_; }

  // The entries in child order, visible or not.
  int32_t GetItemCount() const;
  uiListItr* GetItem(int32_t index) const;

 private:
  std::string itemBackRes_;
  int32_t itemWidth_ = 91;
  Color32 enableColor_ = 0xFFFFFFFF;
  Color32 disableColor_ = 0xFF4D3C29;
};
