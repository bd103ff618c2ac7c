#pragma once
// What the tests of the web views on the real engine share: waiting while
// the engine's events and the frame's work are served (the test's thread is
// the UI thread), the pixels of a view's last frame or of the window, a
// script of ours run in a web view with its answer, clicks, and the
// loopback server's requests.
//
// The engine runs in processes of its own, in real time, and a machine that
// other work shares slows it many times over: a wait here ends as soon as
// what it waits for holds, and its bound only ends a run that hangs. So the
// bound is far past what a loaded machine needs, and nothing here leans on
// the product's own times either (the watch's grace for a silent process,
// a script's answer within a second).
#include <gtest/gtest.h>
#include <wpe/webkit.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "framework/browser/EnginePageView.h"
#include "framework/browser/EngineProcesses.h"
#include "framework/browser/EngineWatch.h"
#include "framework/browser/RichTextView.h"
#include "framework/browser/WebEngine.h"
#include "framework/browser/WebEngineHost.h"
#include "platform/MainContextPump.h"
#include "tests/support/Deadline.h"
#include "tests/support/LoopbackHttp.h"
#include "tools/ui_gallery/SceneHost.h"

namespace engine_test {

// The bound of a wait, on a quiet machine (the run's time scale stretches
// it): a new web process started and a page drawn take a second there, and
// took up to a minute with two cores that other programs kept busy.
constexpr double kWaitSeconds = 300;
// Once a wait has run out the run has failed: every later wait of the
// program is held to this, so that a product that never does what the
// tests wait for fails the whole program in minutes, not in hours.
constexpr double kWaitAfterRunOutSeconds = 5;

inline bool& WaitRanOut() {
  static bool ranOut = false;
  return ranOut;
}

// The deadline of one wait: seconds on a quiet machine, held short once a
// wait of the program ran out.
class WaitDeadline {
 public:
  explicit WaitDeadline(double seconds = kWaitSeconds)
      : shortened_(WaitRanOut() && seconds > kWaitAfterRunOutSeconds),
        seconds_(testing_support::Scaled(shortened_ ? kWaitAfterRunOutSeconds : seconds)),
        deadline_(shortened_ ? kWaitAfterRunOutSeconds : seconds) {}

  double Left() const { return deadline_.Left(); }
  // True once the deadline passed: the wait ran out, which is said once.
  bool Passed() {
    if (!deadline_.Passed()) return false;
    RanOut();
    return true;
  }
  // A wait bounded by Left() that ran out.
  void RanOut() {
    if (said_) return;
    said_ = true;
    WaitRanOut() = true;
    if (shortened_)
      std::fprintf(stderr, "engine test: a wait ran out after %.0f s (held short: an earlier wait ran out)\n", seconds_);
    else
      std::fprintf(stderr, "engine test: a wait ran out after %.0f s; later waits are held to %.0f s\n", seconds_,
                   testing_support::Scaled(kWaitAfterRunOutSeconds));
  }

 private:
  bool shortened_;
  double seconds_;
  testing_support::Deadline deadline_;
  bool said_ = false;
};

// A wait of the code under test that takes its bound in seconds: given the
// bound of a wait here, and counted as one that ran out when it fails.
template <typename Wait>
bool Bounded(Wait wait, double seconds = kWaitSeconds) {
  WaitDeadline deadline(seconds);
  if (wait(deadline.Left())) return true;
  deadline.RanOut();
  return false;
}

// The watch's times for the tests that are not about it: a web process that
// a busy machine keeps from answering for a while is not ended as silent
// (the product gives a process that loaded three seconds). Kept for an
// engine not started yet; the watch's own tests set theirs.
inline void CalmWatch() {
  const auto ms = static_cast<uint32_t>(testing_support::Scaled(600) * 1000);
  WebEngine::Get().SetWatchTimes(EngineWatch::kProbeMs, ms, ms);
}

// The data set, the graphics and the engine, linked into the test program
// (the views then reach it as the program reaches its module), its watch
// calm. True when the engine runs.
inline bool StartEngine() {
  if (const char* data = std::getenv("VM_DATA_DIR")) SetBaseDir(data);
  StartGraphics();
  WebEngineHost::UseLinkedEngine(&EngineEntry());
  CalmWatch();
  return WebEngineHost::Get().Start();
}

// A suite of page-view tests that keeps one page view for its whole run:
// every later view shares its web process, so no test waits for a new one
// to start.
class PageViewSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(StartEngine()) << "the web engine must start for these tests";
    keptHost_.rect = MakeRect(0, 0, 50, 50);
    ASSERT_EQ(0, CreateWebView(kWebViewPage, &kept_));
    ASSERT_EQ(1, kept_->Create(&keptHost_, nullptr));
  }
  static void TearDownTestSuite() {
    if (kept_) kept_->Destroy();
    kept_ = nullptr;
  }
  // A new page view on the engine in the host, its events to the sink
  // (null when it cannot be made).
  static EnginePageView* NewPageView(WebHostWindow* host, WebViewSink* sink) {
    WebView* out = nullptr;
    if (CreateWebView(kWebViewPage, &out) != 0) return nullptr;
    auto* view = dynamic_cast<EnginePageView*>(out);
    if (!view || view->Create(host, sink) != 1) {
      out->Destroy();
      return nullptr;
    }
    return view;
  }

 private:
  static inline WebHostWindow keptHost_;
  static inline WebView* kept_ = nullptr;
};

