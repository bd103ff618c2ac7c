// The list view and menu types built from layout files: colour lists, the
// list view's defaults and bars (its own, or its scroll-bar children), row
// presses as event 13 with the key cut on a character boundary, and the
// menu's resize report with its bounded relayout of the whole section.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/GuiTypes.h"
#include "tests/ui/binding/room/RoomBindingFixture.h"
#include "ui/binding/room/ListViewBinding.h"
#include "ui/binding/room/MenuCtrlBinding.h"
#include "ui/binding/room/ScrollBarBinding.h"
#include "ui/controls/DataNames.h"
#include "ui/binding/ScreenLint.h"
#include "ui/controls/ListHeadButton.h"
#include "ui/controls/ListHeadCaption.h"
#include "ui/controls/ListItemContainer.h"
#include "ui/controls/uiScrollBar.h"

using room_binding_test::RoomBinding;

namespace {

class ListTypes : public RoomBinding {
 protected:
  // Keeps the raw records of events 11 and 13.
  struct RowSink : UiEventSink {
    int OnEvent(intptr_t, uint32_t code, void* data, uint32_t size) override {
      if (code == kUiEventListRow && size == sizeof(ListRowEvent)) rows.push_back(*static_cast<ListRowEvent*>(data));
      if (code == kUiEventKeyword) ++resizes;
      return 0;
    }
    std::vector<ListRowEvent> rows;
    int resizes = 0;
  };
};

struct ColorListCase {
  const char* text;
  std::vector<Color32> first, cyclic;
};

TEST(ColorLists, SplitAtSemicolonThenApostrophe) {
  const ColorListCase cases[] = {
      {"", {}, {}},
      {"1'2;3'4", {1, 2}, {3, 4}},
      {"0xFF000001'0x10", {0xFF000001u, 0x10}, {}},  // no ";": no cyclic colours
      {"1;2;3", {1}, {2}},                             // a third piece is ignored
      {"5';'x", {5, 0}, {0, 0}},                       // empty and non-numeric fields give 0
      {"0X10", {0}, {}},                               // a capital X reads as decimal
      {";7", {}, {7}},
  };
  for (const ColorListCase& c : cases) {
    const ColorLists lists = ParseColorLists(c.text);
    EXPECT_EQ(c.first, lists.first) << c.text;
    EXPECT_EQ(c.cyclic, lists.cyclic) << c.text;
  }
}

TEST_F(ListTypes, ListViewWithoutAttributesTakesTheDefaultSkinsAndBars) {
  ASSERT_EQ(1, LoadWithSink("<GUI Type='ListView' Key='L' Caption='l' Size='300,200'/>"));
  auto* view = Bound<ListViewBinder>("L");
  ASSERT_NE(nullptr, view);
  const ListViewStyle& s = view->GetStyle();
  EXPECT_EQ("Framework.UserListHeaderL", s.ResLeft);
  EXPECT_EQ("Framework.UserListHeaderM", s.ResMiddle);
  EXPECT_EQ("Framework.UserListHeaderR", s.ResRight);
  EXPECT_EQ("Framework.ScrollBarMaxH", s.ResHor);
  EXPECT_EQ("Framework.ScrollBarMaxV", s.ResVer);
  EXPECT_EQ(0xFFFFFFFFu, s.CellColor);
  EXPECT_EQ(std::vector<Color32>{0xFFFFFFFFu}, s.RowTextColors);
  EXPECT_TRUE(s.CyclicTextColors.empty());
  EXPECT_TRUE(s.RowBkColors.empty());
  EXPECT_TRUE(s.CyclicBkColors.empty());
  EXPECT_EQ(0xFF010101u, s.BorderColor);
  EXPECT_EQ(0xFFE8BA1Cu, s.SelectBkColor);
  EXPECT_TRUE(view->GetColumnKeys().empty());
  ASSERT_NE(nullptr, view->GetHorzScrollBar());
  ASSERT_NE(nullptr, view->GetVertScrollBar());
  EXPECT_EQ(view, view->GetVertScrollBar()->GetParent());
}

TEST_F(ListTypes, ListViewColoursFromItsLists) {
  ASSERT_EQ(1, LoadWithSink("<GUI Type='ListView' Key='L' Caption='l' Size='300,200' HeadCols=\"a'A'80,b'B'60\" "
                            "BkColor=\"1'2;3'4\" Color=\"5;6'7\"/>"));
  auto* view = Bound<ListViewBinder>("L");
  ASSERT_NE(nullptr, view);
  const ListViewStyle& s = view->GetStyle();
  EXPECT_EQ((std::vector<Color32>{1, 2}), s.RowBkColors);
  EXPECT_EQ((std::vector<Color32>{3, 4}), s.CyclicBkColors);
  EXPECT_EQ(std::vector<Color32>{5}, s.RowTextColors);
  EXPECT_EQ((std::vector<Color32>{6, 7}), s.CyclicTextColors);
  EXPECT_EQ(6u, s.CellColor);
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), view->GetColumnKeys());
  auto* cfg = static_cast<CfgListView*>(view->GetCfg());
  EXPECT_STREQ("a'A'80,b'B'60", cfg->GetHeadCols());
}

