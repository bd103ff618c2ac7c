/*
 * Holds the data and layout of a list: columns backed by header items, and rows whose cells carry
 * text, a colour and an optional image item. Rows come from a pool and return to it, so adding and
 * removing reuses their storage. Adding or removing a row only marks the row layout as pending;
 * RowAtPoint and GetScrollRange bring it up to date before they use it, while scrolling, resizing
 * and clearing lay out at once. Columns have to be added before the first row.
 */
#include "ui/controls/ListItemContainer.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/gui/LayoutCoord.h"
#include "engine/resources/AnimationData.h"
#include "engine/resources/ResourceManager.h"
#include "ui/controls/uiPaintCtrl.h"

ListItemContainer::ListItemContainer() = default;

// Header and image items are children and go with the tree; the rows are
// owned here. Nothing is notified: the parent may be going too.
ListItemContainer::~ListItemContainer() = default;

// --- Columns ---------------------------------------------------------------

int32_t ListItemContainer::AddHeaderItem(GUI* item) {
  // Rows get their cells by the column count at the time they are added, so a new column is
  // refused while rows exist.
  if (!rows_.empty()) return -1;
  // Set only for an item made here; on failure that one is deleted, and deleting null does
  // nothing.
  GUI* made = nullptr;
  if (!item) {
    item = made = new GUI;
    if (item->Create("LISTHEADITEM", 2, 18, nullptr, 0) != 1) {
      delete made;
      return -1;
    }
  }
  if (!AddChild(item, 0, 0)) {
    delete made;  // a caller's item stays the caller's
    return -1;
  }
  // The header is as high as the tallest item added so far; RemoveColumn does not lower it.
  headerHeight_ = std::max(headerHeight_, item->GetHeight());
  item->SetDraggable(1);
  columns_.push_back({item, 0});
  LayoutHeader();
  return static_cast<int32_t>(columns_.size()) - 1;
}

// A negative index removes all columns. The result is -1 in every case, so it does not tell
// whether a column was removed.
int32_t ListItemContainer::RemoveColumn(int32_t index) {
  if (index < 0) {
    for (ListColumnEntry& c : columns_)
      if (c.item) c.item->Detach(1);
    columns_.clear();
  } else if (static_cast<size_t>(index) < columns_.size()) {
    if (GUI* item = columns_[static_cast<size_t>(index)].item) item->Detach(1);
    columns_.erase(columns_.begin() + index);
  } else {
    return -1;
  }
  LayoutHeader();
  return -1;
}

GUI* ListItemContainer::GetHeaderItem(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < columns_.size() ? columns_[static_cast<size_t>(index)].item
                                                                    : nullptr;
}

int32_t ListItemContainer::GetClickState(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < columns_.size() ? columns_[static_cast<size_t>(index)].clickState
                                                                    : 0;
}

int32_t ListItemContainer::GetColumnWidth(int32_t index) const {
  const GUI* item = GetHeaderItem(index);
  return item ? item->GetWidth() : 0;
}

int32_t ListItemContainer::SetColumnWidth(int32_t index, int32_t width) {
  const int32_t old = GetColumnWidth(index);
  // A missing column also reports width 0, so this test guarantees that the item below is not
  // null. A column of width 0 keeps its width.
  if (old > 0) {
    GUI* item = GetHeaderItem(index);
    item->SetSize(width, item->GetHeight());
    LayoutHeader();
  }
  return old;
}

// --- Rows ------------------------------------------------------------------

ListRow* ListItemContainer::TakeRow() {
  if (poolHead_ < pool_.size()) {
    ListRow* row = pool_[poolHead_++];
    if (poolHead_ == pool_.size()) {
      pool_.clear();  // keeps its storage for the next releases
      poolHead_ = 0;
    }
    return row;
  }
  owned_.push_back(std::make_unique<ListRow>());
  ListRow* row = owned_.back().get();
  known_.insert(row);
  return row;
}

