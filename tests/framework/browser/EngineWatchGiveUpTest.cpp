// The engine gives up from inside the watch's own turn (a process of its
// own: the engine gives up here). Two web processes in a row fail as they
// start; the third stops as it starts, with two page views on it, and the
// watch ends it for not answering. Ending it reports both views' ends at
// once, and the first report is the third failed start: the engine gives
// up while the watch is still going through the views it found silent. The
// watch outlives that turn, stopped (the sanitizer build would also see any
// use of it after it was freed), the stopped process is ended once, and the
// give-up is said once. (The watch's times are short here: on a busy machine
// it may end one of the first two processes before it fails by itself,
// another route to the same failed start.)
#include <gtest/gtest.h>

#include <string>

#include "framework/browser/EnginePageView.h"
#include "framework/browser/EngineWatch.h"
#include "framework/browser/WebEngine.h"
#include "tests/framework/browser/EngineTestSupport.h"
#include "tests/framework/browser/WebProcessFault.h"
#include "tests/support/LogCapture.h"

namespace {

using engine_test::EndsOf;
using engine_test::Pump;

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

EnginePageView* NewPage(WebHostWindow* host) {
  WebView* out = nullptr;
  if (CreateWebView(kWebViewPage, &out) != 0) return nullptr;
  auto* page = dynamic_cast<EnginePageView*>(out);
  if (!page || !page->Create(host, nullptr)) {
    out->Destroy();
    return nullptr;
  }
  return page;
}

TEST(EngineWatchGiveUpTest, AGiveUpFromInsideTheWatchLeavesTheWatchWhole) {
  engine_test::WebProcessFault fault;
  ASSERT_TRUE(fault.Install()) << "the test needs the library that makes the web process fail";
  fault.Set("exit");
  testing_support::LogCapture log;
  ASSERT_TRUE(engine_test::StartEngine());
  WebEngine::Get().SetWatchTimes(100, 100, 100);

  WebHostWindow firstHost, secondHost;
  firstHost.rect = MakeRect(0, 0, 200, 100);
  secondHost.rect = MakeRect(0, 100, 200, 100);
  EnginePageView* first = NewPage(&firstHost);
  ASSERT_NE(nullptr, first);
  EndsOf firstEnds(first);
  for (int start = 1; start <= 2; ++start) {
    ASSERT_EQ(1, first->Navigate("about:blank"));
    ASSERT_TRUE(Pump([&] { return firstEnds.Count() == start; })) << "failed start " << start << " was not reported";
  }
  ASSERT_TRUE(WebEngine::Get().Running()) << "two failed starts made the engine give up";
  log.Clear();

  // The third process stops as it starts; the second view joins it.
  fault.Set("stop");
  ASSERT_EQ(1, first->Navigate("about:blank"));
  EnginePageView* second = NewPage(&secondHost);
  ASSERT_NE(nullptr, second);
  EndsOf secondEnds(second);
  ASSERT_EQ(1, second->Navigate("about:blank"));
  EXPECT_TRUE(Pump([] { return !WebEngine::Get().Running(); })) << "the silent process was never ended";
  // The watch outlived the give-up in its own turn, stopped and empty.
  const EngineWatch* watch = WebEngine::Get().Watch();
  ASSERT_NE(nullptr, watch) << "the watch went with the give-up";
  EXPECT_TRUE(watch->Stopped());
  EXPECT_EQ(0u, watch->Count());
  EXPECT_EQ(3, firstEnds.Count());
  EXPECT_EQ(1, secondEnds.Count());
  const std::string text = log.Text();
  EXPECT_EQ(1u, Occurrences(text, "the web process of a page stopped answering; it is ended"))
      << "the stopped process was not ended once:\n" << text;
  EXPECT_EQ(1u, Occurrences(text, "ended 3 times in a row before it loaded anything")) << text;
  second->Destroy();
  first->Destroy();
}

}  // namespace