// The numbers a layout gives a list view are kept within the layout range:
// its bars' spacings and starts, and its columns' widths, so that neither a
// column's place nor the header's whole width overflows however many wide
// columns there are.
TEST_F(ListTypes, ListViewLayoutNumbersStayWithinTheLayoutRange) {
  constexpr int32_t kL = 1 << 24;
  const struct {
    const char* text;
    int32_t value;
  } rows[] = {{"16777216", kL},   {"16777217", kL},   {"2147483647", kL},
              {"-16777216", -kL}, {"-16777217", -kL}, {"-2147483648", -kL}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const std::string n = row.text;
    ASSERT_EQ(1, LoadWithSink("<GUI Type='ListView' Key='L' Caption='l' Size='300,200' DisHor='" + n + "' DisVer='" +
                              n + "' StartXHor='" + n + "' StartYVer='" + n + "'/>"));
    const ListViewStyle& s = Bound<ListViewBinder>("L")->GetStyle();
    EXPECT_EQ(row.value, s.DisHor);
    EXPECT_EQ(row.value, s.DisVer);
    EXPECT_EQ(row.value, s.StartXHor);
    EXPECT_EQ(row.value, s.StartYVer);
  }
  // Past 128 columns of the largest width their sum passes 2^31.
  std::string columns = "a'A'16777215,b'B'16777216,c'C'16777217";
  for (int i = 0; i < 130; ++i) columns += ",w" + std::to_string(i) + "'W'2147483647";
  ASSERT_EQ(1, LoadWithSink("<GUI Type='ListView' Key='L' Caption='l' Size='300,200' HeadCols=\"" + columns + "\"/>"));
  ListItemContainer* list = Bound<ListViewBinder>("L")->GetList();
  ASSERT_EQ(133, list->GetColumnCount());
  for (int32_t i = 0; i < list->GetColumnCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(i == 0 ? kL - 1 : kL, list->GetColumnWidth(i));
    EXPECT_EQ(i == 0 ? 0 : i == 1 ? kL - 1 : kL, list->GetHeaderItem(i)->GetX());
  }
  EXPECT_EQ(kL - list->GetWidth(), list->GetScrollRange().x);
  host.Render();
}

