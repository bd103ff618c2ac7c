// A page view's navigations with a body on the real engine, against a
// loopback server: the answer's size and time limits (the frames going on
// while it comes), the redirects of an answer (which send the body on and
// which become plain loads, which addresses are refused, how many in a row),
// an error status, a refresh that posts again, answers refused as a page
// load's are, and a navigation that ends a post under way. (A posted answer
// in the history: EngineHistoryTest.cpp.)
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>
#include <wpe/webkit.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/browser/EnginePageView.h"
#include "framework/browser/EnginePost.h"
#include "platform/Clock.h"
#include "tests/framework/browser/EngineTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttp.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::LoopbackHttp;

constexpr char kForm[] = "Content-Type: application/x-www-form-urlencoded\r\nX-Game: 7\r\n";
const std::string kBody("name=\xB6\xAB&x=1\0tail", 16);  // a GBK byte pair and a zero byte

struct PostSink : WebViewSink {
  void NavigateComplete(WebView*, const char* url) override { complete.push_back(url ? url : ""); }
  void NavigateError(WebView*, const char* url, const char*, int32_t code, bool* cancel) override {
    errors.push_back(url ? url : "");
    codes.push_back(code);
    if (cancelErrors) *cancel = true;
  }
  void Clear() { *this = PostSink(); }
  std::vector<std::string> complete, errors;
  std::vector<int32_t> codes;
  bool cancelErrors = false;
};

// A page of exactly `size` bytes.
std::string PageOf(size_t size) {
  std::string page = "<title>big</title>";
  page.resize(size, 'a');
  return page;
}

// The body in pieces, each sent only once the client ran a frame after the
// one before: a client whose frames stood still while it reads the answer
// holds the pieces up (each that waited two seconds for a frame is counted
// in stalls, then sent). Chunked: each piece is a chunk, and the last chunk
// (empty) ends the body.
LoopbackHttp::NextPiece AfterEachFrame(const std::string& body, std::atomic<int>* frames, std::atomic<int>* stalls,
                                       bool chunked = false) {
  constexpr size_t kPiece = 16 << 10;
  size_t sent = 0;
  int lastFrame = -1;
  double waitingSince = 0;
  bool ended = false;
  return [=](std::string* piece) mutable {
    if (sent == body.size()) {
      if (!chunked || ended) return false;
      *piece = "0\r\n\r\n";
      ended = true;
      return true;
    }
    const int frame = frames->load();
    if (frame == lastFrame) {
      if (waitingSince == 0) waitingSince = platform::MonotonicSeconds();
      if (platform::MonotonicSeconds() - waitingSince < 2) return true;  // none yet
      ++*stalls;
    }
    waitingSince = 0;
    lastFrame = frame;
    *piece = body.substr(sent, kPiece);
    sent += piece->size();
    if (chunked) {
      char size[16];
      std::snprintf(size, sizeof size, "%zx\r\n", piece->size());
      *piece = size + *piece + "\r\n";
    }
    return true;
  };
}

