// Pages whose script never returns, and web processes stopped from
// outside, on the real engine (a process of its own: web processes are
// ended here; the watch's times are shortened). The chat's process stopped
// is ended and its page written anew from its lines. The chat keeps drawing
// every line while a page loops; the looping process is ended once it stops
// answering, and the page view comes back with the navigation it was asked
// for meanwhile. A looping page left alone - no call made on it - is found
// and ended too, and the other page view that shared its process shows its
// page again, in the control's own picture until it has drawn, never white;
// the looping one waits for its next navigation (the window is saved as
// page_back_after_hang.png beside the test for a look). A page comes back
// even when the first frame after the end is the very last one before it.
// No web process outlives the program, stopped or not, when it ends by
// itself or at a signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "framework/browser/EnginePageView.h"
#include "framework/browser/EngineWatch.h"
#include "framework/browser/RichTextView.h"
#include "framework/browser/WebEngine.h"
#include "framework/browser/WebEngineHost.h"
#include "platform/MainContextPump.h"
#include "framework/browser/EngineProcesses.h"
#include "tests/framework/browser/EngineTestSupport.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/ControlFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttp.h"
#include "tests/support/TempDir.h"
#include "ui/controls/uiHtmlView.h"
#include "ui/controls/uiRichView.h"

namespace {

using engine_test::Grab;
using engine_test::NearIn;
using engine_test::Pump;

constexpr uint32_t kWatchMs = 200;  // the watch's probe and grace times here
constexpr char kEnded[] = "the web process of a page stopped answering; it is ended";
constexpr char kLoop[] = "<html><body><p>busy</p><script>for(;;){}</script></body></html>";

bool StartWatchedEngine() {
  if (!engine_test::StartEngine()) return false;
  WebEngine::Get().SetWatchTimes(kWatchMs, kWatchMs, EngineWatch::kStartGraceMs);
  return true;
}

// A line as the room's chat adds one.
void ChatLine(RichTextView* chat, const std::string& text) {
  chat->WriteHtml("<BR>");
  chat->WriteHtml(uiRichView::FormatFragment(text.c_str(), 0xFFFFFFFFu).c_str());
  chat->SetScroll(0, -1);
}

// First, while the chat's web process is the only one the test started.
TEST(EngineHostilePageTest, AStoppedChatIsEndedAndWrittenAnewFromItsLines) {
  ASSERT_TRUE(StartWatchedEngine());
  testing_support::LogCapture log;
  const std::vector<pid_t> before = engine_test::WebProcesses();
  WebHostWindow host;
  host.rect = MakeRect(0, 0, 200, 40);
  RichTextView* chat = engine_test::NewChatView(&host);
  ASSERT_NE(nullptr, chat);
  ChatLine(chat, "before the stop");
  ASSERT_TRUE(Pump([&] { return chat->Page()->Drawn(); }));
  std::vector<pid_t> started;
  for (const pid_t pid : engine_test::WebProcesses())
    if (std::find(before.begin(), before.end(), pid) == before.end()) started.push_back(pid);
  ASSERT_EQ(1u, started.size()) << "the chat's web process was not found";

  kill(started[0], SIGSTOP);
  ChatLine(chat, "after the stop");
  EXPECT_TRUE(Pump([&] { return log.Has("the web process of the chat stopped answering; it is ended"); }))
      << "the stopped chat was never ended";
  EXPECT_TRUE(Pump([&] { return chat->Page()->Drawn(); })) << "the chat's page was not written anew";
  void* browser = nullptr;
  ASSERT_EQ(1, chat->GetBrowser(&browser));
  const std::string text = engine_test::Evaluate(WEBKIT_WEB_VIEW(browser), "document.body.innerText");
  g_object_unref(browser);
  EXPECT_NE(std::string::npos, text.find("before the stop")) << text;
  EXPECT_NE(std::string::npos, text.find("after the stop")) << text;
  chat->Destroy();
}

TEST(EngineHostilePageTest, ALoopingPageSilencesNeitherTheChatNorItsViewForGood) {
  ASSERT_TRUE(StartWatchedEngine());
  testing_support::LogCapture log;
  testing_support::LoopbackHttp server;
  ASSERT_TRUE(server.Ok());
  server.Serve("/loop", kLoop);
  server.Serve("/after", "<html><body style='font:20px sans-serif'><p>back again</p><p>and well</p></body></html>");

  engine_test::ChatAndPage views;
  ASSERT_TRUE(views.Make());
  RichTextView* chat = views.chat;
  EnginePageView* page = views.page;

  const std::string loop = server.Url("/loop");
  ASSERT_EQ(1, page->Navigate(loop.c_str()));
  ASSERT_TRUE(Pump([&] { return page->GetLocationUrl() == loop; }));  // its script runs from here on
  ASSERT_EQ(1, page->Navigate(server.Url("/after").c_str()));  // asked of the looping process
  // Line after line, each drawn, until the looping process is ended.
  int lines = 0;
  engine_test::WaitDeadline deadline;
  while (!log.Has(kEnded) && !deadline.Passed()) {
    const uint64_t frames = chat->Page()->FrameCount();
    chat->WriteHtml("<BR>");
    chat->WriteHtml(uiRichView::FormatFragment(("line " + std::to_string(lines++)).c_str(), 0xFFFFFFFFu).c_str());
    chat->SetScroll(0, -1);
    ASSERT_TRUE(Pump([&] { return chat->Page()->FrameCount() > frames; }))
        << "line " << lines - 1 << " was not drawn while the page looped";
  }
  EXPECT_TRUE(log.Has(kEnded)) << "the looping page's process was never ended";
  EXPECT_TRUE(Pump([&] { return Grab(page->Surface().Texture()).Dark() > 100; }))
      << "the page view did not come back";
}

class HungPageTest : public testing_support::ControlFixture {
 protected:
  HungPageTest() : ControlFixture(480, 180) { WebEngineHost::UseLinkedEngine(&EngineEntry()); }