TEST_F(ListTypes, OwnBarsNeedTheirImagesUnlessTheChildrenServe) {
  // The list view makes its own bars from ResHor/ResVer: an unlisted image
  // fails it, and with it the section.
  EXPECT_EQ(0, LoadWithSink("<GUI Type='ListView' Key='L' Caption='l' Size='300,200' ResHor='No.Such'/>"));
  const std::string bars = std::string("<GUI Type='ScrollBar' Key='KW_LIST_VIEW_SCROLLH' Caption='h' Vertical='0' Res='") +
                           kResScrollBarH + "' Size='280,16'/><GUI Type='ScrollBar' Key='KW_LIST_VIEW_SCROLLV' "
                           "Caption='v' Res='" + kResScrollBarV + "' Size='16,180'/>";
  ASSERT_EQ(1, LoadWithSink("<GUI Type='ListView' Key='L' Caption='l' Size='300,200' UseChild='1' ResHor='No.Such' "
                            "ResVer='No.Such'>" + bars + "</GUI>"));
  auto* view = Bound<ListViewBinder>("L");
  ASSERT_NE(nullptr, view);
  EXPECT_EQ(Bound<ScrollBarBinder>("KW_LIST_VIEW_SCROLLH"), view->GetHorzScrollBar());
  EXPECT_EQ(Bound<ScrollBarBinder>("KW_LIST_VIEW_SCROLLV"), view->GetVertScrollBar());
}

TEST_F(ListTypes, ChildBarsReplaceTheOwnOnesWithoutUseChild) {
  const std::string bar = std::string("<GUI Type='ScrollBar' Key='KW_LIST_VIEW_SCROLLV' Caption='v' Res='") +
                          kResScrollBarV + "' Size='16,180'/>";
  ASSERT_EQ(1, LoadWithSink("<GUI Type='ListView' Key='L' Caption='l' Size='300,200' ResHor='" +
                            std::string(kResScrollBarH) + "' ResVer='" + kResScrollBarV + "'>" + bar + "</GUI>"));
  auto* view = Bound<ListViewBinder>("L");
  ASSERT_NE(nullptr, view);
  EXPECT_EQ(Bound<ScrollBarBinder>("KW_LIST_VIEW_SCROLLV"), view->GetVertScrollBar());
  ASSERT_NE(nullptr, view->GetHorzScrollBar());
  EXPECT_EQ(nullptr, dynamic_cast<ScrollBarBinder*>(view->GetHorzScrollBar()));
}

TEST_F(ListTypes, RowPressesSendTheRowKeyCutOnACharacterBoundary) {
  RowSink rows;
  ASSERT_EQ(1, LoadWithSink("<GUI Type='ListView' Key='PLAYERS' Caption='l' Size='300,200' HeadCols=\"n'N'200\" "
                            "ResHor='" + std::string(kResScrollBarH) + "' ResVer='" + kResScrollBarV + "'/>"));
  lib_.SetEventSink(&rows);
  auto* view = Bound<ListViewBinder>("PLAYERS");
  ASSERT_NE(nullptr, view);
  // 62 ASCII bytes and a double-byte character: 63 bytes would end inside it.
  const std::string longKey = std::string(62, 'k') + "东";
  const std::string exactKey = std::string(63, 'e') + "zz";
  for (const std::string& key : {std::string("k1"), longKey, exactKey}) view->SetCell(key.c_str(), {"n", "x", "", 0});
  host.Render();
  const int32_t x = view->GetWindowX() + 50;
  const int32_t y0 = view->GetWindowY() + view->GetList()->GetHeaderHeight() + ListItemContainer::kRowHeight / 2;
  host.Click(x, y0);
  host.RightClick(x, y0 + ListItemContainer::kRowHeight);
  host.Click(x, y0 + 2 * ListItemContainer::kRowHeight);
  ASSERT_EQ(3u, rows.rows.size());
  EXPECT_STREQ("PLAYERS", rows.rows[0].Keyword);
  EXPECT_STREQ("k1", rows.rows[0].RowKey);
  EXPECT_EQ(0, rows.rows[0].button);
  EXPECT_EQ(std::string(62, 'k'), rows.rows[1].RowKey);
  EXPECT_EQ(1, rows.rows[1].button);
  EXPECT_EQ(std::string(63, 'e'), rows.rows[2].RowKey);
  // Without a sink nothing is sent (and nothing breaks).
  lib_.SetEventSink(nullptr);
  host.Click(x, y0);
  EXPECT_EQ(3u, rows.rows.size());
}

