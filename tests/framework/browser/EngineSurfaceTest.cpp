// What the engine draws for a view, and how often: an animation is drawn
// once a frame of the program at most, a view its host does not show is
// not drawn at all until it is shown again, and a view larger than any
// window is drawn no larger than the engine's largest picture. Frames are counted as they
// arrive on this thread (the UI thread), which serves the engine's events
// while it waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "framework/browser/EnginePageView.h"
#include "framework/browser/RichTextView.h"
#include "framework/browser/WebEngine.h"
#include "platform/Clock.h"
#include "platform/MainContextPump.h"
#include "tests/framework/browser/EngineTestSupport.h"

namespace engine_surface_test {

// A page whose background changes on every frame the engine draws.
constexpr char kAnimatedPage[] =
    "<style>@keyframes pulse{from{background:#102030}to{background:#f0e0d0}}"
    "body{animation:pulse 0.5s linear infinite alternate}</style><p>moving</p>";

// Serves the engine's events without running the program's frames.
template <typename Condition>
bool Serve(Condition condition) {
  return engine_test::Pump(condition, engine_test::kWaitSeconds, false);
}

class EngineSurfaceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(engine_test::StartEngine()) << "the web engine must start for these tests"; }
  void TearDown() override {
    for (WebView* v : views)
      if (v) v->Destroy();
  }
  // A page view showing the animated page, its first frame drawn.
  EnginePageView* AnimatedPage(WebHostWindow* host) {
    WebView* out = nullptr;
    EXPECT_EQ(0, CreateWebView(kWebViewPage, &out));
    views.push_back(out);
    auto* page = dynamic_cast<EnginePageView*>(out);
    if (!page || !page->Create(host, nullptr)) return nullptr;
    page->ResetBlank(kAnimatedPage);
    EXPECT_TRUE(Serve([&] { return page->Surface().FrameCount() > 0; })) << "the page was never drawn";
    return page;
  }
  std::vector<WebView*> views;
};

TEST_F(EngineSurfaceTest, AnAnimationIsDrawnOnceAProgramFrameAtMost) {
  WebHostWindow host;
  host.rect = MakeRect(0, 0, 120, 80);
  EnginePageView* page = AnimatedPage(&host);
  ASSERT_NE(nullptr, page);
  // The program's frames at 30 a second, as its frame loop runs them, while
  // twelve frames of the page come: left to itself the engine draws two in
  // each of the program's frames.
  const EngineSurface& surface = page->Surface();
  const uint64_t first = surface.FrameCount();
  uint64_t programFrames = 0;
  double next = platform::MonotonicSeconds();
  engine_test::WaitDeadline deadline;
  while (surface.FrameCount() < first + 12 && !deadline.Passed()) {
    const double now = platform::MonotonicSeconds();
    if (now >= next) {
      platform::RunFrameWork();
      ++programFrames;
      next += 1.0 / 30;
    }
    platform::WaitMainContext(static_cast<uint32_t>(std::max(1.0, (next - now) * 1000)));
  }
  ASSERT_GE(surface.FrameCount(), first + 12) << "the page does not move";
  EXPECT_LE(surface.FrameCount() - first, programFrames + 1) << "more frames drawn than the program shows";

  // Without the program's frames nothing is held: a test or a tool waiting
  // in the main context sees the engine's own pace.
  const uint64_t free = surface.FrameCount();
  ASSERT_TRUE(Serve([&] { return surface.FrameCount() >= free + 12; }));
}

