// uiMenuCtrl through real input: entries stacked 22 pixels apart, hidden
// entries reused in call order, presses on enabled entries reported as 1088,
// disabled entries silent, texts prefixed and cut, the highlight on hover.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/uiStyleCtrl.h"
#include "tests/support/ControlFixture.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiListItr.h"
#include "ui/controls/uiMenuCtrl.h"

namespace {

// The tests build a menu at this fixed window position, fill it through AddItem and compare the
// outcome as plain lists. Texts reads the state of the entries, while Picks reads the notes that
// simulated mouse input leaves in the fixture. Tests that read notes clear the records after
// filling the menu, so only their own input counts. Mouse points are offsets from this origin and
// move with it.
constexpr GuiPoint kAt{20, 20};

class MenuTest : public testing_support::ControlFixture {
 protected:
  uiMenuCtrl* MakeMenu() {
    auto* menu = new uiMenuCtrl;
    menu->SetItemBackRes(kResMenuHighlight);
    // EXPECT is used because gtest's ASSERT macros need a function that returns void.
    EXPECT_EQ(1, menu->CreateAnimated("menu", kResPanel, 10, 10, nullptr, 0));
    return Add(menu, kAt.x, kAt.y);
  }
  // The visible entries' texts in menu order.
  static std::vector<std::string> Texts(uiMenuCtrl* menu) {
    std::vector<std::string> out;
    // GetItemCount includes hidden entries, so an index here need not match the row on screen.
    for (int32_t i = 0; i < menu->GetItemCount(); ++i)
      if (menu->GetItem(i)->IsVisible()) out.push_back(menu->GetItem(i)->GetText());
    return out;
  }
  // Clicks the middle of the entry at row i.
  void ClickEntry(int i, bool right = false) {
    // For row 1 this gives y = 20 + 22 + 11 = 53, inside that entry's span of 42 to 63.
    const int32_t x = kAt.x + 40, y = kAt.y + i * uiMenuCtrl::kItemHeight + 11;
    if (right)
      host.RightClick(x, y);
    else
      host.Click(x, y);
  }
  std::vector<std::pair<uintptr_t, intptr_t>> Picks() const {
    std::vector<std::pair<uintptr_t, intptr_t>> out;
    // The id travels in wparam and the value in lparam, kept in the order sent.
    for (const NotifyRecord& n : Notes(kNotifyMenuItem)) out.emplace_back(n.wparam, n.lparam);
    return out;
  }
};

TEST_F(MenuTest, EntriesStackTwentyTwoPixelsApart) {
  uiMenuCtrl* menu = MakeMenu();
  ASSERT_EQ(1, menu->AddItem(1, 10, "one", 1));
  ASSERT_EQ(1, menu->AddItem(2, 20, "two", 1));
  ASSERT_EQ(1, menu->AddItem(3, 30, "three", 1));
  EXPECT_EQ(91, menu->GetWidth());
  EXPECT_EQ(66, menu->GetHeight());
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(22 * i, menu->GetItem(i)->GetY());
    EXPECT_EQ(91, menu->GetItem(i)->GetWidth());
    EXPECT_STREQ("列表项", menu->GetItem(i)->GetCaption());
  }
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((std::vector<std::string>{"  one", "  two", "  three"}), Texts(menu));
}

