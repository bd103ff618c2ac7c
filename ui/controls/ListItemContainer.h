#pragma once
// The inner list of a list view: header items side by side at its top, rows
// of cells below them. It draws the rows with per-row back and text colours,
// keeps one selected row, scrolls its content by two offsets (never above
// 0), lets the user widen a column by dragging the header item at its right
// and reports all this to its parent with notification 592 (ListNote).
//
// Rows are addressed by pointer; removed rows go to a pool and are reused
// oldest first, so a list that is refilled allocates nothing. Placing the
// rows' image items is deferred: AddRow, RemoveRow and SetCellImage only mark
// it, and it runs once before the next draw, hit test or range query (or
// UpdateLayout), followed by one 592 (7).
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/gui/GUI.h"
#include "platform/Threads.h"
#include "ui/controls/ListRow.h"

constexpr uint32_t kNotifyList = 592;

// wparam of notification 592; lparam is the row (or 0) unless said otherwise.
enum ListNote : uintptr_t {
  kListLeftSelect = 1,   // a left press selected the row
  kListRightSelect = 2,  // a right press selected the row
  kListDoubleClick = 3,  // a left double click; the selected row
  kListSelected = 4,     // the row became selected
  kListUnselected = 5,   // the row selected until now (at every press-selection)
  kListHeaderClick = 6,  // lparam points at a ListHeaderClick
  kListResized = 7,      // the columns or rows changed size; lparam 0
};

class ListItemContainer : public GUI {
 public:
  static constexpr int32_t kMinColumnWidth = 2;
  static constexpr int32_t kRowHeight = 18;

  ListItemContainer();
  ~ListItemContainer() override;
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;
  void OnMoved(int32_t x, int32_t y) override;
  void OnSize(int32_t width, int32_t height) override;
  void OnLButton(int32_t x, int32_t y, int32_t action) override;
  void OnRButton(int32_t x, int32_t y, int32_t action) override;
  void OnChildDragging(GUI* child, GuiPoint* position) override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;
  // 77: draws one cell's text in the given colour, clipped to its rectangle.
  virtual void DrawCell(const Rect& rect, const ListCell& cell, Color32 color);

  // Columns. AddHeaderItem answers the new index, -1 while there are rows
  // (or when a default item, made for a null one, cannot be created).
  int32_t AddHeaderItem(GUI* item);
  // -1 removes every column; the items are destroyed. Answers -1.
  int32_t RemoveColumn(int32_t index);
  int32_t GetColumnCount() const { return static_cast<int32_t>(columns_.size()); }
  GUI* GetHeaderItem(int32_t index) const;
  int32_t GetClickState(int32_t index) const;
  int32_t GetColumnWidth(int32_t index) const;
  // Resizes a column whose width is above 0; answers the old width.
  int32_t SetColumnWidth(int32_t index, int32_t width);

  // Rows. AddRow answers null when there are no columns.
  ListRow* AddRow(const char* firstText, int atEnd);
  int32_t RemoveRow(ListRow* row);
  int32_t ClearRows();
  int IsValidRow(const ListRow* row) const;
  int32_t GetRowCount() const { return static_cast<int32_t>(rows_.size()); }
  // The row at a position from the top, null outside.
  ListRow* GetRowAt(int32_t index) const;
  int32_t GetPoolSize() const { return static_cast<int32_t>(pool_.size() - poolHead_); }

  // Cells: null (or 0) for a row not in the list or a column outside.
  ListCell* GetCell(const ListRow* row, int32_t column) const;
  Color32 SetCellColor(ListRow* row, int32_t column, Color32 color);
  int32_t SetCellText(ListRow* row, int32_t column, const char* text);
  int SetCellImage(ListRow* row, int32_t column, const char* animation, int32_t frame);

  ListRow* SelectRow(ListRow* row);
  ListRow* GetSelectedRow() const { return selected_; }
  ListRow* RowAtPoint(GuiPoint windowPoint);

  int ScrollTo(int32_t x, int32_t y);
  GuiPoint GetScroll() const { return {scrollX_, scrollY_}; }
  GuiPoint GetScrollRange();
  // Runs the pending rows layout, if any.
  void UpdateLayout();
  int IsLayoutPending() const { return rowsLayoutPending_; }

  void SetTextOffset(int32_t x, int32_t y);
  Color32 SetSelectBkColor(Color32 color);
  Color32 SetSelectColor(Color32 color);
  int SetRowBkColors(const std::vector<Color32>& colors);
  int SetCyclicBkColors(const std::vector<Color32>& colors);
  int SetRowTextColors(const std::vector<Color32>& colors);
  int SetCyclicTextColors(const std::vector<Color32>& colors);

  int32_t GetHeaderHeight() const { return headerHeight_; }
  int32_t GetRowHeight() const { return rowHeight_; }
  int32_t GetColumnsWidth() const { return columnsWidth_; }
  int32_t GetRowsHeight() {
    UpdateLayout();
    return rowsHeight_;
  }
  // The colours row i is drawn with: its background (0: none) and the text
  // colour of a cell whose own colour is given.
  Color32 RowBackColor(int32_t index, bool selected) const;
  Color32 RowTextColor(int32_t index, bool selected, Color32 cellColor) const;

 private:
  void LayoutHeader();
  void LayoutRows();
  void MarkRowsLayout();
  ListRow* TakeRow();
  void ReleaseRow(ListRow* row);
  void DrawRows(int32_t x, int32_t y, int32_t width, int32_t height);
  void PressRow(int32_t x, int32_t y, ListNote note, uint32_t button);
  GUI* MakeImageItem();

  int32_t headerHeight_ = 18;
  std::vector<ListColumnEntry> columns_;
  std::vector<ListRow*> rows_;
  int32_t scrollX_ = 0, scrollY_ = 0;
  int32_t rowHeight_ = kRowHeight;
  int32_t textX_ = 0, textY_ = 0;
  ListRow* selected_ = nullptr;
  Color32 selectBack_ = 0xFFFF00FF;
  Color32 selectText_ = 0xFF000000;
  std::vector<Color32> rowBack_, cyclicBack_, rowText_, cyclicText_;
  int32_t columnsWidth_ = 2;
  int32_t rowsHeight_ = 18;
  platform::RecursiveLock lock_;
  // Every row ever made (owned), the set of their addresses for checking
  // pointers callers hand in, and the pool as a queue: pool_[poolHead_] is
  // the oldest released row.
  std::vector<std::unique_ptr<ListRow>> owned_;
  std::unordered_set<const ListRow*> known_;
  std::vector<ListRow*> pool_;
  size_t poolHead_ = 0;
  int32_t imageItems_ = 0;
  bool rowsLayoutPending_ = false;
  ListHeaderClick click_;
};