// Serves the engine's events until the condition holds; with frames, the
// program's frames run too (other threads' calls, the chat's lines), else
// the engine keeps its own pace.
template <typename Condition>
bool Pump(Condition condition, double seconds = kWaitSeconds, bool frames = true) {
  WaitDeadline deadline(seconds);
  while (!condition()) {
    if (deadline.Passed()) return false;
    platform::WaitMainContext(frames ? 10 : 1);
    if (frames) platform::RunFrameWork();
  }
  return true;
}

// Waits until the server was asked for the path.
inline bool Requested(const testing_support::LoopbackHttp& server, const std::string& path) {
  return Pump([&] {
    const auto paths = server.Paths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
  });
}

// A click of the button (1 left, 2 right) at the point of the view's host,
// the pointer moved there first.
inline void Click(WebView* view, uint32_t button, int32_t x, int32_t y) {
  WebInputEvent e;
  e.button = button;
  e.x = x;
  e.y = y;
  e.kind = WebInputEvent::kMouseMove;
  view->SendInput(e);
  e.kind = WebInputEvent::kButtonDown;
  view->SendInput(e);
  e.kind = WebInputEvent::kButtonUp;
  view->SendInput(e);
}

// A new chat view on the engine in the host (null when it cannot be made
// there); the caller destroys it.
inline RichTextView* NewChatView(WebHostWindow* host) {
  WebView* out = nullptr;
  if (CreateWebView(kWebViewRichText, &out) != 0) return nullptr;
  auto* chat = static_cast<RichTextView*>(out);
  if (!chat->Create(host, nullptr) || !chat->OnEngine()) {
    chat->Destroy();
    return nullptr;
  }
  return chat;
}

// A chat view, two lines high, and a page view below it, both on the
// engine; they go with it.
struct ChatAndPage {
  WebHostWindow chatHost, pageHost;
  RichTextView* chat = nullptr;
  EnginePageView* page = nullptr;

  // True when both were made on the engine and placed.
  bool Make() {
    chatHost.rect = MakeRect(0, 0, 200, 40);
    pageHost.rect = MakeRect(0, 50, 200, 100);
    WebView* out = nullptr;
    if (CreateWebView(kWebViewRichText, &out) != 0) return false;
    chat = static_cast<RichTextView*>(out);
    if (CreateWebView(kWebViewPage, &out) != 0) return false;
    page = dynamic_cast<EnginePageView*>(out);
    if (!page) out->Destroy();
    return page && chat->Create(&chatHost, nullptr) && chat->OnEngine() && page->Create(&pageHost, nullptr);
  }
  ~ChatAndPage() {
    if (page) page->Destroy();
    if (chat) chat->Destroy();
  }
};

// Pixels of a view's last frame.
struct Frame {
  int32_t width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Opaque pixels in rows [top, bottom) whose channels all pass the test.
  template <typename Wanted>
  int Count(Wanted wanted, int32_t top = 0, int32_t bottom = INT32_MAX) const {
    int n = 0;
    for (int32_t y = std::max(0, top); y < std::min(height, bottom); ++y)
      for (int32_t x = 0; x < width; ++x) {
        const uint32_t p = At(x, y);
        if ((p >> 24) > 128 && wanted(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                                      static_cast<int>(p & 0xFF)))
          ++n;
      }
    return n;
  }
  // Pixels far from white (text on a light page).
  int Dark() const {
    return Count([](int r, int g, int b) { return r < 128 && g < 128 && b < 128; });
  }
  // Pixels near white (light text on the chat's transparent page).
  int Light(int32_t top = 0, int32_t bottom = INT32_MAX) const {
    return Count([](int r, int g, int b) { return r > 200 && g > 200 && b > 170; }, top, bottom);
  }
  int Opaque() const {
    return Count([](int, int, int) { return true; });
  }
};

