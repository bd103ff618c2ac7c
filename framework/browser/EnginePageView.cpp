#include "framework/browser/EnginePageView.h"

#include <libsoup/soup.h>
#include <wpe/webkit.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/graphics/Surface.h"
#include "framework/browser/AppLink.h"
#include "framework/browser/EngineWebView.h"
#include "framework/browser/WebEngine.h"
#include "platform/TextCodec.h"
#include "platform/WindowMessages.h"

namespace {

constexpr char kBlank[] = "about:blank";
constexpr uint32_t kReadyWaitMs = 1000;    // ResetBlank waits this long for the blank page
constexpr uint32_t kAnswerWaitMs = 1000;   // a script's answer is waited for this long
constexpr int32_t kCommandForward = 1;     // the history commands' numbers
constexpr int32_t kCommandBack = 2;
constexpr int32_t kProgressMax = 10000;

EnginePageView* Self(gpointer data) { return static_cast<EnginePageView*>(data); }

std::string ToGbk(const char* utf8) { return utf8 ? platform::Utf8ToGbk(utf8) : std::string(); }

gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        gpointer data) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    // Nothing is downloaded: what the engine cannot show is dropped.
    if (!webkit_response_policy_decision_is_mime_type_supported(WEBKIT_RESPONSE_POLICY_DECISION(decision))) {
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    return FALSE;
  }
  return Self(data)->OnNavigationAction(decision, type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION);
}

void OnLoadChangedSignal(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  Self(data)->OnLoadChanged(static_cast<int>(event));
}

gboolean OnLoadFailedSignal(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer data) {
  const bool cancelled = g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
                         g_error_matches(error, WEBKIT_POLICY_ERROR,
                                         WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
  return Self(data)->OnLoadFailed(uri, error ? error->code : 0, cancelled) ? TRUE : FALSE;
}

void OnTitleSignal(GObject*, GParamSpec*, gpointer data) { Self(data)->OnTitle(); }
void OnProgressSignal(GObject*, GParamSpec*, gpointer data) { Self(data)->OnProgress(); }

void OnMouseTarget(WebKitWebView*, WebKitHitTestResult* hit, guint, gpointer data) {
  Self(data)->OnHoverLink(webkit_hit_test_result_context_is_link(hit) ? webkit_hit_test_result_get_link_uri(hit)
                                                                     : nullptr);
}

void OnTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer data) {
  Self(data)->OnProcessEnded(static_cast<int>(reason));
}

// Headers given as "Name: value" lines.
void AddHeaders(WebKitURIRequest* request, const std::string& headers) {
  SoupMessageHeaders* out = webkit_uri_request_get_http_headers(request);
  if (!out) return;
  size_t begin = 0;
  while (begin < headers.size()) {
    size_t end = headers.find('\n', begin);
    if (end == std::string::npos) end = headers.size();
    std::string line = headers.substr(begin, end - begin);
    begin = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) continue;
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(" \t"));
    soup_message_headers_append(out, line.substr(0, colon).c_str(), value.c_str());
  }
}

struct ScriptAnswer {
  bool done = false;
  int64_t width = 0, height = 0;
};

void OnScrollSizeAnswer(GObject* view, GAsyncResult* result, gpointer data) {
  auto* answer = static_cast<ScriptAnswer*>(data);
  WebKitJavascriptResult* js = webkit_web_view_run_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
  if (js) {
    gchar* text = jsc_value_to_string(webkit_javascript_result_get_js_value(js));
    if (text) {
      long long w = 0, h = 0;
      if (std::sscanf(text, "%lld %lld", &w, &h) == 2) answer->width = w, answer->height = h;
      g_free(text);
    }
    webkit_javascript_result_unref(js);
  }
  answer->done = true;
}

}  // namespace

EnginePageView::EnginePageView() = default;

EnginePageView::~EnginePageView() { Drop(); }

void EnginePageView::Drop() {
  if (life_) life_->Close();
  DropEngineWebView(web_, this);
  web_ = nullptr;
}

bool EnginePageView::OnViewThread(const std::function<void()>& call) const {
  return web_ && ui_thread_calls::Run(life_, call);
}

