// An engine whose web process cannot start (a process of its own: every web
// process it starts ends at once). After a few failed starts the views fall
// back to our own, saying so once in the log: the chat draws its lines
// itself, page views show no page, and views made later are our own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "framework/browser/EnginePageView.h"
#include "framework/browser/NullHtmlView.h"
#include "framework/browser/RichTextView.h"
#include "framework/browser/WebEngine.h"
#include "tests/framework/browser/EngineTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using engine_test::Pump;

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(EngineFallbackTest, AWebProcessThatCannotStartGivesOurOwnViewsSaidOnce) {
  const char* fails = std::getenv("VM_WEB_PROCESS_FAILS");
  ASSERT_TRUE(fails && *fails) << "the test needs the library that ends the web process";
  setenv("LD_PRELOAD", fails, 1);  // for the engine's processes, started from here on
  testing_support::LogCapture log;
  ASSERT_TRUE(engine_test::StartEngine());

  engine_test::ChatAndPage views;
  ASSERT_TRUE(views.Make());
  RichTextView* chat = views.chat;
  WebView* page = views.page;
  EXPECT_EQ(1, page->Navigate("about:blank"));
  chat->WriteHtml("<FONT COLOR=\"#ffffff\">still here</FONT>");

  // The chat's page is made again after each end, until the engine gives up.
  EXPECT_TRUE(Pump([&] {
    chat->TakeChangedArea(nullptr);  // as the control does every frame
    return !chat->OnEngine();
  })) << "the chat never fell back to our own view";
  EXPECT_FALSE(WebEngineHost::Get().Running());
  EXPECT_EQ("still here", chat->Document().Lines().back().items.back().text);

  // Views made from now on are our own; nothing more is said.
  WebView* out = nullptr;
  ASSERT_EQ(0, CreateWebView(kWebViewPage, &out));
  EXPECT_NE(nullptr, dynamic_cast<NullHtmlView*>(out));
  out->Destroy();
  EXPECT_EQ(1, page->Navigate("http://127.0.0.1:1/"));
  const std::string text = log.Text();
  EXPECT_EQ(1u, Count(text, "from now on pages are not shown and the chat is drawn by our own view")) << text;
  EXPECT_EQ(0u, Count(text, "come back")) << text;
}

}  // namespace
