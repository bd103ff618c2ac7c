// The page view's side of the engine's events: which navigations go ahead
// and which reach the sink, the load's progress, title, hovered links and
// the web process's end.
#include <libsoup/soup.h>
#include <wpe/webkit.h>

#include <algorithm>
#include <cstring>

#include "engine/LogFile.h"
#include "framework/browser/AppLink.h"
#include "framework/browser/EngineDownloads.h"
#include "framework/browser/EnginePageView.h"
#include "framework/browser/EngineWebView.h"
#include "framework/browser/WebEngine.h"
#include "platform/TextCodec.h"
#include "platform/WindowMessages.h"

namespace {

constexpr int32_t kCommandForward = 1;  // the history commands' numbers
constexpr int32_t kCommandBack = 2;
constexpr int32_t kProgressMax = 10000;
// The answers of a server that are errors of the page (4xx, 5xx).
constexpr unsigned kFirstErrorStatus = 400, kLastErrorStatus = 599;

EnginePageView* Self(gpointer data) { return static_cast<EnginePageView*>(data); }

std::string ToGbk(const char* utf8) { return utf8 ? platform::Utf8ToGbk(utf8) : std::string(); }

gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        gpointer data) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return Self(data)->OnResponse(decision) ? TRUE : FALSE;
  return Self(data)->OnNavigationAction(decision, type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION);
}

// The request's header lines, "Name: value\r\n" each.
std::string HeaderLines(WebKitURIRequest* request) {
  std::string lines;
  if (SoupMessageHeaders* headers = webkit_uri_request_get_http_headers(request))
    soup_message_headers_foreach(
        headers,
        [](const char* name, const char* value, gpointer data) {
          *static_cast<std::string*>(data) += std::string(name) + ": " + value + "\r\n";
        },
        &lines);
  return lines;
}

void OnResourceLoadSignal(WebKitWebView*, WebKitWebResource* resource, WebKitURIRequest* request, gpointer data) {
  Self(data)->OnResourceLoad(resource, request);
}

void OnLoadChangedSignal(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  Self(data)->OnLoadChanged(static_cast<int>(event));
}