class EnginePostTest : public engine_test::PageViewSuite {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Ok());
    server.Serve("/start", "<title>start</title>");
    host.rect = MakeRect(0, 0, 200, 120);
    view = NewPageView(&host, &sink);
    ASSERT_NE(nullptr, view) << "no page view on the engine";
    ASSERT_TRUE(Show(server.Url("/start")));
  }
  void TearDown() override {
    if (view) view->Destroy();
    EnginePost::SetLimits(EnginePost::Limits{});
  }

  // Serves the engine's events and the frames (counted) until the condition
  // holds.
  template <typename Condition>
  bool Wait(Condition condition) {
    return engine_test::Pump([&] {
      ++frames;
      return condition();
    });
  }
  // The page's finished load of the url reached the sink.
  bool Loaded(const std::string& url) {
    return Wait([&] { return std::count(sink.complete.begin(), sink.complete.end(), url) >= 2; });
  }
  bool Show(const std::string& url) {
    sink.Clear();
    return view->Navigate(url.c_str()) == 1 && Loaded(url);
  }
  int Post(const std::string& url, const std::string& body = kBody, const char* headers = kForm) {
    WebNavigateArgs args;
    args.url = url.c_str();
    args.postData = body.data();
    args.postLength = static_cast<uint32_t>(body.size());
    args.headers = headers;
    return view->NavigateUrl(args);
  }
  // The path answers with the redirect status, sending the page on to "to".
  void Redirect(const std::string& path, int status, const std::string& to) {
    server.ServeAnswer(path, "HTTP/1.1 " + std::to_string(status) + " Moved\r\nLocation: " + to +
                                 "\r\nContent-Length: 0\r\n");
  }
  // Waits until the post to url ended: shown (true) or failed.
  bool Posted(const std::string& url) {
    EXPECT_TRUE(Wait([&] {
      return !sink.errors.empty() || std::count(sink.complete.begin(), sink.complete.end(), url) >= 2;
    })) << "the post to " << url << " never ended";
    return sink.errors.empty();
  }
  // The address the engine shows or was last asked for.
  std::string EngineUri() {
    void* web = nullptr;
    if (view->GetBrowser(&web) != 1) return {};
    const char* uri = webkit_web_view_get_uri(WEBKIT_WEB_VIEW(web));
    const std::string out = uri ? uri : "";
    g_object_unref(web);
    return out;
  }
  // The requests the server saw for the path.
  std::vector<LoopbackHttp::Request> To(const std::string& path) const {
    std::vector<LoopbackHttp::Request> out;
    for (const auto& r : server.Received())
      if (r.path == path) out.push_back(r);
    return out;
  }

  // Written by the server's thread: they outlive the server.
  std::atomic<int> frames{0}, stalls{0};
  LoopbackHttp server;
  WebHostWindow host;
  PostSink sink;
  EnginePageView* view = nullptr;
};

// An answer up to the limit shows; one byte more is refused with an error
// and the page stays, whether the server gives its length, sends it in
// chunks or ends it with the connection. The answer comes piece by piece,
// each after a frame: the frames go on while it is read, and a huge one is
// left after the limit, not read to its end.
TEST_F(EnginePostTest, AnAnswerPastTheSizeLimitIsRefusedWhileFramesGoOn) {
  constexpr size_t kLimit = 64 << 10;
  EnginePost::Limits limits;
  limits.answerBytes = kLimit;
  EnginePost::SetLimits(limits);
  enum Framing { kLength, kChunked, kOpen };  // kOpen: the answer ends with the connection
  struct Row {
    const char* path;
    size_t size;
    Framing framing;
    bool shown;
  } const kRows[] = {
      {"/length-below-limit", kLimit - 1, kLength, true}, {"/length-at-limit", kLimit, kLength, true},
      {"/length-past-limit", kLimit + 1, kLength, false}, {"/chunked-below-limit", kLimit - 1, kChunked, true},
      {"/chunked-at-limit", kLimit, kChunked, true},       {"/chunked-past-limit", kLimit + 1, kChunked, false},
      {"/open-at-limit", kLimit, kOpen, true},            {"/open-past-limit", kLimit + 1, kOpen, false},
      {"/huge", 64 * kLimit, kOpen, false},
  };
  for (const Row& r : kRows) {
    const std::string head = std::string("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n") +
                             (r.framing == kLength    ? "Content-Length: " + std::to_string(r.size) + "\r\n"
                              : r.framing == kChunked ? "Transfer-Encoding: chunked\r\n"
                                                      : "");
    server.ServeAnswer(r.path, head, AfterEachFrame(PageOf(r.size), &frames, &stalls, r.framing == kChunked));
  }
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.path);
    ASSERT_TRUE(Show(server.Url("/start")));
    testing_support::LogCapture log;
    const std::string url = server.Url(r.path);
    ASSERT_EQ(1, Post(url));
    EXPECT_EQ(r.shown, Posted(url));
    if (r.shown) {
      EXPECT_STREQ(url.c_str(), view->GetLocationUrl());
      continue;
    }
    EXPECT_EQ(std::vector<std::string>{url}, sink.errors);
    EXPECT_EQ(std::vector<int32_t>{G_IO_ERROR_MESSAGE_TOO_LARGE}, sink.codes);
    EXPECT_STREQ(server.Url("/start").c_str(), view->GetLocationUrl());
    EXPECT_TRUE(log.Has(url)) << log.Text();
  }
  EXPECT_EQ(0, stalls.load()) << "the frames stood still while an answer came";
  EXPECT_TRUE(Wait([&] { return server.Abandoned() >= 1; })) << "the huge answer was read to its end";
}

