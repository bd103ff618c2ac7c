// The emotion picker through real input: the grid's geometry for strips of
// several lengths and line limits, the short last line filled out, the
// index a press reports, the highlight following the mouse, and a grid
// built twice.
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/ResourceManager.h"
#include "tests/support/ControlFixture.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/EmotionSelectUI.h"

namespace {

class EmotionSelectTest : public testing_support::ControlFixture {
 protected:
  EmotionSelectTest() : ControlFixture(480, 480) {}

  EmotionSelectUI* Make(int32_t lineLimit, const char* strip = kResEmotionStrip) {
    auto* p = new EmotionSelectUI;
    EXPECT_EQ(1, p->Create("picker", 10, 10, nullptr, 0));
    Add(p, kLeft, kTop);
    EXPECT_EQ(1, p->CreateSelectImage(kResEmotionSelect));
    p->SetLineLimit(lineLimit);
    EXPECT_EQ(1, p->CreateItems(strip, kResEmotionCell));
    return p;
  }
  // A strip of the first frames of the data set's strip.
  static std::string Strip(int frames) {
    const std::string name = "Test.Strip" + std::to_string(frames);
    if (ResourceExists(kResAnimate, name.c_str())) return name;
    std::string script = "<animation size=\"0,0\">";
    for (int i = 0; i < frames; ++i)
      script += "<aniframe texture=\"" + std::string(kResEmotionStrip) + "\" rectangle=\"" + std::to_string(24 * i) +
                ",0,24,24\" alpha=\"255\"/>";
    script += "</animation>";
    EXPECT_EQ(1, AddResInfo(kResAnimate, name.c_str(), script.data(), static_cast<uint32_t>(script.size())));
    return name;
  }

  static constexpr int32_t kLeft = 20, kTop = 30;
};

TEST_F(EmotionSelectTest, HundredFramesMakeFifteenCellLines) {
  EmotionSelectUI* p = Make(15);
  ASSERT_EQ(100, p->GetCount());
  EXPECT_EQ(436, p->GetWidth());
  EXPECT_EQ(204, p->GetHeight());
  struct {
    int32_t cell, x, y;
  } const rows[] = {{0, 0, 0}, {1, 29, 0}, {14, 406, 0}, {15, 0, 29}, {99, 261, 174}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.cell);
    EXPECT_EQ(r.x, p->GetCell(r.cell)->GetX());
    EXPECT_EQ(r.y, p->GetCell(r.cell)->GetY());
  }
  // Each cell shows its own frame of the strip, centred on the cell.
  GUI* image = p->GetCell(99)->GetNextChild(nullptr);
  ASSERT_NE(nullptr, image);
  EXPECT_EQ(99, image->GetCurrentFrameIndex());
  EXPECT_EQ(3, image->GetX());
  EXPECT_EQ(0, image->IsEnabled());
}

TEST_F(EmotionSelectTest, SizeCountsCompletedLinesOnly) {
  struct Case {
    int frames;
    int32_t lineLimit, width, height;
  };
  const Case cases[] = {
      {30, 15, 436, 88},  // two whole lines and one more line's worth
      {16, 15, 436, 59},  // one whole line, one cell begun
      {14, 15, 10, 30},   // no whole line: the width is kept
      {3, 0, 30, 117},    // a limit of 0 counts as 1: one cell a line
      {2, -4, 30, 88},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frames << " frames, limit " << c.lineLimit);
    const std::string strip = Strip(c.frames);
    EmotionSelectUI* p = Make(c.lineLimit, strip.c_str());
    EXPECT_EQ(c.frames, p->GetCount());
    EXPECT_EQ(c.width, p->GetWidth());
    EXPECT_EQ(c.height, p->GetHeight());
  }
}

TEST_F(EmotionSelectTest, PressOnACellSendsItsIndexOnce) {
  EmotionSelectUI* p = Make(15);
  const int32_t x = kLeft + 7 * 29 + 15, y = kTop + 15;
  host.Move(x, y);
  ClearRecords();
  host.Press(x, y);
  const std::vector<NotifyRecord> pressed = {{p, kNotifyLButton, 7, 0}};
  EXPECT_EQ(pressed, Notes(kNotifyLButton));
  host.Release(x, y);
  EXPECT_EQ(pressed, Notes(kNotifyLButton));  // release and click send nothing
  // Cell 99 (last line, tenth cell).
  host.Click(kLeft + 261 + 15, kTop + 174 + 15);
  EXPECT_EQ(99u, Notes(kNotifyLButton).back().wparam);
}