gboolean OnLoadFailedSignal(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer data) {
  // Loads stopped by the view or its sink, and answers the view would not
  // show, are no errors of the network.
  const bool refused = g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
                       g_error_matches(error, WEBKIT_POLICY_ERROR,
                                       WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
  return Self(data)->OnLoadFailed(uri, error ? error->code : 0, refused) ? TRUE : FALSE;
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

}  // namespace

void EnginePageView::Connect() {
  g_signal_connect(web_, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
  g_signal_connect(web_, "resource-load-started", G_CALLBACK(OnResourceLoadSignal), this);
  g_signal_connect(web_, "load-changed", G_CALLBACK(OnLoadChangedSignal), this);
  g_signal_connect(web_, "load-failed", G_CALLBACK(OnLoadFailedSignal), this);
  g_signal_connect(web_, "notify::title", G_CALLBACK(OnTitleSignal), this);
  g_signal_connect(web_, "notify::estimated-load-progress", G_CALLBACK(OnProgressSignal), this);
  g_signal_connect(web_, "mouse-target-changed", G_CALLBACK(OnMouseTarget), this);
  g_signal_connect(web_, "web-process-terminated", G_CALLBACK(OnTerminated), this);
}

// The engine does not say at this point whether a navigation is the page's
// or a frame's: what any navigation may not do is refused here, and the
// page's own are reported once its main resource starts (OnResourceLoad).
bool EnginePageView::OnNavigationAction(void* decisionObject, bool newWindow) {
  auto* decision = WEBKIT_POLICY_DECISION(decisionObject);
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decisionObject);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
  WebKitURIRequest* request = webkit_navigation_action_get_request(action);
  const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
  const std::string url = uri ? uri : "";

  uint32_t number = 0;
  if (ParseAppLink(url.c_str(), &number)) {
    // The page's signal to the client. The link is followed where it was
    // made (the engine does not say where): a frame shows the app scheme's
    // empty document and the page around it stays; a load of the page
    // itself gives way to the blank page as it starts (LeaveAppPage). A link
    // for a new window opens none.
    if (host_ && host_->window) platform::PostMessage(host_->window, platform::WM_APP, number, 0);
    if (newWindow)
      webkit_policy_decision_ignore(decision);
    else
      webkit_policy_decision_use(decision);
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
  webkit_policy_decision_use(decision);
  return true;
}

// Every navigation of the page starts the load of the view's main resource;
// a frame's load and the page's pictures, scripts and styles start others.
// A navigation the sink cancels here is stopped before its answer is read,
// and the page stays.
void EnginePageView::OnResourceLoad(WebKitWebResource* resource, WebKitURIRequest* request) {
  if (resource != webkit_web_view_get_main_resource(web_)) return;
  const char* uri = webkit_uri_request_get_uri(request);
  const std::string url = uri ? uri : "";
  mainLoad_ = url;
  if (url == leftForApp_) leftForApp_.clear();  // a new load there fails for itself
  if (ParseAppLink(url.c_str(), nullptr)) return LeaveAppPage(uri);
  const auto own = std::find(ownLoads_.begin(), ownLoads_.end(), url);
  if (own != ownLoads_.end()) {
    ownLoads_.erase(ownLoads_.begin(), own + 1);  // those before it were superseded
    return;
  }
  bool cancel = false;
  if (sink_) {
    const std::string gbk = ToGbk(uri);
    const std::string headers = ToGbk(HeaderLines(request).c_str());
    sink_->BeforeNavigate2(this, gbk.c_str(), 0, nullptr, nullptr, 0, headers.empty() ? nullptr : headers.c_str(),
                           &cancel);
  }
  if (cancel)
    webkit_web_view_stop_loading(web_);
  else
    postedPage_.reset();  // the page goes: a refresh no longer posts
}

// An answer of the server that is an error (4xx, 5xx) for the page itself
// is its navigation's error, with the status as the code; the server's own
// error page still shows unless the sink cancels, and the page then stays.
// Answers for the page's frames come here too: the page's is the one for the
// main resource before the load commits.
bool EnginePageView::OnResponse(void* decisionObject) {
  auto* decision = WEBKIT_RESPONSE_POLICY_DECISION(decisionObject);
  WebKitURIResponse* response = webkit_response_policy_decision_get_response(decision);
  const unsigned status = response ? webkit_uri_response_get_status_code(response) : 0;
  WebKitWebResource* main = webkit_web_view_get_main_resource(web_);
  const char* uri = response ? webkit_uri_response_get_uri(response) : nullptr;
  const char* mainUri = main ? webkit_web_resource_get_uri(main) : nullptr;
  if (!committed_ && uri && mainUri && std::strcmp(uri, mainUri) == 0 && !ErrorStatusShown(uri, status)) {
    webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
    return true;
  }
  // Nothing is downloaded: what the engine cannot show, or is asked to
  // save, is refused. Decided here, never left to the engine, whose own
  // answer to such a load is to save it.
  if (!webkit_response_policy_decision_is_mime_type_supported(decision) || IsAttachment(response)) {
    LogRefusedDownload(web_, uri);
    webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
    return true;
  }
  webkit_policy_decision_use(WEBKIT_POLICY_DECISION(decision));
  return true;
}

bool EnginePageView::ErrorStatusShown(const char* utf8Url, unsigned status) {
  if (status < kFirstErrorStatus || status > kLastErrorStatus) return true;
  bool cancel = false;
  if (sink_) sink_->NavigateError(this, ToGbk(utf8Url).c_str(), nullptr, static_cast<int32_t>(status), &cancel);
  return !cancel;
}

// The page's own load reached "app:" (as it started, or by a redirect):
// the page becomes "about:blank" as after a navigation of the view's own,
// and the sink hears of that one.
void EnginePageView::LeaveAppPage(const char* uri) {
  if (!uri || !ParseAppLink(uri, nullptr)) return;
  leftForApp_ = mainLoad_;
  webkit_web_view_stop_loading(web_);
  GoBlank();
}

void EnginePageView::OnLoadChanged(int event) {
  const char* uri = webkit_web_view_get_uri(web_);
  switch (event) {
    case WEBKIT_LOAD_STARTED:
      WebEngine::Get().NoteNavigation(web_);
      loading_ = true;
      committed_ = false;
      if (sink_ && !filling_) sink_->DownloadBegin(this);
      break;
    case WEBKIT_LOAD_REDIRECTED:
      LeaveAppPage(uri);
      break;
    case WEBKIT_LOAD_COMMITTED: {
      committed_ = true;
      if (PostedBlankCommitted(uri)) {
        WebEngine::Get().NoteLoaded(WebRole::kPage);
        break;
      }
      unshown_.clear();
      shown_ = uri ? uri : "";
      shownPosted_ = postedPage_;  // set here only when the load committing is the answer's own (FillPosted)
      location_ = ToGbk(uri);
      WebEngine::Get().NoteLoaded(WebRole::kPage);
      if (sink_) sink_->NavigateComplete(this, location_.c_str());
      CommandStates();
      break;
    }
    case WEBKIT_LOAD_FINISHED: {
      if (filling_ && filling_->committed) {
        PostedBlankFinished();
        break;
      }
      if (filling_) {
        // A load before the blank page of a posted answer, ended by it.
        if (sink_) sink_->DownloadComplete(this);
        break;
      }
      loading_ = false;
      // The document is complete: the scripts that waited for it run.
      std::vector<std::function<void()>> scripts;
      scripts.swap(pendingScripts_);
      for (const auto& script : scripts) script();
      location_ = ToGbk(uri);
      // A load stopped before its document came leaves the page as it was.
      if (committed_ && sink_) sink_->NavigateComplete(this, location_.c_str());
      if (sink_) sink_->DownloadComplete(this);
      break;
    }
    default:
      break;
  }
}

// A failure the engine reports for a load the view left - one that gave
// way to the blank page of an "app:" address, whatever the error - is no
// error of the page; nor is one without an address.
bool EnginePageView::OnLoadFailed(const char* uri, int code, bool refused) {
  if (!uri || !*uri || ParseAppLink(uri, nullptr) || uri == leftForApp_) refused = true;
  if (!refused && sink_) {
    bool cancel = false;
    const std::string gbk = ToGbk(uri);
    sink_->NavigateError(this, gbk.c_str(), nullptr, code, &cancel);
  }
  return true;  // the engine's own error page is never shown
}

void EnginePageView::OnTitle() {
  if (filling_) return;  // the blank page under a posted answer
  const char* title = webkit_web_view_get_title(web_);
  if (sink_) sink_->TitleChange(this, ToGbk(title ? title : "").c_str());
}

void EnginePageView::OnProgress() {
  if (filling_) return;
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
  ownLoads_.clear();
  filling_.reset();
  ComeBack(reason);
}