// The image items are hidden but stay with their cells for the next use of the row. The caller
// takes the row out of rows_.
void ListItemContainer::ReleaseRow(ListRow* row) {
  const size_t n = std::min(row->cells.size(), columns_.size());
  for (size_t i = 0; i < n; ++i)
    if (row->cells[i].image) row->cells[i].image->Show(0);
  row->listed = false;
  // Move the live part of the queue to the front rather than grow past
  // storage that is already there.
  if (poolHead_ > 0 && pool_.size() == pool_.capacity()) {
    // With storage for 8 full and poolHead_ at 5, the 3 waiting rows move to the front and 5
    // places come free.
    pool_.erase(pool_.begin(), pool_.begin() + static_cast<std::ptrdiff_t>(poolHead_));
    poolHead_ = 0;
  }
  pool_.push_back(row);
}

ListRow* ListItemContainer::AddRow(const char* firstText, int atEnd) {
  std::lock_guard<platform::RecursiveLock> hold(lock_);
  if (columns_.empty()) return nullptr;
  ListRow* row = TakeRow();
  // A reused row starts blank: a caller that writes only some columns must
  // not show what the row held before.
  if (row->cells.size() < columns_.size()) row->cells.resize(columns_.size());
  for (ListCell& cell : row->cells) {
    cell.color = ListCell::kDefaultColor;
    cell.text[0] = '\0';
  }
  uiPaintCtrl::CopyText(row->cells[0].text, sizeof row->cells[0].text, firstText);
  row->listed = true;
  if (atEnd)
    rows_.push_back(row);
  else
    rows_.insert(rows_.begin(), row);
  // Deferred, so adding a thousand rows in a loop costs one layout pass rather than a thousand.
  MarkRowsLayout();
  return row;
}

// A row that is not listed is ignored. A removed selected row is deselected without the unselected
// note that SelectRow sends.
int32_t ListItemContainer::RemoveRow(ListRow* row) {
  std::lock_guard<platform::RecursiveLock> hold(lock_);
  if (IsValidRow(row)) {
    rows_.erase(std::find(rows_.begin(), rows_.end(), row));
    ReleaseRow(row);
    if (selected_ == row) selected_ = nullptr;
  }
  MarkRowsLayout();
  return GetRowCount();
}

int32_t ListItemContainer::ClearRows() {
  {
    // This scope ends before LayoutRows, so its notification is not sent under the lock taken
    // here.
    std::lock_guard<platform::RecursiveLock> hold(lock_);
    for (ListRow* row : rows_) ReleaseRow(row);
    rows_.clear();
    selected_ = nullptr;
  }
  LayoutRows();
  return GetRowCount();
}

// Looks the pointer up in known_ before reading through it, so a pointer that was never a row of
// this list is not dereferenced. A removed row fails on its listed flag, but passes again under
// the same pointer once AddRow has reused it.
int ListItemContainer::IsValidRow(const ListRow* row) const {
  return row && known_.count(row) && row->listed ? 1 : 0;
}

ListRow* ListItemContainer::GetRowAt(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < rows_.size() ? rows_[static_cast<size_t>(index)] : nullptr;
}

// --- Cells -----------------------------------------------------------------

ListCell* ListItemContainer::GetCell(const ListRow* row, int32_t column) const {
  if (!IsValidRow(row) || column < 0 || static_cast<size_t>(column) >= columns_.size() ||
      static_cast<size_t>(column) >= row->cells.size())
    return nullptr;
  return const_cast<ListCell*>(&row->cells[static_cast<size_t>(column)]);
}

Color32 ListItemContainer::SetCellColor(ListRow* row, int32_t column, Color32 color) {
  ListCell* cell = GetCell(row, column);
  if (!cell) return 0;
  const Color32 old = cell->color;
  cell->color = color;
  Invalidate(nullptr, 0);
  return old;
}

