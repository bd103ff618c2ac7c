// The engine demo's screen from its generated pack: it builds, takes typed
// Chinese into its edit box and draws the picture pinned in a golden image
// (made on the font file it names; skipped on another font file).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/BaseWnd.h"
#include "engine/EngineStartup.h"
#include "engine/SoundModule.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/ImageCodecs.h"
#include "engine/graphics/Surface.h"
#include "engine/gui/GuiShell.h"
#include "engine/gui/InputMethod.h"
#include "engine/resources/FileAccess.h"
#include "engine/resources/ResourceManager.h"
#include "platform/AudioLibrary.h"
#include "platform/Backend.h"
#include "platform/DynamicLibrary.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "platform/WindowMessageCodes.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavBuilder.h"
#include "tools/engine_demo/DemoEditBox.h"
#include "tools/engine_demo/DemoScreen.h"

namespace {

// Fixture tests open a window on the headless backend, build the demo screen in its shell, drive
// it with typed text or raw mouse messages, and read back the text, caret, recorded sound or
// canvas pixels. The backend, packs, resources and message queue outlive a single test, so set-up
// and tear-down must stay paired. The last test needs no fixture and runs the finished program as
// a child process. The environment variables that name folders and the program go straight into
// strings, so they must be set.
std::string Golden(const char* name) {
  return std::string(std::getenv("VM_SOURCE_DIR")) + "/tests/tools/engine_demo/golden/" + name;
}

class DemoScreenTest : public testing::Test {
 protected:
  // A failed ASSERT here leaves SetUp at once. GoogleTest then skips the test body but still calls
  // TearDown, which therefore has to cope with a half-built fixture.
  void SetUp() override {
    platform::SelectBackend("headless");
    ASSERT_EQ(SetBaseDir(std::getenv("VM_DEMO_DIR")), 1);
    StartGraphics();
    ASSERT_EQ(LoadImeModule(), 1);  // the application loads it at start-up
    ASSERT_NE(nullptr, wnd_.Create("Demo", DemoScreen::kWidth, DemoScreen::kHeight, 0x1601, nullptr));
    shell_ = wnd_.GetShell();
    ASSERT_TRUE(DemoScreen::LoadAssets("Demo.Dat"));
    ASSERT_TRUE(screen_.Build(shell_));
  }
  // The window goes first, while the resources and packs its controls may use are still there.
  // Resetting the queue keeps messages left by one test from reaching the next.
  void TearDown() override {
    wnd_.Destroy();
    GetResourceManager().ReleaseAll();
    DetachAllPacks();
    platform::GetMessageQueue().Reset();
    SetBaseDir(nullptr);
    UnloadImeModule();
  }

