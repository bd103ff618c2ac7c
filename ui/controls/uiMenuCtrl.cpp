/*
 * Keeps the entries of a menu as child controls, whose child order is their order from top to
 * bottom. AddItem fills a hidden entry or makes a new one, RemoveAllItems hides them, and both
 * finish with Relayout, which stacks the visible entries and sizes the menu. Presses on entries
 * arrive in OnChildNotify and leave as a menu notification carrying the entry's id and value.
 */
#include "ui/controls/uiMenuCtrl.h"

#include <algorithm>

#include "ui/controls/ClippedDraw.h"
#include "ui/controls/uiListItr.h"
#include "ui/controls/uiPaintCtrl.h"

const RuntimeClass uiMenuCtrl::kRuntimeClass = {"uiMenuCtrl", sizeof(uiMenuCtrl), &uiStyleCtrl::kRuntimeClass};

uiMenuCtrl::uiMenuCtrl() = default;

// The entries are children and go with the tree.
uiMenuCtrl::~uiMenuCtrl() = default;

const RuntimeClass* uiMenuCtrl::GetRuntimeClass() const { return &kRuntimeClass; }

int32_t uiMenuCtrl::GetItemCount() const {
  int32_t n = 0;
  for (GUI* c = GetNextChild(nullptr); c; c = GetNextChild(c)) n += c->IsKindOf(&uiListItr::kRuntimeClass);
  return n;
}

uiListItr* uiMenuCtrl::GetItem(int32_t index) const {
  // The type is tested before index-- runs, so children that are not entries do not use up the
  // index.
  for (GUI* c = GetNextChild(nullptr); c; c = GetNextChild(c))
    if (c->IsKindOf(&uiListItr::kRuntimeClass) && index-- == 0) return static_cast<uiListItr*>(c);
  return nullptr;
}

int uiMenuCtrl::AddItem(int32_t id, int32_t value, const char* text, int enabled) {
  uiListItr* item = nullptr;
  for (GUI* c = GetNextChild(nullptr); c && !item; c = GetNextChild(c))
    if (c->IsKindOf(&uiListItr::kRuntimeClass) && !c->IsVisible()) item = static_cast<uiListItr*>(c);
  if (item) {
    item->BringToFront();  // last in the menu
  } else {
    item = new uiListItr(itemBackRes_.c_str());
    if (item->Create("列表项", 0, 0, nullptr, 0) != 1 || !AddChild(item, 0, 0)) {
      // Until AddChild succeeds the tree does not own the entry, so a failure must delete it here.
      delete item;
      return 0;
    }
  }
  item->SetListener(this);
  item->Show(1);
  item->SetIdValue(id, value);
  char cut[kTextBytes];
  uiPaintCtrl::CopyText(cut, sizeof cut, text);
  // The text is passed as an argument and not as the format, so a percent sign in it is shown as
  // it stands.
  item->SetTextFormat("  %s", cut);
  item->SetTextColor(enabled ? enableColor_ : disableColor_);
  item->Enable(enabled ? 1 : 0);
  Relayout();
  return 1;
}

void uiMenuCtrl::RemoveAllItems() {
  for (GUI* c = GetNextChild(nullptr); c; c = GetNextChild(c))
    if (c->IsKindOf(&uiListItr::kRuntimeClass) && c->IsVisible()) c->Show(0);
  Relayout();
}

void uiMenuCtrl::Relayout() {
  int32_t width = itemWidth_, y = 0, count = 0;
  for (GUI* c = GetNextChild(nullptr); c; c = GetNextChild(c)) {
    if (!c->IsKindOf(&uiListItr::kRuntimeClass) || !c->IsVisible()) continue;
    c->SetPos(0, y);
    c->SetSize(width, kItemHeight);
    // Three visible entries of 22 pixels land at 0, 22 and 44, and the menu becomes 66 high.
    y += c->GetHeight();
    width = std::max(width, c->GetWidth());
    ++count;
  }
  // A size of 0 keeps the current one: an empty menu keeps its height.
  SetSize(width, kItemHeight * count);
}

int uiMenuCtrl::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t) {
  if ((code == kNotifyLButton || code == kNotifyRButton) && wparam == kMouseDown && sender &&
      sender->IsKindOf(&uiListItr::kRuntimeClass)) {
    const auto* item = static_cast<const uiListItr*>(sender);
    // Going through intptr_t extends the sign, so a negative id keeps its value when the listener
    // casts it back.
    SendNotify(kNotifyMenuItem, static_cast<uintptr_t>(static_cast<intptr_t>(item->GetId())), item->GetValue());
  }
  return 0;
}

int uiMenuCtrl::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  // The background is drawn before the children so that the entries lie on top, and both are cut
  // to the menu's rectangle.
  DrawClipped(this, MakeRect(x, y, width, height), [&] {
    uiStyleCtrl::OnDraw(x, y, width, height);
    DrawChildren();
  });
  return 0;
}
