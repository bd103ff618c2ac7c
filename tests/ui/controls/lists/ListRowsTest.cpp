// The inner list through real input: presses select rows and report them,
// header clicks cycle their state, header drags resize the column at their
// left, rows are drawn with their colour lists, removed rows are pooled, and
// placing the rows is deferred to one layout before the next draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ControlFixture.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/ListHeadButton.h"
#include "ui/controls/ListItemContainer.h"

namespace {

constexpr GuiPoint kAt{10, 10};  // where the list sits in the window
constexpr int32_t kHead = 20;    // the header skin's height
constexpr int32_t kRow = ListItemContainer::kRowHeight;

class ListRowsTest : public testing_support::ControlFixture {
 protected:
  // A 200 x 150 list with header items of the widths given.
  ListItemContainer* MakeList(const std::vector<int32_t>& widths = {60, 60}) {
    auto* list = new ListItemContainer;
    EXPECT_EQ(1, list->Create("uiListCtrl", 200, 150, nullptr, 0));
    Add(list, kAt.x, kAt.y);
    for (int32_t w : widths) {
      auto* item = new ListHeadButton;
      EXPECT_EQ(1, item->CreateAnimated("col", kResListHead, 0, 0, nullptr, 0));
      const int32_t column = list->AddHeaderItem(item);
      EXPECT_EQ(1, list->SetColumnWidth(column, w) > 0);
    }
    return list;
  }
  std::vector<ListRow*> AddRows(ListItemContainer* list, int n) {
    std::vector<ListRow*> rows;
    for (int i = 0; i < n; ++i) rows.push_back(list->AddRow(std::to_string(i).c_str(), 1));
    return rows;
  }
  // A window point inside row i, right of any text.
  static GuiPoint OnRow(int i) { return {kAt.x + 150, kAt.y + kHead + i * kRow + kRow / 2}; }
  // The 592 notifications as (wparam, lparam) pairs.
  std::vector<std::pair<uintptr_t, intptr_t>> ListNotes() const {
    std::vector<std::pair<uintptr_t, intptr_t>> out;
    for (const NotifyRecord& n : Notes(kNotifyList))
      if (n.wparam != kListResized) out.emplace_back(n.wparam, n.lparam);
    return out;
  }
  int Resizes() const {
    int n = 0;
    for (const NotifyRecord& r : Notes(kNotifyList)) n += r.wparam == kListResized;
    return n;
  }
  static intptr_t P(const ListRow* row) { return reinterpret_cast<intptr_t>(row); }
};

TEST_F(ListRowsTest, PressesSelectRowsAndReportThem) {
  ListItemContainer* list = MakeList();
  const std::vector<ListRow*> rows = AddRows(list, 3);
  host.Render();
  ClearRecords();

  host.Click(OnRow(0).x, OnRow(0).y);
  EXPECT_EQ(rows[0], list->GetSelectedRow());
  using N = std::vector<std::pair<uintptr_t, intptr_t>>;
  EXPECT_EQ((N{{kListSelected, P(rows[0])}, {kListLeftSelect, P(rows[0])}}), ListNotes());
  ASSERT_EQ(1, CountNotes(kNotifyLButton));
  EXPECT_EQ(P(rows[0]), Notes(kNotifyLButton)[0].lparam);

  // The row selected until now is reported first (5), then the new one (4).
  ClearRecords();
  host.RightClick(OnRow(2).x, OnRow(2).y);
  EXPECT_EQ((N{{kListUnselected, P(rows[0])}, {kListSelected, P(rows[2])}, {kListRightSelect, P(rows[2])}}),
            ListNotes());
  ASSERT_EQ(1, CountNotes(kNotifyRButton));
  EXPECT_EQ(P(rows[2]), Notes(kNotifyRButton)[0].lparam);
  EXPECT_EQ(rows[2], list->GetSelectedRow());

  // Below the last row: the selection goes and 36 carries no row.
  ClearRecords();
  host.Click(OnRow(3).x, OnRow(3).y);
  EXPECT_EQ(nullptr, list->GetSelectedRow());
  EXPECT_EQ((N{{kListUnselected, P(rows[2])}}), ListNotes());
  ASSERT_EQ(1, CountNotes(kNotifyLButton));
  EXPECT_EQ(kMouseDown, Notes(kNotifyLButton)[0].wparam);
  EXPECT_EQ(0, Notes(kNotifyLButton)[0].lparam);

  // A double click adds only 592 (3) with the selected row.
  host.Click(OnRow(1).x, OnRow(1).y);
  ClearRecords();
  host.DoubleClick(OnRow(1).x, OnRow(1).y);
  const N notes = ListNotes();
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ((std::pair<uintptr_t, intptr_t>{kListDoubleClick, P(rows[1])}), notes.back());
}

TEST_F(ListRowsTest, RowBandsEndAtTheLastRowAndAtTheListsBottom) {
  ListItemContainer* list = MakeList();
  const std::vector<ListRow*> rows = AddRows(list, 10);
  const Rect r = list->GetWindowRect();
  struct Case {
    int32_t y;
    ListRow* row;
  };
  const int32_t top = r.top + kHead;
  const Case cases[] = {{top - 1, nullptr}, {top, rows[0]},         {top + kRow - 1, rows[0]},
                        {top + kRow, rows[1]}, {r.bottom - 1, rows[7]}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(c.row, list->RowAtPoint({r.left + 5, c.y}));
  }
  EXPECT_EQ(nullptr, list->RowAtPoint({r.right, top}));  // right edge excluded
  // Scrolled by 3 rows: the bands move up under the header.
  list->ScrollTo(0, -3 * kRow);
  EXPECT_EQ(rows[3], list->RowAtPoint({r.left + 5, top}));
  EXPECT_EQ(nullptr, list->RowAtPoint({r.left + 5, top + 7 * kRow}));  // past row 9
}

TEST_F(ListRowsTest, HeaderClicksCycleOneTwoOne) {
  ListItemContainer* list = MakeList();
  GUI* second = list->GetHeaderItem(1);
  const GuiPoint at{second->GetWindowX() + 10, second->GetWindowY() + 5};
  std::vector<intptr_t> seen;
  host.Root()->SetSink([&](const NotifyRecord& n) {
    if (n.code == kNotifyList && n.wparam == kListHeaderClick) {
      const auto* click = reinterpret_cast<const ListHeaderClick*>(n.lparam);
      EXPECT_EQ(1, click->column);
      seen.push_back(click->state);
    }
    if (n.code == kNotifyClick) seen.push_back(-544);  // a header item sends no click
  });
  for (int i = 0; i < 3; ++i) host.Click(at.x, at.y);
  EXPECT_EQ((std::vector<intptr_t>{1, 2, 1}), seen);
  EXPECT_EQ(1, list->GetClickState(1));
  EXPECT_EQ(0, list->GetClickState(0));
}

TEST_F(ListRowsTest, DraggingAHeaderResizesTheColumnAtItsLeftDownToTwoPixels) {
  ListItemContainer* list = MakeList({60, 50, 40});
  GUI* first = list->GetHeaderItem(0);
  GUI* second = list->GetHeaderItem(1);
  const int32_t y = second->GetWindowY() + 5;

  // The first item does not move.
  host.Move(first->GetWindowX() + 20, y);
  host.Press(first->GetWindowX() + 20, y);
  host.Move(first->GetWindowX() + 45, y + 7);
  host.Release(first->GetWindowX() + 45, y + 7);
  EXPECT_EQ(kAt.x, first->GetWindowX());
  EXPECT_EQ(60, list->GetColumnWidth(0));

  // Dragging the second 20 px right widens the first; its own width stays.
  const int32_t grab = second->GetWindowX() + 10;
  host.Move(grab, y);
  host.Press(grab, y);
  host.Move(grab + 20, y + 9);
  EXPECT_EQ(80, list->GetColumnWidth(0));
  EXPECT_EQ(kAt.y, second->GetWindowY());  // sideways only
  // Far to the left it stops where the first column is 2 pixels wide.
  host.Move(grab - 200, y);
  host.Release(grab - 200, y);
  EXPECT_EQ(ListItemContainer::kMinColumnWidth, list->GetColumnWidth(0));
  EXPECT_EQ(kAt.x + 2, second->GetWindowX());
  EXPECT_EQ(50, list->GetColumnWidth(1));
  EXPECT_EQ(kAt.x + 2 + 50, list->GetHeaderItem(2)->GetWindowX());
  EXPECT_EQ(2 + 50 + 40, list->GetColumnsWidth());
}

TEST_F(ListRowsTest, RowsAreDrawnWithTheirColourLists) {
  constexpr Color32 A = 0xFF800000, B = 0xFF008000, C = 0xFF000080, D = 0xFF808000, E = 0xFF008080;
  ListItemContainer* list = MakeList();
  list->SetRowBkColors({A, B});
  list->SetCyclicBkColors({C, D, E});
  list->SetSelectBkColor(0xFFFFFFFF);
  AddRows(list, 8);
  host.Render();
  const Color32 expected[] = {A, B, C, D, E, C, D};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(expected[i], host.PixelAt(OnRow(i).x, OnRow(i).y));
    EXPECT_EQ(expected[i], list->RowBackColor(i, false));
  }
  // The selected row's band covers its own; a select colour of alpha 0
  // draws none.
  host.Click(OnRow(1).x, OnRow(1).y);
  host.Render();
  EXPECT_EQ(0xFFFFFFFFu, host.PixelAt(OnRow(1).x, OnRow(1).y));
  list->SetSelectBkColor(0x00FFFFFF);
  list->Invalidate(nullptr, 0);
  host.Render();
  EXPECT_EQ(B, host.PixelAt(OnRow(1).x, OnRow(1).y));
  // Rows are not drawn under the header while unscrolled.
  EXPECT_EQ(SceneHost::kGround, host.PixelAt(OnRow(0).x, kAt.y + 5));
}

