/*
 * Builds players from loaded resources: BuildPlayerFrames copies a run of an animation's frames
 * into a player, and BuildTexturePlayer makes a single frame from a texture. SetUp writes the
 * files, reads the index and preloads, in that order, since building needs resources that are
 * already listed. The tests cover the limits of a run, the copied values and what a player keeps
 * when a build fails.
 */
#include "engine/resources/AnimationPlayer.h"
#include "tests/engine/resources/manager/ResourceFixture.h"

namespace {

class PlayerBuildingTest : public ResourceFixture {
 protected:
  AnimationPlayer player;
  void SetUp() override {
    ResourceFixture::SetUp();
    Write("t.tex", "TEX 40 20");
    // The five widths run from 10 to 14, so a width identifies the frame. The size of 0, 0 makes
    // GetWidth(0) report the first built frame's width in the tests below.
    Write("five.xml",
          "<animation size=\"0, 0\" shift=\"3,4\" clip=\"1\">"
          "<aniframe texture=\"t\" rectangle=\"0,0,10,10\" alpha=\"255\" delaytime=\"2\"/>"
          "<aniframe texture=\"t\" rectangle=\"10,0,11,10\" alpha=\"255\"/>"
          "<aniframe texture=\"t\" rectangle=\"20,0,12,10\" alpha=\"255\" offset=\"1,2\"/>"
          "<aniframe texture=\"t\" rectangle=\"30,0,13,10\" alpha=\"128\" blendmode=\"2\"/>"
          "<aniframe texture=\"t\" rectangle=\"0,10,14,10\" alpha=\"255\"/></animation>");
    // The second frame names a texture that isn't listed. Preloading still succeeds, and the gap
    // only shows when a player is built from it.
    Write("holes.xml", Script({"t", "missing", "t"}));
    WriteIndex("i.xml", "",
               Entry("texture", "t", "t.tex") + Entry("animate", "five", "five.xml") +
                   Entry("animate", "holes", "holes.xml"));
    ASSERT_EQ(rm.LoadResourceIndex("i.xml", 0, nullptr, 0), 1);
    ASSERT_EQ(rm.PreloadResources(nullptr, 0), 1);
  }
  void TearDown() override {
    // The player is a member and outlives TearDown, so its frames are given back here, before the
    // fixture goes down.
    player.Clear();
    ResourceFixture::TearDown();
  }
};

TEST_F(PlayerBuildingTest, RunsOfFramesAndTheirLimits) {
  struct Case { int first, count, answer, frames, firstWidth; const char* line; };
  // A run must end within the five frames: 2 + 3 = 5 fits, 1 + 9 = 10 doesn't. A count of 0 takes
  // all five, but only from frame 0; from frame 2 it is refused like a run that is too long. A
  // first frame of 5 lies past the last index, 4, and is logged with its own number.
  const Case cases[] = {
      {2, 3, 1, 3, 12, nullptr},
      {0, 0, 1, 5, 10, nullptr},
      {1, 9, 0, 0, 0, "RM => 创建动画失败, 指定动画帧数据无效.#3"},
      {2, 0, 0, 0, 0, "RM => 创建动画失败, 指定动画帧数据无效.#3"},
      {5, 1, 0, 0, 0, "RM => 创建动画失败, 指定动画帧数据无效.#2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "first " << c.first << " count " << c.count);
    // A new player per case, so a refused build must leave it at 0 frames.
    AnimationPlayer p;
    log.Clear();
    EXPECT_EQ(rm.BuildPlayerFrames(&p, "five", c.first, c.count), c.answer);
    EXPECT_EQ(p.FrameCount(), c.frames);
    if (c.answer) {
      EXPECT_EQ(p.GetWidth(0), c.firstWidth);
    }
    if (c.line) {
      EXPECT_TRUE(log.Has(c.line));
    }
  }
}

TEST_F(PlayerBuildingTest, FramesCopyTheAnimationsValues) {
  ASSERT_EQ(rm.BuildPlayerFrames(&player, "five", 0, 0), 1);
  EXPECT_EQ(player.GetShiftX(), 3);
  EXPECT_EQ(player.IsClipped(), 1);
  const PlayerFrame* f = player.GetFrame(3);
  EXPECT_EQ(f->blendMode, 2);
  EXPECT_EQ(f->region.x, 30);
  EXPECT_EQ(f->region.alpha, 128);
  EXPECT_EQ(f->region.texture, Texture("t"));
  EXPECT_EQ(player.GetFrame(0)->delay, 2);
  EXPECT_EQ(player.GetFrame(2)->offsetY, 2);
}

TEST_F(PlayerBuildingTest, AFailureLeavesThePlayerAsItWas) {
  ASSERT_EQ(rm.BuildPlayerFrames(&player, "five", 0, 2), 1);
  // Playback is set going first, so that keeping the state can be told apart from resetting it.
  player.Restart(-1, 1, 1);
  player.Advance(1);
  EXPECT_EQ(rm.BuildPlayerFrames(&player, "holes", 0, 0), 0);
  // The log counts frames from one: [2] is the frame with index 1.
  EXPECT_TRUE(log.Has("RM => RESNAME: \"holes\", [2]TEXTURE: \"_GLOBAL.missing\"."));
  EXPECT_EQ(player.FrameCount(), 2);
  EXPECT_EQ(player.GetWidth(0), 10);
  EXPECT_EQ(rm.BuildPlayerFrames(&player, "nothing", 0, 0), 0);
  EXPECT_TRUE(log.Has("RM => 创建动画失败, 未找指定动画资源.#1"));
  // Rebinding keeps the playback state.
  const int left = player.GetLeft();
  // The run starts at frame 1 of the animation, which becomes frame 0 of the player, hence the
  // width of 11. The changes left stay as they were.
  ASSERT_EQ(rm.BuildPlayerFrames(&player, "five", 1, 3), 1);
  EXPECT_EQ(player.GetLeft(), left);
  EXPECT_EQ(player.GetFrame(0)->region.w, 11);
}

TEST_F(PlayerBuildingTest, TexturePlayerTakesTheWholeTextureForZeroSizes) {
  // With both sizes 0 the position 5, 6 is ignored as well: the region starts at x 0 and measures
  // 40 by 20, as the texture file says. The later call with sizes 7, 8 does keep x 5.
  ASSERT_EQ(rm.BuildTexturePlayer(&player, "t", 5, 6, 0, 0, 1, 2, 200, 1), 1);
  const PlayerFrame* f = player.GetFrame(0);
  EXPECT_EQ(player.FrameCount(), 1);
  EXPECT_EQ(f->region.x, 0);
  EXPECT_EQ(f->region.w, 40);
  EXPECT_EQ(f->region.h, 20);
  EXPECT_EQ(f->region.alpha, 200);
  EXPECT_EQ(player.GetWidth(0), 40);
  ASSERT_EQ(rm.BuildTexturePlayer(&player, "t", 5, 6, 7, 8, 0, 0, 255, 0), 1);
  EXPECT_EQ(player.GetFrame(0)->region.x, 5);
  EXPECT_EQ(rm.BuildTexturePlayer(&player, "nope", 0, 0, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_TRUE(log.Has("RM => 创建动画失败, 未找指定纹理资源."));
}

}  // namespace
