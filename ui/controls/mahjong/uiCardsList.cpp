/*
 * Builds, reuses and arranges the rows of a pick list. AddRow gets a row from TakeRow, joins its
 * three controls to the list, fills the hand and lets Layout place everything and size the panel.
 * ClearRows moves the shown rows to spare_, which TakeRow uses up before it makes new ones. A row
 * is thus either in rows_ with its controls as children, or in spare_ outside the tree, where the
 * list must delete them itself.
 */
#include "ui/controls/mahjong/uiCardsList.h"

#include <algorithm>

#include "engine/LogFile.h"
#include "engine/gui/uiTextCtrl.h"
#include "platform/Window.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/mahjong/uiPlayCards.h"

const RuntimeClass uiCardsList::kRuntimeClass = {"uiCardsList", sizeof(uiCardsList), &uiStyleCtrl::kRuntimeClass};

namespace {

constexpr int32_t kMargin = 10;     // left and top of the rows, and between rows
constexpr int32_t kCaptionGap = 3;  // between a type name and its cards

// Deletes a row's controls (which are not in the list's tree); with
// poolCards its cards go back to the card pool first.
void DeleteRow(CardsListRow* row, bool poolCards) {
  // RemoveAllCards has to run while the hand still exists; the 0 skips a layout that nobody would
  // see.
  if (row->cards && poolCards) row->cards->RemoveAllCards(0);
  delete row->cards;
  delete row->typeName;
  delete row->hint;
  *row = {};
}

}  // namespace

uiCardsList::uiCardsList() : resHint_(kResCardsListHint), resBtnClose_(kResCardsListBtnClose) {}

// The cards of a list that goes with its window go with it: the pool would
// keep them past the window's resources.
uiCardsList::~uiCardsList() {
  // Shown rows are children of the list and are not touched here; spare rows have no parent that
  // could delete them.
  for (CardsListRow& row : spare_) DeleteRow(&row, false);
}

const RuntimeClass* uiCardsList::GetRuntimeClass() const { return &kRuntimeClass; }

int uiCardsList::OnCreate(int32_t, int32_t) {
  if (close_) return 1;
  auto* button = new uiButton;
  // Until AddChild succeeds the button belongs to this method, which has to delete it on failure.
  if (button->Create("关闭按钮", resBtnClose_.c_str(), nullptr) != 1 || !AddChild(button, 0, 0)) {
    delete button;
    return 0;
  }
  close_ = button;
  return 1;
}

int uiCardsList::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) {
  (void)lparam;
  // The close button is ruled out by pointer, so hovering over it does not change its alpha as it
  // would a hint's.
  const bool fromHint = sender && sender != close_ && sender->IsKindOf(&uiStyleCtrl::kRuntimeClass);
  switch (code) {
    case kNotifyMouseEnter:
      if (fromHint) sender->SetAnimationAlpha(255, 0, -1);
      break;
    case kNotifyMouseLeave:
      if (fromHint) sender->SetAnimationAlpha(0, 0, -1);
      break;
    case kNotifyLButton:
      if (wparam != kMouseDown) break;
      for (const CardsListRow& row : rows_)
        if (row.hint == sender) {
          SendNotify(kNotifyCardsPicked, static_cast<uintptr_t>(row.value), 0);
          Show(0);
        }
      break;
    case kNotifyClick:
      if (sender && sender == close_) Show(0);
      break;
    default:
      break;
  }
  return 0;
}

void uiCardsList::ClearRows() {
  // ReleaseRow copies the pointers into spare_, so clearing rows_ afterwards loses no control.
  for (CardsListRow& row : rows_) ReleaseRow(&row);
  rows_.clear();
}

