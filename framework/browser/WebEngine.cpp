#include "framework/browser/WebEngine.h"

#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>
#include <wpe/webkit.h>
#include <wpe/wpe.h>

#include <algorithm>
#include <cstdlib>

#include "engine/LogFile.h"
#include "framework/browser/EngineAppScheme.h"
#include "framework/browser/EngineChatFilter.h"
#include "framework/browser/EngineDownloads.h"
#include "framework/browser/EngineEnvironment.h"
#include "framework/browser/EngineProcesses.h"
#include "framework/browser/EngineWatch.h"
#include "platform/MainContextPump.h"

namespace {

constexpr char kBackendLibrary[] = "libWPEBackend-fdo-1.0.so.1";

// Memory of one web process, in MiB: above a third of the limit the engine
// releases what it can, above half all it can, and a process still past the
// kill fraction is ended. The pages' limit leaves room for rich pages; the
// chat's page holds text and small pictures. The chat is checked often, so
// that what a flood of lines left behind goes soon after it.
struct MemoryLimit {
  unsigned mib;
  double kill;
  double pollSeconds;
};
constexpr MemoryLimit kPagesMemory = {384, 3.0, 5.0};
constexpr MemoryLimit kChatMemory = {128, 4.0, 2.0};

// The chat reaches no network: every connection goes to a proxy at a port
// nothing can listen on. (Its content filter stops loads; this stops what a
// filter does not see, such as connections opened ahead of a load.)
constexpr char kNoNetwork[] = "http://127.0.0.1:0";

constexpr char kMemorySettings[] = "vm-memory-settings";  // a context's data

WebKitWebContext* NewContext(const MemoryLimit& limit, bool network) {
  WebKitWebsiteDataManager* data = webkit_website_data_manager_new_ephemeral();
  if (!network) {
    WebKitNetworkProxySettings* proxy = webkit_network_proxy_settings_new(kNoNetwork, nullptr);
    webkit_website_data_manager_set_network_proxy_settings(data, WEBKIT_NETWORK_PROXY_MODE_CUSTOM, proxy);
    webkit_network_proxy_settings_free(proxy);
  }
  WebKitMemoryPressureSettings* memory = webkit_memory_pressure_settings_new();
  webkit_memory_pressure_settings_set_memory_limit(memory, limit.mib);
  webkit_memory_pressure_settings_set_kill_threshold(memory, limit.kill);
  webkit_memory_pressure_settings_set_poll_interval(memory, limit.pollSeconds);
  auto* context = static_cast<WebKitWebContext*>(g_object_new(
      WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data, "memory-pressure-settings", memory, nullptr));
  // The engine never gives the settings back: they stay beside the context.
  if (context)
    g_object_set_data_full(G_OBJECT(context), kMemorySettings, memory,
                           reinterpret_cast<GDestroyNotify>(webkit_memory_pressure_settings_free));
  else
    webkit_memory_pressure_settings_free(memory);
  g_object_unref(data);
  // Little is kept in memory: the page views show small pages, and the
  // chat's page loads each emotion picture once (EngineChat.cpp).
  if (context) webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  RefuseDownloads(context);
  return context;
}

}  // namespace

WebEngine& WebEngine::Get() {
  static WebEngine engine;
  return engine;
}

WebEngine::WebEngine() = default;
WebEngine::~WebEngine() = default;

uint64_t WebEngine::NowMs() { return static_cast<uint64_t>(g_get_monotonic_time() / 1000); }

void WebEngine::Wait(uint32_t timeoutMs) { platform::WaitMainContext(std::min<uint32_t>(timeoutMs, 50)); }

bool WebEngine::Start(std::string* why) {
  if (!tried_) {
    tried_ = true;
    running_ = StartEngine();
    if (running_)
      WriteLog(kLogToFile, "Web views: WPE WebKit %u.%u.%u, drawn offscreen", webkit_get_major_version(),
               webkit_get_minor_version(), webkit_get_micro_version());
  }
  if (!running_ && why) *why = why_;
  return running_;
}

bool WebEngine::StartEngine() {
  if (!wpe_loader_init(kBackendLibrary)) return why_ = std::string("no ") + kBackendLibrary, false;
  if (!wpe_fdo_initialize_shm()) return why_ = "its shared-memory backend did not start", false;
  PrepareEngineEnvironment();
  pages_ = NewContext(kPagesMemory, true);
  chat_ = NewContext(kChatMemory, false);
  if (!pages_ || !chat_) return why_ = "no web context", false;
  RegisterAppScheme(pages_);
  watch_ = std::make_unique<EngineWatch>();
  if (watchTimes_) watch_->SetTimes(watchTimes_->probeMs, watchTimes_->graceMs, watchTimes_->startGraceMs);
  platform::EnableMainContext();
  // No web process outlives the program, not even a stopped one, whether
  // the program exits or a signal ends it.
  EndEngineProcessesWithTheProgram();
  return true;
}

WebKitWebContext* WebEngine::Context(WebRole role) { return role == WebRole::kChat ? chat_ : pages_; }

WebKitMemoryPressureSettings* WebEngine::MemorySettings(WebRole role) {
  WebKitWebContext* context = Context(role);
  return context ? static_cast<WebKitMemoryPressureSettings*>(g_object_get_data(G_OBJECT(context), kMemorySettings))
                 : nullptr;
}

