// uiListView: columns from their column string and the header skins by
// position, cells written by row key, rows removed by key, the bars and the
// list laid out around each other, the wheel, and presses reported by key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/ControlFixture.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/ListHeadButton.h"
#include "ui/controls/ListItemContainer.h"
#include "ui/controls/uiListView.h"
#include "ui/controls/uiScrollBar.h"

namespace {

constexpr int32_t kViewHead = 20;
constexpr int32_t kViewRow = ListItemContainer::kRowHeight;

// A list view that records the keys of pressed rows.
class RecordingListView : public uiListView {
 public:
  void OnRowClick(const char* key) override { clicks.push_back(std::string("L:") + key); }
  void OnRowRightClick(const char* key) override { clicks.push_back(std::string("R:") + key); }
  std::vector<std::string> clicks;
};

class ListViewTest : public testing_support::ControlFixture {
 protected:
  ListViewTest() : ControlFixture(400, 300) {}

  static ListViewStyle Style(const char* columns) {
    ListViewStyle s;
    s.ResLeft = kResListHead;
    s.ResMiddle = kResListHead;
    s.ResRight = kResListHead;
    s.ResHor = kResScrollBarH;
    s.ResVer = kResScrollBarV;
    s.TextColor = 0xFFFFFFFF;
    s.BorderColor = 0xFF000000;
    s.CellColor = 0xFFEEEEEE;
    s.HeadCols = columns;
    return s;
  }
  RecordingListView* MakeView(const ListViewStyle& style, int32_t w = 300, int32_t h = 200) {
    auto* view = new RecordingListView;
    EXPECT_EQ(1, view->SetStyle(&style));
    EXPECT_EQ(1, view->Create("list", 10, 10, nullptr, 0));
    Add(view, 0, 0);
    view->SetSize(w, h);
    return view;
  }
  RecordingListView* MakeView(const char* columns = "name'Name'80,score'Score'60,icon'Icon'40") {
    return MakeView(Style(columns));
  }
  static void Fill(uiListView* view, int rows) {
    for (int i = 0; i < rows; ++i) {
      const std::string key = std::to_string(i);
      view->SetCell(key.c_str(), {"name", key.c_str(), "", 0});
    }
  }
  // The cells' texts of each row, top to bottom, joined by "|".
  static std::vector<std::string> Rows(uiListView* view) {
    std::vector<std::string> out;
    ListItemContainer* list = view->GetList();
    for (int32_t i = 0; i < list->GetRowCount(); ++i) {
      std::string line;
      for (int32_t c = 0; c < list->GetColumnCount(); ++c)
        line += (c ? "|" : "") + std::string(list->GetCell(list->GetRowAt(i), c)->text);
      out.push_back(line);
    }
    return out;
  }
  static std::vector<std::string> Skins(uiListView* view) {
    std::vector<std::string> out;
    ListItemContainer* list = view->GetList();
    for (int32_t c = 0; c < list->GetColumnCount(); ++c) out.push_back(list->GetHeaderItem(c)->GetResourceName());
    return out;
  }
};

TEST_F(ListViewTest, CreationBuildsBarsListAndColumns) {
  RecordingListView* view = MakeView();
  ListItemContainer* list = view->GetList();
  ASSERT_NE(nullptr, list);
  ASSERT_NE(nullptr, view->GetHorzScrollBar());
  ASSERT_NE(nullptr, view->GetVertScrollBar());
  EXPECT_STREQ("uiListCtrl", list->GetCaption());
  EXPECT_STREQ("横向滚动", view->GetHorzScrollBar()->GetCaption());
  EXPECT_FALSE(view->GetHorzScrollBar()->IsVertical());
  EXPECT_TRUE(view->GetVertScrollBar()->IsVertical());
  EXPECT_EQ((std::vector<std::string>{"name", "score", "icon"}), view->GetColumnKeys());
  EXPECT_EQ(80, list->GetColumnWidth(0));
  EXPECT_EQ(40, list->GetColumnWidth(2));
  EXPECT_STREQ("Score", list->GetHeaderItem(1)->GetCaption());
  // Nothing to scroll: both bars hide and still take one pixel each.
  EXPECT_FALSE(view->GetHorzScrollBar()->IsVisible());
  EXPECT_FALSE(view->GetVertScrollBar()->IsVisible());
  EXPECT_EQ(299, list->GetWidth());
  EXPECT_EQ(199, list->GetHeight());
}

TEST_F(ListViewTest, HeaderSkinsFollowTheColumnsPosition) {
  struct Case {
    const char* spec;
    std::vector<std::string> skins;
  };
  const std::string L = kResListHead, M = kResPanel, R = kResMahCombListBack;
  const Case cases[] = {
      {"a'A'30", {L}},
      {"a'A'30,b'B'30", {L, R}},
      {"a'A'30,b'B'30,c'C'30,d'D'30", {L, M, M, R}},
      // A repeated key takes the skin of its first position.
      {"a'A'30,b'B'30,a'X'30", {L, M, L}},
  };
  ListViewStyle style = Style("");
  style.ResMiddle = M;
  style.ResRight = R;
  RecordingListView* view = MakeView(style);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec);
    ASSERT_EQ(1, view->SetColumns(c.spec));
    EXPECT_EQ(c.skins, Skins(view));
  }
}

