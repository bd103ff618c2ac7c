// The text label and the skin control in a headless window: attributes,
// auto-size, the placement of the laid-out text and of a skin's pieces,
// checked in the rendered pixels.
#include <gtest/gtest.h>

#include <string>

#include "engine/BaseWnd.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/Surface.h"
#include "engine/gui/GuiShell.h"
#include "engine/gui/uiStyleCtrl.h"
#include "engine/gui/uiTextCtrl.h"
#include "platform/Backend.h"
#include "platform/MessageQueue.h"

namespace {

constexpr Color32 kCell = 0xFF00FF00;  // back colour that shows the text's cells

class TextCtrlTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::SelectBackend("headless");
    StartGraphics();
    ASSERT_NE(nullptr, wnd_.Create("Text", 200, 100, 0x1601, nullptr));
    shell_ = wnd_.GetShell();
    ASSERT_NE(nullptr, shell_);
    font_ = CreateXFont("宋体", 12, 0, 0);  // narrow 6, wide 12, 12 high
    ASSERT_NE(font_, 0u);
  }
  void TearDown() override {
    wnd_.Destroy();
    DestroyXFont(font_);
    platform::GetMessageQueue().Reset();
  }
  uiTextCtrl* AddLabel(int32_t x, int32_t y, int32_t w, int32_t h) {
    auto* label = new uiTextCtrl;
    EXPECT_EQ(label->Create("label", w, h, nullptr, 0), 1);
    EXPECT_EQ(shell_->AddChild(label, x, y), 1);
    return label;
  }
  // Renders a frame and answers the bounding box of the pixels of a colour.
  Rect Render(Color32 colour) {
    Bitmap* bitmap = shell_->GetSurface()->WindowCanvas()->GetBitmap();
    bitmap->Clear(0xFF000000);  // nothing paints a background here
    shell_->Invalidate(nullptr, 1);
    shell_->Render();
    Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int32_t y = 0; y < bitmap->Height(); ++y)
      for (int32_t x = 0; x < bitmap->Width(); ++x)
        if (bitmap->Row(y)[x] == colour) box = {std::min(box.left, x), std::min(box.top, y),
                                                std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    return box.left == INT32_MAX ? Rect{} : box;
  }

  BaseWnd wnd_;
  GuiShell* shell_ = nullptr;
  FontHandle font_ = 0;
};

TEST_F(TextCtrlTest, IsATextControlDerivedFromGui) {
  uiTextCtrl label;
  EXPECT_STREQ(label.GetRuntimeClass()->name, "uiTextCtrl");
  EXPECT_EQ(label.IsKindOf(&GUI::kRuntimeClass), 1);
  uiStyleCtrl skin;
  EXPECT_EQ(skin.IsKindOf(&uiTextCtrl::kRuntimeClass), 0);
  EXPECT_EQ(skin.SetVertical(1), 0);
  EXPECT_EQ(skin.SetVertical(0), 1);
}

TEST_F(TextCtrlTest, AutoSizeFollowsTheText) {
  uiTextCtrl* label = AddLabel(0, 0, 50, 20);
  label->SetFont(font_);
  EXPECT_EQ(label->SetText("ab麻将", 0), 4);
  EXPECT_EQ(label->GetWidth(), 36);
  EXPECT_EQ(label->GetHeight(), 12);
  EXPECT_EQ(label->SetText(label->GetText(), 3), 3);  // its own text
  EXPECT_STREQ(label->GetText(), "ab麻");
  EXPECT_EQ(label->GetWidth(), 24);
  label->SetAutoSize(0);
  label->SetText("麻将麻将", 0);
  EXPECT_EQ(label->GetMeasuredWidth(), 48);
  EXPECT_EQ(label->GetWidth(), 24);  // only the measured size changed
  // Emptying keeps the measured size: no new layout.
  EXPECT_EQ(label->SetText("", 0), 0);
  EXPECT_EQ(label->GetTextLength(), 0);
  EXPECT_EQ(label->GetMeasuredWidth(), 48);
  EXPECT_EQ(label->SetTextFormat("%d局 %s", 12, "东风"), 6);
  EXPECT_STREQ(label->GetText(), "12局 东风");
  const char* empty = "";
  EXPECT_EQ(label->SetTextFormat(empty), 0);
  EXPECT_EQ(label->SetTextFormat(nullptr), 0);
}