int32_t ListItemContainer::SetCellText(ListRow* row, int32_t column, const char* text) {
  ListCell* cell = GetCell(row, column);
  if (!cell) return 0;
  Invalidate(nullptr, 0);
  return static_cast<int32_t>(uiPaintCtrl::CopyText(cell->text, sizeof cell->text, text));
}

GUI* ListItemContainer::MakeImageItem() {
  auto* item = new GUI;
  // Below the header items, which stay on top of the rows' images.
  if (item->Create("ItemGui", 1, 1, this, 0) != 1 || !InsertChild(item, 0, 0, GetHeaderItem(0), 0)) {
    delete item;
    return nullptr;
  }
  item->Enable(0);  // presses reach the list
  // LayoutRows skips its pass over the cells while this count is 0.
  ++imageItems_;
  return item;
}

// The image item is made on first use and kept with the cell. A null or unlisted animation removes
// the old binding and still returns 1; 0 means there is no such cell or no item could be made.
int ListItemContainer::SetCellImage(ListRow* row, int32_t column, const char* animation, int32_t frame) {
  ListCell* cell = GetCell(row, column);
  if (!cell) return 0;
  if (!cell->image && !(cell->image = MakeImageItem())) return 0;
  GUI* item = cell->image;
  // An item already showing this animation (a pooled row refilled) keeps
  // its binding and only changes frame, so a refill allocates nothing.
  const bool bound = animation && item->GetFrameCount() > 0 && std::strcmp(item->GetResourceName(), animation) == 0;
  if (!bound) item->RemoveAnimation();
  if (bound || (animation && GetAnimationResource(animation) && item->SetAnimation(animation, 0, 0, 1))) {
    const int32_t frames = item->GetFrameCount();
    // A frame out of range falls back to the first: frame 7 of 4 shows frame 0.
    const int32_t shown = frame >= 0 && frame < frames ? frame : 0;
    item->SetAnimationFrame(shown, 1, 1);
    if (const TextureRegion* region = item->GetAnimationFrame(shown)) {
      item->SetSize(region->w, region->h);
      // Columns only widen for an image: a 32 pixel image takes a column from 20 to 32 and leaves
      // one of 50 alone.
      if (GetColumnWidth(column) < region->w) SetColumnWidth(column, region->w);
    }
    item->Show(1);
  }
  // The image, and a column widened above, may have shifted places, so the images are positioned
  // again at the next layout.
  MarkRowsLayout();
  return 1;
}

// --- Selection, scrolling and layout ----------------------------------------

ListRow* ListItemContainer::SelectRow(ListRow* row) {
  if (selected_) SendNotify(kNotifyList, kListUnselected, reinterpret_cast<intptr_t>(selected_));
  if (IsValidRow(row)) {
    selected_ = row;
    SendNotify(kNotifyList, kListSelected, reinterpret_cast<intptr_t>(row));
  } else {
    selected_ = nullptr;
  }
  Invalidate(nullptr, 0);
  return selected_;
}

ListRow* ListItemContainer::RowAtPoint(GuiPoint p) {
  UpdateLayout();
  const Rect r = GetWindowRect();
  // scrollY_ is 0 or less, so scrolling down moves the first row's top up.
  const int32_t top = GetWindowY() + scrollY_ + headerHeight_;
  // Points above the first row must go here: the division below rounds toward zero and would give
  // some of them row 0.
  if (p.x < r.left || p.x >= r.right || p.y < top) return nullptr;
  // Rows are all one height, so the band under the point is found by index.
  const int32_t index = (p.y - top) / rowHeight_;
  const int32_t bandTop = top + index * rowHeight_;
  if (index >= GetRowCount() || bandTop > r.bottom || bandTop + rowHeight_ <= r.top) return nullptr;
  return rows_[static_cast<size_t>(index)];
}

// Offsets are 0 or negative, so (-30, 5) is kept as (-30, 0). The far end is not limited here;
// GetScrollRange tells how far there is to go. The header is laid out first because LayoutRows
// reads the header items' positions.
int ListItemContainer::ScrollTo(int32_t x, int32_t y) {
  scrollX_ = std::min(x, 0);
  scrollY_ = std::min(y, 0);
  LayoutHeader();
  LayoutRows();
  return 1;
}