TEST_F(ListViewTest, ShortAndRepeatedColumnStringPieces) {
  RecordingListView* view = MakeView("a'x'10,b'only two,a'y'20,c'z'15'extra,'e");
  EXPECT_EQ((std::vector<std::string>{"a", "a", "c"}), view->GetColumnKeys());
  ListItemContainer* list = view->GetList();
  ASSERT_EQ(3, list->GetColumnCount());
  EXPECT_STREQ("x", list->GetHeaderItem(1)->GetCaption());
  EXPECT_EQ(10, list->GetColumnWidth(0));
  EXPECT_EQ(10, list->GetColumnWidth(1));
  EXPECT_EQ(15, list->GetColumnWidth(2));
  // Cells for a repeated key go to its first column.
  view->SetCell("r", {"a", "hit", "", 0});
  EXPECT_EQ((std::vector<std::string>{"hit||"}), Rows(view));
  // A title is cut to 63 bytes, never inside a character.
  view->SetColumns(("k'" + std::string(62, 't') + "中'30").c_str());
  EXPECT_EQ(std::string(62, 't'), view->GetColumnInfo("k")->title);
  view->SetColumns(("k'" + std::string(61, 't') + "中'30").c_str());
  EXPECT_EQ(std::string(61, 't') + "中", view->GetColumnInfo("k")->title);
}

TEST_F(ListViewTest, CellsAreWrittenByRowKey) {
  RecordingListView* view = MakeView();
  EXPECT_EQ(1, view->SetCell("7", {"name", "Ann", "", 0}));
  EXPECT_EQ(1, view->SetCell("3", {"name", "Bo", "", 0}));
  EXPECT_EQ(1, view->SetCell("7", {"score", "12", "", 0}));
  EXPECT_EQ(1, view->SetCell("9", {"nosuch", "lost", "", 0}));  // the row is still made
  EXPECT_EQ((std::vector<std::string>{"Ann|12|", "Bo||", "||"}), Rows(view));
  EXPECT_EQ(0xFFEEEEEEu, view->GetList()->GetCell(view->GetRow("7"), 1)->color);
  EXPECT_STREQ("3", view->GetRowKey(view->GetList()->GetRowAt(1)));
}

TEST_F(ListViewTest, SetCellBeforeAnyColumnStoresNothing) {
  RecordingListView* view = MakeView("");
  EXPECT_EQ(0, view->SetCell("1", {"name", "x", "", 0}));
  EXPECT_EQ(nullptr, view->GetRow("1"));
  ASSERT_EQ(1, view->SetColumns("name'Name'50"));
  EXPECT_EQ(1, view->SetCell("1", {"name", "x", "", 0}));
  EXPECT_EQ((std::vector<std::string>{"x"}), Rows(view));
  // New columns clear the rows and their keys.
  ASSERT_EQ(1, view->SetColumns("name'Name'50"));
  EXPECT_EQ(nullptr, view->GetRow("1"));
  EXPECT_EQ(0, view->GetList()->GetRowCount());
}

