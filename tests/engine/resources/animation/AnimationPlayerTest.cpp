/*
 * Drives AnimationPlayer alone, with no resource manager or textures. Frames come from the shared
 * PlayerFramePool, Append hands them to a player, and Play or Restart sets how many frame changes
 * are left before Advance moves the current index tick by tick. Most expectations sit in tables of
 * small cases, each run on a newly made player so that no playback state carries over. The pool
 * does outlive the tests, so it is checked by differences and not by absolute counts.
 */
#include "engine/resources/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A player over n frames of the given delay, alpha 50 each.
void Fill(AnimationPlayer& player, int n, int delay = 0) {
  player.Clear();
  for (int i = 0; i < n; ++i) {
    PlayerFrame* f = PlayerFramePool::Instance().Acquire();
    f->delay = delay;
    f->region.alpha = 50;
    // The widths differ per frame, so a width tells which frame was read: frame 1 has 10 + 1 = 11.
    f->region.w = 10 + i;
    player.Append(f);
  }
}

// The frame after each Advance call, and what the call answered.
std::vector<std::pair<int, int>> Tick(AnimationPlayer& player, int ticks) {
  std::vector<std::pair<int, int>> out;
  for (int i = 0; i < ticks; ++i) {
    // The call stands in its own statement because the evaluation order of function arguments is
    // unspecified; inside emplace_back the index could be read before the tick.
    int answer = player.Advance(1);
    out.emplace_back(player.GetCurrentIndex(), answer);
  }
  return out;
}

TEST(AnimationPlayer, PlaySetsFrameChangesLeft) {
  struct Case { int frames, loops, step, left, stopped, answer; };
  // The changes left are frames times loops divided by the size of the step, rounded down: 5 * 1 /
  // 2 gives 2, and step -2 gives the same. With 3 * 1 / 4 the result is 0, so the player is
  // stopped at once although Play answers 1. A loop count of -1 stays -1 and counts as playing.
  const Case cases[] = {
      {4, 2, 1, 8, 0, 1},  {5, 1, 2, 2, 0, 1},  {5, 0, 1, 0, 1, 1},  {5, -1, 1, -1, 0, 1},
      {5, 1, -2, 2, 0, 1}, {3, 1, 4, 0, 1, 1},
      {5, 1, 0, 0, 1, 0},  // a step of 0 would divide by zero: refused, nothing changes
      {0, 1, 1, 0, 1, 0},  // no frames
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frames << " frames, Play(" << c.loops << ", " << c.step << ")");
    AnimationPlayer player;
    Fill(player, c.frames);
    EXPECT_EQ(player.Play(c.loops, c.step, 0), c.answer);
    EXPECT_EQ(player.GetLeft(), c.left);
    EXPECT_EQ(player.IsStopped(), c.stopped);
  }
}

TEST(AnimationPlayer, SetFrameWrapsBothWays) {
  struct Case { int index, expected; };
  // Indexes wrap by the frame count and end up non-negative: 7 is 2 past a full round of five, and
  // -6 leaves a remainder of -1, which is frame 4.
  const Case cases[] = {{-1, 4}, {7, 2}, {-6, 4}, {5, 0}, {-5, 0}, {3, 3}};
  AnimationPlayer player;
  Fill(player, 5);
  for (const Case& c : cases) {
    EXPECT_EQ(player.SetFrame(c.index, 1, 0), c.expected) << c.index;
  }
  // With no frames there is no count to wrap by, and the answer is 0.
  AnimationPlayer empty;
  EXPECT_EQ(empty.SetFrame(3, 1, 0), 0);
}

TEST(AnimationPlayer, ChangedFlagFollowsFrameChangesOrForce) {
  AnimationPlayer player;
  Fill(player, 3);
  player.SetFrame(1, 1, 0);
  EXPECT_EQ(player.IsChanged(), 1);
  // The flag stays up until it is cleared; without this call the next check would still see the
  // first move. After it, the same index raises the flag only when the last argument is 1.
  player.ClearChanged();
  player.SetFrame(1, 1, 0);
  EXPECT_EQ(player.IsChanged(), 0);
  player.SetFrame(1, 1, 1);
  EXPECT_EQ(player.IsChanged(), 1);
}

