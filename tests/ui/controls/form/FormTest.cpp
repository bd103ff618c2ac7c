// uiForm: item placement and sizing in lines and columns, refused items,
// clearing, and the item notification it passes on; uiCrop's clipping.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/gui/LayoutCoord.h"
#include "engine/gui/uiStyleCtrl.h"
#include "tests/support/ControlFixture.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiCrop.h"
#include "ui/controls/uiForm.h"

namespace {

// Checks how uiForm arranges 40 x 40 items on a grid by comparing places and sizes with fixed
// expected values. A test puts a form into the fixture's scene, adds items and can read their
// places at once, because adding an item already lays the form out. Changed spacings show only
// after the next add or Layout call. Further tests cover refusals, clearing and the notifications
// that pass through the form, and the last one reads pixels of a drawn frame to find where uiCrop
// cuts its children.
class FormTest : public testing_support::ControlFixture {
 protected:
  // The 10 x 10 start size matters: a layout that yields a side below 1 leaves that side as it
  // was, so the 10 can turn up in a result.
  uiForm* MakeForm() {
    auto* form = new uiForm;
    // EXPECT, since a failing ASSERT returns without a value and so compiles only in functions
    // returning void.
    EXPECT_EQ(1, form->Create("form", 10, 10, nullptr, 0));
    return Add(form, 0, 0);
  }
  // The item comes back without a parent, as AddItem needs it; one that already sits elsewhere is
  // refused.
  static GUI* MakeItem(int32_t w = 40, int32_t h = 40) {
    auto* item = new GUI;
    EXPECT_EQ(1, item->Create("item", w, h, nullptr, 0));
    return item;
  }
};

struct GridCase {
  const char* name;
  uint32_t lineLimit;
  int vertical;
  int items;
  std::vector<GuiPoint> positions;
  GuiPoint size;
};

// Along a line the size counts the full limit, however few items there are: three items in lines
// of 4 give 40 + 3 * 50 = 190. Across the lines it adds items / limit steps in whole numbers, so 3
// items give 40 + 0 * 50 = 40, but 4 give 40 + 1 * 50 = 90 with the second line still empty.
TEST_F(FormTest, PlacesItemsInLinesAndTakesTheGridSize) {
  const GridCase cases[] = {
      {"six in lines of 4", 4, 0, 6, {{0, 0}, {50, 0}, {100, 0}, {150, 0}, {0, 50}, {50, 50}}, {190, 90}},
      {"a full line is one step longer", 4, 0, 4, {{0, 0}, {50, 0}, {100, 0}, {150, 0}}, {190, 90}},
      {"three in lines of 4", 4, 0, 3, {{0, 0}, {50, 0}, {100, 0}}, {190, 40}},
      {"columns of 3", 3, 1, 4, {{0, 0}, {0, 50}, {0, 100}, {50, 0}}, {90, 140}},
      {"line limit 1", 1, 0, 3, {{0, 0}, {0, 50}, {0, 100}}, {40, 190}},
      {"line limit 0 counts as 1", 0, 0, 3, {{0, 0}, {0, 50}, {0, 100}}, {40, 190}},
      {"column limit 0 counts as 1", 0, 1, 2, {{0, 0}, {50, 0}}, {140, 40}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    uiForm* form = MakeForm();
    form->SetLineLimit(c.lineLimit);
    form->SetVertical(c.vertical);
    std::vector<GUI*> items;
    for (int i = 0; i < c.items; ++i) {
      items.push_back(MakeItem());
      ASSERT_EQ(1, form->AddItem(items.back()));
    }
    ASSERT_EQ(static_cast<uint32_t>(c.items), form->GetItemCount());
    for (int i = 0; i < c.items; ++i) EXPECT_EQ(c.positions[i], items[i]->GetPos()) << i;
    EXPECT_EQ(c.size, form->GetSize());
    // The getter returns the limit as it was set, so 0 reads back as 0 although the layout counts
    // it as 1.
    EXPECT_EQ(c.lineLimit, form->GetLineLimit());
    form->Detach(1);
  }
}

TEST_F(FormTest, ExtremeSpacingsKeepPlacesAndSizeWithinTheLayoutRange) {
  // The largest coordinate the clamp lets through; the negative spacing is expected to stop at
  // -kL.
  constexpr int32_t kL = ClampLayoutCoord(INT64_MAX);
  struct Case {
    int32_t dis;
    int vertical;
    std::vector<GuiPoint> positions;
    GuiPoint size;
  };
  const Case cases[] = {
      {INT32_MAX, 0, {{0, 0}, {kL, 0}, {0, kL}}, {kL, kL}},
      {INT32_MAX, 1, {{0, 0}, {0, kL}, {kL, 0}}, {kL, kL}},
      // A side below 1 keeps the old one: the width stays 10, the height is
      // the one item's 40 from before the second line.
      {INT32_MIN, 0, {{0, 0}, {-kL, 0}, {0, -kL}}, {10, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dis << (c.vertical ? " vertical" : " horizontal"));
    uiForm* form = MakeForm();
    form->SetLineLimit(2);
    form->SetVertical(c.vertical);
    // Both spacings go in before the first add, because every add runs a layout and a kept side
    // depends on the earlier runs.
    form->SetDisX(c.dis);
    form->SetDisY(c.dis);
    std::vector<GUI*> items;
    for (int i = 0; i < 3; ++i) {
      items.push_back(MakeItem());
      ASSERT_EQ(1, form->AddItem(items.back()));
    }
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(c.positions[i], items[i]->GetPos()) << i;
      // A right edge left of the item's own x would mean that x plus width had overflowed.
      EXPECT_GE(items[i]->GetRight(), items[i]->GetX()) << i;
    }
    EXPECT_EQ(c.size, form->GetSize());
    EXPECT_GE(form->GetRight(), form->GetX());
    form->Detach(1);
  }
}

TEST_F(FormTest, SettersWaitForTheNextLayout) {
  uiForm* form = MakeForm();
  GUI* a = MakeItem();
  GUI* b = MakeItem();
  form->AddItem(a);
  form->AddItem(b);
  form->SetDisX(70);
  EXPECT_EQ(50, b->GetX());
  form->Layout();
  EXPECT_EQ(70, b->GetX());
  // Two items still give the width of a full line of four, now with steps of 70: 40 + 210 = 250.
  EXPECT_EQ(40 + 3 * 70, form->GetWidth());
}

TEST_F(FormTest, EmptyFormKeepsItsLastSize) {
  uiForm* form = MakeForm();
  form->AddItem(MakeItem());
  const GuiPoint size = form->GetSize();
  form->Clear(1);
  form->Layout();
  EXPECT_EQ(size, form->GetSize());
  EXPECT_EQ(0u, form->GetItemCount());
}

TEST_F(FormTest, RefusedItemsLeaveTheListAlone) {
  uiForm* form = MakeForm();
  GUI* elsewhere = Add(MakeItem(), 0, 0);
  GUI uncreated;
  GUI* mine = MakeItem();
  ASSERT_EQ(1, form->AddItem(mine));
  for (GUI* refused : {static_cast<GUI*>(nullptr), static_cast<GUI*>(form), elsewhere, &uncreated, mine})
    EXPECT_EQ(0, form->AddItem(refused));
  EXPECT_EQ(1u, form->GetItemCount());
  uint32_t index = 77;
  EXPECT_EQ(0, form->FindItem(elsewhere, &index));
  // A failed search leaves the index untouched, so a caller has to check the return value before
  // using it.
  EXPECT_EQ(77u, index);
  EXPECT_EQ(1, form->FindItem(mine, &index));
  EXPECT_EQ(0u, index);
  EXPECT_EQ(mine, form->GetItem(0));
  EXPECT_EQ(nullptr, form->GetItem(1));
}

TEST_F(FormTest, ClearWithoutDestroyingKeepsTheItemsAlive) {
  uiForm* form = MakeForm();
  GUI* item = MakeItem();
  form->AddItem(item);
  form->Clear(0);
  EXPECT_EQ(nullptr, item->GetParent());
  EXPECT_EQ(0, form->GetChildCount());
  EXPECT_EQ(1, form->AddItem(item));  // it can come back
}

TEST_F(FormTest, PassesOnlyItemNotificationsOn) {
  uiForm* form = MakeForm();
  GUI* item = MakeItem();
  form->AddItem(item);
  item->SendNotify(kNotifyFormItem, 5, 6);
  item->SendNotify(kNotifyClick, 1, 0);
  // The form sends the item's notification on under its own name with both parameters unchanged;
  // the click ends at the form.
  const std::vector<NotifyRecord> expected = {{form, kNotifyFormItem, 5, 6}};
  EXPECT_EQ(expected, Notes());
}

TEST_F(FormTest, CropDrawsItsChildrenClippedToItself) {
  auto* crop = new uiCrop;
  ASSERT_EQ(1, crop->Create("crop", 40, 30, nullptr, 0));
  Add(crop, 50, 50);
  auto* panel = new uiStyleCtrl;
  ASSERT_EQ(1, panel->CreateAnimated("panel", kResPanel, 0, 0, nullptr, 0));
  panel->SetSize(120, 120);
  // The panel spans 10 to 129 in the window on both axes, so the ground-coloured points next to
  // the crop below lie on the panel and only clipping can explain them.
  crop->AddChild(panel, -40, -40);
  // A sibling drawn after the crop is not clipped by it.
  auto* after = new uiStyleCtrl;
  ASSERT_EQ(1, after->CreateAnimated("after", kResPanel, 0, 0, nullptr, 0));
  after->SetSize(60, 60);
  Add(after, 200, 100);
  host.RunFrame();
  const uint32_t ground = host.PixelAt(5, 5);
  EXPECT_NE(ground, host.PixelAt(70, 65));   // inside the crop
  EXPECT_EQ(ground, host.PixelAt(45, 65));   // the panel left of the crop
  EXPECT_EQ(ground, host.PixelAt(95, 65));   // and right of it
  EXPECT_EQ(ground, host.PixelAt(70, 85));   // and below it
  // The crop starts at 50, 50 and is 40 x 30, so its last column is 89 and its last row 79.
  EXPECT_NE(ground, host.PixelAt(89, 79));   // the crop's last pixel
  EXPECT_NE(ground, host.PixelAt(230, 130));
}

}  // namespace
