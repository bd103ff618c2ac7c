/*
 * Checks the data side of animations: number lists parsed from text, the fields of a single frame,
 * and the ordered frame list with its size and clip settings. Frames are created by the list and
 * then filled in through the pointer it answers. Bad input is clamped, cut or refused with a
 * result of 0, null or -1, and refused list operations are also logged.
 */
#include "engine/resources/AnimationData.h"

#include <gtest/gtest.h>

#include "engine/resources/ValueParsers.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(ValueParsers, PairsAndQuads) {
  struct Case { const char* text; int a, b; };
  const Case pairs[] = {{"100,50", 100, 50}, {"100, 50", 100, 50}, {"  100 ,  50", 100, 50}, {"100", 100, 0},
                        {"-5, 7", -5, 7},    {"x, 7", 0, 7},       {"", 0, 0},               {"1,2,3", 1, 2},
                        {"99999999999, 1", INT32_MAX, 1}};
  for (const Case& c : pairs) {
    // Starts from 9,9 so that a field Parse leaves unwritten would show. Even the empty text must
    // write 0,0.
    IntPair p{9, 9};
    p.Parse(c.text);
    EXPECT_EQ(p.a, c.a) << c.text;
    EXPECT_EQ(p.b, c.b) << c.text;
  }
  IntPair kept{3, 4};
  // Null leaves the pair as it was, unlike the empty text.
  kept.Parse(nullptr);
  EXPECT_EQ(kept.a, 3);
  IntQuad q;
  q.Parse("1, 2,3 ,  4");
  EXPECT_EQ((std::vector<int>{q.a, q.b, q.c, q.d}), (std::vector<int>{1, 2, 3, 4}));
  // q still holds 1 to 4, so the last 0 shows that a missing number resets its field.
  q.Parse("0, 0, 0");
  EXPECT_EQ((std::vector<int>{q.a, q.b, q.c, q.d}), (std::vector<int>{0, 0, 0, 0}));
}

TEST(AnimationFrame, SettersAnswerThePreviousValueAndRectRefusesZeroSizes) {
  AnimationFrame f;
  EXPECT_EQ(f.SetDelay(5), 0);
  EXPECT_EQ(f.SetDelay(7), 5);
  EXPECT_EQ(f.SetAlpha(9), 0);
  EXPECT_EQ(f.SetRect(0, 0, 0, 16), 0);
  // The refusal is whole: the valid height of 16 is not stored either.
  EXPECT_EQ(f.GetRectHeight(), 0);
  EXPECT_EQ(f.SetRect(1, 2, 3, 4), 1);
  EXPECT_EQ(f.GetRectWidth(), 3);
  f.SetKeyword(std::string(80, 'k').c_str());
  EXPECT_EQ(std::string(f.GetKeyword()).size(), 63u);
  f.SetKeyword(nullptr);
  EXPECT_FALSE(f.HasKeyword());
  // 62 ASCII bytes and a double-byte character: the character is dropped whole.
  std::string text = std::string(62, 'a') + "\xB0\xA1";
  // These are 64 bytes and 63 fit; a plain cut would leave the lone lead byte 0xB0 at the end.
  f.SetTexture(text.c_str());
  EXPECT_EQ(std::string(f.GetTexture()), std::string(62, 'a'));
}

TEST(AnimationData, FrameListOperations) {
  testing_support::LogCapture log;
  AnimationData data;
  AnimationFrame* first = data.InsertFrame(-1);
  AnimationFrame* last = data.InsertFrame(-1);
  ASSERT_TRUE(first && last);
  EXPECT_EQ(data.InsertFrame(3), nullptr);
  EXPECT_TRUE(log.Has("Animate => 创建动画单元帧失败, 无效单元帧索引."));
  // The order grows from first, last to first, middle, last, and then to front, first, middle,
  // last. The earlier pointers are still used afterwards, so inserting must not move existing
  // frames.
  AnimationFrame* middle = data.InsertFrame(1);
  AnimationFrame* front = data.InsertFrame(0);
  EXPECT_EQ(data.GetFrame(0), front);
  EXPECT_EQ(data.GetFrame(2), middle);
  EXPECT_EQ(data.GetFrameCount(), 4);
  middle->SetKeyword("open");
  last->SetKeyword("Open");
  first->SetKeyword("open");
  EXPECT_EQ(data.FindFrame("open", 0), 1);
  // The search begins at the given index, that frame included, and case matters.
  EXPECT_EQ(data.FindFrame("open", 2), 2);
  EXPECT_EQ(data.FindFrame("Open", 0), 3);
  EXPECT_EQ(data.FindFrame("none", 0), -1);
  EXPECT_EQ(data.CountFrames("open", 0), 2);
  // A null keyword counts every frame from the start index: 1, 2 and 3 of the four.
  EXPECT_EQ(data.CountFrames(nullptr, 1), 3);
  EXPECT_EQ(data.CountFrames(nullptr, 4), 0);
  EXPECT_STREQ(data.GetFrameKeyword(3), "Open");
  EXPECT_EQ(data.GetFrameKeyword(4), nullptr);
  EXPECT_EQ(data.DeleteFrame(4), 0);
  EXPECT_TRUE(log.Has("Animate => 删除动画单元帧失败, 无效单元帧索引."));
  EXPECT_EQ(data.DeleteFrame(0), 1);
  EXPECT_EQ(data.GetFrame(0), first);
  EXPECT_EQ(data.ClearFrames(), 1);
  EXPECT_EQ(data.GetFrameCount(), 0);
}

TEST(AnimationData, SizeClipAndFrameSizes) {
  AnimationData data;
  data.SetSize(-5, 7);
  EXPECT_EQ(data.GetWidth(), 0);
  EXPECT_EQ(data.GetHeight(), 7);
  // Answers the previous setting; any nonzero value such as 5 reads back as 1.
  EXPECT_EQ(data.SetClip(5), 0);
  EXPECT_EQ(data.IsClipped(), 1);
  data.InsertFrame(-1)->SetRect(0, 0, 20, 30);
  EXPECT_EQ(data.GetFrameWidth(0), 20);   // the animation's width is 0
  EXPECT_EQ(data.GetFrameHeight(0), 7);   // the animation's height wins
  EXPECT_EQ(data.GetFrameWidth(1), 0);
}

}  // namespace