// An answer that never ends is given up at the time limit.
TEST_F(EnginePostTest, AnAnswerThatNeverEndsIsGivenUpAtTheTimeLimit) {
  EnginePost::Limits limits;
  limits.timeMs = 1000;
  EnginePost::SetLimits(limits);
  bool begun = false;
  server.ServeAnswer("/endless", "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 1000\r\n",
                     [begun](std::string* piece) mutable {
                       if (!begun) *piece = "<title>endless</title>";
                       begun = true;
                       return true;  // then nothing more, ever
                     });
  testing_support::LogCapture log;
  const std::string url = server.Url("/endless");
  ASSERT_EQ(1, Post(url));
  EXPECT_FALSE(Posted(url));
  EXPECT_EQ(std::vector<std::string>{url}, sink.errors);
  EXPECT_EQ(std::vector<int32_t>{G_IO_ERROR_TIMED_OUT}, sink.codes);
  EXPECT_STREQ(server.Url("/start").c_str(), view->GetLocationUrl());
  EXPECT_TRUE(Wait([&] { return server.Abandoned() == 1; })) << "the answer was not left";
  EXPECT_TRUE(log.Has(url)) << log.Text();
}

// The engine's processes started by this one whose name begins so.
std::vector<pid_t> ChildrenNamed(const std::string& prefix) {
  std::vector<pid_t> out;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string stat = testing_support::TempDir::Read(entry.path() / "stat");
    const size_t open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    int parent = 0;
    if (std::sscanf(stat.c_str() + close + 1, " %*c %d", &parent) != 1 || parent != getpid()) continue;
    if (stat.compare(open + 1, prefix.size(), prefix) == 0) out.push_back(std::stoi(name));
  }
  return out;
}

// A step of the post that never returns - the engine's network process,
// which keeps the view's cookies, stopped - does not hold the post past
// its time limit.
TEST_F(EnginePostTest, AStepThatNeverReturnsEndsAtTheTimeLimit) {
  EnginePost::Limits limits;
  limits.timeMs = 1000;
  EnginePost::SetLimits(limits);
  server.Serve("/answer", "<title>answer</title>");
  const std::vector<pid_t> network = ChildrenNamed("WPENetwork");
  ASSERT_FALSE(network.empty()) << "no network process of the engine";
  for (pid_t p : network) kill(p, SIGSTOP);
  const std::string url = server.Url("/answer");
  ASSERT_EQ(1, Post(url));
  const bool ended = Wait([&] { return !sink.errors.empty(); });
  for (pid_t p : network) kill(p, SIGCONT);
  EXPECT_TRUE(ended) << "the post outlived its time limit";
  EXPECT_EQ(std::vector<int32_t>{G_IO_ERROR_TIMED_OUT}, sink.codes);
  EXPECT_STREQ(server.Url("/start").c_str(), view->GetLocationUrl());
}

