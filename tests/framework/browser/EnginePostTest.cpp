// A page view's navigations with a body on the real engine, against a
// loopback server: the answer's size and time limits (the frames going on
// while it comes), the redirects of an answer (which send the body on and
// which become plain loads, which addresses are refused, how many in a row)
// and a navigation that ends a post under way.
#include <gtest/gtest.h>
#include <wpe/webkit.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "framework/browser/EnginePageView.h"
#include "framework/browser/EnginePost.h"
#include "platform/Clock.h"
#include "tests/framework/browser/EngineTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttp.h"

namespace {

using testing_support::LoopbackHttp;

constexpr char kForm[] = "Content-Type: application/x-www-form-urlencoded\r\nX-Game: 7\r\n";
const std::string kBody("name=\xB6\xAB&x=1\0tail", 16);  // a GBK byte pair and a zero byte

struct PostSink : WebViewSink {
  void NavigateComplete(WebView*, const char* url) override { complete.push_back(url ? url : ""); }
  void NavigateError(WebView*, const char* url, const char*, int32_t code, bool*) override {
    errors.push_back(url ? url : "");
    codes.push_back(code);
  }
  void Clear() { *this = PostSink(); }
  std::vector<std::string> complete, errors;
  std::vector<int32_t> codes;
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
// in stalls, then sent).
LoopbackHttp::NextPiece AfterEachFrame(const std::string& body, std::atomic<int>* frames, std::atomic<int>* stalls) {
  constexpr size_t kPiece = 16 << 10;
  size_t sent = 0;
  int lastFrame = -1;
  double waitingSince = 0;
  return [=](std::string* piece) mutable {
    if (sent == body.size()) return false;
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
  int Post(const std::string& url, const std::string& body = kBody) {
    WebNavigateArgs args;
    args.url = url.c_str();
    args.postData = body.data();
    args.postLength = static_cast<uint32_t>(body.size());
    args.headers = kForm;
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
// and the page stays, whether the server gives its length or not. The
// answer comes piece by piece, each after a frame: the frames go on while it
// is read, and a huge one is left after the limit, not read to its end.
TEST_F(EnginePostTest, AnAnswerPastTheSizeLimitIsRefusedWhileFramesGoOn) {
  constexpr size_t kLimit = 64 << 10;
  EnginePost::Limits limits;
  limits.answerBytes = kLimit;
  EnginePost::SetLimits(limits);
  struct Row {
    const char* path;
    size_t size;
    bool length;  // the head says the length (else the answer ends with the connection)
    bool shown;
  } const kRows[] = {
      {"/length-at-limit", kLimit, true, true},  {"/length-past-limit", kLimit + 1, true, false},
      {"/open-at-limit", kLimit, false, true},   {"/open-past-limit", kLimit + 1, false, false},
      {"/huge", 64 * kLimit, false, false},
  };
  for (const Row& r : kRows) {
    const std::string head = std::string("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n") +
                             (r.length ? "Content-Length: " + std::to_string(r.size) + "\r\n" : "");
    server.ServeAnswer(r.path, head, AfterEachFrame(PageOf(r.size), &frames, &stalls));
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
