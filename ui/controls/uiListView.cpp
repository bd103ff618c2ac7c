#include "ui/controls/uiListView.h"

#include <algorithm>
#include <cstring>

#include "engine/gui/LayoutCoord.h"
#include "ui/controls/ListHeadButton.h"
#include "ui/controls/ListItemContainer.h"
#include "ui/controls/StrUtil.h"
#include "ui/controls/uiPaintCtrl.h"
#include "ui/controls/uiScrollBar.h"

const RuntimeClass uiListView::kRuntimeClass = {"uiListView", sizeof(uiListView), &GUI::kRuntimeClass};

uiListView::uiListView() = default;

// The bars it made and the list are children and go with the tree; the
// rows' key map is cleared before its pool goes.
uiListView::~uiListView() { rows_.clear(); }

const RuntimeClass* uiListView::GetRuntimeClass() const { return &kRuntimeClass; }

int uiListView::SetStyle(const ListViewStyle* style) {
  if (!style) return 0;
  style_ = *style;
  return 1;
}

int uiListView::SetHorzScrollBar(uiScrollBar* bar) {
  if (bar) {
    hbar_ = bar;
    hSteps_ = {bar->GetPageStep(), bar->GetLineStep()};
  }
  return 1;
}

int uiListView::SetVertScrollBar(uiScrollBar* bar) {
  if (bar) {
    vbar_ = bar;
    vSteps_ = {bar->GetPageStep(), bar->GetLineStep()};
  }
  return 1;
}

uiScrollBar* uiListView::MakeBar(const char* caption, int vertical, const std::string& image) {
  ScrollBarCreateInfo info;
  info.vertical = vertical;
  uiPaintCtrl::CopyText(info.image, sizeof info.image, image.c_str());
  auto* bar = new uiScrollBar;
  if (bar->CreateFromImage(caption, info, 100, nullptr) != 1 || !AddChild(bar, 0, 0)) {
    delete bar;
    return nullptr;
  }
  return bar;
}

int uiListView::OnCreate(int32_t, int32_t) {
  if (!style_.UseChild) {
    uiScrollBar* h = MakeBar("横向滚动", 0, style_.ResHor);
    if (!h) return 0;
    SetHorzScrollBar(h);
    uiScrollBar* v = MakeBar("纵向滚动", 1, style_.ResVer);
    if (!v) return 0;
    SetVertScrollBar(v);
    h->BringToFront();
    v->BringToFront();
  }
  auto* list = new ListItemContainer;
  if (list->Create("uiListCtrl", 256, 256, nullptr, 0) != 1 || !AddChild(list, 0, 0)) {
    delete list;
    return 0;
  }
  list_ = list;
  list->SetTextOffset(8, 4);
  list->SetSelectBkColor(style_.SelectBkColor);
  list->SetSelectColor(style_.SelectColor);
  list->SetRowBkColors(style_.RowBkColors);
  list->SetCyclicBkColors(style_.CyclicBkColors);
  list->SetRowTextColors(style_.RowTextColors);
  list->SetCyclicTextColors(style_.CyclicTextColors);
  SetColumns(style_.HeadCols.c_str());
  SetSize(500, 300);
  return 1;
}

void uiListView::OnSize(int32_t width, int32_t height) {
  Layout();
  GUI::OnSize(width, height);
}

GuiPoint uiListView::RowsSize() const {
  // A hidden bar still takes one pixel.
  const int32_t vw = vbar_->IsVisible() ? vbar_->GetWidth() : 1;
  const int32_t hh = hbar_->IsVisible() ? hbar_->GetHeight() : 1;
  // A side of 0 or less would leave the GUI's older side in place: a view
  // made shorter or narrower than its bars would keep a rows area (and bars)
  // of its former size, drawing rows past its own edge. One pixel is the
  // least each is given.
  const auto side = [](int32_t length) { return std::max<int32_t>(length, 1); };
  if (style_.UseChild) return {side(GetWidth() - vw), side(GetHeight() - hh)};
  return {side(GetWidth() - style_.DisVer - vw), side(GetHeight() - style_.DisHor - hh)};
}

