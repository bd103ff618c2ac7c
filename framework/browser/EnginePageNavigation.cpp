// The page view's navigations: the addresses it shows, its own navigations
// (reported to the sink before they start), the ones with a body, those
// aimed at a named frame, and the history's.
#include <libsoup/soup.h>
#include <wpe/webkit.h>

#include <filesystem>
#include <memory>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "framework/browser/AppLink.h"
#include "framework/browser/EngineDownloads.h"
#include "framework/browser/EnginePageView.h"
#include "framework/browser/EngineWebView.h"
#include "framework/browser/WebEngine.h"
#include "platform/TextCodec.h"
#include "platform/WindowMessages.h"

namespace {

constexpr size_t kOwnLoadsKept = 8;  // own navigations awaiting their main resource

// The address as the engine writes it (its requests carry it so).
std::string EngineUri(const std::string& utf8Url) {
  WebKitURIRequest* request = webkit_uri_request_new(utf8Url.c_str());
  std::string uri = webkit_uri_request_get_uri(request);
  g_object_unref(request);
  return uri;
}

// The address's scheme in lower case (schemes are case-blind), or empty.
std::string SchemeOf(const std::string& url) {
  const char* scheme = g_uri_peek_scheme(url.c_str());
  return scheme ? scheme : "";
}

// Where a navigation goes: the page (no target, "_self", "_top", "_parent":
// the page has no parent), a new window ("_blank"), or the frame so named.
enum class Target { kPage, kNewWindow, kFrame };

Target TargetOf(const char* name) {
  if (!name || !*name) return Target::kPage;
  for (const char* page : {"_self", "_top", "_parent"})
    if (g_ascii_strcasecmp(name, page) == 0) return Target::kPage;
  return g_ascii_strcasecmp(name, "_blank") == 0 ? Target::kNewWindow : Target::kFrame;
}

// Our script that sends the named frame, wherever it sits in the page, to
// the address: "ok", or "none" when the page has no such frame. A window
// answers to its frames' names (a frame of another origin too, whose name
// is not readable) unless a property of its own has the name; a frame of
// the page's origin is also known by its name as such.
constexpr char kFrameNavigation[] =
    "(function(u,n){function name(w){try{return w.name;}catch(e){return null;}}"
    "function find(w){var f=null;try{f=w[n];}catch(e){}"
    "if(f&&f!==w&&f.parent===w&&name(f)!==null&&name(f)!==n)f=null;"
    "if(f&&f!==w&&f.parent===w)return f;"
    "for(var i=0;i<w.length;i++){var c=w[i];if(name(c)===n)return c;var r=find(c);if(r)return r;}return null;}"
    "var f=find(window);if(!f)return 'none';f.location.href=u;return 'ok';})";
// It runs in a world of its own: the page's script cannot change what it sees.
constexpr char kOurWorld[] = "vm-host";

void OnFrameNavigationAnswer(GObject* view, GAsyncResult* result, gpointer data) {
  std::unique_ptr<std::string> frame(static_cast<std::string*>(data));
  GError* error = nullptr;
  WebKitJavascriptResult* js = webkit_web_view_run_javascript_in_world_finish(WEBKIT_WEB_VIEW(view), result, &error);
  std::string answer;
  if (js) {
    gchar* text = jsc_value_to_string(webkit_javascript_result_get_js_value(js));
    answer = text ? text : "";
    g_free(text);
    webkit_javascript_result_unref(js);
  }
  if (answer == "none")
    WriteLog(kLogToFile, "WebView: the page has no frame named %s; nothing was loaded", frame->c_str());
  else if (answer != "ok")
    WriteLog(kLogToFile, "WebView: the frame %s was not loaded (%s)", frame->c_str(),
             error ? platform::Utf8ToGbk(error->message).c_str() : "no answer");
  if (error) g_error_free(error);
}

}  // namespace

bool EnginePageView::IsAllowedAddress(const std::string& url) {
  const std::string scheme = SchemeOf(url);
  if (scheme == "http" || scheme == "https" || scheme == "about") return true;
  if (scheme != "file") return false;
  gchar* path = g_filename_from_uri(url.c_str(), nullptr, nullptr);
  if (!path) return false;
  std::error_code error;
  const std::filesystem::path file = std::filesystem::weakly_canonical(path, error);
  g_free(path);
  if (error) return false;
  const std::filesystem::path base = std::filesystem::weakly_canonical(GetBaseDir(), error);
  if (error || base.empty()) return false;
  // Inside the data set: the base folder is a prefix of the path's parts.
  auto b = base.begin(), f = file.begin();
  for (; b != base.end() && !b->empty(); ++b, ++f)
    if (f == file.end() || *f != *b) return false;
  return true;
}

bool EnginePageView::BeforeOwn(const std::string& utf8Url, const WebNavigateArgs& args) {
  bool cancel = false;
  if (sink_) {
    const std::string gbk = platform::Utf8ToGbk(utf8Url);
    sink_->BeforeNavigate2(this, gbk.c_str(), args.flags, args.targetFrame, args.postData, args.postLength,
                           args.headers, &cancel);
  }
  return !cancel && web_;
}