WebKitWebView* WebEngine::RelatedView(WebRole role) const {
  for (const View& v : views_)
    if (v.role == role) return v.view;
  return nullptr;
}

void WebEngine::AddView(WebKitWebView* view, WebRole role) {
  if (!view) return;
  views_.push_back({view, role, 0});
  // The first and the last handlers of the view's reports of an end (the
  // view's own handlers are connected after this).
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(OnReportBegins), nullptr);
  g_signal_connect_after(view, "web-process-terminated", G_CALLBACK(OnReportOver), nullptr);
  if (watch_) watch_->Add(view, role);
}

void WebEngine::RemoveView(WebKitWebView* view) {
  g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(OnReportBegins), nullptr);
  g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(OnReportOver), nullptr);
  // A view that goes in the middle of its report ends it.
  if (std::erase(reporting_, view)) EndReportsWhenOver();
  const auto it = std::find_if(views_.begin(), views_.end(), [view](const View& v) { return v.view == view; });
  if (it != views_.end()) {
    const WebRole role = it->role;
    views_.erase(it);
    // The role's last view takes its web process along: the next view's
    // process starts anew, with nothing loaded yet.
    if (!RelatedView(role)) Role(role).loaded = false;
  }
  if (watch_) watch_->Remove(view);
}

WebKitUserContentFilter* WebEngine::ChatFilter(const std::string& emotionFolder) {
  if (!running_) return nullptr;
  if (filter_ && filterFolder_ == emotionFolder) return filter_;
  WebKitUserContentFilter* filter = CompileChatFilter(emotionFolder);
  if (!filter) return nullptr;
  if (filter_) webkit_user_content_filter_unref(filter_);
  filter_ = filter;
  filterFolder_ = emotionFolder;
  return filter_;
}

void WebEngine::NoteLoaded(WebRole role) {
  endLogged_ = false;
  Role(role).loaded = true;
  failedStarts_ = 0;
}

void WebEngine::NoteNavigation(WebKitWebView* view) {
  for (View& v : views_)
    if (v.view == view) v.navigation = ++navigations_;
}

bool WebEngine::NavigatedLast(WebKitWebView* view) const {
  const auto it = std::find_if(views_.begin(), views_.end(), [view](const View& v) { return v.view == view; });
  if (it == views_.end()) return false;
  return std::none_of(views_.begin(), views_.end(),
                      [&](const View& v) { return v.role == it->role && v.navigation > it->navigation; });
}

void WebEngine::SetWatchTimes(uint32_t probeMs, uint32_t graceMs, uint32_t startGraceMs) {
  watchTimes_ = WatchTimes{probeMs, graceMs, startGraceMs};
  if (watch_) watch_->SetTimes(probeMs, graceMs, startGraceMs);
}

void WebEngine::OnReportBegins(WebKitWebView* view, int, void*) { Get().reporting_.push_back(view); }

void WebEngine::OnReportOver(WebKitWebView* view, int, void*) {
  WebEngine& engine = Get();
  const auto it = std::find(engine.reporting_.begin(), engine.reporting_.end(), view);
  if (it != engine.reporting_.end()) engine.reporting_.erase(it);
  engine.EndReportsWhenOver();
}

// The engine reports one process's end to its views from one call, so the
// reports are over at the first turn of the main context outside them. A
// turn served from inside a report (a handler that waits) is no such turn.
void WebEngine::EndReportsWhenOver() {
  const bool ended = std::any_of(std::begin(roles_), std::end(roles_), [](const RoleState& r) { return r.endReported; });
  if (!ended || !reporting_.empty() || endTurnSource_) return;
  // Served before anything else of the main context.
  endTurnSource_ = g_idle_add_full(G_PRIORITY_HIGH, OnEndReportsDone, nullptr, nullptr);
}

int WebEngine::OnEndReportsDone(void*) {
  WebEngine& engine = Get();
  engine.endTurnSource_ = 0;
  // Served from inside a report: the next report is still the same end (the
  // last report over arms the turn again).
  if (!engine.reporting_.empty()) return G_SOURCE_REMOVE;
  for (RoleState& r : engine.roles_) r.endReported = false;
  return G_SOURCE_REMOVE;
}

void WebEngine::NoteWebProcessEnded(WebRole role, const char* reason) {
  if (!running_) return;
  RoleState& r = Role(role);
  if (r.endReported) return;  // another view of the same process
  r.endReported = true;
  EndReportsWhenOver();  // at once when this is no view's report (nothing else reports it)
  const bool failedStart = !r.loaded;
  r.loaded = false;
  r.endedUnloaded = failedStart;
  if (failedStart && ++failedStarts_ >= kFailedStartsToGiveUp) return GiveUp();
  if (endLogged_) return;
  endLogged_ = true;
  WriteLog(kLogToFile, "Web views: the web process of %s ended (%s)", role == WebRole::kChat ? "the chat" : "the pages",
           reason);
}

void WebEngine::GiveUp() {
  running_ = false;
  // Reached from the engine's callbacks, the watch's own turn among them:
  // the watch stops watching and stays until the engine goes.
  if (watch_) watch_->Stop();
  WriteLog(kLogToFile,
           "Web views: the engine's web process ended %d times in a row before it loaded anything; from now on "
           "pages are not shown and the chat is drawn by our own view",
           failedStarts_);
}
