// The application's message loop and the window object's life.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <utility>

#include "engine/BaseApp.h"
#include "engine/gui/MessageNames.h"
#include "tests/engine/gui/GuiTestSupport.h"
#include "tests/support/LogCapture.h"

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

// The window object's own steps of creation: the caption's default, a parent
// that is no live window dropped (the window then centred on the work
// area, 1920 x 1080 headless), the record the pre-create hook sees and may
// change, and the cursor it may choose.
class ShellCreate : public App {
 protected:
  struct Hooked : BaseWnd {
    void PreCreateWindow(WindowCreateRecord* record) override {
      seenTitle = record->title;
      seenX = record->x;
      seenY = record->y;
      seenCursor = record->cursor;
      if (move) {
        record->x = 7;
        record->y = -9;
        record->cursor = LoadSystemCursor(kCursorHand);
        std::strncpy(record->title, "changed", sizeof record->title - 1);
      }
    }
    std::string seenTitle;
    int32_t seenX = -1, seenY = -1;
    void* seenCursor = &seenTitle;
    bool move = false;
  };
  static std::pair<int32_t, int32_t> Origin(void* window) {
    int32_t x = -1, y = -1;
    EXPECT_TRUE(GetClientOrigin(window, &x, &y));
    return {x, y};
  }
  void TearDown() override {
    DestroyAllGuiShells();
    App::TearDown();
  }
};

TEST_F(ShellCreate, CentresOnTheWorkAreaWithTheDefaultCaptionAndCursor) {
  struct Row {
    const char* caption;
    int32_t width, height;
    const char* shown;
    int32_t x, y;
  } rows[] = {
      {nullptr, 200, 100, "Unnamed Window.", 860, 490},
      {"", 201, 101, "Unnamed Window.", 859, 489},  // the halves truncate
      {"Tiles", 1920, 1080, "Tiles", 0, 0},
      // Larger than the work area: the division truncates toward zero.
      {"Wide", 2001, 1083, "Wide", -40, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.shown);
    Hooked wnd;
    void* window = wnd.Create(row.caption, row.width, row.height, 0, nullptr);
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(row.shown, wnd.seenTitle);
    EXPECT_EQ(row.x, wnd.seenX);
    EXPECT_EQ(row.y, wnd.seenY);
    EXPECT_EQ(nullptr, wnd.seenCursor);
    EXPECT_EQ((std::pair<int32_t, int32_t>{row.x, row.y}), Origin(window));
    EXPECT_STREQ(row.shown, wnd.GetShell()->GetCaption());
    EXPECT_EQ(LoadSystemCursor(kCursorArrow), wnd.GetShell()->GetCurrentCursor());
    EXPECT_EQ(wnd.GetShell(), wnd.GetShell()->GetRole(kRoleActive));
    EXPECT_EQ((GuiPoint{row.width, row.height}), wnd.GetShell()->GetSize());
    EXPECT_EQ(1, wnd.Destroy());
  }
}

TEST_F(ShellCreate, ThePreCreateHookPlacesTheWindowAndChoosesTheCursorNotTheCaption) {
  Hooked wnd;
  wnd.move = true;
  void* window = wnd.Create("Kept", 50, 40, 0, nullptr);
  ASSERT_NE(nullptr, window);
  EXPECT_EQ((std::pair<int32_t, int32_t>{7, -9}), Origin(window));
  EXPECT_EQ(LoadSystemCursor(kCursorHand), wnd.GetShell()->GetCurrentCursor());
  EXPECT_STREQ("Kept", wnd.GetShell()->GetCaption());
}

TEST_F(ShellCreate, AParentThatIsNoLiveWindowIsDroppedAndTheWindowCentred) {
  testing_support::LogCapture log;
  BaseWnd parent;
  void* live = parent.Create("parent", 300, 300, 0, nullptr);
  ASSERT_NE(nullptr, live);

  // A live parent: the record starts at its corner and the window stays there.
  Hooked child;
  void* window = child.Create("child", 100, 60, 0, live);
  ASSERT_NE(nullptr, window);
  EXPECT_EQ(0, child.seenX);
  EXPECT_EQ(0, child.seenY);
  EXPECT_FALSE(log.Has("Invalid parent window handle"));
  EXPECT_EQ(1, child.Destroy());

  // The parent gone: its handle names no window now.
  EXPECT_EQ(1, parent.Destroy());
  ASSERT_FALSE(IsLiveWindow(live));
  Hooked orphan;
  window = orphan.Create("orphan", 100, 60, 0, live);
  ASSERT_NE(nullptr, window);
  EXPECT_TRUE(log.Has("GuiShell => Invalid parent window handle.")) << log.Text();
  EXPECT_EQ(910, orphan.seenX);
  EXPECT_EQ(510, orphan.seenY);
  EXPECT_EQ((std::pair<int32_t, int32_t>{910, 510}), Origin(window));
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