class MenuTypes : public ListTypes {
 protected:
  // A menu placed at the top left, and a panel placed against its bottom.
  int LoadMenu(const std::string& menuAttributes = "") {
    return LoadWithSink(std::string("<GUI Type='MenuCtrl' Key='M' Caption='m' Res='") + kResPanel +
                        "' Size='0,0' ItemBackRes='" + kResMenuHighlight + "' " + menuAttributes +
                        "/><GUI Type='Gui' Key='BELOW' Caption='b' Size='40,10' Ref='M' VerAlign='BT'/>");
  }
};

TEST_F(MenuTypes, DefaultsAndAHorizontalSkin) {
  ASSERT_EQ(1, LoadMenu());
  auto* menu = Bound<MenuCtrlBinder>("M");
  ASSERT_NE(nullptr, menu);
  EXPECT_EQ(0xFFFFFFFFu, menu->GetEnableColor());
  EXPECT_EQ(0xFF4D3C29u, menu->GetDisableColor());
  EXPECT_EQ(0, menu->GetVertical());
  ASSERT_EQ(1, menu->AddItem(1, 1, "one", 1));
  EXPECT_EQ(91, menu->GetWidth());
  // An unlisted Res makes no menu and fails the section.
  lib_.Unload();
  EXPECT_EQ(0, LoadWithSink("<GUI Type='MenuCtrl' Key='M' Caption='m' Res='No.Such'/>"));
}

TEST_F(MenuTypes, AResizeIsReportedOnceAndMovesWhatIsPlacedAgainstTheMenu) {
  ASSERT_EQ(1, LoadMenu("ItemWidth='120' Vertical='1'"));
  RowSink sink;
  lib_.SetEventSink(&sink);
  auto* menu = Bound<MenuCtrlBinder>("M");
  GUI* below = lib_.FindControl("BELOW");
  ASSERT_NE(nullptr, menu);
  ASSERT_NE(nullptr, below);
  EXPECT_EQ(1, menu->GetVertical());
  ASSERT_EQ(1, menu->AddItem(1, 1, "one", 1));
  ASSERT_EQ(1, menu->AddItem(2, 2, "two", 1));
  EXPECT_EQ(120, menu->GetWidth());
  EXPECT_EQ(2 * uiMenuCtrl::kItemHeight, menu->GetHeight());
  EXPECT_EQ(2, sink.resizes);  // one per AddItem
  EXPECT_EQ(menu->GetWindowY() + menu->GetHeight(), below->GetWindowY());
}

TEST_F(MenuTypes, AMenuResizedDuringASectionLayoutEndsWithOneEvent) {
  // A menu sized by its end anchors follows its parent (which the layout
  // does not place): the parent's new size resizes the menu inside the
  // section's layout.
  ASSERT_EQ(1, LoadWithSink(std::string("<GUI Type='Gui' Key='P' Caption='p' Size='200,100' UnfixPos='1'>"
                                        "<GUI Type='MenuCtrl' Key='M' Caption='m' Res='") +
                            kResPanel + "' EndHorAlign='R' EndVerAlign='B'/></GUI>"));
  RowSink sink;
  lib_.SetEventSink(&sink);
  auto* menu = Bound<MenuCtrlBinder>("M");
  ASSERT_NE(nullptr, menu);
  GUI* parent = lib_.FindControl("P");
  ASSERT_NE(nullptr, parent);
  parent->SetSize(200, 100);
  lib_.Layout();
  sink.resizes = 0;
  EXPECT_EQ(200, menu->GetWidth());
  lib_.Layout();
  EXPECT_EQ(0, sink.resizes);  // placed again at the same size: no resize
  parent->SetSize(260, 120);
  lib_.Layout();
  EXPECT_EQ(260, menu->GetWidth());
  EXPECT_EQ(120, menu->GetHeight());
  EXPECT_EQ(1, sink.resizes);
}

TEST_F(MenuTypes, WindowMessagesGoToTheSinkWhileTheMenuIsTheHook) {
  ASSERT_EQ(1, LoadMenu());
  auto* menu = Bound<MenuCtrlBinder>("M");
  ASSERT_NE(nullptr, menu);
  ExpectHookReport(menu, "M");
}

}  // namespace