inline Frame Grab(TextureHandle texture) {
  Frame f;
  if (!texture) return f;
  f.width = GetTextureWidth(texture, 1);
  f.height = GetTextureHeight(texture);
  const uint32_t* pixels = GetTexturePixels(texture);
  const int32_t pitch = GetTextureWidth(texture, 0);
  for (int32_t y = 0; y < f.height; ++y)
    f.pixels.insert(f.pixels.end(), pixels + y * pitch, pixels + y * pitch + f.width);
  return f;
}

// Pixels of the window within 40 of the colour in each channel: text drawn
// in it (its smoothed edges aside), or a ground of that colour.
inline int NearIn(const SceneHost& host, const Rect& r, uint32_t colour) {
  const auto near = [](uint32_t a, uint32_t b, int shift) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    return d > -40 && d < 40;
  };
  int n = 0;
  for (int32_t y = r.top; y < r.bottom; ++y)
    for (int32_t x = r.left; x < r.right; ++x) {
      const uint32_t c = host.PixelAt(x, y);
      if (near(c, colour, 16) && near(c, colour, 8) && near(c, colour, 0)) ++n;
    }
  return n;
}

// Our own script in the view, its answer as text ("" when it gave none in
// time).
inline std::string Evaluate(WebKitWebView* view, const std::string& script) {
  struct Answer {
    bool done = false;
    std::string text;
  };
  auto* answer = new Answer;  // a late answer still finds its record
  webkit_web_view_run_javascript(
      view, script.c_str(), nullptr,
      +[](GObject* source, GAsyncResult* result, gpointer data) {
        auto* a = static_cast<Answer*>(data);
        if (WebKitJavascriptResult* js = webkit_web_view_run_javascript_finish(WEBKIT_WEB_VIEW(source), result, nullptr)) {
          gchar* text = jsc_value_to_string(webkit_javascript_result_get_js_value(js));
          a->text = text ? text : "";
          g_free(text);
          webkit_javascript_result_unref(js);
        }
        a->done = true;
      },
      answer);
  if (!Pump([&] { return answer->done; })) return {};
  std::string text = answer->text;
  delete answer;
  return text;
}

// Hostile markup written straight into a page, past any reader of ours: a
// connection opened ahead of a load, a stylesheet, pictures, frames, an
// object and a video from the server at `remote`, and error handlers that
// would set the page's title to "ran". True once every picture in the page
// has loaded or failed (their handlers would have run by then).
inline bool WriteHostileMarkup(WebKitWebView* page, const std::string& remote) {
  const std::string html =
      "<link rel=preconnect href='" + remote + "'><link rel=stylesheet href='" + remote + ".css'>"
      "<img src='" + remote + "-img' onerror=\"document.title='ran'\">"
      "<img src=nothing.gif onerror=\"document.title='ran'\">"
      "<div style=\"background:url(" + remote + "-css)\">css</div>"
      "<iframe src='" + remote + "-frame'></iframe><iframe srcdoc=\"<b onmouseover=x>\"></iframe>"
      "<object data='" + remote + "-object'></object><video src='" + remote + ".webm' autoplay></video>"
      "<svg><image href='" + remote + "-svg'/></svg><img src='" + remote + "-after'>";
  std::string literal = "'";
  for (char c : html) literal += c == '\'' ? std::string("\\'") : std::string(1, c);
  literal += "'";
  if (Evaluate(page, "document.body.insertAdjacentHTML('beforeend'," + literal + ");'written'") != "written")
    return false;
  return Pump([&] {
    return Evaluate(page, "Array.prototype.every.call(document.images,function(i){return i.complete})") == "true";
  });
}

// The engine's web processes among this program's children; with a state
// ('T': stopped), those in it only.
inline std::vector<pid_t> WebProcesses(char state = 0) {
  std::vector<pid_t> found;
  for (const pid_t pid : EngineProcesses()) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(file, stat);
    const size_t close = stat.rfind(')');
    if (stat.find("(WPEWebProcess)") == std::string::npos || close == std::string::npos || close + 2 >= stat.size())
      continue;
    if (!state || stat[close + 2] == state) found.push_back(pid);
  }
  return found;
}

}  // namespace engine_test