// 307 and 308 send the same body and headers on to the new address, as many
// times in a row as the limit allows; 301, 302 and 303 load the new address
// as a plain page. Either way the answer shows at the new address.
TEST_F(EnginePostTest, RedirectsSendTheBodyOnOrBecomePlainLoads) {
  EnginePost::Limits limits;
  limits.redirects = 2;
  EnginePost::SetLimits(limits);
  server.Serve("/shown", "<title>shown</title>");
  for (int status : {301, 302, 303, 307, 308}) Redirect("/r" + std::to_string(status), status, "/shown");
  Redirect("/hop3", 307, "/hop2");
  Redirect("/hop2", 308, server.Url("/hop1"));  // an absolute address too
  Redirect("/hop1", 307, "/shown");
  struct Row {
    const char* path;
    const char* method;  // how /shown was asked for
    std::vector<std::string> posted;  // the paths posted to, in order
  } const kRows[] = {
      {"/r301", "GET", {"/r301"}},  {"/r302", "GET", {"/r302"}},
      {"/r303", "GET", {"/r303"}},  {"/r307", "POST", {"/r307", "/shown"}},
      {"/r308", "POST", {"/r308", "/shown"}},
      {"/hop2", "POST", {"/hop2", "/hop1", "/shown"}},  // two in a row: the limit
  };
  const std::string shown = server.Url("/shown");
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.path);
    ASSERT_TRUE(Show(server.Url("/start")));
    const size_t seen = server.Received().size();
    ASSERT_EQ(1, Post(server.Url(r.path)));
    ASSERT_TRUE(Loaded(shown));
    EXPECT_STREQ(shown.c_str(), view->GetLocationUrl());
    EXPECT_EQ(std::vector<std::string>{}, sink.errors);
    const auto received = server.Received();
    std::vector<std::string> posted;
    for (size_t i = seen; i < received.size(); ++i) {
      const auto& q = received[i];
      if (q.method == "POST") {
        posted.push_back(q.path);
        EXPECT_EQ(kBody, q.body) << q.path;
        EXPECT_EQ("7", q.Header("X-Game")) << q.path;
        EXPECT_EQ("application/x-www-form-urlencoded", q.Header("Content-Type")) << q.path;
      } else if (q.path == "/shown") {
        EXPECT_EQ("", q.body);
      }
    }
    EXPECT_EQ(r.posted, posted);
    EXPECT_EQ(r.method, received.back().method);
    EXPECT_EQ("/shown", received.back().path);
  }
}

// A redirect to an address the view does not show, a body sent on to an
// address that takes none, and one redirect past the limit end the post
// with an error; the page stays.
TEST_F(EnginePostTest, RefusedRedirectsEndThePostWithAnError) {
  EnginePost::Limits limits;
  limits.redirects = 2;
  EnginePost::SetLimits(limits);
  server.Serve("/shown", "<title>shown</title>");
  Redirect("/file302", 302, "file:///etc/passwd");
  Redirect("/file307", 307, "file:///etc/passwd");
  Redirect("/blank307", 307, "about:blank");
  Redirect("/hop3", 307, "/hop2");
  Redirect("/hop2", 307, "/hop1");
  Redirect("/hop1", 307, "/shown");
  struct Row {
    const char* path;
    int32_t code;
    std::vector<std::string> posted;  // the last is the address whose answer failed
  } const kRows[] = {
      {"/file302", G_IO_ERROR_PERMISSION_DENIED, {"/file302"}},
      {"/file307", G_IO_ERROR_PERMISSION_DENIED, {"/file307"}},
      {"/blank307", G_IO_ERROR_PERMISSION_DENIED, {"/blank307"}},
      {"/hop3", G_IO_ERROR_TOO_MANY_LINKS, {"/hop3", "/hop2", "/hop1"}},  // three in a row
  };
  const std::string start = server.Url("/start");
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.path);
    ASSERT_TRUE(Show(start));
    testing_support::LogCapture log;
    const size_t seen = server.Received().size();
    const std::string url = server.Url(r.path);
    ASSERT_EQ(1, Post(url));
    EXPECT_FALSE(Posted(url));
    const std::string failed = server.Url(r.posted.back());
    EXPECT_EQ(std::vector<std::string>{failed}, sink.errors);
    EXPECT_EQ(std::vector<int32_t>{r.code}, sink.codes);
    EXPECT_TRUE(log.Has(failed)) << log.Text();
    EXPECT_STREQ(start.c_str(), view->GetLocationUrl());
    const auto received = server.Received();
    std::vector<std::string> posted;
    for (size_t i = seen; i < received.size(); ++i)
      if (received[i].method == "POST") posted.push_back(received[i].path);
    EXPECT_EQ(r.posted, posted);
    EXPECT_EQ(0u, To("/shown").size());
  }
}

