// Nothing a page sends is saved on the disk, on the real engine against the
// loopback server: answers that ask to be saved (attachments of types the
// engine could show, a name that climbs out of the folder), met by the view's
// own navigation, in a frame, by the page's script, and links with a
// download attribute clicked by the page's script. The home folder (HOME,
// set by the test's registration to a folder of its own) and the download
// folder in it hold files of the same names, which stay as they were; each
// page's refusal is logged once, and the page view stays as it was.
#include <gtest/gtest.h>
#include <wpe/webkit.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "framework/browser/EnginePageView.h"
#include "tests/framework/browser/EngineTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttp.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine_test::Pump;
using engine_test::Requested;

constexpr char kRefused[] = "is not saved: the client saves nothing a page sends";

struct DownloadSink : WebViewSink {
  void NavigateComplete(WebView*, const char* url) override { complete.push_back(url ? url : ""); }
  void NavigateError(WebView*, const char* url, const char*, int32_t, bool*) override {
    errors.push_back(url ? url : "");
  }
  void DownloadComplete(WebView*) override { ++ends; }
  void Clear() { *this = DownloadSink(); }
  std::vector<std::string> complete, errors;
  int ends = 0;
};

// Every file below the folder and what it holds.
std::map<std::string, std::string> FilesIn(const std::string& folder) {
  std::map<std::string, std::string> files;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(folder, error))
    if (entry.is_regular_file()) files[entry.path().string()] = testing_support::TempDir::Read(entry.path());
  return files;
}

// The files of the folder that changed since `before`: "name: gone",
// "name: new" or "name: changed", the names relative to the folder.
std::vector<std::string> Changes(const std::string& folder, const std::map<std::string, std::string>& before) {
  std::vector<std::string> out;
  const auto now = FilesIn(folder);
  const auto name = [&](const std::string& path) { return path.substr(folder.size() + 1); };
  for (const auto& [path, bytes] : before) {
    const auto it = now.find(path);
    if (it == now.end())
      out.push_back(name(path) + ": gone");
    else if (it->second != bytes)
      out.push_back(name(path) + ": changed");
  }
  for (const auto& [path, bytes] : now)
    if (!before.count(path)) out.push_back(name(path) + ": new");
  return out;
}

class EngineDownloadTest : public engine_test::PageViewSuite {
 protected:
  void SetUp() override {
    // The folder the registration names; the test empties it.
    const char* home = std::getenv("HOME");
    ASSERT_TRUE(home && fs::path(home).filename() == "engine_test_home")
        << "HOME must be the test's own folder, as its registration sets it";
    ASSERT_STREQ(home, g_get_home_dir());
    home_ = home;
    downloads_ = home_ + "/Downloads";
    std::error_code error;
    fs::remove_all(home_, error);
    fs::create_directories(downloads_);
    const char* config = std::getenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(config && std::string(config).rfind(home_, 0) == 0) << "XDG_CONFIG_HOME must be inside HOME";
    fs::create_directories(config);
    Write(std::string(config) + "/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n");
    g_reload_user_special_dirs_cache();
    ASSERT_STREQ(downloads_.c_str(), g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD));

    ASSERT_TRUE(server.Ok());
    server.Serve("/start", "<title>start</title>");
    host.rect = MakeRect(0, 0, 200, 120);
    view = NewPageView(&host, &sink);
    ASSERT_NE(nullptr, view) << "no page view on the engine";
  }
  void TearDown() override {
    if (view) view->Destroy();
  }

  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }
  // An answer that asks to be saved under the name.
  void ServeAttachment(const std::string& path, const std::string& type, const std::string& name) {
    server.Serve(path, "<title>saved</title>saved " + path, type,
                 "Content-Disposition: attachment; filename=\"" + name + "\"\r\n");
  }
  bool Show(const std::string& url) {
    sink.Clear();
    return view->Navigate(url.c_str()) == 1 &&
           Pump([&] { return std::count(sink.complete.begin(), sink.complete.end(), url) >= 2; });
  }

  std::string home_, downloads_;
  testing_support::LoopbackHttp server;
  WebHostWindow host;
  DownloadSink sink;
  EnginePageView* view = nullptr;
};