void EnginePageView::ExpectOwn(const std::string& utf8Url) {
  post_.reset();  // a new navigation ends the one with a body under way
  postedPage_.reset();
  filling_.reset();
  reloadedByItself_ = false;
  ownLoads_.push_back(EngineUri(utf8Url));
  if (ownLoads_.size() > kOwnLoadsKept) ownLoads_.pop_front();
}

void EnginePageView::GoBlank() {
  WebNavigateArgs args;
  args.url = kBlankPage;
  if (!BeforeOwn(kBlankPage, args)) return;
  ExpectOwn(kBlankPage);
  webkit_web_view_load_uri(web_, kBlankPage);
}

void EnginePageView::GoFrame(const std::string& frame, const std::string& url) {
  // Once the page being loaded is there, so are its frames.
  WhenLoaded([this, frame, url] {
    const std::string script = std::string(kFrameNavigation) + "(" + ScriptLiteral(url) + "," + ScriptLiteral(frame) + ")";
    webkit_web_view_run_javascript_in_world(web_, script.c_str(), kOurWorld, nullptr, OnFrameNavigationAnswer,
                                            new std::string(platform::Utf8ToGbk(frame)));
  });
}

int EnginePageView::Go(const WebNavigateArgs& args) {
  if (!args.url) return 0;
  const std::string url = platform::GbkToUtf8(args.url);
  const Target target = TargetOf(args.targetFrame);
  const std::string frame = target == Target::kFrame ? platform::GbkToUtf8(args.targetFrame) : std::string();
  uint32_t number = 0;
  if (ParseAppLink(url.c_str(), &number)) {
    // The page's signal to the client: N to the host, and a blank page (or
    // frame) where the link was to go.
    if (host_ && host_->window) platform::PostMessage(host_->window, platform::WM_APP, number, 0);
    if (!WebEngine::Get().Running()) return 1;
    if (target == Target::kPage) GoBlank();
    if (target == Target::kFrame) GoFrame(frame, kBlankPage);
    return 1;
  }
  if (!IsAllowedAddress(url)) {
    WriteLog(kLogToFile, "WebView: %s refused: a page view shows http, https and about pages and the data set's files",
             args.url);
    return 0;
  }
  if (!WebEngine::Get().Running()) return 1;  // the engine gave up: no page is shown any more
  if (target == Target::kNewWindow) {
    // A page view opens no window; the sink hears of the one asked for.
    bool cancel = false;
    if (sink_) sink_->NewWindow2(this, nullptr, &cancel);
    WriteLog(kLogToFile, "WebView: %s was to open a new window; a page view opens none", args.url);
    return 1;
  }
  if (target == Target::kFrame) {
    // The frame's own navigation, as a link in the page would start it: it
    // is not the page's (the sink does not hear of it), and the engine gives
    // such a load no body or headers of ours.
    if (args.postData || (args.headers && *args.headers))
      WriteLog(kLogToFile, "WebView: %s goes to the frame %s without its body and headers", args.url,
               args.targetFrame);
    GoFrame(frame, url);
    return 1;
  }
  // A cancelled navigation was still asked for: the page stays.
  if (!BeforeOwn(url, args)) return 1;
  const std::string headers = args.headers ? platform::GbkToUtf8(args.headers) : std::string();
  if (args.postData) {
    if (IsPostable(url)) {
      StartPost(url, std::string(static_cast<const char*>(args.postData), args.postLength), headers);
      return 1;
    }
    WriteLog(kLogToFile, "WebView: a body goes only to http and https addresses; %s is loaded without it", args.url);
  }
  ExpectOwn(url);
  // Asked again should its web process be ended before the page is there.
  unshown_ = url;
  WebKitURIRequest* request = webkit_uri_request_new(url.c_str());
  if (SoupMessageHeaders* out = webkit_uri_request_get_http_headers(request))
    ForEachHeaderLine(headers, [out](const std::string& name, const std::string& value) {
      soup_message_headers_append(out, name.c_str(), value.c_str());
    });
  webkit_web_view_load_request(web_, request);
  g_object_unref(request);
  return 1;
}

bool EnginePageView::IsPostable(const std::string& url) {
  const std::string scheme = SchemeOf(url);
  return scheme == "http" || scheme == "https";
}

void EnginePageView::StartPost(const std::string& url, const std::string& body, const std::string& headers,
                               int redirects, bool refresh) {
  // The answer shows at the address it came from, as a load of the view's
  // own, and a refresh of it posts again; an error status is the
  // navigation's error, and an answer the view would not show as a page is
  // refused, as for a plain load.
  auto answer = [this, url, body, headers, redirects, refresh, number = ++postNumber_](const EnginePost::Answer& a) {
    if (!a.location.empty()) {
      FollowPostRedirect(url, a, body, headers, redirects, refresh);
      return;
    }
    // The sink may cancel, or go elsewhere, as it hears of the error.
    if (!ErrorStatusShown(url.c_str(), static_cast<unsigned>(a.status)) || !post_ || postNumber_ != number) return;
    if (IsAttachmentDisposition(a.disposition.c_str()) ||
        !webkit_web_view_can_show_mime_type(web_, a.mimeType.c_str())) {
      post_.reset();
      LogRefusedDownload(web_, url.c_str());
      return;
    }
    auto page = std::make_shared<PostedPage>();
    *page = {url, body, headers, a.mimeType, a.charset, std::shared_ptr<GBytes>(g_bytes_ref(a.body), g_bytes_unref)};
    ShowPosted(page, refresh);
  };
  auto failure = [this, url](int code) { PostFailed(url, code); };
  post_ = std::make_unique<EnginePost>(web_, url, body, headers, answer, failure);
}