// A server's error status (400 to 599) for a post is its navigation's
// error with the status as the code, as for a plain load: the server's page
// shows, unless the sink cancels, and then the page stays.
TEST_F(EnginePostTest, AnErrorStatusOfThePostIsItsNavigationError) {
  for (int status : {399, 400, 503, 599, 600})
    server.ServeStatus("/s" + std::to_string(status), status, "<title>s" + std::to_string(status) + "</title>");
  struct Row {
    const char* path;
    int32_t status;  // 0: no error
    bool cancel;
  } const kRows[] = {
      {"/s399", 0, false},   {"/s400", 400, false}, {"/missing", 404, false}, {"/s599", 599, false},
      {"/s600", 0, false},   {"/s503", 503, true},
  };
  const std::string start = server.Url("/start");
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.path);
    ASSERT_TRUE(Show(start));
    sink.cancelErrors = r.cancel;
    const std::string url = server.Url(r.path);
    ASSERT_EQ(1, Post(url));
    if (r.cancel) {
      EXPECT_TRUE(Wait([&] { return !sink.errors.empty(); }));
      // The answer is not shown: the engine is not asked for it.
      EXPECT_EQ(start, EngineUri());
    } else
      EXPECT_TRUE(Loaded(url)) << "the server's page did not show";
    EXPECT_EQ(r.status ? std::vector<std::string>{url} : std::vector<std::string>{}, sink.errors);
    EXPECT_EQ(r.status ? std::vector<int32_t>{r.status} : std::vector<int32_t>{}, sink.codes);
    EXPECT_STREQ((r.cancel ? start : url).c_str(), view->GetLocationUrl());
  }
  void* web = nullptr;
  ASSERT_EQ(1, view->GetBrowser(&web));
  EXPECT_EQ("start", engine_test::Evaluate(WEBKIT_WEB_VIEW(web), "document.title"));
  g_object_unref(web);
}

// A refresh of the page that answered a post posts again, with the same
// body and headers, and shows the new answer; once the view has gone
// elsewhere - by a navigation of its own, or the answer's page by itself -
// a refresh asks for that page as it came.
TEST_F(EnginePostTest, ARefreshOfAPostsAnswerPostsAgain) {
  server.Serve("/form", "<title>answer</title>");
  server.Serve("/moving", "<title>moving</title><script>onload=function(){location.href='/start'}</script>");
  const std::string form = server.Url("/form"), start = server.Url("/start");
  ASSERT_EQ(1, Post(form));
  ASSERT_TRUE(Posted(form));
  struct Step {
    const char* name;
    std::function<int()> act;
    std::vector<std::string> asked;  // "METHOD /path", in order
    const char* shown;
  } const kSteps[] = {
      {"refresh", [&] { return view->Refresh(); }, {"POST /form"}, "/form"},
      {"refresh past the caches", [&] { return view->Refresh2(3); }, {"POST /form"}, "/form"},
      {"another page", [&] { return view->Navigate(start.c_str()); }, {"GET /start"}, "/start"},
      {"its refresh", [&] { return view->Refresh(); }, {"GET /start"}, "/start"},
      {"an answer that moves on", [&] { return Post(server.Url("/moving")); }, {"POST /moving", "GET /start"},
       "/start"},
      {"the refresh of where it went", [&] { return view->Refresh(); }, {"GET /start"}, "/start"},
  };
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.name);
    sink.Clear();
    const size_t seen = server.Received().size();
    ASSERT_EQ(1, s.act());
    const std::string url = server.Url(s.shown);
    ASSERT_TRUE(Loaded(url)) << "the page did not show again";
    const auto received = server.Received();
    std::vector<std::string> asked;
    for (size_t i = seen; i < received.size(); ++i) {
      const auto& q = received[i];
      asked.push_back(q.method + " " + q.path);
      if (q.method == "POST") {
        EXPECT_EQ(kBody, q.body);
        EXPECT_EQ("7", q.Header("X-Game"));
        EXPECT_EQ("application/x-www-form-urlencoded", q.Header("Content-Type"));
      } else {
        EXPECT_EQ("", q.body);
      }
    }
    EXPECT_EQ(s.asked, asked);
    EXPECT_STREQ(url.c_str(), view->GetLocationUrl());
    EXPECT_EQ(std::vector<std::string>{}, sink.errors);
  }
}