TEST_F(ListRowsTest, TextColourFollowsTheListsUnlessTheirAlphaIsZero) {
  ListItemContainer* list = MakeList();
  constexpr Color32 cell = 0xFF123456, first = 0xFFAA0000, clear = 0x0000FF00, cyc = 0xFF00AA00, sel = 0xFF0000AA;
  list->SetRowTextColors({first, clear});
  list->SetCyclicTextColors({cyc, clear});
  list->SetSelectColor(sel);
  struct Case {
    int32_t row;
    bool selected;
    Color32 expected;
  };
  const Case cases[] = {{0, false, first}, {1, false, cell}, {2, false, cyc}, {3, false, cell},
                        {4, false, cyc},   {1, true, sel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(c.expected, list->RowTextColor(c.row, c.selected, cell));
  }
  list->SetSelectColor(0x00FFFFFF);
  EXPECT_EQ(first, list->RowTextColor(0, true, cell));
}

TEST_F(ListRowsTest, RowsLayoutIsDeferredToOneRunBeforeTheNextDraw) {
  ListItemContainer* list = MakeList();
  host.Render();
  ClearRecords();
  std::vector<ListRow*> rows = AddRows(list, 3);
  list->SetCellImage(rows[1], 1, kResListIcons, 2);
  list->RemoveRow(rows[2]);
  EXPECT_EQ(0, Resizes());
  EXPECT_TRUE(list->IsLayoutPending());
  host.Render();
  EXPECT_EQ(1, Resizes());
  EXPECT_FALSE(list->IsLayoutPending());
  // What a caller reads is current without a draw.
  AddRows(list, 2);
  EXPECT_EQ(4 * kRow, list->GetRowsHeight());
  EXPECT_EQ(GuiPoint({0, 0}), list->GetScrollRange());
  AddRows(list, 6);
  EXPECT_EQ(GuiPoint({0, 10 * kRow + kHead - 150}), list->GetScrollRange());
}

TEST_F(ListRowsTest, AnImageSitsInItsCellAndWidensANarrowColumn) {
  ListItemContainer* list = MakeList({60, 10});
  std::vector<ListRow*> rows = AddRows(list, 2);
  struct Case {
    int32_t frame, shown;
  };
  for (const Case c : {Case{3, 3}, Case{4, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.frame);
    ASSERT_EQ(1, list->SetCellImage(rows[1], 1, kResListIcons, c.frame));
    EXPECT_EQ(c.shown, list->GetCell(rows[1], 1)->image->GetCurrentFrameIndex());
  }
  EXPECT_EQ(16, list->GetColumnWidth(1));
  list->UpdateLayout();
  GUI* image = list->GetCell(rows[1], 1)->image;
  EXPECT_EQ(list->GetHeaderItem(1)->GetWindowX(), image->GetWindowX());
  EXPECT_EQ(kAt.y + kHead + kRow + 1, image->GetWindowY());  // centred: (18 - 16) / 2
  EXPECT_FALSE(image->IsEnabled());
  // The header items stay above the images.
  EXPECT_LT(list->GetChildIndex(image), list->GetChildIndex(list->GetHeaderItem(0)));
  // An unlisted resource leaves the cell without image; a bad cell is refused.
  EXPECT_EQ(1, list->SetCellImage(rows[1], 1, "Framework.NoSuchArt", 0));
  EXPECT_EQ(0, image->GetFrameCount());
  EXPECT_EQ(0, list->SetCellImage(rows[1], 2, kResListIcons, 0));
  EXPECT_EQ(0, list->SetCellImage(nullptr, 0, kResListIcons, 0));
}

TEST_F(ListRowsTest, RemovedRowsArePooledAndComeBackBlankOldestFirst) {
  ListItemContainer* list = MakeList();
  std::vector<ListRow*> rows = AddRows(list, 3);
  list->SetCellText(rows[0], 1, "old");
  list->SetCellColor(rows[0], 1, 0xFF00FF00);
  list->SetCellImage(rows[0], 1, kResListIcons, 1);
  GUI* image = list->GetCell(rows[0], 1)->image;
  host.Click(OnRow(0).x, OnRow(0).y);
  ASSERT_EQ(rows[0], list->GetSelectedRow());

  EXPECT_EQ(2, list->RemoveRow(rows[0]));
  EXPECT_EQ(nullptr, list->GetSelectedRow());  // the selection goes with its row
  EXPECT_FALSE(list->IsValidRow(rows[0]));
  EXPECT_FALSE(image->IsVisible());
  EXPECT_EQ(2, list->RemoveRow(rows[0]));  // a second time changes nothing
  list->RemoveRow(rows[2]);
  EXPECT_EQ(2, list->GetPoolSize());

  // Oldest first; at the top when not at the end; blank but for its text.
  ListRow* again = list->AddRow("new", 0);
  EXPECT_EQ(rows[0], again);
  EXPECT_EQ(again, list->GetRowAt(0));
  EXPECT_STREQ("new", list->GetCell(again, 0)->text);
  EXPECT_STREQ("", list->GetCell(again, 1)->text);
  EXPECT_EQ(ListCell::kDefaultColor, list->GetCell(again, 1)->color);
  EXPECT_EQ(image, list->GetCell(again, 1)->image);  // the item is kept for reuse
  EXPECT_EQ(rows[2], list->AddRow("", 1));
  EXPECT_EQ(0, list->GetPoolSize());

  EXPECT_EQ(0, list->ClearRows());
  EXPECT_EQ(3, list->GetPoolSize());
  // Columns are refused while there are rows, accepted without.
  list->AddRow("x", 1);
  EXPECT_EQ(-1, list->AddHeaderItem(nullptr));
  list->ClearRows();
  EXPECT_EQ(2, list->AddHeaderItem(nullptr));
  EXPECT_EQ(kHead, list->GetHeaderHeight());  // a default item is 18 high
}

TEST_F(ListRowsTest, TextsAreCutAtACharacterBoundary) {
  ListItemContainer* list = MakeList();
  ListRow* row = list->AddRow("", 1);
  struct Case {
    std::string text;
    int32_t stored;
  };
  const Case cases[] = {{std::string(259, 'a'), 259},
                        {std::string(260, 'a'), 259},
                        {std::string(257, 'a') + "中", 259},
                        {std::string(258, 'a') + "中", 258},
                        {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    EXPECT_EQ(c.stored, list->SetCellText(row, 1, c.text.c_str()));
    EXPECT_EQ(c.text.substr(0, c.stored), list->GetCell(row, 1)->text);
  }
  EXPECT_EQ(0, list->SetCellText(row, 2, "x"));
  EXPECT_EQ(0, list->SetCellText(nullptr, 0, "x"));
  EXPECT_EQ(0u, list->SetCellColor(row, -1, 0xFF00FF00));
  // An unknown pointer is not a row of the list.
  ListRow stranger;
  stranger.listed = true;
  EXPECT_FALSE(list->IsValidRow(&stranger));
  EXPECT_EQ(1, list->RemoveRow(&stranger));
}

TEST_F(ListRowsTest, AListWithoutColumnsMakesNoRows) {
  ListItemContainer* list = MakeList({});
  EXPECT_EQ(nullptr, list->AddRow("x", 1));
  EXPECT_EQ(0, list->GetRowCount());
  EXPECT_EQ(0, list->GetColumnWidth(0));
  EXPECT_EQ(0, list->SetColumnWidth(0, 30));
  EXPECT_EQ(-1, list->RemoveColumn(5));
}

}  // namespace