int uiCardsList::AddRow(const std::vector<uint8_t>& values, const char* typeName, int32_t value) {
  if (rows_.size() >= kMaxRows) {
    WriteLog(kLogToFile, "uiCardsList => %zu rows shown already; the row is not added", kMaxRows);
    return 0;
  }
  CardsListRow row;
  if (!TakeRow(&row)) return 0;
  if (!AddChild(row.cards, 0, 0) || !AddChild(row.typeName, 0, 0) || !AddChild(row.hint, 0, 0)) {
    // Not shown in part: whatever joined leaves again and the row is kept.
    for (GUI* part : {static_cast<GUI*>(row.cards), static_cast<GUI*>(row.typeName), static_cast<GUI*>(row.hint)})
      if (part->GetParent() == this) RemoveChild(part, 0);
    spare_.push_back(row);
    return 0;
  }
  // The hand and the caption are filled before Layout, which reads their sizes.
  row.cards->SetCardsFromVector(values, 1);
  row.typeName->SetText(typeName, 0);
  row.value = value;
  rows_.push_back(row);
  Layout();
  return 1;
}

void uiCardsList::Layout() {
  int32_t y = kMargin, total = 0, widest = 0;
  for (const CardsListRow& row : rows_) {
    const int32_t captionHeight = row.typeName->GetHeight();
    const int32_t cardsWidth = row.cards->GetWidth(), cardsHeight = row.cards->GetHeight();
    row.typeName->SetPos(kMargin, y);
    y += captionHeight + kCaptionGap;
    row.cards->SetPos(kMargin, y);
    row.hint->SetPos(kMargin, y);
    row.hint->SetSize(cardsWidth, cardsHeight);
    y += cardsHeight + kMargin;
    total += captionHeight + kCaptionGap + cardsHeight + kMargin;
    widest = std::max(widest, cardsWidth);
  }
  // One row with a caption 20 high and a hand of 100 x 60 puts the caption at y 10 and the cards
  // at 33; total is 93, so the list becomes 120 x 113. The last row's gap is part of total, which
  // leaves 20 below the cards. With no rows the size is 20 x 20.
  SetSize(widest + 2 * kMargin, total + 2 * kMargin);
  // Placed after SetSize because it needs the new width.
  if (close_) close_->SetPos(GetWidth() - close_->GetWidth() - 1, 1);
}

int uiCardsList::TakeRow(CardsListRow* row) {
  if (!spare_.empty()) {
    *row = spare_.back();
    spare_.pop_back();
  } else {
    CardsListRow fresh;
    fresh.cards = new uiPlayCards;
    fresh.typeName = new uiTextCtrl;
    fresh.hint = new uiStyleCtrl;
    if (fresh.cards->Create("PlayCards", 0, 0, nullptr, 0) != 1 ||
        fresh.typeName->Create("TypeName", 0, 0, nullptr, 0) != 1 ||
        fresh.hint->CreateAnimated("Hint", resHint_.c_str(), 0, 0, nullptr, 0) != 1) {
      DeleteRow(&fresh, false);
      return 0;
    }
    // The caption takes the size of its text, which the layout reads.
    fresh.typeName->SetAutoSize(1);
    *row = fresh;
  }
  // Spare rows get these settings too, so a change of font, colour or group reaches a row when it
  // is next taken; rows already shown keep theirs.
  row->cards->SetPopupSpacing(0);
  row->cards->SetGroupId(defGroup_, 0);
  row->cards->Enable(0);  // no selection by click or drag; the hint takes the mouse
  if (font_) row->typeName->SetFont(font_);
  row->typeName->SetTextColor(textColor_);
  row->typeName->SetBackColor(backColor_);
  // A spare hint may have been released while opaque under the mouse, so it is made transparent
  // again.
  row->hint->SetAnimationAlpha(0, 0, -1);
  row->hint->SetCursor(platform::LoadSystemCursor(platform::kCursorHand));
  return 1;
}

int uiCardsList::ReleaseRow(CardsListRow* row) {
  if (!row->cards || !row->typeName) return 0;
  for (GUI* part : {static_cast<GUI*>(row->cards), static_cast<GUI*>(row->typeName), static_cast<GUI*>(row->hint)})
    if (part && part->GetParent() == this) RemoveChild(part, 0);
  // The parked hand keeps its cards until AddRow refills it or DestroySpareRows pools them.
  spare_.push_back(*row);
  return 1;
}

void uiCardsList::DestroySpareRows() {
  for (CardsListRow& row : spare_) DeleteRow(&row, true);
  spare_.clear();
}