// Gives positive distances, the opposite sign of the offsets. 50 rows of 20 under a header of 18
// in a height of 300 leave 718 to scroll.
GuiPoint ListItemContainer::GetScrollRange() {
  UpdateLayout();
  return {std::max(0, columnsWidth_ - GetWidth()), std::max(0, rowsHeight_ + headerHeight_ - GetHeight())};
}

void ListItemContainer::UpdateLayout() {
  if (rowsLayoutPending_) LayoutRows();
}

void ListItemContainer::MarkRowsLayout() {
  rowsLayoutPending_ = true;
  Invalidate(nullptr, 0);
}

void ListItemContainer::LayoutHeader() {
  // Summed wide and placed within the layout range: however many columns
  // of the largest width, neither a place nor the whole width overflows.
  int64_t x = scrollX_;
  for (ListColumnEntry& c : columns_) {
    if (!c.item) continue;
    c.item->SetPos(ClampLayoutCoord(x), 0);
    x += c.item->GetWidth();
  }
  // Taking the scroll offset out again leaves the pure sum of the widths.
  columnsWidth_ = ClampLayoutCoord(x - scrollX_);
  Invalidate(nullptr, 0);
  SendNotify(kNotifyList, kListResized, 0);
}

void ListItemContainer::LayoutRows() {
  // Cleared before the note below, so a receiver that asks for a row or the scroll range does not
  // start another layout.
  rowsLayoutPending_ = false;
  rowsHeight_ = GetRowCount() * rowHeight_;
  if (imageItems_ > 0) {
    int32_t y = GetWindowY() + scrollY_ + headerHeight_;
    for (ListRow* row : rows_) {
      const size_t n = std::min(row->cells.size(), columns_.size());
      for (size_t c = 0; c < n; ++c) {
        GUI* item = row->cells[c].image;
        if (!item || !columns_[c].item) continue;
        // Images are centred in the row: one of 12 in a row of 20 starts 4 down, one of 30 starts
        // 5 above and sticks out on both sides.
        item->SetWindowPos(columns_[c].item->GetWindowX(), y + (rowHeight_ - item->GetHeight()) / 2);
      }
      y += rowHeight_;
    }
  }
  Invalidate(nullptr, 0);
  SendNotify(kNotifyList, kListResized, 0);
}

void ListItemContainer::OnSize(int32_t width, int32_t height) {
  LayoutHeader();
  LayoutRows();
  GUI::OnSize(width, height);
}

void ListItemContainer::OnMoved(int32_t x, int32_t y) {
  Invalidate(nullptr, 0);
  GUI::OnMoved(x, y);
}

// --- Colours ---------------------------------------------------------------

void ListItemContainer::SetTextOffset(int32_t x, int32_t y) {
  textX_ = x;
  textY_ = y;
}

// Both selection setters return the colour they replace, so a caller can put it back.
Color32 ListItemContainer::SetSelectBkColor(Color32 color) { return std::exchange(selectBack_, color); }
Color32 ListItemContainer::SetSelectColor(Color32 color) { return std::exchange(selectText_, color); }

// This and the three setters below copy the whole vector over the earlier one; an empty one clears
// it, and the result is 0 in every case.
int ListItemContainer::SetRowBkColors(const std::vector<Color32>& colors) {
  rowBack_ = colors;
  return 0;
}
int ListItemContainer::SetCyclicBkColors(const std::vector<Color32>& colors) {
  cyclicBack_ = colors;
  return 0;
}
int ListItemContainer::SetRowTextColors(const std::vector<Color32>& colors) {
  rowText_ = colors;
  return 0;
}
int ListItemContainer::SetCyclicTextColors(const std::vector<Color32>& colors) {
  cyclicText_ = colors;
  return 0;
}