TEST(AnimationPlayer, AdvanceScripts) {
  struct Case {
    const char* name;
    int frames, delay, loops, step, ticks;
    std::vector<std::pair<int, int>> expected;  // (current frame, answer) per tick
  };
  // In the first row two ticks reach frame 2, and the third ends playback there instead of
  // wrapping to 0. A delay of 2 holds a frame for two ticks and changes it on the next, so the
  // moves fall on ticks 3 and 6. Stepping back from frame 0 wraps to the last frame, 3.
  const Case cases[] = {
      {"one loop ends on the last frame", 3, 0, 1, 1, 4, {{1, 1}, {2, 1}, {2, 0}, {2, 0}}},
      {"delay 2 changes every third tick", 3, 2, -1, 1, 6, {{0, 1}, {0, 1}, {1, 1}, {1, 1}, {1, 1}, {2, 1}}},
      {"endless play wraps", 2, 0, -1, 1, 3, {{1, 1}, {0, 1}, {1, 1}}},
      {"backwards step", 4, 0, -1, -1, 2, {{3, 1}, {2, 1}}},
      {"not playing", 3, 0, 0, 1, 2, {{0, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimationPlayer player;
    Fill(player, c.frames, c.delay);
    // The answer is 0 in each row, including those that start playing, so it can't be read as a
    // success flag.
    EXPECT_EQ(player.Restart(c.loops, c.step, 1), 0);
    EXPECT_EQ(Tick(player, c.ticks), c.expected);
  }
}

TEST(AnimationPlayer, StopEndsPlaybackAndInvertsTheSoundFlag) {
  for (int mute : {0, 1}) {
    AnimationPlayer player;
    Fill(player, 3);
    player.Restart(-1, 1, mute);
    ASSERT_EQ(player.IsSoundOn(), mute ? 0 : 1);
    EXPECT_EQ(player.Stop(), 1);
    EXPECT_EQ(player.IsSoundOn(), mute ? 1 : 0);
    EXPECT_EQ(player.IsStopped(), 1);
    EXPECT_EQ(player.GetLeft(), 0);
    EXPECT_EQ(player.Advance(1), 0);
    // Stopped again: back as it was; the next Play sets it from its mute.
    EXPECT_EQ(player.Stop(), 1);
    EXPECT_EQ(player.IsSoundOn(), mute ? 0 : 1);
    // A third Stop flips the flag away from the value Play is expected to set; otherwise the check
    // below would pass even if Play left the flag alone.
    player.Stop();
    player.Play(-1, 1, mute);
    EXPECT_EQ(player.IsSoundOn(), mute ? 0 : 1);
  }
  // A player that never played starts with sound on.
  AnimationPlayer idle;
  Fill(idle, 2);
  EXPECT_EQ(idle.Stop(), 1);
  EXPECT_EQ(idle.IsSoundOn(), 0);
  AnimationPlayer empty;
  EXPECT_EQ(empty.Stop(), 0);
  EXPECT_EQ(empty.IsSoundOn(), 1);
}

TEST(AnimationPlayer, SetAlphaModes) {
  struct Case { int alpha, mode, frame, expected; };
  // Mode 0 sets, 1 adds and 2 subtracts, starting from 50. Adding and subtracting stop at the
  // limits: 50 + 250 gives 255 and 50 - 60 gives 0. Setting keeps the low byte instead, so 300
  // becomes 300 - 256 = 44. An unknown mode (7) or a frame past the end (3) changes nothing.
  const Case cases[] = {{60, 2, 1, 0}, {250, 1, 1, 255}, {300, 0, 1, 44}, {20, 1, 1, 70},
                        {20, 2, 1, 30}, {20, 7, 1, 50}, {20, 0, 3, 50}};
  for (const Case& c : cases) {
    AnimationPlayer player;
    Fill(player, 3);
    player.SetAlpha(c.alpha, c.mode, c.frame);
    EXPECT_EQ(player.GetFrame(1)->region.alpha, c.expected) << c.alpha << "/" << c.mode;
    EXPECT_EQ(player.GetFrame(0)->region.alpha, 50);
  }
  AnimationPlayer player;
  Fill(player, 3);
  // Frame -1 addresses all frames at once.
  player.SetAlpha(0, 0, -1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(player.GetFrame(i)->region.alpha, 0);
}

TEST(AnimationPlayer, SizesAndRecordsGoBackToThePool) {
  AnimationPlayer player;
  Fill(player, 2);
  player.SetGeometry(64, 32, 1, 2, 1);
  EXPECT_EQ(player.GetWidth(0), 64);
  EXPECT_EQ(player.GetHeight(0), 32);
  player.SetFrame(1, 1, 0);
  // Argument 1 asks for the current frame's own width, while 0 above gave the size from
  // SetGeometry.
  EXPECT_EQ(player.GetWidth(1), 11);
  // Earlier tests may have left records in the pool, so only the growth by this player's two
  // frames is checked.
  const size_t idle = PlayerFramePool::Instance().IdleCount();
  player.Clear();
  EXPECT_EQ(PlayerFramePool::Instance().IdleCount(), idle + 2);
  EXPECT_EQ(player.GetCurrentFrame(), nullptr);
  EXPECT_EQ(player.GetWidth(1), 0);
  PlayerFrame* reused = PlayerFramePool::Instance().Acquire();
  EXPECT_EQ(reused->region.alpha, 0);  // zeroed on reuse
  EXPECT_EQ(player.Append(nullptr), 0);
  player.Append(reused);
}

}  // namespace
