// What the user sees of and does to the inner list: drawing the rows,
// presses on rows, header clicks and header drags.
#include <algorithm>
#include <mutex>

#include "engine/graphics/Surface.h"
#include "ui/controls/ClippedDraw.h"
#include "ui/controls/ListItemContainer.h"

namespace {

// The top byte is the alpha: 0xFF000000 shows as opaque black, 0x00FFFFFF does not show, so 0 can
// stand for no colour.
bool Shows(Color32 color) { return (color >> 24) != 0; }

}  // namespace

Color32 ListItemContainer::RowBackColor(int32_t index, bool selected) const {
  if (selected && Shows(selectBack_)) return selectBack_;
  const auto i = static_cast<size_t>(index);
  // The entry is answered even with zero alpha: such a row gets no band of its own and does not
  // fall back to the cyclic colours.
  if (i < rowBack_.size()) return rowBack_[i];
  // The cycle starts after the individually coloured rows: with 2 row colours and 3 cyclic ones,
  // row 6 takes entry (6 - 2) % 3 = 1.
  if (!cyclicBack_.empty()) return cyclicBack_[(i - rowBack_.size()) % cyclicBack_.size()];
  return 0;
}

// Later choices override earlier ones: the cell's own colour, then the row's fixed or cyclic
// colour, then the selection colour. A colour with zero alpha leaves the earlier choice standing.
Color32 ListItemContainer::RowTextColor(int32_t index, bool selected, Color32 cellColor) const {
  Color32 color = cellColor;
  const auto i = static_cast<size_t>(index);
  if (i < rowText_.size()) {
    if (Shows(rowText_[i])) color = rowText_[i];
  } else if (!cyclicText_.empty()) {
    const Color32 c = cyclicText_[(i - rowText_.size()) % cyclicText_.size()];
    if (Shows(c)) color = c;
  }
  if (selected && Shows(selectText_)) color = selectText_;
  return color;
}

// The pending layout runs first so that nothing is drawn at an outdated place. The children come
// last, which lets the header items cover rows scrolled up beneath them.
int ListItemContainer::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  UpdateLayout();
  DrawClipped(this, MakeRect(x, y, width, height), [&] {
    GUI::OnDraw(x, y, width, height);
    DrawRows(x, y, width, height);
    DrawChildren();
  });
  return 0;
}

void ListItemContainer::DrawRows(int32_t, int32_t y, int32_t width, int32_t) {
  std::lock_guard<platform::RecursiveLock> hold(lock_);
  ISurface* surface = GetSurface();
  if (!surface || rows_.empty()) return;
  const Rect r = GetWindowRect();
  const int32_t top = y + scrollY_ + headerHeight_;
  // Rows are all one height: the first row reaching into the list is found
  // by index, and the walk stops at the first row below it.
  int32_t first = 0;
  // With r.top 100, top 58 and height 18, (100 - 58 - 18) / 18 + 1 = 2: row 1 ends at 94, above
  // the list, and row 2 spans 94 to 112.
  if (top + rowHeight_ <= r.top) first = (r.top - top - rowHeight_) / rowHeight_ + 1;
  for (int32_t i = first; i < GetRowCount(); ++i) {
    const int32_t ry = top + i * rowHeight_;
    if (ry > r.bottom) break;
    const ListRow* row = rows_[static_cast<size_t>(i)];
    const bool selected = row == selected_;
    // The row's own band first, then the selection band over it.
    const Color32 own = RowBackColor(i, false);
    if (Shows(own)) surface->FillRect(nullptr, r.left, ry, width, rowHeight_, own, own);
    if (selected && Shows(selectBack_)) surface->FillRect(nullptr, r.left, ry, width, rowHeight_, selectBack_, selectBack_);
    // A row keeps the cell count it was made with, so the smaller of the two counts bounds the
    // walk.
    const size_t n = std::min(row->cells.size(), columns_.size());
    for (size_t c = 0; c < n; ++c) {
      const GUI* item = columns_[c].item;
      if (!item) continue;
      const Rect cell{item->GetWindowX(), ry, item->GetWindowX() + item->GetWidth(), ry + rowHeight_};
      // Columns lie left to right, so the first one past the right edge ends the row, while one
      // left of the view is only skipped.
      if (cell.left > r.right) break;
      if (cell.right < r.left) continue;
      DrawCell(cell, row->cells[c], RowTextColor(i, selected, row->cells[c].color));
    }
  }
}

void ListItemContainer::DrawCell(const Rect& rect, const ListCell& cell, Color32 color) {
  if (!cell.text[0]) return;
  if (ISurface* surface = GetSurface())
    surface->DrawText(&rect, rect.left + textX_, rect.top + textY_, 0, 0, color, 0, cell.text, 0);
}

// Turns the list-relative point into the window point RowAtPoint expects. The row note goes out
// before the button note; when no row is answered, only the button note is sent, with lparam 0.
void ListItemContainer::PressRow(int32_t x, int32_t y, ListNote note, uint32_t button) {
  ListRow* row = SelectRow(RowAtPoint({GetWindowX() + x, GetWindowY() + y}));
  if (row) SendNotify(kNotifyList, note, reinterpret_cast<intptr_t>(row));
  SendNotify(button, kMouseDown, reinterpret_cast<intptr_t>(row));
}

void ListItemContainer::OnLButton(int32_t x, int32_t y, int32_t action) {
  if (action == kMouseDown)
    PressRow(x, y, kListLeftSelect, kNotifyLButton);
  else if (action == kMouseDoubleClick)
    SendNotify(kNotifyList, kListDoubleClick, reinterpret_cast<intptr_t>(selected_));
}

void ListItemContainer::OnRButton(int32_t x, int32_t y, int32_t action) {
  if (action == kMouseDown) PressRow(x, y, kListRightSelect, kNotifyRButton);
}

int ListItemContainer::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t) {
  if (code != kNotifyLButton || wparam != kMouseClick) return 0;
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (columns_[i].item != sender) continue;
    int32_t& state = columns_[i].clickState;
    // The states run 0, 1, 2, 1, 2: a first click gives 1, and 0 does not come back through
    // clicks.
    state = state == 1 ? 2 : 1;
    // The record is a member, so the pointer sent stays valid after the call, until the next
    // header click overwrites the values.
    click_ = {static_cast<intptr_t>(i), state};
    SendNotify(kNotifyList, kListHeaderClick, reinterpret_cast<intptr_t>(&click_));
    break;
  }
  return 0;
}

// Dragging an item resizes the column to its left, so the last column cannot be resized this way.
// The position is corrected in place for the caller.
void ListItemContainer::OnChildDragging(GUI* child, GuiPoint* position) {
  if (columns_.empty() || !child || !position) return;
  auto it = std::find_if(columns_.begin(), columns_.end(), [&](const ListColumnEntry& c) { return c.item == child; });
  if (it == columns_.end()) return;
  // Header items move sideways only, and the first one not at all.
  position->y = child->GetWindowY();
  if (it == columns_.begin()) {
    position->x = child->GetWindowX();
    return;
  }
  GUI* left = (it - 1)->item;
  if (left) {
    // With the left item at x 100, a drag to 160 makes it 60 wide, and a drag to 90 is held at
    // 102, leaving width 2.
    position->x = std::max(position->x, left->GetWindowX() + kMinColumnWidth);
    left->SetSize(position->x - left->GetWindowX(), left->GetHeight());
  }
  LayoutHeader();
  LayoutRows();
}