  DemoScreen screen_;
  BaseWnd wnd_;
  // Borrowed from wnd_, so it must not be used after wnd_.Destroy().
  GuiShell* shell_ = nullptr;
};

TEST_F(DemoScreenTest, TypedChineseReachesTheEditBox) {
  screen_.TypeAndSubmit(reinterpret_cast<const char*>(u8"麻将ok😀"));
  EXPECT_STREQ(screen_.EditBox()->Model().GetTextData(0), "麻将ok");  // no GBK form: dropped
  // The caret counts characters, not bytes: two Chinese characters and two letters make 4, where
  // their GBK bytes would make 6. The dropped emoji adds nothing.
  EXPECT_EQ(screen_.EditBox()->Model().GetCaretPos(), 4);
  EXPECT_STREQ(screen_.StatusText(), "你输入了：麻将ok");
  // The input method's composition window sits at the caret.
  int32_t x = 0, y = 0;
  ASSERT_TRUE(platform::HeadlessGetImePoint(wnd_.GetHwnd(), &x, &y));
  DemoEditBox* box = screen_.EditBox();
  EXPECT_EQ(x, box->GetWindowX() + box->Model().GetCaretX());
  EXPECT_GT(box->Model().GetCaretX(), 0);
  EXPECT_EQ(y, box->GetWindowY() + 4);
  // HOME puts the caret before the first character, so the point returns to 4 pixels from the
  // box's left edge, however wide the typed text was.
  box->OnKeyDown(platform::VK_HOME, 0);  // and follows it
  ASSERT_TRUE(platform::HeadlessGetImePoint(wnd_.GetHwnd(), &x, &y));
  EXPECT_EQ(x, box->GetWindowX() + 4);
}

TEST_F(DemoScreenTest, ClickingTheButtonSoundsAndSubmits) {
  testing_support::TempDir dir;
  const std::string wavPath = dir / "out.wav";
  ::setenv("VM_AUDIO_DEVICE", ("wavstep:" + wavPath).c_str(), 1);
  // The device variable must be set before this call, so that the sound module starts with the WAV
  // file as its output.
  ASSERT_EQ(InitSound(VM_AUDIO_LIBRARY, 44100), 1);
  platform::LibraryHandle audio = platform::LoadLibrary(VM_AUDIO_LIBRARY);
  ASSERT_NE(audio, nullptr);

  // The button lies at (350, 164), 96 x 32, in a window placed at the
  // screen's origin.
  platform::MoveNativeWindow(wnd_.GetHwnd(), 0, 0, DemoScreen::kWidth, DemoScreen::kHeight);
  // This is the middle of the button: 350 + 96 / 2 = 398 and 164 + 32 / 2 = 180. With the window
  // at the origin, screen and client coordinates agree, so one pair serves both the cursor and the
  // messages.
  platform::HeadlessSetCursor(398, 180, wnd_.GetHwnd());
  shell_->UpdateMouseInside();
  const intptr_t at = platform::MakeMouseLparam(398, 180);
  shell_->HandleMessage(platform::WM_MOUSEMOVE, 0, at);
  shell_->HandleMessage(platform::WM_LBUTTONDOWN, 1, at);
  shell_->HandleMessage(platform::WM_LBUTTONUP, 0, at);
  // Nothing was typed, so the submitted text is reported as empty. This also proves that the click
  // reached the button.
  EXPECT_STREQ(screen_.StatusText(), "你输入了：（空）");

  // The update must run while sound is still loaded, and the looked-up function must not be called
  // once the library is freed. The recording is read only after both have been shut down.
  reinterpret_cast<VmAudioUpdateFn>(platform::FindLibraryFunction(audio, "VmAudio_Update"))(100);
  UnloadSound();
  platform::FreeLibrary(audio);
  ::unsetenv("VM_AUDIO_DEVICE");
  testwav::Recording played;
  ASSERT_TRUE(testwav::ReadRecording(wavPath, &played));
  // 60 ms at 44100 frames a second is 2646 frames, so the bound of 1000 leaves room for quiet
  // frames and still fails on silence.
  EXPECT_GT(played.SoundingFrames(), 1000u);  // the 60 ms click at 44.1 kHz
}

TEST_F(DemoScreenTest, DrawsThePinnedPicture) {
  std::string identity;
  // Glyph shapes depend on the font file, so an exact comparison means something only on the
  // pinned one. GTEST_SKIP returns from the test here.
  if (!testing_support::FontMatchesPin(Golden("demo.font"), &identity)) GTEST_SKIP() << "another font file: " << identity;

  screen_.RunScripted(shell_, reinterpret_cast<const char*>(u8"麻将ok"), 12);
  const Bitmap* canvas = shell_->GetSurface()->WindowCanvas()->GetBitmap();
  const std::vector<uint8_t> file = testing_support::ReadFileBytes(Golden("demo.png"));
  auto expected = ReadPNG(file.data(), file.size());
  ASSERT_TRUE(expected) << "engine_demo --shot writes a new picture";
  // Both sizes are asserted before the loop, because it indexes the rows of both pictures by the
  // canvas's size.
  ASSERT_EQ(expected->Width(), canvas->Width());
  ASSERT_EQ(expected->Height(), canvas->Height());
  int differing = 0;
  for (int32_t y = 0; y < canvas->Height(); ++y)
    for (int32_t x = 0; x < canvas->Width(); ++x) differing += expected->Row(y)[x] != canvas->Row(y)[x];
  EXPECT_EQ(differing, 0) << "pixels differ from demo.png (engine_demo --shot writes the new picture)";
}

// The program says why it cannot start instead of failing silently.
TEST(EngineDemoProgram, SaysWhyThePackDoesNotOpen) {
  testing_support::TempDir dir;
  struct Case {
    const char* password;
    const char* said;
  } cases[] = {
      {"", "engine_demo: no pack password for Demo.Dat: set VM_PACK_PASSWORD or PackPassword in the [FRAMEWORK] "
           "section of Config.ini"},
      {"not-the-password", "engine_demo: the pack password does not open Demo.Dat"},
  };
  for (const Case& c : cases) {
    const std::string command = std::string("VM_PACK_PASSWORD='") + c.password + "' '" + std::getenv("ENGINE_DEMO") +
                                "' --shot '" + (dir / "shot.png") + "' 2>'" + (dir / "err.txt") + "'";
    // std::system answers a wait status, not an exit code. WIFEXITED is tested first so that a
    // death by signal is not read as a refusal with status 1.
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << c.password;
    EXPECT_NE(testing_support::TempDir::Read(dir / "err.txt").find(c.said), std::string::npos)
        << testing_support::TempDir::Read(dir / "err.txt");
  }
}

}  // namespace
