// The engine in a bare environment (a process of its own: the engine reads
// its environment as it starts): no usable temporary folder and no runtime
// folder. The chat still gets its content filter and its locked page
// fetches nothing; the engine writes nothing under the home folder, leaves
// no folder of its rules behind, and prints nothing about an accessibility
// bus on the terminal. Which folders are usable for its temporary files:
// those the program may write in and enter, judged as for a user (root's
// overriding of modes left out).
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "framework/browser/EmotionImages.h"
#include "framework/browser/EngineEnvironment.h"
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

// Runs the check on a thread of its own that has not root's right to
// override a folder's modes (capabilities are a thread's own), so that the
// modes count as they do for a user. False when the right cannot be dropped.
template <typename Check>
bool AsAUser(Check check) {
  bool dropped = false;
  std::thread user([&] {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[2] = {};
    if (syscall(SYS_capget, &header, caps) != 0) return;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
      caps[0].effective &= ~(1u << cap);
      caps[0].permitted &= ~(1u << cap);
    }
    if (syscall(SYS_capset, &header, caps) != 0) return;
    dropped = true;
    check();
  });
  user.join();
  return dropped;
}

TEST(EngineEnvironmentTest, AFolderIsUsableWhenTheProgramMayWriteInItAndEnterIt) {
  testing_support::TempDir root;
  const std::string file = root / "file";
  std::fclose(std::fopen(file.c_str(), "w"));
  struct Case {
    const char* name;
    mode_t mode;  // of a folder made for the case
    bool usable;
  };
  const Case cases[] = {
      {"rwx", 0700, true},  {"-wx", 0300, true},   // no right to read is needed
      {"r-x", 0500, false}, {"rw-", 0600, false},  // nor to write in, nor to enter
      {"--x", 0100, false}, {"-w-", 0200, false},
  };
  for (const Case& c : cases) {
    const std::string folder = root / c.name;
    ASSERT_EQ(0, mkdir(folder.c_str(), c.mode));
    ASSERT_EQ(0, chmod(folder.c_str(), c.mode));
  }
  std::vector<std::string> wrong;
  ASSERT_TRUE(AsAUser([&] {
    for (const Case& c : cases)
      if (UsableFolder((root / c.name).c_str()) != c.usable) wrong.push_back(c.name);
    // Not a folder, not there, not absolute, nothing.
    for (const char* path : {file.c_str(), "/no/such/folder", "tmp", "", static_cast<const char*>(nullptr)})
      if (UsableFolder(path)) wrong.push_back(path ? path : "(null)");
  })) << "the thread could not drop root's right to override modes";
  EXPECT_EQ(std::vector<std::string>{}, wrong) << "judged wrongly";
  for (const Case& c : cases) chmod((root / c.name).c_str(), 0700);  // for the folder's removal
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
