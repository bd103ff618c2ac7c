// The engine in a bare environment (a process of its own: the engine reads
// its environment as it starts): no usable temporary folder and no runtime
// folder. The chat still gets its content filter and its locked page
// fetches nothing; the engine writes nothing under the home folder, leaves
// no folder of its rules behind, and prints nothing about an accessibility
// bus on the terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "framework/browser/EmotionImages.h"
#include "framework/browser/EnginePageView.h"
#include "framework/browser/RichTextView.h"
#include "framework/browser/WebEngine.h"
#include "tests/framework/browser/EngineTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttp.h"
#include "tests/support/TempDir.h"
#include "ui/controls/DataNames.h"

namespace {

using engine_test::Grab;
using engine_test::Pump;

// The folder's entries whose names start with the prefix.
std::vector<std::string> Entries(const std::string& folder, const std::string& prefix = "") {
  std::vector<std::string> out;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) out.push_back(entry.path().filename().string());
  return out;
}

TEST(EngineEnvironmentTest, NoTemporaryOrRuntimeFolder) {
  testing_support::TempDir home, tmp, out;  // made while the temporary folder is usable
  testing_support::LogCapture log;
  setenv("HOME", home.Path().c_str(), 1);
  unsetenv("XDG_RUNTIME_DIR");
  setenv("TMPDIR", (home / "no-such-folder").c_str(), 1);
  // What the engine prints goes to a file of the test's.
  const std::string printed = out / "stderr.txt";
  std::fflush(stderr);
  const int savedError = dup(2);
  FILE* capture = std::fopen(printed.c_str(), "w");
  ASSERT_NE(nullptr, capture);
  dup2(fileno(capture), 2);

  ASSERT_TRUE(engine_test::StartEngine());
  testing_support::LoopbackHttp server;
  ASSERT_TRUE(server.Ok());
  server.Serve("/page", "<html><body style='font:20px sans-serif'><p>a page</p></body></html>");

  // The chat's rules are compiled elsewhere: its page is locked as ever.
  EmotionImages::Get().SetFolder(ResolvePath(kEmotionFolder));
  engine_test::ChatAndPage views;
  ASSERT_TRUE(views.Make()) << "the chat's locked page was not made: " << log.Text();
  RichTextView* chat = views.chat;
  chat->WriteHtml("<FONT COLOR=\"#ffffff\">start</FONT>");
  ASSERT_TRUE(Pump([&] { return Grab(chat->Page()->Texture()).Light() > 20; }));
  void* browser = nullptr;
  ASSERT_EQ(1, chat->GetBrowser(&browser));
  auto* page = WEBKIT_WEB_VIEW(browser);
  ASSERT_TRUE(engine_test::WriteHostileMarkup(page, server.Url("/x")));
  EXPECT_NE("ran", engine_test::Evaluate(page, "document.title"));
  EXPECT_EQ(0, server.Connections()) << "the locked page reached the network";
  g_object_unref(page);

  // A page of the network, loaded: still nothing under the home folder.
  ASSERT_EQ(1, views.page->Navigate(server.Url("/page").c_str()));
  EXPECT_TRUE(Pump([&] { return Grab(views.page->Surface().Texture()).Dark() > 50; }));

  // Rules compiled for another folder, with a usable temporary folder:
  // nothing of them is left there.
  setenv("TMPDIR", tmp.Path().c_str(), 1);
  const std::string otherFolder = home / "faces";
  std::filesystem::create_directories(otherFolder);
  EmotionImages::Get().SetFolder(otherFolder);
  WebView* made = nullptr;
  ASSERT_EQ(0, CreateWebView(kWebViewRichText, &made));
  ASSERT_EQ(1, made->Create(&views.chatHost, nullptr));
  EXPECT_TRUE(static_cast<RichTextView*>(made)->OnEngine());
  EXPECT_EQ(std::vector<std::string>{}, Entries(tmp.Path(), "vellmora-web-"));
  made->Destroy();

  std::fflush(stderr);
  dup2(savedError, 2);
  close(savedError);
  std::fclose(capture);
  EXPECT_EQ(std::vector<std::string>{"faces"}, Entries(home.Path())) << "the engine wrote under the home folder";
  const std::string text = testing_support::TempDir::Read(printed);
  EXPECT_EQ(std::string::npos, text.find("accessibility bus")) << text;
}

}  // namespace