namespace {

// The screen lint on a list's column titles: a title that begins inside the
// rows' width shows whole, with the vertical bar up and with it hidden (the
// lint sees both, whichever shows now), and none runs past its own column.
// The view's width moves one pixel at a time across the fourth title's end
// (the bar up) and across the fifth column's start (the bar hidden).
class ColumnTitleLint : public RoomBinding {
 protected:
  static constexpr const char* kColumns = "a'Rank'36,b'Name'50,c'Score'50,d'Sex'60,e'Level'50";
  static constexpr int32_t kFifthColumn = 196;
  ScreenLintResult LintAtWidth(int32_t width, const std::string& columns = kColumns) {
    EXPECT_EQ(1, LoadWithSink("<GUI Type='ListView' Key='L' Caption='l' Offset='10,10' Size='" +
                              std::to_string(width) + ",120' HeadCols=\"" + columns + "\"/>"));
    return LintScreen(host.Root(), 640, 480);
  }
  // Where the title of column `index` ends, from the list's left edge.
  int32_t TitleEnd(int index) {
    LintAtWidth(300);
    ListItemContainer* list = Bound<ListViewBinder>("L")->GetList();
    int32_t left = 0;
    for (int i = 0; i < index; ++i) left += list->GetColumnWidth(i);
    const ListHeadCaption* caption = static_cast<ListHeadButton*>(list->GetHeaderItem(index))->GetCaptionCtrl();
    return left + caption->GetX() + caption->GetTextRight();
  }
  int32_t BarWidth() {
    LintAtWidth(300);
    return Bound<ListViewBinder>("L")->GetVertScrollBar()->GetWidth();
  }
  static bool HasCut(const ScreenLintResult& r) {
    for (const std::string& f : r.faults)
      if (f.rfind("cut L ", 0) == 0) return true;
    return false;
  }
};

TEST_F(ColumnTitleLint, ATitleCutByTheRowsEdgeOrItsColumnIsAFault) {
  const int32_t sexEnd = TitleEnd(3), bar = BarWidth();
  // The rows' width is the view's less the bar's width, or less one pixel
  // while the bar is hidden.
  ASSERT_GT(sexEnd, 136);
  ASSERT_LT(sexEnd + bar - 1, kFifthColumn);
  struct Row {
    const char* what;
    int32_t viewWidth;
    bool cut;
  } rows[] = {
      {"the bar up, the fourth title ends at the rows' edge", sexEnd + bar, false},
      {"the bar up, the rows' edge one pixel inside the fourth title", sexEnd + bar - 1, true},
      {"the bar hidden, the fifth column begins at the rows' edge", kFifthColumn + 1, false},
      {"the bar hidden, the fifth column begins one pixel inside", kFifthColumn + 2, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const ScreenLintResult r = LintAtWidth(row.viewWidth);
    // No rows: the bar is hidden; the lint counts it up all the same.
    EXPECT_FALSE(Bound<ListViewBinder>("L")->GetVertScrollBar()->IsVisible());
    EXPECT_EQ(row.cut, HasCut(r)) << (r.faults.empty() ? "" : r.faults.front());
  }
  // A title longer than its own column runs into the next one: one that
  // ends exactly at its column's end shows whole, one pixel past it is cut.
  EXPECT_TRUE(HasCut(LintAtWidth(400, "a'Rank'36,b'A much longer title'50")));
  const int32_t nameEnd = TitleEnd(1);
  for (const auto& [width, cut] : {std::pair{nameEnd - 36, false}, std::pair{nameEnd - 37, true}}) {
    const ScreenLintResult r = LintAtWidth(400, "a'Rank'36,b'Name'" + std::to_string(width) + ",c'Score'50");
    EXPECT_EQ(cut, HasCut(r)) << "the second column " << width << " wide: "
                              << (r.faults.empty() ? "" : r.faults.front());
  }
}

}  // namespace