// As a browser does: 307 and 308 send the same body on to the new address,
// any other redirect loads it as a plain page.
void EnginePageView::FollowPostRedirect(const std::string& url, const EnginePost::Answer& a, const std::string& body,
                                        const std::string& headers, int redirects, bool refresh) {
  const bool bodyOn = a.status == SOUP_STATUS_TEMPORARY_REDIRECT || a.status == SOUP_STATUS_PERMANENT_REDIRECT;
  if (!IsAllowedAddress(a.location) || (bodyOn && !IsPostable(a.location))) {
    WriteLog(kLogToFile, "WebView: the answer to %s sent the page to %s, which is refused",
             platform::Utf8ToGbk(url).c_str(), platform::Utf8ToGbk(a.location).c_str());
    PostFailed(url, G_IO_ERROR_PERMISSION_DENIED);
    return;
  }
  if (!bodyOn) {
    ExpectOwn(a.location);
    webkit_web_view_load_uri(web_, a.location.c_str());
    return;
  }
  if (redirects >= EnginePost::GetLimits().redirects) {
    WriteLog(kLogToFile, "WebView: the answer to %s sent the body on after %d redirects in a row, which is refused",
             platform::Utf8ToGbk(url).c_str(), redirects);
    PostFailed(url, G_IO_ERROR_TOO_MANY_LINKS);
    return;
  }
  StartPost(a.location, body, headers, redirects + 1, refresh);
}

void EnginePageView::PostFailed(const std::string& url, int code) {
  post_.reset();
  bool cancel = false;
  if (sink_) sink_->NavigateError(this, platform::Utf8ToGbk(url).c_str(), nullptr, code, &cancel);
}

int EnginePageView::NavigateUrl(const WebNavigateArgs& args) {
  int result = 0;
  return OnViewThread([&] { result = Go(args); }) ? result : 0;
}

int EnginePageView::Navigate2(const WebNavigateArgs& args) { return NavigateUrl(args); }

int EnginePageView::Navigate(const char* url) {
  WebNavigateArgs args;
  args.url = url && *url ? url : kBlankPage;
  return NavigateUrl(args);
}

// Back and forward are the view's own navigations: reported before they
// start, to the history item's address (a posted answer's own).
void EnginePageView::GoHistory(int step) {
  WebKitBackForwardList* list = webkit_web_view_get_back_forward_list(web_);
  WebKitBackForwardListItem* item = step < 0 ? webkit_back_forward_list_get_back_item(list)
                                             : webkit_back_forward_list_get_forward_item(list);
  if (!item) return;
  const Posted posted = PostedAt(item);
  const std::string url = posted ? posted->url : webkit_back_forward_list_item_get_uri(item);
  WebNavigateArgs args;
  args.url = url.c_str();
  if (!BeforeOwn(url, args)) return;
  ExpectOwn(posted ? webkit_back_forward_list_item_get_uri(item) : url);
  if (posted) filling_ = Filling{posted};
  webkit_web_view_go_to_back_forward_list_item(web_, item);
}

// A reload is no new navigation: it is not reported, as a browser does not
// report its refresh either. The answer to a post is asked for as it came:
// by the same post again.
void EnginePageView::Reload(bool pastCaches) {
  if (postedPage_) {
    const Posted page = postedPage_;
    reloadedByItself_ = false;  // asked for
    StartPost(page->url, page->body, page->headers, 0, true);
    return;
  }
  if (const char* uri = webkit_web_view_get_uri(web_)) ExpectOwn(uri);
  if (pastCaches)
    webkit_web_view_reload_bypass_cache(web_);
  else
    webkit_web_view_reload(web_);
}

int EnginePageView::GoBack() { return OnViewThread([&] { GoHistory(-1); }) ? 1 : 0; }
int EnginePageView::GoForward() { return OnViewThread([&] { GoHistory(1); }) ? 1 : 0; }
// There is no home or search page of our own: both show a blank page.
int EnginePageView::GoHome() { return Navigate(kBlankPage); }
int EnginePageView::GoSearch() { return Navigate(kBlankPage); }
int EnginePageView::Refresh() { return OnViewThread([&] { Reload(false); }) ? 1 : 0; }
// Level 3 reloads completely, past every cache.
int EnginePageView::Refresh2(int32_t level) { return OnViewThread([&] { Reload(level == 3); }) ? 1 : 0; }
int EnginePageView::Stop() {
  return OnViewThread([&] {
    post_.reset();
    filling_.reset();
    webkit_web_view_stop_loading(web_);
  }) ? 1 : 0;
}