  // Frames run until the condition holds; after each, the first page's area
  // must hold no white.
  template <typename Condition>
  bool Frames(Condition condition) {
    engine_test::WaitDeadline deadline;
    for (;;) {
      host.RunFrame();
      whiteSeen = std::max(whiteSeen, NearIn(host, kFirst, 0xFFFFFF));
      if (condition()) return true;
      if (deadline.Passed()) return false;
      platform::WaitMainContext(10);
    }
  }
  int Asked(const std::string& path) const {
    const auto paths = server.Paths();
    return static_cast<int>(std::count(paths.begin(), paths.end(), path));
  }

  static constexpr Rect kFirst = {10, 10, 230, 160}, kSecond = {250, 10, 470, 160};
  static constexpr uint32_t kHeading = 0xFFD000;  // the first page's heading on its blue ground
  testing_support::LoopbackHttp server;
  int whiteSeen = 0;
};

TEST_F(HungPageTest, ALoopingPageLeftAloneIsEndedAndTheOtherPageComesBackNeverWhite) {
  ASSERT_TRUE(StartWatchedEngine());
  testing_support::LogCapture log;
  ASSERT_TRUE(server.Ok());
  // The page keeps the engine's first frame (a clear one, in a new process)
  // on the screen a while before it draws itself.
  server.Serve("/title", "<html><head><script>var t=Date.now();while(Date.now()-t<300){}</script></head>"
                         "<body style='margin:0;background:#3060a0;font:bold 24px sans-serif;color:#ffd000'>"
                         "<p>TITLE</p><p>TITLE</p></body></html>");
  server.Serve("/loop", kLoop);
  auto* first = new uiHtmlView;
  ASSERT_EQ(1, first->Create("first", kFirst.Width(), kFirst.Height(), nullptr, 0));
  Add(first, kFirst.left, kFirst.top);
  auto* second = new uiHtmlView;
  ASSERT_EQ(1, second->Create("second", kSecond.Width(), kSecond.Height(), nullptr, 0));
  Add(second, kSecond.left, kSecond.top);
  ASSERT_NE(nullptr, dynamic_cast<EnginePageView*>(second->View())) << "the views are not on the engine";

  ASSERT_EQ(1, first->Navigate(server.Url("/title").c_str()));
  ASSERT_TRUE(Frames([&] { return NearIn(host, kFirst, kHeading) > 100; })) << "the first page never showed";
  // The second page loops; nothing is asked of it from now on.
  ASSERT_EQ(1, second->Navigate(server.Url("/loop").c_str()));
  ASSERT_TRUE(Frames([&] { return log.Has(kEnded); })) << "the looping page left alone was never ended";
  EXPECT_TRUE(Frames([&] { return Asked("/title") == 2 && NearIn(host, kFirst, kHeading) > 100; }))
      << "the first page did not come back: asked " << Asked("/title") << " times; the log:\n" << log.Text();
  EXPECT_EQ(0, whiteSeen) << "the first page's area went white";
  // The looping page waits for its next navigation: the control shows its own picture.
  host.RunFrames(3);
  EXPECT_EQ(1, Asked("/loop"));
  EXPECT_GT(NearIn(host, kSecond, SceneHost::kGround & 0xFFFFFF), kSecond.Width() * kSecond.Height() * 9 / 10);
  // Beside the test, for a look (a relative path would land in the data set).
  host.SavePng((std::filesystem::current_path() / "page_back_after_hang.png").string());
}

// The engine may hand over as the first frame of a new web process the very
// picture the window lost when the last one ended; here it does, every time:
// the view, taken for the cause of the end, waits, and the frame is handed to
// it as the engine hands one over.
TEST_F(HungPageTest, APageWhoseFirstFrameAfterAnEndIsItsLastBeforeShowsAgain) {
  ASSERT_TRUE(StartWatchedEngine());
  ASSERT_TRUE(server.Ok());
  server.Serve("/still", "<html><body style='margin:0;background:#3060a0;font:bold 24px sans-serif;color:#ffd000'>"
                         "<p>TITLE</p><p>TITLE</p></body></html>");
  auto* first = new uiHtmlView;
  ASSERT_EQ(1, first->Create("first", kFirst.Width(), kFirst.Height(), nullptr, 0));
  Add(first, kFirst.left, kFirst.top);
  auto* page = dynamic_cast<EnginePageView*>(first->View());
  ASSERT_NE(nullptr, page) << "the view is not on the engine";
  ASSERT_EQ(1, first->Navigate(server.Url("/still").c_str()));
  ASSERT_TRUE(Frames([&] { return NearIn(host, kFirst, kHeading) > 100; })) << "the page never showed";
  // The page is opaque: its last frame as the engine handed it over.
  const engine_test::Frame last = Grab(page->Surface().Texture());
  ASSERT_EQ(last.width * last.height, last.Opaque());

  void* browser = nullptr;
  ASSERT_EQ(1, page->GetBrowser(&browser));
  webkit_web_view_terminate_web_process(WEBKIT_WEB_VIEW(browser));
  g_object_unref(browser);
  ASSERT_TRUE(Frames([&] { return NearIn(host, kFirst, kHeading) == 0; })) << "the ended page stayed in the window";
  page->Surface().OnFrame(reinterpret_cast<const uint8_t*>(last.pixels.data()), last.width * 4, last.width,
                          last.height);
  EXPECT_TRUE(Frames([&] { return NearIn(host, kFirst, kHeading) > 100; })) << "the page did not show again";
}

// The state letter of a process of the engine ('T' stopped, 'Z' a zombie),
// or 0 when there is none of that number.
char ProcessState(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  std::getline(file, stat);
  const size_t close = stat.rfind(')');
  if (stat.find("(WPE") == std::string::npos || close == std::string::npos || close + 2 >= stat.size()) return 0;
  return stat[close + 2];
}

// How the child of the test below ends once its engine's processes are
// stopped: the signal it sends itself (none: it returns), and whether it
// handles that signal itself, as a program that closes in order at it.
constexpr char kStoppedList[] = "VM_TEST_STOPPED_ENGINE_PROCESSES";
constexpr char kEndSignal[] = "VM_TEST_END_SIGNAL";
constexpr char kOwnHandler[] = "VM_TEST_OWN_HANDLER";

// An address no program may write to, kept out of the compiler's sight.
void* Nowhere() {
  static void* volatile nowhere = nullptr;
  return nowhere;
}

volatile sig_atomic_t closeAsked = 0;
void AskToClose(int) { closeAsked = 1; }

// A process of the engine, still there (a zombie is gone).
bool EngineProcessLives(pid_t pid) {
  const char state = ProcessState(pid);
  return state && state != 'Z' && state != 'X';
}

// The child's part of the test below: a page and the chat shown, every
// process of the engine stopped and listed in the file, and the program
// ends, by itself or at a signal.
void ShowStopListAndEnd(const std::string& file) {
  const char* signalText = std::getenv(kEndSignal);
  const int endSignal = signalText ? std::atoi(signalText) : 0;
  if (endSignal) {
    // The signal ends the program, or is the program's own to handle,
    // whatever the test's parent left it.
    signal(endSignal, std::getenv(kOwnHandler) ? AskToClose : SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, endSignal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);  // SIGQUIT dumps no core
  }
  ASSERT_TRUE(engine_test::StartEngine());
  testing_support::LoopbackHttp server;
  ASSERT_TRUE(server.Ok());
  server.Serve("/p", "<html><body style='font:20px sans-serif'><p>a page</p><p>a page</p></body></html>");
  engine_test::ChatAndPage views;
  ASSERT_TRUE(views.Make());
  ChatLine(views.chat, "a line");
  ASSERT_EQ(1, views.page->Navigate(server.Url("/p").c_str()));
  ASSERT_TRUE(Pump([&] { return views.chat->Page()->Drawn() && Grab(views.page->Surface().Texture()).Dark() > 50; }));
  const std::vector<pid_t> processes = EngineProcesses();
  for (const pid_t pid : processes) kill(pid, SIGSTOP);
  ASSERT_TRUE(Pump([&] {
    return std::all_of(processes.begin(), processes.end(), [](pid_t pid) { return ProcessState(pid) == 'T'; });
  }));
  {
    std::ofstream out(file);
    for (const pid_t pid : processes) out << pid << "\n";
  }
  if (!endSignal) return;
  if (endSignal == SIGSEGV)
    *static_cast<volatile int*>(Nowhere()) = 1;  // a crash as the client's own code would make it
  else
    kill(getpid(), endSignal);
  const testing_support::Deadline deadline(60);
  if (!std::getenv(kOwnHandler)) {
    while (!deadline.Passed()) usleep(20000);
    FAIL() << "the signal did not end the program";
  }
  // The program's own handler was called, and its stopped processes are
  // gone while it still runs (its close could take long, or hang).
  ASSERT_TRUE(deadline.Until([] { return closeAsked != 0; })) << "the program's handler was not called";
  EXPECT_TRUE(deadline.Until([&] { return std::none_of(processes.begin(), processes.end(), EngineProcessLives); }))
      << "the stopped processes waited for the program's exit";
}

// The test runs itself again as a program of the engine, which stops every
// process of the engine before it ends: by itself, at a signal that ends
// it, or at one it handles itself to close in order.
TEST(EngineHostilePageTest, NoWebProcessOutlivesTheProgramStoppedOrNot) {
  if (const char* file = std::getenv(kStoppedList)) return ShowStopListAndEnd(file);
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(length, 0);
  self[length] = '\0';
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  struct Row {
    const char* how;
    int signal;
    bool ownHandler;
    int status;
  } rows[] = {
      {"its own end", 0, false, 0},
      {"SIGTERM", SIGTERM, false, 128 + SIGTERM},
      {"SIGINT", SIGINT, false, 128 + SIGINT},
      {"SIGHUP", SIGHUP, false, 128 + SIGHUP},
      {"SIGQUIT", SIGQUIT, false, 128 + SIGQUIT},
      {"SIGTERM, handled by the program", SIGTERM, true, 0},
      // A crash: an abort, and a write where nothing is (which the
      // sanitizer build reports and ends itself, with no signal).
      {"SIGABRT", SIGABRT, false, 128 + SIGABRT},
#ifndef __SANITIZE_ADDRESS__
      {"SIGSEGV", SIGSEGV, false, 128 + SIGSEGV},
#endif
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.how);
    testing_support::TempDir dir;
    const std::string list = dir / "stopped";
    std::vector<std::string> env = {std::string(kStoppedList) + "=" + list,
                                    std::string(kEndSignal) + "=" + std::to_string(row.signal)};
    if (row.ownHandler) env.push_back(std::string(kOwnHandler) + "=1");
    testing_support::ChildProgram child(
        env, {self, std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name()});
    // The program waits for the engine as this one does: it is given two waits.
    int status = -1;
    ASSERT_TRUE(engine_test::Bounded([&](double seconds) { return (status = child.Wait(seconds)) >= 0; },
                                     2 * engine_test::kWaitSeconds))
        << "the program did not end";
    EXPECT_EQ(row.status, status) << "the program did not end as it should";
    std::vector<pid_t> processes;
    std::ifstream in(list);
    for (pid_t pid = 0; in >> pid;) processes.push_back(pid);
    EXPECT_GE(processes.size(), 3u) << "the program did not list its web processes and network process";
    const auto anyLives = [&] { return std::any_of(processes.begin(), processes.end(), EngineProcessLives); };
    engine_test::WaitDeadline deadline;
    while (anyLives() && !deadline.Passed()) usleep(20000);
    for (const pid_t pid : processes) {
      EXPECT_FALSE(EngineProcessLives(pid)) << "process " << pid << " outlived the program";
      if (EngineProcessLives(pid)) kill(pid, SIGKILL);
    }
  }
}

}  // namespace
