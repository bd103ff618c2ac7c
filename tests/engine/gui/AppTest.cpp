// The application's message loop and the window object's life.
#include <gtest/gtest.h>

#include <thread>

#include "engine/BaseApp.h"
#include "engine/gui/MessageNames.h"
#include "tests/engine/gui/GuiTestSupport.h"

using namespace gui_test;
using namespace platform;

namespace {

// Its idle calls drive the script: the first posts a burst of idle-resetting
// messages, the second a burst of mouse moves (which must cause no call).
class IdleApp : public BaseApp {
 public:
  explicit IdleApp(void* window) : window_(window) {}
  int OnIdle(int32_t count) override {
    counts.push_back(count);
    if (counts.size() == 1) {
      PostMessage(window_, WM_USER + 5, 0, 0);
      PostMessage(window_, WM_USER + 5, 0, 0);
    } else if (counts.size() == 2) {
      PostMessage(window_, WM_MOUSEMOVE, 0, 0);
      PostMessage(window_, WM_MOUSEMOVE, 0, 0);
      movesPosted.Set();
    }
    return 0;
  }
  std::vector<int32_t> counts;
  ManualResetEvent movesPosted;

 private:
  void* window_;
};

class App : public ::testing::Test {
 protected:
  void SetUp() override {
    SelectBackend("headless");
    StartGraphics();
  }
  void TearDown() override { GetMessageQueue().Reset(); }
};

}  // namespace

TEST_F(App, RunWithoutAMainWindowEndsAtOnce) {
  BaseApp app;
  EXPECT_EQ(0, app.Run(nullptr));
}

TEST_F(App, IdleRunsOncePerBurstOfIdleMessages) {
  BaseWnd wnd;
  void* window = wnd.Create("main", 50, 50, 0x1601, nullptr);
  ASSERT_NE(nullptr, window);
  IdleApp app(window);
  // The loop sleeps after the moves; a close from outside ends it.
  std::thread closer([&] {
    app.movesPosted.Wait(5000);
    PostMessage(window, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(0, app.Run(window));
  closer.join();
  EXPECT_EQ((std::vector<int32_t>{0, 0}), app.counts);
  EXPECT_FALSE(IsLiveWindow(window));
  DestroyAllGuiShells();
}

TEST_F(App, CreateAnswersTheLiveWindowAndRecreatesAfterDestroy) {
  BaseWnd wnd;
  void* first = wnd.Create("w", 30, 30, 0, nullptr);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(first, wnd.Create("w", 30, 30, 0, nullptr));
  EXPECT_EQ(1, wnd.Destroy());
  EXPECT_EQ(0, wnd.Destroy());
  EXPECT_EQ(nullptr, FindGuiShell(first));
  void* second = wnd.Create("w", 30, 30, 0, nullptr);
  ASSERT_NE(nullptr, second);
  EXPECT_TRUE(IsLiveWindow(second));
}

TEST_F(App, CloseMessageAsksTheWindowFirst) {
  struct Stubborn : BaseWnd {
    int OnClose(GuiShell*) override { return allow; }
    int allow = 0;
  } wnd;
  void* window = wnd.Create("w", 30, 30, 0, nullptr);
  GuiShell* shell = wnd.GetShell();
  shell->WindowProc(WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsLiveWindow(window));
  wnd.allow = 1;
  shell->WindowProc(WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsLiveWindow(window));
  DestroyAllGuiShells();
}

TEST(MessageNames, StandardMessagesOnly) {
  EXPECT_STREQ("WM_LBUTTONDOWN", GetMessageName(0x0201));
  EXPECT_STREQ("WM_NULL", GetMessageName(0));
  EXPECT_STREQ("WM_APP", GetMessageName(0x8000));
  EXPECT_EQ(nullptr, GetMessageName(0x0400));
  EXPECT_EQ(nullptr, GetMessageName(1124));
  EXPECT_EQ(nullptr, GetMessageName(0x020A));  // not in the table
}

TEST(MessageNames, WaitForObjectAnswersOnlyForASetEvent) {
  ManualResetEvent event(false);
  EXPECT_EQ(0, WaitForObject(nullptr, 0));
  EXPECT_EQ(0, WaitForObject(&event, 5));
  event.Set();
  EXPECT_EQ(1, WaitForObject(&event, 5));
}