TEST_F(ListViewTest, RemoveRowsByKeysIgnoresUnknownOnes) {
  RecordingListView* view = MakeView();
  for (const char* key : {"a", "b", "c"}) view->SetCell(key, {"name", key, "", 0});
  EXPECT_EQ(1, view->RemoveRows("a;zz;b"));
  EXPECT_EQ((std::vector<std::string>{"c||"}), Rows(view));
  EXPECT_EQ(nullptr, view->GetRow("a"));
  EXPECT_NE(nullptr, view->GetRow("c"));
}

TEST_F(ListViewTest, RemovingEveryRowKeepsOrResetsTheScroll) {
  RecordingListView* view = MakeView();
  Fill(view, 40);
  host.Wheel(100, 100, -120);
  ASSERT_EQ(-10, view->GetList()->GetScroll().y);
  EXPECT_EQ(1, view->RemoveRows(""));
  EXPECT_EQ(0, view->GetList()->GetRowCount());
  EXPECT_EQ(nullptr, view->GetRow("3"));
  EXPECT_EQ(-10, view->GetList()->GetScroll().y);
  Fill(view, 40);
  EXPECT_EQ(1, view->RemoveAllRows());
  EXPECT_EQ(GuiPoint({0, 0}), view->GetList()->GetScroll());
  EXPECT_EQ(0, view->GetVertScrollBar()->GetPos());
}

TEST_F(ListViewTest, BarsFollowTheContentAndTheWheelMovesOnePage) {
  RecordingListView* view = MakeView();
  // Rows short of a page first: the page step shrinks to the range, then
  // grows back with it.
  Fill(view, 10);
  host.Render();
  ASSERT_EQ(10 * kViewRow + kViewHead - 199, view->GetVertScrollBar()->GetRange());
  EXPECT_EQ(10 * kViewRow + kViewHead - 199, view->GetVertScrollBar()->GetPageStep());
  Fill(view, 40);
  host.Render();
  uiScrollBar* v = view->GetVertScrollBar();
  // 40 rows and the header in a list of 200 less the hidden bar's pixel.
  const int32_t range = 40 * kViewRow + kViewHead - (200 - 1);
  EXPECT_EQ(range, v->GetRange());
  EXPECT_TRUE(v->IsVisible());
  EXPECT_EQ(300 - v->GetWidth(), view->GetList()->GetWidth());
  EXPECT_EQ(300 - v->GetWidth(), v->GetX());

  host.Wheel(100, 100, -120);
  EXPECT_EQ(10, v->GetPos());
  EXPECT_EQ(-10, view->GetList()->GetScroll().y);
  host.Wheel(100, 100, 120);
  EXPECT_EQ(0, v->GetPos());
  host.Wheel(100, 100, -120);
  // The bar's own moves scroll the list.
  host.Click(v->GetWindowX() + 8, v->GetWindowY() + v->GetHeight() - 8);
  EXPECT_EQ(-v->GetPos(), view->GetList()->GetScroll().y);
  EXPECT_EQ(11, v->GetPos());
}

TEST_F(ListViewTest, PressesReportTheRowsKey) {
  RecordingListView* view = MakeView();
  for (const char* key : {"k1", "k2"}) view->SetCell(key, {"name", key, "", 0});
  host.Render();
  const int32_t x = 150, row0 = kViewHead + kViewRow / 2;
  host.Click(x, row0);
  host.RightClick(x, row0 + kViewRow);
  host.Click(x, row0 + 5 * kViewRow);  // below the last row
  host.DoubleClick(x, row0);
  EXPECT_EQ((std::vector<std::string>{"L:k1", "R:k2", "L:k1"}), view->clicks);
  EXPECT_EQ(view->GetRow("k1"), view->GetList()->GetSelectedRow());
}