void uiListView::Layout() {
  if (!hbar_ || !vbar_ || !list_) return;
  // The rows area reports its new size from inside its own SetSize, and the
  // bars shown or hidden for the new scroll range change the area again; a
  // SetSize from there would be refused, so the pass runs again here until
  // the area matches the bars.
  if (layingOut_) return;
  layingOut_ = true;
  for (int pass = 0; pass < 4; ++pass) {
    PlaceParts();
    const GuiPoint rows = RowsSize();
    if (list_->GetWidth() == rows.x && list_->GetHeight() == rows.y) break;
  }
  layingOut_ = false;
}

void uiListView::PlaceParts() {
  const int32_t w = GetWidth(), h = GetHeight();
  const int32_t vw = vbar_->IsVisible() ? vbar_->GetWidth() : 1;
  const int32_t hh = hbar_->IsVisible() ? hbar_->GetHeight() : 1;
  const GuiPoint rows = RowsSize();
  if (!style_.UseChild) {
    const auto side = [](int32_t length) { return std::max<int32_t>(length, 1); };
    hbar_->GUI::SetPos(style_.StartXHor, h - hh);
    hbar_->SetSize(side(w - vw - style_.StartXHor), hbar_->GetHeight());
    vbar_->GUI::SetPos(w - vw, style_.StartYVer);
    vbar_->SetSize(vbar_->GetWidth(), side(h - style_.StartYVer - hh));
  }
  list_->SetPos(0, 0);
  list_->SetSize(rows.x, rows.y);
}

int32_t uiListView::GetColumnIndex(const char* key) const {
  for (size_t i = 0; key && i < columnKeys_.size(); ++i)
    if (columnKeys_[i] == key) return static_cast<int32_t>(i);
  return -1;
}

const ListColumnInfo* uiListView::GetColumnInfo(const char* key) const {
  auto it = key ? columnInfos_.find(key) : columnInfos_.end();
  return it == columnInfos_.end() ? nullptr : &it->second;
}

int uiListView::SetColumns(const char* spec) {
  if (!list_) return 0;
  style_.HeadCols = spec ? spec : "";
  list_->ClearRows();
  rows_.clear();
  if (list_->GetRowCount() > 0) return 0;
  list_->RemoveColumn(-1);
  columnInfos_.clear();
  columnKeys_.clear();
  std::vector<std::string> pieces, fields;
  StrUtil::Split(style_.HeadCols, ",", pieces);
  for (const std::string& piece : pieces) {
    StrUtil::Split(piece, "'", fields);
    if (fields.size() < 3) continue;
    ListColumnInfo info;
    // The widths come from layout files: within the layout range.
    info.width = ClampLayoutCoord(StrUtil::ToInt(fields[2]));
    uiPaintCtrl::CopyText(info.title, sizeof info.title, fields[1].c_str());
    // A repeated key keeps its first title and width, yet makes a column.
    columnInfos_.emplace(fields[0], info);
    columnKeys_.push_back(fields[0]);
  }
  BuildHeaderItems();
  Layout();
  return 1;
}

int uiListView::BuildHeaderItems() {
  if (!list_) return 0;
  list_->RemoveColumn(-1);
  const int32_t last = static_cast<int32_t>(columnKeys_.size()) - 1;
  for (const std::string& key : columnKeys_) {
    const int32_t i = GetColumnIndex(key.c_str());
    const ListColumnInfo& info = columnInfos_.find(key)->second;
    const std::string& skin = i == 0 ? style_.ResLeft : i == last ? style_.ResRight : style_.ResMiddle;
    auto* item = new ListHeadButton;
    if (item->CreateAnimated(info.title, skin.c_str(), 0, 0, nullptr, 0) != 1) {
      delete item;
      continue;
    }
    const int32_t column = list_->AddHeaderItem(item);
    if (column < 0) {
      delete item;
      continue;
    }
    list_->SetColumnWidth(column, info.width);
    item->SetCaptionColors(style_.TextColor, style_.BorderColor);
  }
  return 1;
}