// An answer the view would not show as a page - one that asks to be saved
// (an attachment), or of a type the engine cannot show - is refused as such
// an answer to a page's load is: nothing is saved, the page stays, with no
// NavigateError, and the refusal is logged.
TEST_F(EnginePostTest, AnAnswerToSaveOrOfATypeNotShownIsRefused) {
  const std::string kAttachment = "Content-Disposition: attachment; filename=\"a.html\"\r\n";
  server.Serve("/att-html", "<title>att</title>", "text/html", kAttachment);
  server.Serve("/att-text", "text", "text/plain", "Content-Disposition: ATTACHMENT\r\n");
  server.Serve("/inline", "<title>inline</title>", "text/html", "Content-Disposition: inline; filename=a.html\r\n");
  server.Serve("/binary", std::string("abc\0def", 7), "application/octet-stream");
  server.Serve("/zip", "PK", "application/zip");
  server.Serve("/text", "plain text", "text/plain");
  struct Row {
    const char* path;
    bool shown;
  } const kRows[] = {
      {"/att-html", false}, {"/att-text", false}, {"/inline", true},
      {"/binary", false},   {"/zip", false},      {"/text", true},
  };
  constexpr char kRefused[] = "is not saved: the client saves nothing a page sends";
  const std::string start = server.Url("/start");
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.path);
    ASSERT_TRUE(Show(start));
    testing_support::LogCapture log;
    const std::string url = server.Url(r.path);
    ASSERT_EQ(1, Post(url));
    EXPECT_TRUE(Wait([&] {
      return log.Has(kRefused) || std::count(sink.complete.begin(), sink.complete.end(), url) >= 2;
    }));
    EXPECT_STREQ((r.shown ? url : start).c_str(), view->GetLocationUrl());
    EXPECT_EQ(std::vector<std::string>{}, sink.errors);
    EXPECT_EQ(!r.shown, log.Has(kRefused)) << log.Text();
    if (!r.shown) {
      EXPECT_TRUE(log.Has(url)) << log.Text();
      EXPECT_EQ(start, EngineUri()) << "the engine was asked for the answer";
    }
  }
}

// The caller's headers go as given, its own User-Agent too, in any case;
// without one the post says the view's.
TEST_F(EnginePostTest, ThePostCarriesTheCallersUserAgentElseTheViews) {
  server.Serve("/form", "<title>answer</title>");
  void* web = nullptr;
  ASSERT_EQ(1, view->GetBrowser(&web));
  const std::string viewAgent = webkit_settings_get_user_agent(webkit_web_view_get_settings(WEBKIT_WEB_VIEW(web)));
  g_object_unref(web);
  ASSERT_NE("", viewAgent);
  struct Row {
    const char* headers;
    std::string agent;
  } const kRows[] = {
      {"X-Game: 7\r\n", viewAgent},
      {"User-Agent: Caller/1\r\nX-Game: 7\r\n", "Caller/1"},
      {"X-Game: 7\r\nuser-agent: lower/2\r\n", "lower/2"},
  };
  const std::string form = server.Url("/form");
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.headers);
    ASSERT_TRUE(Show(server.Url("/start")));
    ASSERT_EQ(1, Post(form, kBody, r.headers));
    ASSERT_TRUE(Posted(form));
    const auto posted = To("/form");
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(r.agent, posted.back().Header("User-Agent"));
    EXPECT_EQ("7", posted.back().Header("X-Game"));
  }
}

// A navigation while a post's answer is awaited ends the post: its server
// sees the client leave, and the late answer never replaces the new page.
TEST_F(EnginePostTest, ANavigationDuringAPostEndsIt) {
  std::atomic<bool> release{false};  // outlives the server that reads it
  LoopbackHttp slow;  // its own server: it holds the one connection it serves
  ASSERT_TRUE(slow.Ok());
  slow.ServeAnswer("/held", "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n",
                   [&release, sent = false](std::string* piece) mutable {
                     if (sent) return false;
                     if (!release.load()) return true;  // held
                     *piece = "<title>late</title>";
                     sent = true;
                     return true;
                   });
  server.Serve("/next", "<title>next</title>");
  const std::string held = slow.Url("/held"), next = server.Url("/next");
  ASSERT_EQ(1, Post(held));
  ASSERT_TRUE(Wait([&] { return slow.Requests() == 1; }));
  ASSERT_TRUE(Show(next));
  release = true;
  EXPECT_TRUE(Wait([&] { return slow.Abandoned() == 1 || held == view->GetLocationUrl(); }));
  EXPECT_EQ(1, slow.Abandoned()) << "the post went on past the navigation";
  EXPECT_STREQ(next.c_str(), view->GetLocationUrl());
  EXPECT_EQ(std::vector<std::string>{}, sink.errors);
}

}  // namespace