TEST_F(TextCtrlTest, AttributesAnswerTheirOldValues) {
  uiTextCtrl* label = AddLabel(0, 0, 50, 20);
  label->SetLayout(-7, 9);
  EXPECT_EQ(label->GetHorLayout(), -1);
  EXPECT_EQ(label->GetVerLayout(), 1);
  label->SetLayout(0, -1);
  EXPECT_EQ(label->GetHorLayout(), 0);
  EXPECT_EQ(label->SetTextColor(0xFF112233), 0xFFFFFFFFu);
  EXPECT_EQ(label->SetBackColor(kCell), 0u);
  EXPECT_EQ(label->SetEndEllipsis(1), 0);
  EXPECT_EQ(label->SetLineLimit(30), 0);
  EXPECT_EQ(label->SetWordBreak(1), 0);
  EXPECT_EQ(label->SetFont(font_), shell_->GetSurface()->GetDefaultFont());  // taken on the first layout
}

TEST_F(TextCtrlTest, TheDefaultFontComesFromTheWindow) {
  uiTextCtrl detached;
  detached.Create("alone", 10, 10, nullptr, 0);
  EXPECT_EQ(detached.SetFont(0), 0u);
  EXPECT_EQ(detached.GetFont(), 0u);  // no window: stays 0
  uiTextCtrl* label = AddLabel(0, 0, 10, 10);
  label->SetFont(0);
  EXPECT_EQ(label->GetFont(), shell_->GetSurface()->GetDefaultFont());
}

TEST_F(TextCtrlTest, PlacesTheTextByItsLayout) {
  // A 100 x 40 label at (20, 30) with 36 x 12 of text ("ab麻将").
  struct Row {
    int32_t h, v;
    Rect cells;
  } rows[] = {
      {-1, -1, {20, 30, 56, 42}},
      {0, 0, {52, 44, 88, 56}},
      {1, 1, {84, 58, 120, 70}},
      {1, -1, {84, 30, 120, 42}},
  };
  uiTextCtrl* label = AddLabel(20, 30, 100, 40);
  label->SetAutoSize(0);
  label->SetFont(font_);
  label->SetTextColor(kCell);  // glyphs on their cells: one block of colour
  label->SetBackColor(kCell);
  label->SetText("ab麻将", 0);
  for (const Row& r : rows) {
    label->SetLayout(r.h, r.v);
    EXPECT_EQ(Render(kCell), r.cells) << r.h << "," << r.v;
  }
}

TEST_F(TextCtrlTest, CutsAndWrapsBetweenCharacters) {
  uiTextCtrl* label = AddLabel(10, 10, 28, 50);
  label->SetFont(font_);
  label->SetTextColor(kCell);
  label->SetBackColor(kCell);
  label->SetAutoSize(0);
  label->SetWordBreak(1);
  label->SetText("a麻将b", 0);  // 28 wide: "a麻" (18), then "将b" (18)
  EXPECT_EQ(label->GetMeasuredWidth(), 18);
  EXPECT_EQ(label->GetMeasuredHeight(), 24);
  EXPECT_EQ(Render(kCell), (Rect{10, 10, 28, 34}));
  label->SetWordBreak(0);
  label->SetLineLimit(48);
  label->SetEndEllipsis(1);
  label->SetText("麻将麻将麻将", 0);  // "麻将" and "..."
  label->SetAutoSize(1);
  EXPECT_EQ(label->GetWidth(), 42);
  EXPECT_EQ(label->GetHeight(), 12);
  EXPECT_EQ(Render(kCell), (Rect{10, 10, 52, 22}));
}

}  // namespace