int uiListView::SetCell(const char* rowKey, const ListViewCell& cell) {
  if (!list_ || !rowKey) return 0;
  ListRow* row = nullptr;
  auto it = rows_.find(rowKey);
  if (it != rows_.end()) {
    row = it->second;
  } else {
    row = list_->AddRow("", 1);
    if (!row) return 0;
    rows_.emplace(rowKey, row);
  }
  if (!list_->IsValidRow(row)) return 0;
  const int32_t c = GetColumnIndex(cell.column);
  list_->SetCellColor(row, c, style_.CellColor);
  list_->SetCellText(row, c, cell.text);
  if (cell.image && cell.image[0]) list_->SetCellImage(row, c, cell.image, cell.frame);
  return 1;
}

int uiListView::RemoveRows(const char* keys) {
  if (!list_) return 0;
  if (!keys || !keys[0]) {
    for (const auto& entry : rows_) list_->RemoveRow(entry.second);
    rows_.clear();
    return 1;
  }
  std::vector<std::string> pieces;
  StrUtil::Split(keys, ";", pieces);
  for (const std::string& key : pieces) {
    auto it = rows_.find(key.c_str());
    if (it == rows_.end()) continue;
    ListRow* row = it->second;
    rows_.erase(it);
    list_->RemoveRow(row);
  }
  return 1;
}

int uiListView::RemoveAllRows() {
  rows_.clear();
  if (list_) list_->ClearRows();
  if (hbar_) hbar_->SetPos(0);
  if (vbar_) vbar_->SetPos(0);
  if (list_) list_->ScrollTo(0, 0);
  return 1;
}

ListItemContainer* uiListView::GetList() {
  if (list_) list_->UpdateLayout();
  return list_;
}

uiScrollBar* uiListView::GetHorzScrollBar() {
  GetList();
  return hbar_;
}

uiScrollBar* uiListView::GetVertScrollBar() {
  GetList();
  return vbar_;
}

ListRow* uiListView::GetRow(const char* key) const {
  auto it = key ? rows_.find(key) : rows_.end();
  return it == rows_.end() ? nullptr : it->second;
}

const char* uiListView::GetRowKey(const ListRow* row) const {
  if (!row) return nullptr;
  for (const auto& entry : rows_)
    if (entry.second == row) return entry.first.c_str();
  return nullptr;
}

int uiListView::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) {
  if (sender == list_ && list_) {
    if (code == kNotifyList && wparam == kListResized) {
      const GuiPoint range = list_->GetScrollRange();
      if (hbar_ && vbar_) {
        // The steps the bars came with: a bar clamps its steps to a small
        // range, and they must grow back when the range does.
        hbar_->SetRange(range.x, hSteps_.x, hSteps_.y);
        vbar_->SetRange(range.y, vSteps_.x, vSteps_.y);
        if (style_.AutoHideHor) hbar_->Show(range.x > 0);
        if (style_.AutoHideVer) vbar_->Show(range.y > 0);
      }
      Layout();
    } else if ((code == kNotifyLButton || code == kNotifyRButton) && wparam == kMouseDown && lparam) {
      if (const char* key = GetRowKey(reinterpret_cast<const ListRow*>(lparam))) {
        if (code == kNotifyLButton)
          OnRowClick(key);
        else
          OnRowRightClick(key);
      }
    }
  } else if ((code == kNotifyScrollH && sender == hbar_) || (code == kNotifyScrollV && sender == vbar_)) {
    if (list_ && hbar_ && vbar_) list_->ScrollTo(-hbar_->GetPos(), -vbar_->GetPos());
  }
  return 0;
}

void uiListView::OnMouseWheel(int32_t, int32_t, int up) {
  if (!hbar_ || !vbar_ || !list_) return;
  list_->UpdateLayout();  // the bar's range must know rows added since the last draw
  vbar_->SetPos(up ? vbar_->GetPos() - vbar_->GetPageStep() : vbar_->GetPos() + vbar_->GetPageStep());
  list_->ScrollTo(-hbar_->GetPos(), -vbar_->GetPos());
}
