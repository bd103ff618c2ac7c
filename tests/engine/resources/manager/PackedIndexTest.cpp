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
    PreloadAndCheck();
  }
  // Preloads what the index listed and checks everything.
  void PreloadAndCheck() {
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

// A package that is a pack file: attached, and its own index read from it.
// Another pack attached before with an index of the same name is not asked,
// and a pack that is attached already is read all the same.
TEST_F(PackedIndexTest, APackFilePackageAttachesAndReadsItsOwnIndex) {
  const std::string pack = dir / "Game.dat", other = dir / "Other.dat";
  ASSERT_EQ(rm.BuildResourcePack(pack.c_str(), "pw", "data/Game.xml"), 1);
  WriteIndex("other/Game.xml", "other", Entry("texture", "bg", "img/bg.png"));
  ASSERT_EQ(rm.BuildResourcePack(other.c_str(), "pw", "other/Game.xml"), 1);
  std::filesystem::remove_all(dir / "data");
  std::filesystem::remove_all(dir / "other");

  struct Row {
    const char* name;
    const char* attachedFirst;  // null: none
  };
  for (const Row& row : {Row{"alone", nullptr}, Row{"after a pack with an index of that name", "Other.dat"},
                         Row{"attached before", "Game.dat"}}) {
    SCOPED_TRACE(row.name);
    if (row.attachedFirst) {
      ASSERT_EQ(AttachPack(row.attachedFirst, "pw", 0), 1);
    }
    ASSERT_EQ(rm.AttachPackageIndex("Game.dat", "pw", "Game.xml"), 1) << log.Text();
    EXPECT_EQ(rm.ResourceExists(kResTexture, "other.bg"), 0);
    PreloadAndCheck();
    rm.ReleaseAll();
    ASSERT_EQ(rm.Init(), 1);
    DetachAllPacks();
    window.Drain();
    window.progress.clear();
  }

  // No such pack, or no such index in it: nothing is read, and the log says why.
  EXPECT_EQ(rm.AttachPackageIndex("Missing.dat", "pw", "Game.xml"), 0);
  EXPECT_NE(log.Text().find("Can't attach pack from"), std::string::npos) << log.Text();
  EXPECT_EQ(rm.AttachPackageIndex("Game.dat", "pw", "None.xml"), 0);
  EXPECT_NE(log.Text().find("Can't load the index \"None.xml\""), std::string::npos) << log.Text();
  EXPECT_EQ(rm.ResourceExists(kResTexture, "game.bg"), 0);
}

TEST_F(PackedIndexTest, AWrongPackPasswordReadsNothing) {
  const std::string pack = dir / "Game.dat";
  ASSERT_EQ(rm.BuildResourcePack(pack.c_str(), "right", "data/Game.xml"), 1);
  std::filesystem::remove_all(dir / "data");
  ASSERT_EQ(AttachPack(pack.c_str(), "wrong", 0), 1);
  EXPECT_EQ(rm.LoadResourceIndex("Game.xml", 0, "wrong", 0), 0);
}

}  // namespace