TEST_F(ListViewTest, AnImageCellWidensItsColumn) {
  RecordingListView* view = MakeView("name'Name'80,icon'Icon'10");
  view->SetCell("1", {"icon", "", kResListIcons, 2});
  EXPECT_EQ(16, view->GetList()->GetColumnWidth(1));
  EXPECT_EQ(2, view->GetList()->GetCell(view->GetRow("1"), 1)->image->GetCurrentFrameIndex());
}

TEST_F(ListViewTest, AViewShorterOrNarrowerThanItsBarsKeepsItsRowsInside) {
  // Laid out large first: a rows area that kept that size when the view
  // shrank past its bars would draw rows below and beside the view. A
  // hidden bar takes one pixel, a shown one its breadth; the rows area and
  // the bars' lengths get what is left, one pixel at least.
  struct Case {
    int32_t w, h;
  };
  const auto barBreadth = [](uiScrollBar* bar, bool vertical) {
    return !bar->IsVisible() ? 1 : vertical ? bar->GetWidth() : bar->GetHeight();
  };
  for (const Case& c : {Case{300, 2}, Case{300, 1}, Case{2, 200}, Case{1, 200}, Case{1, 1}}) {
    RecordingListView* view = MakeView();
    Fill(view, 3);
    host.Render();
    view->SetSize(c.w, c.h);
    host.Render();
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const int32_t vW = barBreadth(view->GetVertScrollBar(), true);
    const int32_t hH = barBreadth(view->GetHorzScrollBar(), false);
    EXPECT_EQ(std::max(c.w - vW, 1), view->GetList()->GetWidth());
    EXPECT_EQ(std::max(c.h - hH, 1), view->GetList()->GetHeight());
    EXPECT_EQ(std::max(c.h - hH, 1), view->GetVertScrollBar()->GetHeight());
    EXPECT_EQ(std::max(c.w - vW, 1), view->GetHorzScrollBar()->GetWidth());
  }
}

// A resize of the view sizes the rows area, which reports its new scroll
// range from inside its own resize; the vertical bar shown or hidden for
// that range changes the rows area again, and the area follows the bar.
// Four rows and the header need 92 pixels: a view one pixel taller than
// that (the hidden horizontal bar takes one) needs no vertical bar.
TEST_F(ListViewTest, TheRowsAreaFollowsABarItsOwnResizeShowsOrHides) {
  struct Case {
    int32_t from, to;
    bool bar;
  };
  for (const Case& c : {Case{200, 93, false}, Case{200, 92, true}, Case{92, 93, false}, Case{93, 92, true}}) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    RecordingListView* view = MakeView();
    Fill(view, 4);
    view->SetSize(300, c.from);
    host.Render();
    view->SetSize(300, c.to);
    host.Render();
    uiScrollBar* v = view->GetVertScrollBar();
    ASSERT_EQ(c.bar, v->IsVisible() != 0);
    EXPECT_EQ(c.bar ? 300 - v->GetWidth() : 299, view->GetList()->GetWidth());
    EXPECT_EQ(c.to - 1, view->GetList()->GetHeight());
  }
}

TEST_F(ListViewTest, SuppliedBarsAreUsedOnceBothAreKnown) {
  ListViewStyle style = Style("name'Name'80");
  style.UseChild = 1;
  RecordingListView* view = MakeView(style, 240, 160);
  EXPECT_EQ(nullptr, view->GetHorzScrollBar());
  const int32_t before = view->GetList()->GetWidth();
  uiScrollBar bar, vbar;  // hidden: each takes one pixel
  bar.Show(0);
  vbar.Show(0);
  view->SetHorzScrollBar(&bar);
  view->Layout();
  EXPECT_EQ(before, view->GetList()->GetWidth());  // one bar is not enough
  view->SetVertScrollBar(&vbar);
  view->SetHorzScrollBar(nullptr);  // ignored
  view->Layout();
  EXPECT_EQ(239, view->GetList()->GetWidth());
  EXPECT_EQ(159, view->GetList()->GetHeight());
}

}  // namespace
