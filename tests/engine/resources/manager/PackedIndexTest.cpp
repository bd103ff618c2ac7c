// A whole data set (PNG textures in the graphics pool, an animation script,
// an effect, a stream) read from disk and from a password pack made by
// packtool.
#include <cstdlib>
#include <filesystem>

#include "engine/SoundModule.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/ImageCodecs.h"
#include "engine/resources/AnimationData.h"
#include "tests/engine/resources/manager/ProgressWindow.h"
#include "tests/engine/resources/manager/ResourceFixture.h"
#include "tests/support/WavBuilder.h"

namespace {

class PackedIndexTest : public ResourceFixture {
 protected:
  ProgressWindow window;

  // A PNG file of one colour, made through the graphics engine.
  void WritePng(const std::string& name, int w, int h) {
    std::filesystem::create_directories(std::filesystem::path(dir / name).parent_path());
    TextureHandle t = CreateTexture(w, h, 0xFF336699u);
    ASSERT_EQ(SaveTexture(t, (dir / name).c_str(), kImagePNG, 0), 1);
    DestroyTexture(t);
  }

  void SetUp() override {
    ResourceFixture::SetUp();
    ASSERT_EQ(StartGraphics(), 1);
    rm.SetTextureLoader(nullptr);
    ::setenv("VM_AUDIO_DEVICE", "null", 1);
    ASSERT_EQ(InitSound(VM_AUDIO_LIBRARY, 44100), 1);
    auto wav = testwav::Constant16(2, 44100, 441, 500);
    const std::string sound(wav.begin(), wav.end());
    WritePng("data/img/bg.png", 64, 32);
    WritePng("data/img/tiles.png", 16, 24);
    Write("data/ani/deal.xml", Script({"game.tiles", "game.tiles", "game.bg"}));
    Write("data/snd/kong.wav", sound);
    Write("data/snd/music.wav", sound);
    WriteIndex("data/Game.xml", "game",
               Entry("texture", "bg", "img/bg.png") + Entry("texture", "tiles", "img/tiles.png") +
                   Entry("animate", "deal", "ani/deal.xml") + Entry("effect", "snd_M_Kong", "snd/kong.wav") +
                   Entry("stream", "music", "snd/music.wav"));
  }
  void TearDown() override {
    rm.ReleaseAll();
    UnloadSound();
    ::unsetenv("VM_AUDIO_DEVICE");
    ResourceFixture::TearDown();
  }
  // Reads the index, preloads with progress messages and checks everything.
  void LoadAndCheck(const char* index, const char* password) {
    ASSERT_EQ(rm.LoadResourceIndex(index, 0, password, 0), 1);
    ASSERT_EQ(rm.PreloadResources(window.handle, kProgress), 1);
    window.Drain();
    EXPECT_EQ(window.progress, (Progress{{0, 0}, {1, 3}, {1, 3 | 1 << 16}, {1, 3 | 2 << 16}, {2, 0}}));
    EXPECT_EQ(GetTextureWidth(Texture("game.bg"), 1), 64);
    EXPECT_EQ(GetTextureHeight(Texture("game.tiles")), 24);
    AnimationData* deal = rm.GetAnimationResource("game.deal");
    ASSERT_NE(deal, nullptr);
    EXPECT_EQ(deal->GetFrameCount(), 3);
    EXPECT_NE(rm.GetEffect("game.snd_M_Kong"), 0u);
    EXPECT_NE(rm.GetStream("game.music"), 0u);
  }
};

TEST_F(PackedIndexTest, FromDisk) { LoadAndCheck("data/Game.xml", nullptr); }

TEST_F(PackedIndexTest, FromAPasswordPackBuiltByPacktool) {
  const std::string pack = dir / "Game.dat";
  const std::string command = std::string("'") + VM_PACKTOOL + "' --password pw-e2e index '" + pack + "' '" +
                              (dir / "data/Game.xml") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::filesystem::remove_all(dir / "data");  // only the pack is left
  ASSERT_EQ(AttachPack(pack.c_str(), "pw-e2e", 0), 1);
  LoadAndCheck("Game.xml", "pw-e2e");
}

TEST_F(PackedIndexTest, AWrongPackPasswordReadsNothing) {
  const std::string pack = dir / "Game.dat";
  ASSERT_EQ(rm.BuildResourcePack(pack.c_str(), "right", "data/Game.xml"), 1);
  std::filesystem::remove_all(dir / "data");
  ASSERT_EQ(AttachPack(pack.c_str(), "wrong", 0), 1);
  EXPECT_EQ(rm.LoadResourceIndex("Game.xml", 0, "wrong", 0), 0);
}

}  // namespace
