/*
 * Fills one item slot and turns mouse events into item notifications. SetItem registers the icon
 * texture on first use, binds it, and then stores the slot, id and count that the getters answer.
 * The mouse handlers and OnTick share the hover state and report through NotifyItem, which sends
 * the stored item id. Each part the subclass answers may be null and is skipped then.
 */
#include "ui/controls/uiPropCase.h"

#include <string>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/gui/uiTextCtrl.h"
#include "engine/resources/ResourceManager.h"
#include "platform/Clock.h"
#include "ui/controls/FormatStatic.h"
#include "ui/controls/ItemIconFolder.h"
#include "ui/controls/uiForm.h"

const RuntimeClass uiPropCase::kRuntimeClass = {"uiPropCase", sizeof(uiPropCase), &GUI::kRuntimeClass};

uiPropCase::uiPropCase() = default;
uiPropCase::~uiPropCase() = default;

const RuntimeClass* uiPropCase::GetRuntimeClass() const { return &kRuntimeClass; }

void uiPropCase::NotifyItem(uintptr_t what) { SendNotify(kNotifyFormItem, what, itemId_); }

namespace {

// Lists the icon texture of an item from the icon folder unless it is
// listed already; false when it cannot be.
bool RegisterIcon(const std::string& name, int32_t itemId) {
  // Item 12 is listed as "Items.Icons_12" and read from 12.png in the icon folder; a later slot
  // with the same item finds the name here and needs no folder.
  if (ResourceExists(kResTexture, name.c_str())) return true;
  const std::string& folder = GetItemIconFolder();
  if (folder.empty()) {
    // Without a folder the path would name the file system's root.
    WriteLog(kLogToFile, "uiPropCase => 道具图标目录未设置, ID: %d.", itemId);
    return false;
  }
  const std::string file = ResolvePath(std::string(FormatStatic("%s\\%d.png", folder.c_str(), itemId)));
  return AddResInfo(kResTexture, name.c_str(), file.c_str(), 0) != 0;
}

}  // namespace

int uiPropCase::SetItem(int32_t slot, int32_t itemId, uint32_t count) {
  const std::string name = FormatStatic("Items.Icons_%d", itemId);
  // Registering and binding come before the fields are written, so a failure leaves the earlier
  // slot, id and count in place.
  if (!RegisterIcon(name, itemId)) return 0;
  if (GUI* icon = GetIcon()) {
    if (!icon->SetTexture(name.c_str(), 0, 0, 0, 0, 0, 0, 255, kBlendAlpha, 1)) return 0;
  }
  slot_ = slot;
  itemId_ = itemId;
  count_ = count;
  uiTextCtrl* text = GetCountText();
  if (text) {
    // A count of 99 shows "99" and 100 shows "99+"; zero is formatted too, but text and background
    // are hidden below.
    if (count <= kMaxShownCount)
      text->SetTextFormat("%u", count);
    else
      text->SetTextFormat("%u+", kMaxShownCount);
  }
  GUI* back = GetCountBack();
  if (back) back->Show(count != 0);
  if (text) text->Show(count != 0);
  Invalidate(nullptr, 1);
  return 1;
}

int uiPropCase::ClearItem() {
  if (GUI* icon = GetIcon()) icon->RemoveAnimation();
  uiTextCtrl* text = GetCountText();
  return text ? text->SetText("", 0) : 0;
}

int uiPropCase::SetCountColor(Color32 colour) {
  uiTextCtrl* text = GetCountText();
  if (!text) return 0;
  text->SetTextColor(colour);
  return 1;
}

void uiPropCase::OnMouseEnter() {
  hovering_ = 1;
  hoverStart_ = platform::TickCount();
  NotifyItem(kItemEnter);
}

void uiPropCase::OnMouseLeave() {
  hovering_ = 0;
  NotifyItem(kItemLeave);
}

void uiPropCase::OnLButton(int32_t, int32_t, int32_t action) {
  if (action == 2) NotifyItem(kItemClick);
}

int uiPropCase::OnTick(float elapsed) {
  if (hovering_ && platform::TickCount() - hoverStart_ >= hoverDelay_) {
    // Cleared before the notification, so the hover is sent once per entry: entered at tick 1000,
    // it goes out on the first OnTick at or after 1380.
    hovering_ = 0;
    NotifyItem(kItemHover);
  }
  return GUI::OnTick(elapsed);
}
