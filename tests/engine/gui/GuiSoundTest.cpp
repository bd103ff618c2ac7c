// The window's sound switch as the sound module hears it: with the sound
// off (GUI::EnableSound (0) on any GUI of the window), neither an effect a
// GUI plays nor an animation frame's effect reaches the mixer; switched on
// again, both are mixed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/SoundModule.h"
#include "platform/AudioLibrary.h"
#include "platform/DynamicLibrary.h"
#include "tests/engine/gui/GuiTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavBuilder.h"

using namespace gui_test;

namespace {

// The window of the fixture with the sound module on the WAV-file device,
// an effect resource and a two-frame animation whose second frame plays it.
class GuiSound : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ::setenv("VM_AUDIO_DEVICE", ("wavstep:" + wavPath_).c_str(), 1);
    ASSERT_EQ(1, InitSound(VM_AUDIO_LIBRARY, 44100));
    ASSERT_FALSE(IsNoSoundDevice());
    lib_ = platform::LoadLibrary(VM_AUDIO_LIBRARY);
    ASSERT_NE(nullptr, lib_);
    const std::vector<uint8_t> wav = testwav::Constant16(1, 44100, 4410, 3000);
    const std::string click = dir_.Write("click.wav", std::string(wav.begin(), wav.end()));
    ResourceManager& rm = GetResourceManager();
    ASSERT_EQ(1, rm.AddResInfo(kResEffect, "test.click", click.c_str(), 0));
    TextureHandle t = CreateTexture(4, 4, 0xFF00FF00u);
    const std::string png = dir_ / "skin.png";
    ASSERT_EQ(1, SaveTexture(t, png.c_str(), '#', 0));
    DestroyTexture(t);
    ASSERT_EQ(1, rm.AddResInfo(kResTexture, "test.skin", png.c_str(), 0));
    const std::string script = dir_.Write(
        "clicking.xml",
        "<animation size=\"4,4\"><aniframe texture=\"test.skin\" rectangle=\"0,0,4,4\" alpha=\"255\"/>"
        "<aniframe texture=\"test.skin\" rectangle=\"0,0,4,4\" alpha=\"255\" effect=\"test.click\"/></animation>");
    ASSERT_EQ(1, rm.AddResInfo(kResAnimate, "test.clicking", script.c_str(), 0));
  }
  void TearDown() override {
    WindowFixture::TearDown();
    GetResourceManager().ReleaseAll();
    UnloadSound();
    if (lib_) platform::FreeLibrary(lib_);
    ::unsetenv("VM_AUDIO_DEVICE");
  }
  // Lets the device play 200 ms, then answers how many frames sounded.
  size_t SoundingFrames() {
    reinterpret_cast<VmAudioUpdateFn>(platform::FindLibraryFunction(lib_, "VmAudio_Update"))(200);
    UnloadSound();  // closes the recording
    testwav::Recording recording;
    EXPECT_TRUE(testwav::ReadRecording(wavPath_, &recording));
    return recording.SoundingFrames();
  }

  testing_support::TempDir dir_;
  std::string wavPath_ = dir_ / "out.wav";
  platform::LibraryHandle lib_ = nullptr;
};

// A child and its sibling; the switch is thrown on the child.
struct Pair {
  explicit Pair(GuiShell* shell) {
    EXPECT_EQ(1, a->Create("a", 4, 4, nullptr, 0));
    EXPECT_EQ(1, b->CreateAnimated("b", "test.clicking", 0, 0, nullptr, 0));
    shell->AddChild(a, 0, 0);
    shell->AddChild(b, 10, 0);
  }
  GUI* a = new GUI;
  GUI* b = new GUI;
};

TEST_F(GuiSound, SwitchedOffTheWindowPlaysNothing) {
  Pair gui(shell_);
  EXPECT_EQ(0, gui.a->EnableSound(0));  // answers the old off flag
  EXPECT_EQ(1, gui.b->IsSoundMuted());
  EXPECT_EQ(1, shell_->IsSoundOff());
  EXPECT_EQ(0, gui.b->PlayEffect("test.click", 100, 0, 1.0f, 0));
  gui.b->PlayAnimation(1, 1, 0);  // the window's flag stands for mute 0
  shell_->TickTree(0.03f);
  EXPECT_EQ(1, gui.b->GetCurrentFrameIndex()) << "the frame with the effect was shown";
  EXPECT_EQ(0u, SoundingFrames());
}

TEST_F(GuiSound, SwitchedOnAgainAGuisEffectIsHeard) {
  Pair gui(shell_);
  gui.a->EnableSound(0);
  EXPECT_EQ(1, gui.a->EnableSound(1));
  EXPECT_EQ(0, gui.b->IsSoundMuted());
  EXPECT_NE(0, gui.b->PlayEffect("test.click", 100, 0, 1.0f, 0));
  EXPECT_GT(SoundingFrames(), 0u);
}

TEST_F(GuiSound, SwitchedOnAgainAnAnimationFramesEffectIsHeard) {
  Pair gui(shell_);
  gui.a->EnableSound(0);
  gui.a->EnableSound(1);
  gui.b->PlayAnimation(1, 1, 0);
  shell_->TickTree(0.03f);
  EXPECT_EQ(1, gui.b->GetCurrentFrameIndex());
  EXPECT_GT(SoundingFrames(), 0u);
}

}  // namespace