TEST_F(MenuTest, HiddenEntriesAreReusedInCallOrder) {
  uiMenuCtrl* menu = MakeMenu();
  for (int i = 0; i < 3; ++i) menu->AddItem(i, i, ("e" + std::to_string(i)).c_str(), 1);
  std::vector<uiListItr*> made;
  for (int32_t i = 0; i < 3; ++i) made.push_back(menu->GetItem(i));

  menu->RemoveAllItems();
  EXPECT_EQ(66, menu->GetHeight());  // an empty menu keeps its size
  EXPECT_TRUE(Texts(menu).empty());

  menu->AddItem(7, 70, "first", 1);
  menu->AddItem(8, 80, "second", 0);
  EXPECT_EQ(3, menu->GetItemCount());  // nothing new was made
  EXPECT_EQ(44, menu->GetHeight());
  EXPECT_EQ((std::vector<std::string>{"  first", "  second"}), Texts(menu));
  // A reused entry moves to the end of the order: e0 e1 e2 becomes e1 e2 e0, then e2 e0 e1. The
  // entry still hidden is therefore at index 0 and the visible ones at 1 and 2.
  EXPECT_EQ(made[0], menu->GetItem(1));
  EXPECT_EQ(made[1], menu->GetItem(2));
  EXPECT_EQ(0, menu->GetItem(1)->GetY());
  EXPECT_EQ(22, menu->GetItem(2)->GetY());
  // A reused entry takes its new colour and state.
  EXPECT_EQ(menu->GetDisableColor(), menu->GetItem(2)->GetTextColor());
  EXPECT_FALSE(menu->GetItem(2)->IsEnabled());
}

TEST_F(MenuTest, PressesOnEnabledEntriesSendTheirIdAndValue) {
  uiMenuCtrl* menu = MakeMenu();
  menu->AddItem(5, 50, "on", 1);
  menu->AddItem(6, 60, "off", 0);
  // A negative id arrives in the unsigned wparam as its wrapped value, hence the cast in the
  // expected list.
  menu->AddItem(-1, -7, "neg", 1);
  ClearRecords();
  ClickEntry(0);
  ClickEntry(0, true);
  ClickEntry(1);  // disabled: nothing
  ClickEntry(1, true);
  ClickEntry(2);
  using P = std::vector<std::pair<uintptr_t, intptr_t>>;
  EXPECT_EQ((P{{5, 50}, {5, 50}, {static_cast<uintptr_t>(-1), -7}}), Picks());
  EXPECT_EQ(0xFFFFFFFFu, menu->GetItem(0)->GetTextColor());
  EXPECT_EQ(0xFF4D3C29u, menu->GetItem(1)->GetTextColor());
}

TEST_F(MenuTest, TextsArePrefixedAndCutAtACharacterBoundary) {
  uiMenuCtrl* menu = MakeMenu();
  struct Case {
    std::string text;
    size_t kept;
  };
  // At most 197 bytes follow the two-space prefix. The last two cases count 中 as two bytes: 196 +
  // 2 = 198 is too long and drops the whole character, while 195 + 2 = 197 just fits.
  const Case cases[] = {{"", 0},
                        {std::string(197, 'a'), 197},
                        {std::string(198, 'a'), 197},
                        {std::string(196, 'a') + "中", 196},
                        {std::string(195, 'a') + "中", 197}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    // Hides the previous case's entry, so index 0 of the visible texts is the new one.
    menu->RemoveAllItems();
    menu->AddItem(0, 0, c.text.c_str(), 1);
    EXPECT_EQ("  " + c.text.substr(0, c.kept), Texts(menu).at(0));
  }
}

TEST_F(MenuTest, TheHighlightShowsUnderTheMouse) {
  uiMenuCtrl* menu = MakeMenu();
  menu->AddItem(1, 1, "a", 1);
  menu->AddItem(2, 2, "b", 1);
  uiStyleCtrl* light = menu->GetItem(1)->GetHighlight();
  ASSERT_NE(nullptr, light);
  EXPECT_FALSE(light->IsVisible());
  EXPECT_FALSE(light->IsEnabled());
  ClearRecords();
  host.Move(kAt.x + 30, kAt.y + 22 + 11);
  EXPECT_TRUE(light->IsVisible());
  // The highlight is inset by 2 pixels on each side of the 91 x 22 entry: 91 - 4 = 87 and 22 - 4 =
  // 18. Its position is relative to the entry, so y is 2 even in the second row.
  EXPECT_EQ(87, light->GetWidth());
  EXPECT_EQ(18, light->GetHeight());
  EXPECT_EQ(2, light->GetX());
  EXPECT_EQ(2, light->GetY());
  host.Move(kAt.x + 30, kAt.y + 11);
  EXPECT_FALSE(light->IsVisible());
  EXPECT_EQ(0, CountNotes(kNotifyMouseEnter));
  host.Render();
}

}  // namespace
