// The table's control types built from layout files: the styles their
// attributes give, who is placed when marked UnfixPos, the turn clock's
// pointers and digits, the image and text clocks, and which types show a
// tooltip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/GraphicsApi.h"
#include "tests/ui/binding/BindingFixture.h"
#include "tests/ui/binding/table/TableBindingFixture.h"
#include "ui/binding/table/ClockBinding.h"
#include "ui/binding/table/MahClockBinding.h"
#include "ui/binding/table/MeldBinding.h"
#include "ui/binding/table/NumberBinding.h"
#include "ui/binding/table/OutWallBinding.h"
#include "ui/binding/table/PlayerMahBinding.h"
#include "ui/binding/table/TextClockBinding.h"
#include "ui/binding/table/TileBinding.h"

using table_binding_test::TableBinding;

namespace {

// Loads one small layout per case and compares the built control with expected values: tile
// styles, positions, clock pointers and digits, tooltips. Element writes a single control of size
// 0,0, under Key K unless told otherwise, and Load wraps it in a section and builds it through
// lib_. Since the loops reuse the Key, a control is looked up again after each Load rather than
// kept. TurnClock adds a clock with its children and reads back what is visible, so its tests
// depend on the order of the calls made on one clock.
std::string Element(const std::string& type, const std::string& attributes, const std::string& key = "K") {
  return "<GUI Type='" + type + "' Key='" + key + "' Caption='c' Size='0,0' " + attributes + "/>";
}

class TableTypes : public TableBinding {};

TEST_F(TableTypes, PlayerAreaStylesFollowTheDirectionAndTheOverrides) {
  // A style reads as group, gather, VerArr and BackOrder. CGroupID and CGatherID change only the
  // melds, SVerArr and SBackOrder only the row: at direction 2, CGatherID 20 replaces the melds' 9
  // and leaves the row at 8. GroupID reaches both and keeps its low byte, 300 - 256 = 44. The
  // overrides still apply at direction 7, where nothing is computed.
  struct Case {
    const char* attributes;
    int direction;
    MahTileStyle meld, row;
  } cases[] = {
      {"Local='0'", 0, {1, 6, 1, 0}, {1, 5, 1, 0}},
      {"Local='1' GroupID='3'", 1, {3, 2, 0, 0}, {3, 1, 0, 0}},
      {"Local='2'", 2, {1, 9, 1, 1}, {1, 8, 1, 1}},
      {"Local='2' CGatherID='20'", 2, {1, 20, 1, 1}, {1, 8, 1, 1}},
      {"Local='3'", 3, {1, 12, 0, 1}, {1, 11, 0, 1}},
      // The first direction outside the table computes nothing.
      {"Local='4'", 4, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"Local='7'", 7, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"Local='7' CGroupID='2' CGatherID='9' SVerArr='1'", 7, {2, 9, 0, 0}, {0, 0, 1, 0}},
      {"Local='0' SVerArr='否' SBackOrder='false'", 0, {1, 6, 1, 0}, {1, 5, 0, 1}},
      {"Local='3' GroupID='300'", 3, {44, 12, 0, 1}, {44, 11, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    ASSERT_EQ(1, Load(Element("PlayerMah", c.attributes)));
    auto* area = Find<PlayerMahBinder>("K");
    ASSERT_NE(nullptr, area);
    EXPECT_EQ(c.direction, area->GetDirection());
    EXPECT_EQ(c.meld, area->GetCombStyle());
    EXPECT_EQ(c.row, area->GetHandStyle());
  }
}

TEST_F(TableTypes, RowMeldAndShownTileStylesReadOnlyTheExactFalseWords) {
  // FALSE, F and 否 switch a flag off, but lower-case false counts as true: VerArr='false' gives 1.
  // GroupID 255 still fits its byte, while 256 wraps to 0.
  struct Case {
    const char* type;
    const char* attributes;
    MahTileStyle style;
  } cases[] = {
      {"HandMah", "VerArr='否' BackOrder='1'", {1, 1, 0, 1}},
      {"HandMah", "VerArr='false'", {1, 1, 1, 0}},  // only the exact words are false
      {"HandMah", "VerArr='FALSE' GroupID='255' GatherID='4'", {255, 4, 0, 0}},
      {"HandMah", "GroupID='256'", {0, 1, 0, 0}},
      {"CombMah", "BackOrder='否'", {1, 1, 0, 0}},
      {"CombMah", "BackOrder='false' GroupID='300'", {44, 1, 0, 1}},
      {"ShowingMah", "VerArr='F' BackOrder='T' GatherID='2'", {1, 2, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.attributes);
    ASSERT_EQ(1, Load(Element(c.type, c.attributes)));
    auto* binder = dynamic_cast<GuiBinder*>(lib_.FindControl("K"));
    ASSERT_NE(nullptr, binder);
    // The cast is unchecked: each type in the table must have a CfgHandMah, or a class derived
    // from it, as its record.
    EXPECT_EQ(c.style, static_cast<CfgHandMah*>(binder->GetCfg())->Style());
    // Find gives null when the control is of another class, so the widget's own style is compared
    // only where the cast fits.
    if (auto* row = Find<HandMahBinder>("K")) {
      EXPECT_EQ(c.style, row->GetStyle());
    }
    if (auto* meld = Find<CombMahBinder>("K")) {
      EXPECT_EQ(c.style, meld->GetStyle());
    }
  }
}

TEST_F(TableTypes, TileDiscardWallAndListTakeTheirGroupAndDirection) {
  ASSERT_EQ(1, Load(Element("Mah", "GroupID='300' GatherID='3'", "KW_TILE") +
                    Element("OutMah", "GroupID='2' Local='2'", "KW_OUT") +
                    Element("WallMah", "Local='0'", "KW_WALL") + Element("CombMahList", "GroupID='5'", "KW_LIST")));
  auto* tile = Find<MahBinder>("KW_TILE");
  ASSERT_NE(nullptr, tile);
  EXPECT_EQ(44, tile->GetGroupId());
  EXPECT_EQ(3, tile->GetGatherId());
  EXPECT_EQ(0, tile->GetEntry().code);  // empty until code gives it a tile
  EXPECT_EQ((MahTileStyle{2, 9, 1, 1}), Find<OutMahBinder>("KW_OUT")->GetStyle());
  EXPECT_EQ((MahTileStyle{1, 7, 1, 0}), Find<WallMahBinder>("KW_WALL")->GetStyle());
  EXPECT_EQ(5, static_cast<CfgCombMahList*>(Find<CombMahListBinder>("KW_LIST")->GetCfg())->GroupID);
}

TEST_F(TableTypes, UnfixPosKeepsOnlyNumbersAndClocksWhereTheyAre) {
  struct Case {
    const char* type;
    const char* attributes;
    bool placed;
  } cases[] = {
      {"Mah", "", true},
      {"HandMah", "", true},
      {"CombMah", "", true},
      {"PlayerMah", "", true},
      {"OutMah", "", true},
      {"WallMah", "", true},
      {"ShowingMah", "", true},
      {"CombMahList", "", true},
      {"MahClock", "", true},
      {"Number", "Res='Framework.Digits'", false},
      {"Clock", "Res='Framework.ClockBack' ResNum='Framework.ClockDigits'", false},
      {"TextClock", "Text='t'", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // With UnfixPos='1' a placed type ends up at its Offset, 50,60, and the others stay at 0,0.
    // MahClock counts among the placed ones. Without the mark a Number does take its Offset, as
    // NumberWithoutItsStripShowsNothing checks.
    ASSERT_EQ(1, Load(Element(c.type, std::string(c.attributes) + " UnfixPos='1' Offset='50,60'")));
    GUI* control = lib_.FindControl("K");
    ASSERT_NE(nullptr, control);
    EXPECT_EQ(c.placed ? (GuiPoint{50, 60}) : (GuiPoint{0, 0}), control->GetWindowPos());
  }
}

class TurnClock : public TableBinding {
 protected:
  // A clock of four pointers and its two digits (units left out on demand).
  int LoadClock(bool withUnits, const char* maxPlayer = "4", const char* leftType = "Number") {
    std::string children;
    // Pointers are 10 wide and 12 apart, at x 0, 12, 24 and 36. There are four whatever MaxPlayer
    // says, which lets a test see those beyond the clock's seats.
    for (int i = 0; i < 4; ++i)
      children += "<GUI Type='Gui' Key='KW_ASPECT_" + std::to_string(i) + "' Caption='p' Size='10,10' Offset='" +
                  std::to_string(12 * i) + ",0'/>";
    children += std::string("<GUI Type='") + leftType +
                "' Key='KW_LEFT_NUM' Caption='l' Size='0,0' Res='Framework.Digits' Offset='0,20'/>";
    if (withUnits)
      children +=
          "<GUI Type='Number' Key='KW_RIGHT_NUM' Caption='r' Size='0,0' Res='Framework.Digits' Offset='20,20'/>";
    if (!Load(std::string("<GUI Type='MahClock' Key='KW_MAH_CLOCK' Caption='clock' Size='60,60' MaxPlayer='") +
              maxPlayer + "'>" + children + "</GUI>"))
      return 0;
    // Set again on each load, as the tests load a second clock and must not go on with the first.
    clock_ = Find<MahClockBinder>("KW_MAH_CLOCK");
    return clock_ != nullptr;
  }
  std::vector<int> Pointers() {
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i)
      shown.push_back(lib_.FindControl(("KW_ASPECT_" + std::to_string(i)).c_str())->IsVisible());
    return shown;
  }
  // The frame of a number's first digit, -1 when it shows none.
  int FirstDigit(const char* keyword) {
    auto* number = Find<uiNumber>(keyword);
    GUI* sprite = number ? number->GetSprite(0) : nullptr;
    // -1 covers three cases: the control is no uiNumber, it has no first sprite, or that sprite is
    // hidden. Otherwise the frame index equals the digit.
    return sprite && sprite->IsVisible() ? sprite->GetCurrentFrameIndex() : -1;
  }
  MahClockBinder* clock_ = nullptr;
};

TEST_F(TurnClock, SetTurnShowsOnlyTheSeatsPointer) {
  ASSERT_TRUE(LoadClock(true));
  struct Case {
    int32_t seat;
    std::vector<int> shown;
  } cases[] = {
      {2, {0, 0, 1, 0}}, {3, {0, 0, 0, 1}}, {4, {1, 1, 1, 1}}, {9, {1, 1, 1, 1}},
      {0, {1, 0, 0, 0}}, {-1, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The cases run on one clock, so each starts from the pointers the last one left: seat 0 after
    // seat 9 has to hide three shown pointers, and -1 hides the one still shown.
    clock_->SetTurn(c.seat);
    EXPECT_EQ(c.shown, Pointers()) << "seat " << c.seat;
  }
  // With two players the third pointer is outside the clock's seats.
  ASSERT_TRUE(LoadClock(true, "2"));
  clock_->SetTurn(2);
  EXPECT_EQ((std::vector<int>{1, 1, 1, 1}), Pointers());
  // Only pointers 0 and 1 belong to the two seats, so turning to seat 1 hides pointer 0 and leaves
  // 2 and 3 shown as they were.
  clock_->SetTurn(1);
  EXPECT_EQ((std::vector<int>{0, 1, 1, 1}), Pointers());
}

TEST_F(TurnClock, ShowSecondsNeedsBothDigits) {
  ASSERT_TRUE(LoadClock(true));
  clock_->ShowSeconds(27);
  EXPECT_EQ(2, FirstDigit("KW_LEFT_NUM"));
  EXPECT_EQ(7, FirstDigit("KW_RIGHT_NUM"));
  clock_->ShowSeconds(5);
  EXPECT_EQ(0, FirstDigit("KW_LEFT_NUM"));
  EXPECT_EQ(5, FirstDigit("KW_RIGHT_NUM"));

  ASSERT_TRUE(LoadClock(false));
  // One missing digit stops both: the tens display is there, but stays without a digit rather than
  // showing a lone 2.
  clock_->ShowSeconds(27);
  EXPECT_EQ(-1, FirstDigit("KW_LEFT_NUM"));
  // A tens "digit" that is no number display is left alone.
  ASSERT_TRUE(LoadClock(true, "4", "Gui"));
  clock_->ShowSeconds(27);
  EXPECT_EQ(-1, FirstDigit("KW_RIGHT_NUM"));
}

TEST_F(TableTypes, ImageClockNeedsItsArtAndPlacesItsDigits) {
  // Added before the loads, since the clock finds its strip by name. The digits are 12 wide, which
  // puts the units digit at 10 + 12 + 1 = 23.
  ASSERT_TRUE(binding_test::AddSolidImage("test.digits12", 12, 16, 0xFFFFFFFF, 20));
  // Res, ResNum and an existing background are each required; without one the load returns 0,
  // unlike a Number without its strip, which is still built.
  EXPECT_EQ(0, Load(Element("Clock", "ResNum='Framework.ClockDigits'")));
  EXPECT_EQ(0, Load(Element("Clock", "Res='Framework.ClockBack'")));
  EXPECT_EQ(0, Load(Element("Clock", "Res='Framework.NoSuchBack' ResNum='Framework.ClockDigits'")));
  ASSERT_EQ(1, Load(Element("Clock", "Res='Framework.ClockBack' ResNum='test.digits12' PtNum='10, 4' Time='7'")));
  auto* clock = Find<ClockBinder>("K");
  ASSERT_NE(nullptr, clock);
  EXPECT_EQ((GuiPoint{10, 4}), clock->GetTensDigit()->GetPos());
  EXPECT_EQ((GuiPoint{23, 4}), clock->GetUnitsDigit()->GetPos());
  EXPECT_EQ(7u, clock->GetConfig().Time);
}

TEST_F(TableTypes, NumberWithoutItsStripShowsNothing) {
  ASSERT_EQ(1, Load(Element("Number", "Res='Framework.NoSuchDigits' Offset='5,6'")));
  auto* number = Find<NumberBinder>("K");
  ASSERT_NE(nullptr, number);
  EXPECT_EQ((GuiPoint{5, 6}), number->GetWindowPos());
  number->SetNumber(42, 0, 0);
  for (int i = 0; i < uiNumber::kSpriteCount; ++i) EXPECT_EQ(nullptr, number->GetSprite(i));
}

TEST_F(TableTypes, TextClockCountsDownAndGivesItsFontBack) {
  ASSERT_EQ(1, Load(Element("TextClock", "Text='left ' Asc='0' FontSize='14'")));
  auto* clock = Find<TextClockBinder>("K");
  ASSERT_NE(nullptr, clock);
  EXPECT_STREQ("left ", clock->GetText());
  // Starts at 3 seconds; one frame of 1000 ms brings it to 00:00:02, written after the text from
  // the layout.
  clock->Start(0, 0, 3);
  host.RunFrame(1000);
  EXPECT_STREQ("left 00:00:02", clock->GetText());
  const FontHandle font = clock->GetOwnFont();
  ASSERT_NE(0u, font);
  EXPECT_EQ(14, GetFontHeight(font));
  lib_.Unload();
  EXPECT_EQ(0, GetFontHeight(font));
  // Counting up is the default.
  ASSERT_EQ(1, Load(Element("TextClock", "Text='t'")));
  EXPECT_EQ(1, Find<TextClockBinder>("K")->GetCountUp());
}

TEST_F(TableTypes, OnlyNumbersAndClocksShowTheirTooltip) {
  struct Case {
    const char* type;
    const char* attributes;
    bool shows;
  } cases[] = {
      {"Number", "Res='Framework.Digits'", true},
      {"Clock", "Res='Framework.ClockBack' ResNum='Framework.ClockDigits'", true},
      {"TextClock", "Text='00:00:00' AutoSize='0'", true},
      {"Mah", "", false},
      {"CombMah", "", false},
      {"MahClock", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Element fixes the size at 0,0, so this one is written out with 40,30 to give the mouse an
    // area to meet. The tip starts hidden with Render='0', so being visible later comes from the
    // hover.
    ASSERT_EQ(1, Load(std::string("<GUI Type='") + c.type + "' Key='K' Caption='c' Size='40,30' Offset='100,100' " +
                      c.attributes + " TipKey='KW_TIP' TipText='tip'/>" +
                      "<GUI Type='Tip' Key='KW_TIP' Caption='tip' Render='0' ElapseTime='100' Size='60,20'/>"));
    GUI* control = lib_.FindControl("K");
    ASSERT_NE(nullptr, control);
    // Numbers and clocks size themselves to their art: aim at its middle.
    const GuiPoint at = control->GetWindowPos();
    host.Move(at.x + control->GetWidth() / 2, at.y + control->GetHeight() / 2);
    host.RunFrames(5);
    EXPECT_EQ(c.shows ? 1 : 0, lib_.FindControl("KW_TIP")->IsVisible());
    // Parks the pointer away from the control at 100,100, so that the next case begins with a move
    // onto it.
    host.Move(600, 470);
  }
}

}  // namespace
