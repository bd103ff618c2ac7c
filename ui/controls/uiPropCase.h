#pragma once
// One item slot: an icon loaded by item id, a count text with an optional
// background, and the mouse reported to the room as notification 1136
// (kNotifyFormItem) with the item id as lparam and one of the kItem*
// values below as wparam. The icon, count background and count text are
// answered by a subclass (PropCaseEx owns them; a layout-bound case finds
// them among its children); any may be missing.
#include <cstdint>

#include "engine/graphics/Color32.h"
#include "engine/gui/GUI.h"

class uiTextCtrl;

// What a 1136 notification of an item slot tells.
constexpr uintptr_t kItemEnter = 1137;
constexpr uintptr_t kItemLeave = 1138;
constexpr uintptr_t kItemHover = 1139;  // the mouse rested for the hover delay, once per entry
constexpr uintptr_t kItemClick = 1140;

// One entry of an item list, as the framework hands lists over.
struct PropItem {
  int32_t itemId = 0;
  uint32_t count = 0;
};
static_assert(sizeof(PropItem) == 8);

class uiPropCase : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;
  static constexpr uint32_t kHoverDelay = 380;  // milliseconds
  static constexpr uint32_t kMaxShownCount = 99;  // larger counts show "99+"

  uiPropCase();
  ~uiPropCase() override;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnTick(float elapsed) override;
  void OnMouseEnter() override;
  void OnMouseLeave() override;
  // A click sends kItemClick; nothing else is reported (no 36).
  void OnLButton(int32_t x, int32_t y, int32_t action) override;

  // Shows one item; 0 when its icon cannot be registered or bound (the
  // earlier item stays then).
  virtual int SetItem(int32_t slot, int32_t itemId, uint32_t count);
  // Removes the icon's image and empties the count text; the stored item
  // stays. The count text's answer, 0 without one.
  virtual int ClearItem();
  virtual int SetCountColor(Color32 colour);
  virtual GUI* GetIcon() = 0;
  virtual GUI* GetCountBack() = 0;
  virtual uiTextCtrl* GetCountText() = 0;

  int32_t GetSlot() const { return slot_; }
  int32_t GetItemId() const { return itemId_; }
  uint32_t GetCount() const { return count_; }
  int IsHovering() const { return hovering_; }

 protected:
  void NotifyItem(uintptr_t what);

 private:
  int32_t slot_ = 0;
  int32_t itemId_ = 0;
  uint32_t count_ = 0;
  int hovering_ = 0;
  uint32_t hoverStart_ = 0;
  uint32_t hoverDelay_ = kHoverDelay;
};
