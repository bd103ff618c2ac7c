// uiFormView: scroll ranges from the form and the crop, the bars moving the
// form, the wheel, and missing parts.
#include <gtest/gtest.h>

#include "tests/support/ControlFixture.h"
#include "tools/ui_gallery/PartsFormView.h"
#include "ui/controls/uiCrop.h"
#include "ui/controls/uiForm.h"
#include "ui/controls/uiScrollBar.h"

namespace {

// A view at (10, 10): a 100 x 50 crop with the form, a horizontal bar below
// and a vertical bar right of it.
class FormViewTest : public testing_support::ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    view = new PartsFormView;
    ASSERT_EQ(1, view->Create("view", 140, 90, nullptr, 0));
    Add(view, 10, 10);
    ASSERT_TRUE(view->Build(100, 50));
  }
  void AddItems(int n) {
    for (int i = 0; i < n; ++i) {
      auto* item = new GUI;
      ASSERT_EQ(1, item->Create("item", 40, 40, nullptr, 0));
      ASSERT_EQ(1, view->AddItem(item));
    }
  }
  PartsFormView* view = nullptr;
};

TEST_F(FormViewTest, RangesAreWhatTheCropCannotShow) {
  AddItems(6);  // form 190 x 90
  EXPECT_EQ(90, view->h->GetRange());
  EXPECT_EQ(40, view->v->GetRange());
  EXPECT_TRUE(view->v->IsVisible());
  // A form not larger than the crop: range 0 and the bar hides.
  view->v->SetPos(30);
  view->crop->SetSize(100, 90);
  view->UpdateScrollBars();
  EXPECT_EQ(0, view->v->GetRange());
  EXPECT_EQ(0, view->v->GetPos());
  EXPECT_FALSE(view->v->IsVisible());
  // Without a crop the whole form is the range.
  view->crop = nullptr;
  view->UpdateScrollBars();
  EXPECT_EQ(190, view->h->GetRange());
  EXPECT_EQ(90, view->v->GetRange());
}

TEST_F(FormViewTest, BarsMoveTheFormThroughRealClicks) {
  AddItems(6);
  view->h->SetRange(view->h->GetRange(), 10, 7);
  host.RunFrame();
  host.Click(10 + 100 - 8, 10 + 50 + 8);  // the horizontal bar's forward button
  EXPECT_EQ(7, view->h->GetPos());
  EXPECT_EQ((GuiPoint{-7, 0}), view->form->GetPos());
  host.Click(10 + 100 + 8, 10 + 50 - 8);  // the vertical bar's forward button
  EXPECT_EQ((GuiPoint{-7, -1}), view->form->GetPos());
}

TEST_F(FormViewTest, WheelMovesTheVerticalBarByAPage) {
  AddItems(6);
  view->v->SetRange(40, 15, 1);
  host.RunFrame();
  host.Wheel(30, 30, 120);  // up at position 0: stays
  EXPECT_EQ(0, view->v->GetPos());
  EXPECT_EQ((GuiPoint{0, 0}), view->form->GetPos());
  host.Wheel(30, 30, -120);
  EXPECT_EQ(15, view->v->GetPos());
  EXPECT_EQ((GuiPoint{0, -15}), view->form->GetPos());
  for (int i = 0; i < 3; ++i) host.Wheel(30, 30, -120);
  EXPECT_EQ(40, view->v->GetPos());
  EXPECT_EQ((GuiPoint{0, -40}), view->form->GetPos());
  EXPECT_EQ(0, CountNotes(kNotifyScrollV));  // the view keeps the bars' notices
}

TEST_F(FormViewTest, NoticesFromOtherBarsAreIgnored) {
  AddItems(6);
  uiScrollBar* stranger = MakeSceneScrollBar(false, 100);
  view->AddChild(stranger, 0, 70);
  stranger->SetRange(50, 10, 1);
  view->h->SetPos(20);
  view->OnChildNotify(stranger, kNotifyScrollH, 40, 0);
  EXPECT_EQ((GuiPoint{0, 0}), view->form->GetPos());
  view->OnChildNotify(view->v, kNotifyScrollH, 40, 0);  // a vertical bar's 560
  EXPECT_EQ((GuiPoint{0, 0}), view->form->GetPos());
  view->OnChildNotify(view->h, kNotifyScrollH, 20, 0);
  EXPECT_EQ((GuiPoint{-20, 0}), view->form->GetPos());
}

TEST_F(FormViewTest, MissingPartsMakeOperationsDoNothing) {
  uiForm* form = view->form;
  view->form = nullptr;
  auto* item = new GUI;
  ASSERT_EQ(1, item->Create("item", 40, 40, nullptr, 0));
  EXPECT_EQ(0, view->AddItem(item));
  EXPECT_EQ(0, view->UpdateScrollBars());
  EXPECT_EQ(1, view->MoveForm(5, 5));
  view->Clear(1);
  host.Wheel(30, 30, -120);
  delete item;
  // Without the horizontal bar the wheel does nothing either.
  view->form = form;
  view->h = nullptr;
  view->v->SetRange(40, 15, 1);
  host.Wheel(30, 30, -120);
  EXPECT_EQ(0, view->v->GetPos());
}

}  // namespace
