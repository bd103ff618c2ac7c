#include "framework/browser/EngineWatch.h"

#include <wpe/webkit.h>

#include <algorithm>

#include "engine/LogFile.h"

namespace {

EngineWatch* Self(gpointer data) { return static_cast<EngineWatch*>(data); }

uint64_t NowMs() { return static_cast<uint64_t>(g_get_monotonic_time() / 1000); }

void OnResponsiveSignal(GObject* view, GParamSpec*, gpointer data) {
  Self(data)->OnResponsiveness(WEBKIT_WEB_VIEW(view));
}

void OnTerminatedSignal(WebKitWebView* view, WebKitWebProcessTerminationReason, gpointer data) {
  Self(data)->OnProcessEnded(view);
}

gboolean OnProbeTimer(gpointer data) {
  Self(data)->Probe();
  return G_SOURCE_CONTINUE;
}

gboolean OnEndTimer(gpointer data) {
  Self(data)->EndSilent();
  return G_SOURCE_CONTINUE;
}

}  // namespace

EngineWatch::EngineWatch() { StartTimers(); }

EngineWatch::~EngineWatch() { Stop(); }

void EngineWatch::StartTimers() {
  probeSource_ = g_timeout_add(probeMs_, OnProbeTimer, this);
  endSource_ = g_timeout_add(std::max<uint32_t>(1, graceMs_ / 2), OnEndTimer, this);
}

void EngineWatch::StopTimers() {
  if (probeSource_) g_source_remove(probeSource_);
  if (endSource_) g_source_remove(endSource_);
  probeSource_ = endSource_ = 0;
}

void EngineWatch::SetTimes(uint32_t probeMs, uint32_t graceMs, uint32_t startGraceMs) {
  probeMs_ = std::max<uint32_t>(1, probeMs);
  graceMs_ = graceMs;
  startGraceMs_ = startGraceMs;
  if (stopped_) return;
  StopTimers();
  StartTimers();
}

void EngineWatch::Stop() {
  stopped_ = true;
  StopTimers();
  for (const Watched& w : watched_) g_signal_handlers_disconnect_by_data(w.view, this);
  watched_.clear();
}

EngineWatch::Watched* EngineWatch::Find(WebKitWebView* view) {
  const auto it = std::find_if(watched_.begin(), watched_.end(), [view](const Watched& w) { return w.view == view; });
  return it == watched_.end() ? nullptr : &*it;
}

void EngineWatch::Add(WebKitWebView* view, WebRole role) {
  if (!view || stopped_) return;
  watched_.push_back({view, role, 0});
  g_signal_connect(view, "notify::is-web-process-responsive", G_CALLBACK(OnResponsiveSignal), this);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(OnTerminatedSignal), this);
}

void EngineWatch::Remove(WebKitWebView* view) {
  if (!Find(view)) return;
  g_signal_handlers_disconnect_by_data(view, this);
  std::erase_if(watched_, [view](const Watched& w) { return w.view == view; });
}

void EngineWatch::OnResponsiveness(WebKitWebView* view) {
  if (Watched* w = Find(view))
    w->silentSinceMs = webkit_web_view_get_is_web_process_responsive(view) ? 0 : std::max<uint64_t>(1, NowMs());
}

// A view whose process ended is silent no more: whatever it shows next runs
// in a new process.
void EngineWatch::OnProcessEnded(WebKitWebView* view) {
  if (Watched* w = Find(view)) w->silentSinceMs = 0;
}

void EngineWatch::Probe() {
  for (const Watched& w : watched_) {
    WebKitWebViewBackend* backend = webkit_web_view_get_backend(w.view);
    wpe_view_backend* wpe = backend ? webkit_web_view_backend_get_wpe_backend(backend) : nullptr;
    if (!wpe) continue;
    // A smooth turn of no distance, outside the page: nothing scrolls, but
    // the engine expects the web process to answer it. (A notch always
    // scrolls: the engine takes a notch of no value for one up.)
    wpe_input_axis_2d_event e{};
    e.base.type = static_cast<wpe_input_axis_event_type>(wpe_input_axis_event_type_mask_2d |
                                                         wpe_input_axis_event_type_motion_smooth);
    e.base.time = static_cast<uint32_t>(NowMs());
    e.base.x = e.base.y = -1;
    wpe_view_backend_dispatch_axis_event(wpe, &e.base);
  }
}

void EngineWatch::EndSilent() {
  const uint64_t now = NowMs();
  std::vector<WebKitWebView*> due;
  for (const Watched& w : watched_) {
    const uint32_t grace = WebEngine::Get().Loaded(w.role) ? graceMs_ : startGraceMs_;
    if (w.silentSinceMs && now - w.silentSinceMs >= grace) due.push_back(w.view);
  }
  // Ending a process reports the end of each of its views at once: their
  // silence ends with it, and the engine may give up and stop the watch.
  // Each view is therefore looked up again, and nothing found is kept
  // across an end.
  for (WebKitWebView* view : due) {
    if (stopped_) return;
    Watched* w = Find(view);
    if (!w || !w->silentSinceMs) continue;
    w->silentSinceMs = 0;
    if (webkit_web_view_get_is_web_process_responsive(view)) continue;
    WriteLog(kLogToFile, "Web views: the web process of %s stopped answering; it is ended",
             w->role == WebRole::kChat ? "the chat" : "a page");
    webkit_web_view_terminate_web_process(view);
  }
}
