/*
 * Keeps two parallel lists, the rows in items_ and the melds they stand for in records_, so that
 * one index serves both. OnCreate makes the fixed children; AddMeld then binds their images, fills
 * a new row and appends to both lists, and Layout stacks the rows and sizes the popup around them.
 * A row's mouse event reaches OnChildNotify, which turns the sender into its index and reports the
 * address of the record there.
 */
#include "ui/controls/mahjong/CombMahListUI.h"

#include <algorithm>

#include "engine/gui/uiStyleCtrl.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/MahArtConfig.h"
#include "ui/controls/mahjong/MahWidgetArt.h"
#include "ui/controls/uiButton.h"

const RuntimeClass CombMahListUI::kRuntimeClass = {"CombMahListUI", sizeof(CombMahListUI), &GUI::kRuntimeClass};

CombMahListUI::CombMahListUI() { LoadMahArt(); }

const RuntimeClass* CombMahListUI::GetRuntimeClass() const { return &kRuntimeClass; }

GUI* CombMahListUI::Ring() const { return ring_; }
GUI* CombMahListUI::CloseButton() const { return close_; }

namespace {
// Creates a child of the list (listening to it) and adds it at (0, 0).
template <typename T>
T* MakeChild(GUI* list, const char* caption) {
  // Until AddChild succeeds the child belongs to this function, which deletes it on either
  // failure.
  T* child = new T;
  if (static_cast<GUI*>(child)->Create(caption, 1, 1, list, 0) != 1 || !list->AddChild(child, 0, 0)) {
    delete child;
    return nullptr;
  }
  return child;
}
}  // namespace

// Each child is made only while its pointer is null, so a call repeated after a failure goes on
// with the missing ones.
int CombMahListUI::OnCreate(int32_t, int32_t) {
  if (!back_ && !(back_ = MakeChild<uiStyleCtrl>(this, "阴影"))) return 0;
  if (!ring_) {
    if (!(ring_ = MakeChild<uiStyleCtrl>(this, "阴影"))) return 0;
    ring_->Enable(0);
  }
  if (!pointer_) {
    if (!(pointer_ = MakePlainChild(this, "阴影", this))) return 0;
    pointer_->Show(0);
  }
  if (!close_) {
    if (!(close_ = MakeChild<uiButton>(this, "关闭"))) return 0;
    close_->Show(0);
  }
  Layout();
  return 1;
}

// Does nothing for an unknown art group or before OnCreate has made the children.
void CombMahListUI::AddMeld(CombMahData meld) {
  const MahGroupRecord* group = FindMahGroup(itemStyle_.group);
  if (!group || !back_) return;
  BindFit(back_, group->resCombListBack);
  BindFit(pointer_, group->resCombListSelect);
  BindFit(ring_, group->resCombListThreeMahCircle);
  BindFit(close_, group->resCombListClose);
  for (GUI* c : {static_cast<GUI*>(back_), pointer_, static_cast<GUI*>(ring_), static_cast<GUI*>(close_)}) c->Show(1);
  HandMahUI* row = AcquireHandMahUI(this);
  if (!row) return;
  if (!AddChild(row, 0, 0)) {
    delete row;
    return;
  }
  row->SetStyle(&itemStyle_, 0);
  row->SetTiles(meld.list1);
  row->Show(1);
  row->EnableTiles(0);  // the mouse reaches the row, and through it the list
  items_.push_back(row);
  // Moved last, because SetTiles above still reads meld.list1.
  records_.push_back(std::move(meld));
  Layout();
}

void CombMahListUI::Clear() {
  for (HandMahUI* row : items_) {
    // The row gives its tiles back to the tile pool before it is removed itself.
    row->Clear(1);
    RemoveChild(row, 1);
  }
  items_.clear();
  records_.clear();
}

// The group is cut to 8 bits. With apply 0 the present rows keep their art until ApplyGroupId,
// while rows added later use the new group at once.
int CombMahListUI::SetGroupId(int group, int apply) {
  prevGroup_ = itemStyle_.group;
  itemStyle_.group = static_cast<uint8_t>(group);
  if (apply) ApplyGroupId();
  return 1;
}

int CombMahListUI::ApplyGroupId() {
  for (HandMahUI* row : items_) row->SetGroupId(itemStyle_.group, 1);
  Layout();
  return 1;
}

GuiPoint CombMahListUI::PointerPlace(const HandMahUI* row) const {
  // For a panel 216 wide, a pointer of 30 by 20 and a row at y 11 that is 60 high, this gives x =
  // 181 and y = 27 + 22 / 2 = 38.
  return {GetWidth() - pointer_->GetWidth() - 5,
          row->GetY() + 16 + (row->GetHeight() - 18 - pointer_->GetHeight()) / 2};
}

void CombMahListUI::PlaceRing(const HandMahUI* row) {
  ring_->SetPos(row->GetX() - 2, row->GetY() + 16);
  // A row at y 11 and 60 high gets a ring from 27 to 73, two pixels past its lower edge.
  ring_->SetSize(row->GetWidth() + 4, row->GetHeight() - 14);
}

void CombMahListUI::Layout() {
  if (!back_) return;
  int32_t widest = kMinWidth, height = kMinHeight;
  if (!items_.empty()) {
    widest = 0;
    for (HandMahUI* row : items_) widest = std::max(widest, row->GetWidth());
    // Takes the rows to be equally high, measuring only the first.
    height = static_cast<int32_t>(items_.size()) * items_[0]->GetHeight();
  }
  // Three rows of 200 by 60 give 220 by 220. Without rows the minimums get the margins too, which
  // makes 236 by 126.
  const int32_t w = std::max(widest + 20, kMinWidth), h = std::max(height + 40, kMinHeight);
  back_->SetPos(0, 0);
  back_->SetSize(w, h);
  back_->SendToBack();
  int32_t y = 11;
  for (HandMahUI* row : items_) {
    row->SetPos((back_->GetWidth() - row->GetWidth()) / 2, y);
    row->Show(1);
    y += row->GetHeight();
  }
  SetSize(back_->GetWidth(), back_->GetHeight());
  if (!items_.empty()) {
    pointer_->Show(1);
    pointer_->SetPosPt(PointerPlace(items_[0]));
    PlaceRing(items_[0]);
  }
  // Measured from the right edge, so it has to follow SetSize.
  close_->SetPos(GetWidth() - close_->GetWidth() - 5, 5);
}

int CombMahListUI::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t) {
  if (sender && sender == close_ && code == kNotifyClick) {
    // Closing only hides the popup; its rows and records stay until Clear.
    Show(0);
    return 0;
  }
  const auto it = std::find(items_.begin(), items_.end(), sender);
  if (!sender || it == items_.end()) return 0;
  const size_t i = static_cast<size_t>(it - items_.begin());
  const intptr_t record = reinterpret_cast<intptr_t>(&records_[i]);
  if (code == kNotifyMouseEnter) {
    const GuiPoint p = PointerPlace(*it);
    pointer_->MoveTo(p.x, p.y, 5, 0);
    PlaceRing(*it);
    SendNotify(kNotifyMeldChoice, kNotifyMouseEnter, record);
  } else if (code == kNotifyLButton && wparam == 1) {
    SendNotify(kNotifyMeldChoice, kNotifyLButton, record);
  } else if (code == kNotifyMouseLeave) {
    SendNotify(kNotifyMeldChoice, kNotifyMouseLeave, record);
  }
  return 0;
}