TEST_F(EngineSurfaceTest, AViewNotShownIsNotDrawnUntilShownAgain) {
  // A shown page whose frames keep coming is the clock that a hidden view's
  // frames are counted against.
  WebHostWindow pageHost;
  pageHost.rect = MakeRect(0, 0, 120, 80);
  EnginePageView* clock = AnimatedPage(&pageHost);
  ASSERT_NE(nullptr, clock);

  WebHostWindow chatHost;
  chatHost.rect = MakeRect(0, 100, 200, 120);
  WebView* out = nullptr;
  ASSERT_EQ(0, CreateWebView(kWebViewRichText, &out));
  views.push_back(out);
  auto* chat = static_cast<RichTextView*>(out);
  ASSERT_EQ(1, chat->Create(&chatHost, nullptr));
  ASSERT_NE(nullptr, chat->Page()) << "the chat is not on the engine";
  // The chat's lines reach the engine at the program's frames: the waits
  // below run them.
  chat->WriteHtml("<FONT COLOR=\"#000000\">first</FONT>");
  ASSERT_TRUE(engine_test::Pump([&] { return chat->TakeChangedArea(nullptr); })) << "the chat was never drawn";

  // The host hides the chat and asks for its changes, as it does every
  // frame; a line written meanwhile is not drawn while ten frames of the
  // shown page go by (a frame already under way may still come).
  chatHost.visible = false;
  chat->TakeChangedArea(nullptr);
  const uint64_t hiddenAt = chat->Page()->FrameCount();
  chat->WriteHtml("<BR><FONT COLOR=\"#c00000\">second line</FONT>");
  const uint64_t clockAt = clock->Surface().FrameCount();
  ASSERT_TRUE(engine_test::Pump([&] { return clock->Surface().FrameCount() >= clockAt + 10; }));
  EXPECT_LE(chat->Page()->FrameCount(), hiddenAt + 1) << "the hidden chat was drawn";

  // Shown again, the chat is drawn with the line.
  chatHost.visible = true;
  EXPECT_TRUE(engine_test::Pump([&] { return chat->TakeChangedArea(nullptr); })) << "the chat shown again was not drawn";
}

// A layout may make a view as large as its range allows (16777216 pixels a
// side): the engine is given no side over its largest picture, or its web
// process would fill memory with a page nobody can see, and a view's own
// size goes to it unchanged up to that side.
TEST_F(EngineSurfaceTest, AViewIsDrawnNoLargerThanTheLargestPicture) {
  constexpr int32_t kMax = EngineSurface::kMaxSide;
  ASSERT_EQ(2048, kMax);
  struct Case {
    int32_t width, height;           // asked for
    int32_t drawnWidth, drawnHeight;  // given to the engine
  } const kCases[] = {
      {kMax, kMax, kMax, kMax},            // the largest side kept
      {kMax + 1, 7, kMax, 7},              // one past it
      {5, kMax + 1, 5, kMax},
      {1 << 24, 1 << 24, kMax, kMax},      // the layout's range
      {INT32_MAX, INT32_MAX, kMax, kMax},
      {0, -3, 1, 1},                       // nothing: one pixel
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    WebHostWindow host;
    host.rect = Rect{0, 0, c.width, c.height};
    WebView* out = nullptr;
    ASSERT_EQ(0, CreateWebView(kWebViewPage, &out));
    views.push_back(out);
    auto* page = dynamic_cast<EnginePageView*>(out);
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(1, page->Create(&host, nullptr));
    EXPECT_EQ(c.drawnWidth, page->Surface().Width());
    EXPECT_EQ(c.drawnHeight, page->Surface().Height());
    // Moved to a small place and back to the size asked for.
    page->Move(0, 0, 20, 10);
    EXPECT_EQ(20, page->Surface().Width());
    page->Move(0, 0, c.width, c.height);
    EXPECT_EQ(c.drawnWidth, page->Surface().Width());
    EXPECT_EQ(c.drawnHeight, page->Surface().Height());
  }
  // A page in a view of the layout's range is drawn, at the largest side.
  WebHostWindow host;
  host.rect = Rect{0, 0, 1 << 24, 1 << 24};
  WebView* out = nullptr;
  ASSERT_EQ(0, CreateWebView(kWebViewPage, &out));
  views.push_back(out);
  auto* page = dynamic_cast<EnginePageView*>(out);
  ASSERT_EQ(1, page->Create(&host, nullptr));
  page->ResetBlank("<p>large</p>");
  ASSERT_TRUE(Serve([&] { return page->Surface().FrameCount() > 0; })) << "the page was never drawn";
  const TextureHandle frame = page->Surface().Texture();
  ASSERT_NE(0u, frame);
  EXPECT_EQ(kMax, GetTextureWidth(frame, 1));
  EXPECT_EQ(kMax, GetTextureHeight(frame));
}

}  // namespace engine_surface_test