TEST_F(EmotionSelectTest, PressBesideTheLastLineChoosesNothing) {
  Make(15);
  ClearRecords();
  host.Click(kLeft + 400, kTop + 190);  // right of cell 99, inside the picker
  EXPECT_EQ(0, CountNotes(kNotifyLButton));
}

TEST_F(EmotionSelectTest, HighlightFollowsTheMouseFromCellToCell) {
  EmotionSelectUI* p = Make(15);
  GUI* h = p->GetHighlight();
  ASSERT_NE(nullptr, h);
  EXPECT_EQ(0, h->IsVisible());
  host.Move(kLeft + 15, kTop + 45);  // cell 15
  EXPECT_EQ(1, h->IsVisible());
  EXPECT_EQ(0, h->GetX());
  EXPECT_EQ(29, h->GetY());
  host.Move(kLeft + 45, kTop + 45);  // cell 16
  EXPECT_EQ(1, h->IsVisible());
  EXPECT_EQ(29, h->GetX());
  host.Move(kLeft + 460, kTop + 45);  // off the picker
  EXPECT_EQ(0, h->IsVisible());
  // Drawn over the cells although it was made first.
  host.Move(kLeft + 45, kTop + 45);
  host.Render();
  EXPECT_EQ(0xFFE06018u, host.PixelAt(kLeft + 29, kTop + 29 + 10));
}

// The room's picker, seven faces a line: 100 faces leave two on the last
// line. Its five empty places show the cell background without a face, so
// nothing of what lies behind the picker (a pure colour here) shows inside
// it; a press there chooses nothing and the highlight does not go there.
TEST_F(EmotionSelectTest, TheLastLineIsFilledOutWithBlankCells) {
  constexpr uint32_t kBehind = 0xFFFF00FF;
  host.Root()->SetFill(kBehind);
  EmotionSelectUI* p = Make(7);
  ASSERT_EQ(204, p->GetWidth());
  ASSERT_EQ(14 * 29 + 30, p->GetHeight());
  EXPECT_EQ(5, p->GetBlankCount());
  host.Render();
  int behind = 0;
  for (int32_t y = 0; y < p->GetHeight(); ++y)
    for (int32_t x = 0; x < p->GetWidth(); ++x) behind += host.PixelAt(kLeft + x, kTop + y) == kBehind;
  EXPECT_EQ(0, behind) << "pixels of what lies behind inside the picker";
  // A blank place draws the cell background: the ring outside the face
  // matches the first cell's.
  const int32_t lastY = 14 * 29, blankX = 2 * 29;
  int differ = 0;
  for (int32_t y = 0; y < 30; ++y)
    for (int32_t x = 0; x < 30; ++x)
      if (x < 3 || x >= 27 || y < 3 || y >= 27)
        differ += host.PixelAt(kLeft + blankX + x, kTop + lastY + y) != host.PixelAt(kLeft + x, kTop + y);
  EXPECT_EQ(0, differ);

  host.Move(kLeft + 45, kTop + lastY + 15);  // cell 99
  ASSERT_EQ(1, p->GetHighlight()->IsVisible());
  host.Move(kLeft + blankX + 15, kTop + lastY + 15);
  EXPECT_EQ(0, p->GetHighlight()->IsVisible());
  ClearRecords();
  host.Click(kLeft + blankX + 15, kTop + lastY + 15);
  EXPECT_EQ(0, CountNotes(kNotifyLButton));
}

TEST_F(EmotionSelectTest, SecondGridReplacesTheFirst) {
  EmotionSelectUI* p = Make(15);
  GUI* first = p->GetCell(0);
  const std::string strip = Strip(30);
  ASSERT_EQ(1, p->CreateItems(strip.c_str(), kResEmotionCell));
  EXPECT_EQ(30, p->GetCount());
  EXPECT_EQ(31, p->GetChildCount());  // thirty cells and the highlight
  EXPECT_EQ(0, p->IsChild(first, 0));
  EXPECT_EQ(0, p->CreateItems("Test.NotListed", kResEmotionCell));
  EXPECT_EQ(30, p->GetCount());  // an unlisted strip keeps the grid
  ASSERT_EQ(1, p->CreateSelectImage(kResEmotionSelect));
  EXPECT_EQ(31, p->GetChildCount());  // one highlight
  host.RunFrame();
}

}  // namespace
