#pragma once
// The multi-column list: header items naming the columns, rows of cells
// below them, and a horizontal and a vertical scroll bar. Columns and rows
// are addressed by text keys (callers never see row numbers); rows keep the
// order in which their keys were first written. A press on a row reports its
// key through OnRowClick / OnRowRightClick, which the user of the class
// supplies.
#include <cstdint>
#include <map>
#include <memory_resource>
#include <string>
#include <vector>

#include "engine/gui/GUI.h"
#include "ui/controls/ListViewStyle.h"

class ListItemContainer;
struct ListRow;
class uiScrollBar;

class uiListView : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  uiListView();
  ~uiListView() override;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnCreate(int32_t width, int32_t height) override;
  void OnSize(int32_t width, int32_t height) override;
  void OnMouseWheel(int32_t x, int32_t y, int up) override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;
  // 77-78: a row was pressed with the left or the right button.
  virtual void OnRowClick(const char* key) = 0;
  virtual void OnRowRightClick(const char* key) = 0;

  // Before creation. 0 for a null record.
  int SetStyle(const ListViewStyle* style);
  const ListViewStyle& GetStyle() const { return style_; }
  // Bars supplied from outside (UseChild); null is ignored.
  int SetHorzScrollBar(uiScrollBar* bar);
  int SetVertScrollBar(uiScrollBar* bar);

  // Replaces every column (and removes every row) from "key'title'width"
  // pieces joined by ",".
  int SetColumns(const char* spec);
  // Writes one cell, adding the row at the bottom when the key is new; 0
  // when no row can be made (no columns). An unknown column writes nothing.
  int SetCell(const char* rowKey, const ListViewCell& cell);
  // Removes the rows of ";"-separated keys (all rows for ""); scroll
  // positions stay.
  int RemoveRows(const char* keys);
  // Removes every row and scrolls back to the start.
  int RemoveAllRows();
  void Layout();

  // The parts; asking for one first runs the list's pending layout, so the
  // bars' ranges are current.
  ListItemContainer* GetList();
  uiScrollBar* GetHorzScrollBar();
  uiScrollBar* GetVertScrollBar();
  ListRow* GetRow(const char* key) const;
  // The key of a listed row, null for none.
  const char* GetRowKey(const ListRow* row) const;
  int32_t GetColumnIndex(const char* key) const;
  const std::vector<std::string>& GetColumnKeys() const { return columnKeys_; }
  const ListColumnInfo* GetColumnInfo(const char* key) const;

 private:
  int BuildHeaderItems();
  // The rows area's size for the bars as they show now.
  GuiPoint RowsSize() const;
  // Places the bars and sizes the rows area once.
  void PlaceParts();
  uiScrollBar* MakeBar(const char* caption, int vertical, const std::string& image);

  uiScrollBar* hbar_ = nullptr;
  uiScrollBar* vbar_ = nullptr;
  ListItemContainer* list_ = nullptr;
  GuiPoint hSteps_{10, 1}, vSteps_{10, 1};  // page and line step each bar came with
  bool layingOut_ = false;
  // The key map's nodes come from a pool that keeps what is freed, so a
  // refill after RemoveAllRows allocates nothing.
  std::pmr::unsynchronized_pool_resource keyPool_;
  std::pmr::map<std::pmr::string, ListRow*, std::less<>> rows_{&keyPool_};
  std::map<std::string, ListColumnInfo, std::less<>> columnInfos_;
  std::vector<std::string> columnKeys_;
  ListViewStyle style_;
};