TEST_F(EngineDownloadTest, NothingAPageSendsIsSaved) {
  ServeAttachment("/att.html", "text/html; charset=utf-8", "same.html");
  ServeAttachment("/att.txt", "text/plain", "same.txt");
  ServeAttachment("/att.png", "image/png", "same.png");
  ServeAttachment("/up", "text/html", "../../same-up");
  ServeAttachment("/in-frame", "text/html", "same-frame.html");
  ServeAttachment("/in-frame2", "text/plain", "same-frame.txt");
  ServeAttachment("/by-script", "text/plain", "same-script.txt");
  ServeAttachment("/by-link", "text/html", "same-link.html");
  server.Serve("/plain.txt", "plain text");
  server.Serve("/framed", "<title>framed</title><iframe src='/in-frame'></iframe><iframe src='/in-frame2'></iframe>");
  server.Serve("/scripted", "<title>scripted</title><script>onload=function(){location.href='/by-script'}</script>");
  server.Serve("/link", "<title>link</title><a id=a href='/by-link' download='same-link.html'>a</a>"
                        "<script>onload=function(){document.getElementById('a').click()}</script>");
  // The same names are there already, in the download folder and the home.
  for (const char* name : {"same.html", "same.txt", "same.png", "same-up", "same-up.html", "same-frame.html",
                           "same-frame.txt", "same-script.txt", "same-link.html", "plain.txt"}) {
    Write(downloads_ + "/" + name, std::string("kept ") + name);
    Write(home_ + "/" + name, std::string("kept ") + name);
  }
  const auto before = FilesIn(home_);

  struct Row {
    const char* navigated;  // the view goes there; null: the engine is asked to save the refused addresses
    std::vector<std::string> refused;  // the addresses whose saving is refused
    const char* stays;                 // the page the view shows after
  } const kRows[] = {
      {"/att.html", {"/att.html"}, "/start"},
      {"/att.txt", {"/att.txt"}, "/start"},
      {"/att.png", {"/att.png"}, "/start"},
      {"/up", {"/up"}, "/start"},
      {"/framed", {"/in-frame", "/in-frame2"}, "/framed"},
      {"/scripted", {"/by-script"}, "/scripted"},
      {"/link", {"/by-link"}, "/link"},
      {nullptr, {"/att.html", "/plain.txt"}, "/start"},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.navigated ? r.navigated : "the engine's own download");
    ASSERT_TRUE(Show(server.Url("/start")));
    testing_support::LogCapture log;
    const auto start = FilesIn(home_);
    if (r.navigated) {
      ASSERT_EQ(1, view->Navigate(server.Url(r.navigated).c_str()));
      // Every answer was asked for, and the page has loaded.
      for (const std::string& path : r.refused) EXPECT_TRUE(Requested(server, path)) << path;
      EXPECT_TRUE(Pump([&] { return server.Url(r.stays) == view->GetLocationUrl() && sink.ends >= 1; }))
          << view->GetLocationUrl();
    } else {
      void* web = nullptr;
      ASSERT_EQ(1, view->GetBrowser(&web));
      for (const std::string& path : r.refused)
        g_object_unref(webkit_web_view_download_uri(WEBKIT_WEB_VIEW(web), server.Url(path).c_str()));
      g_object_unref(web);
    }
    // Refused and said, or saved.
    EXPECT_TRUE(Pump([&] { return log.Has(kRefused) || !Changes(home_, start).empty(); }));
    EXPECT_EQ(std::vector<std::string>{}, Changes(home_, start));
    EXPECT_TRUE(log.Has(server.Url(r.refused[0]))) << log.Text();
    // Once for the page, however many it refused.
    const std::string text = log.Text();
    size_t said = 0;
    for (size_t at = text.find(kRefused); at != std::string::npos; at = text.find(kRefused, at + 1)) ++said;
    EXPECT_EQ(1u, said) << text;
    EXPECT_STREQ(server.Url(r.stays).c_str(), view->GetLocationUrl());
    EXPECT_EQ(std::vector<std::string>{}, sink.errors);
  }
  EXPECT_EQ(std::vector<std::string>{}, Changes(home_, before));
}

}  // namespace
