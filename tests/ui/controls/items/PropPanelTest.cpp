// The item panel and the item view: the all-items switch, slots pooled and
// reused across refreshes, and the view's pages.
#include <gtest/gtest.h>

#include <set>

#include "engine/gui/uiTextCtrl.h"
#include "tests/support/ControlFixture.h"
#include "tools/ui_gallery/PartsFormView.h"
#include "tools/ui_gallery/PartsPropPanel.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/ItemIconFolder.h"
#include "ui/controls/PropCaseEx.h"
#include "ui/controls/uiForm.h"
#include "ui/controls/uiPropView.h"
#include "ui/controls/uiPushButton.h"

namespace {

class PropPanelTest : public testing_support::ControlFixture {
 protected:
  PropPanelTest() : ControlFixture(400, 300) {}
  void SetUp() override {
    ControlFixture::SetUp();
    SetItemIconFolder(kItemIconFolderName);
    panel = new PartsPropPanel;
    ASSERT_EQ(1, panel->Create("panel", 260, 200, nullptr, 0));
    Add(panel, 10, 10);
    ASSERT_TRUE(panel->Build(230, 150, true));
  }
  void TearDown() override {
    SetItemIconFolder(nullptr);
    ControlFixture::TearDown();
  }
  uiForm* Form() const { return panel->view->form; }
  std::set<GUI*> Cases() const {
    std::set<GUI*> out;
    for (uint32_t i = 0; i < Form()->GetItemCount(); ++i) out.insert(Form()->GetItem(i));
    return out;
  }
  std::vector<int32_t> Slots() const {
    std::vector<int32_t> out;
    for (uint32_t i = 0; i < Form()->GetItemCount(); ++i)
      out.push_back(static_cast<PropCaseEx*>(Form()->GetItem(i))->GetSlot());
    return out;
  }