void EnginePageView::Destroy() {
  if (life_ && std::this_thread::get_id() != life_->Owner()) {
    // The engine lives on the owner's thread: the view goes there.
    if (ui_thread_calls::Run(life_, [this] { delete this; })) return;
    WriteLog(kLogToFile, "WebView::Destroy: the view's thread did not answer; the view is left");
    return;
  }
  sink_ = nullptr;
  host_ = nullptr;
  delete this;
}

int EnginePageView::Create(WebHostWindow* host, WebViewSink* sink) {
  if (!host || host_ || web_) return 0;
  const Rect r = host->rect;
  web_ = NewEngineWebView(&surface_, std::max(1, r.Width()), std::max(1, r.Height()), EngineViewOptions{});
  if (!web_) return 0;
  host_ = host;
  sink_ = sink;
  life_ = std::make_shared<ViewLife>(std::this_thread::get_id());
  g_signal_connect(web_, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
  g_signal_connect(web_, "load-changed", G_CALLBACK(OnLoadChangedSignal), this);
  g_signal_connect(web_, "load-failed", G_CALLBACK(OnLoadFailedSignal), this);
  g_signal_connect(web_, "notify::title", G_CALLBACK(OnTitleSignal), this);
  g_signal_connect(web_, "notify::estimated-load-progress", G_CALLBACK(OnProgressSignal), this);
  g_signal_connect(web_, "mouse-target-changed", G_CALLBACK(OnMouseTarget), this);
  g_signal_connect(web_, "web-process-terminated", G_CALLBACK(OnTerminated), this);
  return 1;
}

int EnginePageView::Detach() {
  int result = 0;
  if (!OnViewThread([&] {
        sink_ = nullptr;
        host_ = nullptr;
        life_->Close();  // the view is the owner thread's alone from now on
        result = 1;
      }))
    return 0;
  return result;
}

Rect EnginePageView::ViewRect() const { return PlacedViewRect(host_, placed_, place_); }

int EnginePageView::Move(int32_t x, int32_t y, int32_t width, int32_t height) {
  return OnViewThread([&] {
    place_ = MakeRect(x, y, std::max(0, width), std::max(0, height));
    placed_ = true;
    surface_.Resize(std::max(1, width), std::max(1, height));
  }) ? 1 : 0;
}

bool EnginePageView::IsAllowedAddress(const std::string& url) {
  const size_t colon = url.find(':');
  if (colon == std::string::npos) return false;
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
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

int EnginePageView::Go(const WebNavigateArgs& args) {
  if (!args.url) return 0;
  const std::string url = platform::GbkToUtf8(args.url);
  uint32_t number = 0;
  if (ParseAppLink(url.c_str(), &number)) {
    // The page's signal to the client: a blank page, and N to the host.
    if (host_ && host_->window) platform::PostMessage(host_->window, platform::WM_APP, number, 0);
    if (!WebEngine::Get().Running()) return 1;
    ++apiLoads_;
    webkit_web_view_load_uri(web_, kBlank);
    return 1;
  }
  if (!IsAllowedAddress(url)) {
    WriteLog(kLogToFile, "WebView: %s refused: a page view shows http, https and about pages and the data set's files",
             args.url);
    return 0;
  }
  if (!WebEngine::Get().Running()) return 1;  // the engine gave up: no page is shown any more
  WebKitURIRequest* request = webkit_uri_request_new(url.c_str());
  if (args.headers && *args.headers) AddHeaders(request, platform::GbkToUtf8(args.headers));
  if (args.postData && args.postLength && !postLogged_) {
    postLogged_ = true;
    WriteLog(kLogToFile, "WebView: the engine takes no request body from the host; %s is loaded without it", args.url);
  }
  ++apiLoads_;
  // Asked again should its web process be ended before the page is there.
  unshown_ = args.postData && args.postLength ? std::string() : url;
  webkit_web_view_load_request(web_, request);
  g_object_unref(request);
  return 1;
}

int EnginePageView::NavigateUrl(const WebNavigateArgs& args) {
  int result = 0;
  return OnViewThread([&] { result = Go(args); }) ? result : 0;
}

int EnginePageView::Navigate2(const WebNavigateArgs& args) { return NavigateUrl(args); }

int EnginePageView::Navigate(const char* url) {
  WebNavigateArgs args;
  args.url = url && *url ? url : kBlank;
  return NavigateUrl(args);
}

void EnginePageView::LoadBlank(const std::string& utf8Html) {
  pendingScripts_.clear();
  ++apiLoads_;
  loading_ = true;
  committed_ = false;
  webkit_web_view_load_html(web_, utf8Html.c_str(), kBlank);
}

bool EnginePageView::WaitLoaded(uint32_t timeoutMs) {
  return WebEngine::Get().WaitFor([this] { return !loading_ || !web_; }, timeoutMs);
}

int EnginePageView::ResetBlank(const char* html) {
  int result = 0;
  if (!OnViewThread([&] {
        const bool text = html && *html;
        LoadBlank(text ? platform::GbkToUtf8(html) : std::string());
        // As a browser waits for its blank page before writing into it.
        WaitLoaded(kReadyWaitMs);
        result = text ? 1 : 0;
      }))
    return 0;
  return result;
}

void EnginePageView::Script(const std::string& script) {
  if (loading_)
    pendingScripts_.push_back(script);
  else
    RunPageScript(web_, script);
}

int EnginePageView::WriteHtml(const char* html) {
  if (!html || !*html) return 0;
  return OnViewThread([&] {
    Script("(function(h){var b=document.body;if(!b){b=document.createElement('body');"
           "document.documentElement.appendChild(b);}b.insertAdjacentHTML('beforeend',h);})(" +
           ScriptLiteral(platform::GbkToUtf8(html)) + ")");
  }) ? 1 : 0;
}

int EnginePageView::CloseDocument() {
  // Written text is part of the page at once: there is nothing to close.
  return OnViewThread([] {}) ? 1 : 0;
}

int EnginePageView::OpenDocument() {
  return OnViewThread([&] { Script("document.documentElement.innerHTML='<head></head><body></body>';"); }) ? 1 : 0;
}

int EnginePageView::TranslateAccelerator(const platform::Message* message) {
  if (!message || message->message < 0x100 || message->message > 0x108) return 0;
  int result = 0;
  if (!OnViewThread([&] {
        WebInputEvent e;
        const uint32_t m = message->message;
        if (m == 0x100 || m == 0x104) e.kind = WebInputEvent::kKeyDown;
        else if (m == 0x101 || m == 0x105) e.kind = WebInputEvent::kKeyUp;
        else if (m == 0x102 || m == 0x106) e.kind = WebInputEvent::kChar;
        else return;
        e.key = static_cast<uint32_t>(message->wparam);
        result = surface_.Input(e, 0, 0);
      }))
    return 0;
  return result;
}

int EnginePageView::SetScroll(int32_t x, int32_t y) {
  return OnViewThread([&] {
    const std::string sx = x < 0 ? "e.scrollWidth" : std::to_string(x);
    const std::string sy = y < 0 ? "e.scrollHeight" : std::to_string(y);
    Script("(function(){var e=document.scrollingElement||document.documentElement;window.scrollTo(" + sx + "," +
           sy + ");})()");
  }) ? 1 : 0;
}

int EnginePageView::GetScrollSize(int32_t* width, int32_t* height) {
  int result = 0;
  if (!OnViewThread([&] {
        WaitLoaded(kReadyWaitMs);
        // The answer is awaited; a late one still finds its record.
        auto* answer = new ScriptAnswer;
        webkit_web_view_run_javascript(web_,
                                       "(function(){var e=document.scrollingElement||document.documentElement;"
                                       "return e.scrollWidth+' '+e.scrollHeight;})()",
                                       nullptr, OnScrollSizeAnswer, answer);
        if (!WebEngine::Get().WaitFor([answer] { return answer->done; }, kAnswerWaitMs)) return;
        if (width) *width = static_cast<int32_t>(std::clamp<int64_t>(answer->width, 0, INT32_MAX));
        if (height) *height = static_cast<int32_t>(std::clamp<int64_t>(answer->height, 0, INT32_MAX));
        delete answer;
        result = 1;
      }))
    return 0;
  return result;
}

// Of the browser's flags the engine has the silent one (page dialogs are
// never shown anyway) and full screen (refused unless set); the bars and
// the window's own properties do not exist for an offscreen page.
int EnginePageView::SetBrowserFlag(int32_t which, int on) {
  if (which != 1 && which != 6) return 0;
  return OnViewThread([&] {
    flags_[which] = on != 0;
    if (which == 6) webkit_settings_set_enable_fullscreen(webkit_web_view_get_settings(web_), on ? TRUE : FALSE);
  }) ? 1 : 0;
}

int EnginePageView::GetBrowserFlag(int32_t which, int* on) {
  if (which != 1 && which != 6) return 0;
  return OnViewThread([&] {
    if (on) *on = flags_[which] ? 1 : 0;
  }) ? 1 : 0;
}

uint32_t EnginePageView::SetOption(uint32_t value) {
  const uint32_t previous = option_;
  option_ = value;
  return previous;
}

int EnginePageView::GetBrowser(void** out) {
  if (!out) return 0;
  return OnViewThread([&] { *out = g_object_ref(web_); }) ? 1 : 0;
}

int EnginePageView::SetExternalSite(void* site) {
  externalSite_ = site;  // kept for the caller; the engine has no outer site to consult
  return 1;
}

int EnginePageView::GetExternalSite(void** out) {
  if (!out) return 0;
  *out = externalSite_;
  return 1;
}

int EnginePageView::GoBack() { return OnViewThread([&] { webkit_web_view_go_back(web_); }) ? 1 : 0; }
int EnginePageView::GoForward() { return OnViewThread([&] { webkit_web_view_go_forward(web_); }) ? 1 : 0; }
// There is no home or search page of our own: both show a blank page.
int EnginePageView::GoHome() { return Navigate(kBlank); }
int EnginePageView::GoSearch() { return Navigate(kBlank); }
int EnginePageView::Refresh() { return OnViewThread([&] { webkit_web_view_reload(web_); }) ? 1 : 0; }
int EnginePageView::Refresh2(int32_t level) {
  // Level 3 reloads completely, past every cache.
  return OnViewThread([&] {
    if (level == 3)
      webkit_web_view_reload_bypass_cache(web_);
    else
      webkit_web_view_reload(web_);
  }) ? 1 : 0;
}
int EnginePageView::Stop() { return OnViewThread([&] { webkit_web_view_stop_loading(web_); }) ? 1 : 0; }

void EnginePageView::Draw(ISurface* surface, const Rect& clip) {
  if (!surface || !host_ || !host_->visible || !life_ || std::this_thread::get_id() != life_->Owner()) return;
  if (!WebEngine::Get().Running()) return;  // the engine gave up: the control's own background shows
  surface_.DrawTo(surface, ViewRect(), clip);
}

int EnginePageView::SendInput(const WebInputEvent& event) {
  int result = 0;
  if (!OnViewThread([&] {
        if (!host_) return;
        const Rect view = ViewRect();
        const int32_t x = host_->rect.left + event.x - view.left, y = host_->rect.top + event.y - view.top;
        result = surface_.Input(event, x, y);
      }))
    return 0;
  return result;
}

bool EnginePageView::TakeChangedArea(Rect* area) {
  Rect changed;
  if (!host_ || !surface_.TakeChanged(&changed)) return false;
  const Rect view = ViewRect();
  if (area) *area = IntersectRect(MakeRect(view.left + changed.left, view.top + changed.top, changed.Width(),
                                           changed.Height()), view);
  return true;
}

bool EnginePageView::OnNavigationAction(void* decisionObject, bool newWindow) {
  auto* decision = WEBKIT_POLICY_DECISION(decisionObject);
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decisionObject);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
  WebKitURIRequest* request = webkit_navigation_action_get_request(action);
  const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
  const std::string url = uri ? uri : "";
  const bool ours = apiLoads_ > 0 && !newWindow;
  if (ours) --apiLoads_;

  uint32_t number = 0;
  if (ParseAppLink(url.c_str(), &number)) {
    webkit_policy_decision_ignore(decision);
    if (host_ && host_->window) platform::PostMessage(host_->window, platform::WM_APP, number, 0);
    ++apiLoads_;
    webkit_web_view_load_uri(web_, kBlank);
    return true;
  }
  if (newWindow) {
    bool cancel = false;
    if (sink_) sink_->NewWindow2(this, nullptr, &cancel);
    webkit_policy_decision_ignore(decision);  // a page never opens a window
    return true;
  }
  if (!IsAllowedAddress(url)) {
    WriteLog(kLogToFile, "WebView: %s refused: a page view shows http, https and about pages and the data set's files",
             ToGbk(uri).c_str());
    webkit_policy_decision_ignore(decision);
    return true;
  }
  // The engine does not say which frame a navigation is for. A frame's
  // first load is one the page itself starts, with no user's hand in it,
  // while the page's own document is under way or there: the page's
  // navigations are ours, the history's and reloads, and those a user or
  // a script starts while no document of the page is being built.
  const WebKitNavigationType type = webkit_navigation_action_get_navigation_type(action);
  const bool frame = !ours && type == WEBKIT_NAVIGATION_TYPE_OTHER &&
                     !webkit_navigation_action_is_user_gesture(action) && committed_;
  if (frame) return false;
  bool cancel = false;
  if (sink_) {
    const std::string gbk = ToGbk(uri);
    const char* target = webkit_navigation_policy_decision_get_frame_name(navigation);
    const std::string targetGbk = ToGbk(target);
    sink_->BeforeNavigate2(this, gbk.c_str(), 0, target ? targetGbk.c_str() : nullptr, nullptr, 0, nullptr, &cancel);
  }
  if (cancel) {
    webkit_policy_decision_ignore(decision);
    return true;
  }
  webkit_policy_decision_use(decision);
  return true;
}

void EnginePageView::OnLoadChanged(int event) {
  const char* uri = webkit_web_view_get_uri(web_);
  switch (event) {
    case WEBKIT_LOAD_STARTED:
      loading_ = true;
      committed_ = false;
      if (sink_) sink_->DownloadBegin(this);
      break;
    case WEBKIT_LOAD_COMMITTED: {
      committed_ = true;
      unshown_.clear();
      location_ = ToGbk(uri);
      WebEngine::Get().NoteLoaded();
      if (sink_) sink_->NavigateComplete(this, location_.c_str());
      CommandStates();
      break;
    }
    case WEBKIT_LOAD_FINISHED: {
      loading_ = false;
      // The document is complete: the scripts that waited for it run.
      std::vector<std::string> scripts;
      scripts.swap(pendingScripts_);
      for (const std::string& s : scripts) RunPageScript(web_, s);
      location_ = ToGbk(uri);
      if (sink_) sink_->NavigateComplete(this, location_.c_str());
      if (sink_) sink_->DownloadComplete(this);
      break;
    }
    default:
      break;
  }
}

bool EnginePageView::OnLoadFailed(const char* uri, int code, bool cancelled) {
  if (!cancelled && sink_) {
    bool cancel = false;
    const std::string gbk = ToGbk(uri);
    sink_->NavigateError(this, gbk.c_str(), nullptr, code, &cancel);
  }
  return true;  // the engine's own error page is never shown
}

void EnginePageView::OnTitle() {
  const char* title = webkit_web_view_get_title(web_);
  if (sink_) sink_->TitleChange(this, ToGbk(title ? title : "").c_str());
}

void EnginePageView::OnProgress() {
  const double p = webkit_web_view_get_estimated_load_progress(web_);
  if (sink_) sink_->ProgressChange(this, static_cast<int32_t>(std::clamp(p, 0.0, 1.0) * kProgressMax), kProgressMax);
}

void EnginePageView::OnHoverLink(const char* uri) {
  const std::string link = uri ? uri : "";
  if (link == hoverLink_) return;
  hoverLink_ = link;
  if (sink_) sink_->StatusTextChange(this, ToGbk(link.c_str()).c_str());
}

void EnginePageView::CommandStates() {
  const int back = webkit_web_view_can_go_back(web_) ? 1 : 0;
  const int forward = webkit_web_view_can_go_forward(web_) ? 1 : 0;
  if (back != lastBack_ && sink_) sink_->CommandStateChange(this, kCommandBack, back != 0);
  if (forward != lastForward_ && sink_) sink_->CommandStateChange(this, kCommandForward, forward != 0);
  lastBack_ = back;
  lastForward_ = forward;
}

void EnginePageView::OnProcessEnded(int reason) {
  WebEngine::Get().NoteWebProcessEnded(WebRole::kPage, TerminationReason(reason));
  // Nothing of the page is left; the next navigation starts a new process.
  loading_ = false;
  committed_ = false;
  pendingScripts_.clear();
  // A process we ended for not answering took the page asked for with it:
  // it is asked for once more, in a new process.
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API && !unshown_.empty() && WebEngine::Get().Running()) {
    const std::string again = std::move(unshown_);
    unshown_.clear();
    ++apiLoads_;
    webkit_web_view_load_uri(web_, again.c_str());
  }
}
