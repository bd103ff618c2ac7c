// uiBuffer: rows, columns and diagonal runs of the visible children.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/gui/LayoutCoord.h"
#include "tests/support/ControlFixture.h"
#include "ui/controls/uiBuffer.h"

namespace {

// Checks how uiBuffer lays out its children and that a press on it sends no notification. A table
// of cases drives the layout test: each builds a fresh 77 by 33 buffer, fills it, calls Layout
// once, then compares child positions and the buffer's size. Hidden children must take no room and
// leave no gap.
class BufferTest : public testing_support::ControlFixture {};

struct Child {
  int32_t w, h;
  bool visible;
};
struct FlowCase {
  const char* name;
  // An axis with zero spacing does not advance: with 5 and 0, widths 20, 30 and 40 give x of 0, 25
  // and 60 and a width of 100, while the height stays the first visible child's 10, not the
  // tallest's 15.
  int32_t disX, disY;
  std::vector<Child> children;
  std::vector<GuiPoint> positions;  // of the visible children
  GuiPoint size;
};

constexpr int32_t kBufferLimit = ClampLayoutCoord(INT64_MAX);

TEST_F(BufferTest, PlacesVisibleChildrenAndTakesTheRunsSize) {
  const FlowCase cases[] = {
      {"row", 5, 0, {{20, 10, true}, {30, 10, true}, {99, 99, false}, {40, 15, true}}, {{0, 0}, {25, 0}, {60, 0}}, {100, 10}},
      {"column", 0, 4, {{50, 20, true}, {60, 30, true}}, {{0, 0}, {0, 24}}, {50, 54}},
      {"diagonal", 2, 3, {{10, 10, true}, {20, 5, true}}, {{0, 0}, {12, 13}}, {32, 18}},
      {"no gaps", 0, 0, {{10, 12, true}, {20, 5, true}}, {{0, 0}, {0, 0}}, {10, 12}},
      {"nothing visible", 5, 5, {{10, 10, false}}, {}, {77, 33}},  // keeps its size
      // Spacings at the ends of the 32-bit range: places and size stay
      // within the layout range (a size below 1 keeps the old one).
      {"row at the largest spacing", INT32_MAX, 0, {{20, 10, true}, {30, 10, true}, {40, 15, true}},
       {{0, 0}, {kBufferLimit, 0}, {kBufferLimit, 0}}, {kBufferLimit, 10}},
      {"column at the smallest spacing", 0, INT32_MIN, {{50, 20, true}, {60, 30, true}}, {{0, 0}, {0, -kBufferLimit}}, {50, 33}},
      {"diagonal at the largest spacing", INT32_MAX, INT32_MAX, {{10, 10, true}, {20, 5, true}}, {{0, 0}, {kBufferLimit, kBufferLimit}},
       {kBufferLimit, kBufferLimit}},
  };
  for (const FlowCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* buffer = new uiBuffer;
    ASSERT_EQ(1, buffer->Create("buffer", 77, 33, nullptr, 0));
    Add(buffer, 0, 0);
    buffer->DisX = c.disX;
    buffer->DisY = c.disY;
    std::vector<GUI*> shown;
    for (const Child& ch : c.children) {
      auto* g = new GUI;
      ASSERT_EQ(1, g->Create("child", ch.w, ch.h, nullptr, 0));
      // Starts away from every expected place, so a child found at 0, 0 was put there by Layout.
      buffer->AddChild(g, 200, 200);
      g->Show(ch.visible);
      if (ch.visible) shown.push_back(g);
    }
    EXPECT_EQ(1, buffer->Layout());
    // Must stop the test on a mismatch, since the loop below indexes positions by the count of
    // shown children.
    ASSERT_EQ(c.positions.size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(c.positions[i], shown[i]->GetPos()) << i;
    EXPECT_EQ(c.size, buffer->GetSize());
    delete buffer->Detach(0);
  }
}

TEST_F(BufferTest, PressesOnTheBufferSendNothing) {
  auto* buffer = new uiBuffer;
  ASSERT_EQ(1, buffer->Create("buffer", 50, 50, nullptr, 0));
  Add(buffer, 10, 10);
  host.RunFrame();
  // Inside the buffer, which covers 10 to 60 on both axes.
  host.Click(20, 20);
  EXPECT_EQ(0, CountNotes(kNotifyLButton));
}

}  // namespace