  PartsPropPanel* panel = nullptr;
};

TEST_F(PropPanelTest, SwitchChoosesHeldOrAllItems) {
  ASSERT_EQ(1, panel->SetItems({{1, 2}, {4, 0}, {2, 1}}));
  EXPECT_EQ((std::vector<int32_t>{0, 2}), Slots());  // unchecked: held items only
  host.Click(15, 15);                                 // the check box, through real input
  ASSERT_EQ(1, panel->check->GetChecked());
  EXPECT_EQ(3u, Form()->GetItemCount());
  auto* first = static_cast<PropCaseEx*>(Form()->GetItem(0));
  EXPECT_EQ(52, first->GetWidth());  // dressed with the slot back
  EXPECT_EQ(PropCaseEx::kNormal, first->GetState());
}

TEST_F(PropPanelTest, RefreshReusesTheSameSlots) {
  panel->SetSwitch(nullptr);  // all items
  ASSERT_EQ(1, panel->SetItems({{1, 2}, {2, 0}, {3, 1}}));
  const std::set<GUI*> first = Cases();
  ASSERT_EQ(3u, first.size());
  // A pressed slot comes back in the normal state.
  static_cast<PropCaseEx*>(Form()->GetItem(0))->SetStateFrame(PropCaseEx::kPressed);
  ASSERT_EQ(1, panel->Refresh());
  EXPECT_EQ(first, Cases());
  EXPECT_EQ(0u, panel->GetFreeCount());
  for (GUI* c : Cases()) EXPECT_EQ(PropCaseEx::kNormal, static_cast<PropCaseEx*>(c)->GetState());
  // A shorter list keeps the others for later, hidden and out of the tree.
  ASSERT_EQ(1, panel->SetItems({{4, 9}}));
  EXPECT_EQ(1u, Form()->GetItemCount());
  EXPECT_EQ(2u, panel->GetFreeCount());
  EXPECT_TRUE(first.count(Form()->GetItem(0)));
  ASSERT_EQ(1, panel->SetItems({{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
  EXPECT_EQ(0u, panel->GetFreeCount());
  EXPECT_EQ(4u, Form()->GetItemCount());
  // The form was laid out and the scroll range follows it (two lines of
  // 60 in a crop of 150: nothing to scroll).
  EXPECT_EQ(56, Form()->GetItem(1)->GetX());
  ASSERT_EQ(1, panel->SetItems(std::vector<PropItem>(12, PropItem{1, 1})));
  EXPECT_EQ(60 * 2, Form()->GetItem(8)->GetY());
  // Every slot free: the panel deletes them when it goes.
  ASSERT_EQ(1, panel->SetItems({}));
  EXPECT_EQ(12u, panel->GetFreeCount());
}

TEST_F(PropPanelTest, PanelWithoutAFormDoesNothing) {
  PartsPropPanel bare;
  ASSERT_EQ(1, bare.Create("bare", 10, 10, nullptr, 0));
  EXPECT_EQ(0, bare.SetItems({{1, 1}}));
  EXPECT_EQ(1u, bare.GetItems().size());
}

// A view of four numbered slots and two page buttons, its own children.
class TestView : public uiPropView {
 public:
  bool Build() {
    for (int j = 0; j < 4; ++j) {
      auto* c = new PropCaseEx;
      if (!c->Create("case", 0, 0, nullptr, 0) || !AddChild(c, 20 + 56 * j, 0)) return false;
      cases[j] = c;
    }
    for (GUI** b : {&prev, &next}) {
      *b = new GUI;
      if (!(*b)->Create("page", 16, 16, nullptr, 0) || !AddChild(*b, b == &prev ? 0 : 250, 0)) return false;
    }
    return true;
  }
  uiPropCase* GetCase(int32_t j) override { return j >= 0 && j < 4 ? cases[j] : nullptr; }
  GUI* GetPrevButton() override { return prev; }
  GUI* GetNextButton() override { return next; }

  PropCaseEx* cases[4] = {};
  GUI* prev = nullptr;
  GUI* next = nullptr;
};

class PropViewTest : public PropPanelTest {
 protected:
  void SetUp() override {
    PropPanelTest::SetUp();
    view = new TestView;
    ASSERT_EQ(1, view->Create("view", 270, 60, nullptr, 0));
    Add(view, 10, 220);
    ASSERT_TRUE(view->Build());
  }
  // The item ids the four slots show, 0 for a cleared one.
  std::vector<int32_t> Shown() const {
    std::vector<int32_t> out;
    for (PropCaseEx* c : view->cases) out.push_back(c->GetCountText()->GetTextLength() ? c->GetItemId() : 0);
    return out;
  }
  void Page(GUI* button) { view->OnChildNotify(button, kNotifyClick, 0, 0); }

  TestView* view = nullptr;
};

TEST_F(PropViewTest, ShortListClearsTheLastCases) {
  view->SetItems({{1, 5}, {2, 6}});
  EXPECT_EQ((std::vector<int32_t>{1, 2, 0, 0}), Shown());
  EXPECT_EQ(1, view->cases[1]->GetSlot());
}

TEST_F(PropViewTest, PagesTurnAndStopAtTheEnds) {
  std::vector<PropItem> items;
  for (int i = 0; i < 9; ++i) items.push_back({1 + i % 6, static_cast<uint32_t>(i + 1)});
  view->SetItems(items);
  EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4}), Shown());
  Page(view->next);
  EXPECT_EQ(1, view->GetPosition());
  EXPECT_EQ((std::vector<int32_t>{5, 6, 1, 2}), Shown());
  EXPECT_EQ(4, view->cases[0]->GetSlot());  // first index = position x CaseCnt
  Page(view->next);
  EXPECT_EQ((std::vector<int32_t>{3, 0, 0, 0}), Shown());
  Page(view->next);  // the last page: next stops
  EXPECT_EQ(2, view->GetPosition());
  Page(view->prev);
  Page(view->prev);
  Page(view->prev);
  EXPECT_EQ(0, view->GetPosition());
  EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4}), Shown());
  // Exactly two pages: next stops after the first.
  items.resize(8);
  view->SetItems(items);
  Page(view->next);
  Page(view->next);
  EXPECT_EQ(1, view->GetPosition());
}

}  // namespace
