// The web views on the engine (goals: an appended chat line's pixels within
// two frames at 60 frames a second, 33 ms; a page's content within 400 ms of
// Navigate on a local server). Time runs from the call to the first frame of
// the engine that holds the new pixels; the UI thread meanwhile waits in
// the engine's main context, as the client's idle wait does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "framework/browser/EmotionImages.h"
#include "framework/browser/EnginePageView.h"
#include "framework/browser/RichTextView.h"
#include "framework/browser/WebEngineHost.h"
#include "platform/Clock.h"
#include "platform/MainContextPump.h"
#include "tests/support/LoopbackHttp.h"

namespace {

double Now() { return platform::MonotonicSeconds(); }

// Dark pixels of the texture (text on a light page).
int DarkPixels(TextureHandle texture) {
  if (!texture) return 0;
  const int32_t w = GetTextureWidth(texture, 1), h = GetTextureHeight(texture), pitch = GetTextureWidth(texture, 0);
  const uint32_t* p = GetTexturePixels(texture);
  int n = 0;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t c = p[y * pitch + x];
      if ((c >> 24) > 128 && ((c >> 16) & 0xFF) < 100 && ((c >> 8) & 0xFF) < 100 && (c & 0xFF) < 100) ++n;
    }
  return n;
}

template <typename Done>
bool WaitFor(Done done, double seconds = 30) {
  const double end = Now() + seconds;
  while (!done()) {
    if (Now() >= end) return false;
    platform::WaitMainContext(5);
  }
  return true;
}

bool Start() {
  static const bool started = [] {
    StartGraphics();
    WebEngineHost::UseLinkedEngine(&EngineEntry());
    return WebEngineHost::Get().Start();
  }();
  return started;
}

void BM_ChatLineToPixels(benchmark::State& state) {
  if (!Start()) return state.SkipWithError("the web engine did not start");
  WebHostWindow host;
  host.rect = MakeRect(0, 0, 400, 300);
  WebView* out = nullptr;
  CreateWebView(kWebViewRichText, &out);
  auto* chat = static_cast<RichTextView*>(out);
  chat->Create(&host, nullptr);
  chat->ResetBlank("");
  ChatPage* surface = chat->Page();
  if (!surface) return state.SkipWithError("the chat is not on the engine");
  // The page is up once a first line shows.
  chat->WriteHtml("<FONT COLOR=\"#000000\">start</FONT>");
  if (!WaitFor([&] { return surface->TakeChanged(nullptr); })) return state.SkipWithError("no first frame");
  int i = 0;
  for (auto _ : state) {
    const double begin = Now();
    chat->WriteHtml("<BR>");
    const std::string line = "<FONT COLOR=\"#c00000\">玩家" + std::to_string(i++) + ": 这把牌打得好</FONT>";
    chat->WriteHtml(line.c_str());
    chat->SetScroll(0, -1);
    if (!WaitFor([&] { return surface->TakeChanged(nullptr); })) return state.SkipWithError("the line never showed");
    state.SetIterationTime(Now() - begin);
  }
  out->Destroy();
}
BENCHMARK(BM_ChatLineToPixels)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_NavigateToContent(benchmark::State& state) {
  if (!Start()) return state.SkipWithError("the web engine did not start");
  testing_support::LoopbackHttp server;
  std::string text;
  for (int i = 0; i < 20; ++i) text += "<p>麻将 page content line " + std::to_string(i) + "</p>";
  server.Serve("/page", "<html><head><title>page</title></head><body style='font:16px sans-serif'>" + text +
                            "</body></html>",
               "text/html; charset=gbk");
  WebHostWindow host;
  host.rect = MakeRect(0, 0, 400, 300);
  WebView* out = nullptr;
  CreateWebView(kWebViewPage, &out);
  auto* page = dynamic_cast<EnginePageView*>(out);
  if (!page || !page->Create(&host, nullptr)) return state.SkipWithError("no page view");
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    page->ResetBlank("");
    WaitFor([&] { return DarkPixels(page->Surface().Texture()) == 0 && page->Surface().Texture(); });
    const std::string url = server.Url("/page?" + std::to_string(i++));
    state.ResumeTiming();
    const double begin = Now();
    page->Navigate(url.c_str());
    if (!WaitFor([&] { return DarkPixels(page->Surface().Texture()) > 500; }))
      return state.SkipWithError("the page never showed");
    state.SetIterationTime(Now() - begin);
  }
  out->Destroy();
}
BENCHMARK(BM_NavigateToContent)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
