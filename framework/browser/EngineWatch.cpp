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

gboolean OnProbeTimer(gpointer data) {
  Self(data)->Probe();
  return G_SOURCE_CONTINUE;
}

gboolean OnEndTimer(gpointer data) {
  Self(data)->EndSilent();
  return G_SOURCE_CONTINUE;
}

}  // namespace

EngineWatch::EngineWatch() {
  probeSource_ = g_timeout_add(kProbeMs, OnProbeTimer, this);
  endSource_ = g_timeout_add(kGraceMs / 2, OnEndTimer, this);
}

EngineWatch::~EngineWatch() {
  for (const Watched& w : watched_) g_signal_handlers_disconnect_by_data(w.view, this);
  if (probeSource_) g_source_remove(probeSource_);
  if (endSource_) g_source_remove(endSource_);
}

void EngineWatch::Add(WebKitWebView* view, const char* name, bool probed) {
  if (!view) return;
  watched_.push_back({view, name, probed, 0});
  g_signal_connect(view, "notify::is-web-process-responsive", G_CALLBACK(OnResponsiveSignal), this);
}

void EngineWatch::Remove(WebKitWebView* view) {
  const auto gone = std::remove_if(watched_.begin(), watched_.end(), [view](const Watched& w) { return w.view == view; });
  if (gone == watched_.end()) return;
  g_signal_handlers_disconnect_by_data(view, this);
  watched_.erase(gone, watched_.end());
}

void EngineWatch::OnResponsiveness(WebKitWebView* view) {
  for (Watched& w : watched_)
    if (w.view == view)
      w.silentSinceMs = webkit_web_view_get_is_web_process_responsive(view) ? 0 : std::max<uint64_t>(1, NowMs());
}

void EngineWatch::Probe() {
  for (const Watched& w : watched_) {
    if (!w.probed) continue;
    WebKitWebViewBackend* backend = webkit_web_view_get_backend(w.view);
    wpe_view_backend* wpe = backend ? webkit_web_view_backend_get_wpe_backend(backend) : nullptr;
    if (!wpe) continue;
    // No distance, outside the page: nothing scrolls, but the engine
    // expects the web process to answer it.
    wpe_input_axis_event e{wpe_input_axis_event_type_motion, static_cast<uint32_t>(NowMs()), -1, -1, 0, 0, 0};
    wpe_view_backend_dispatch_axis_event(wpe, &e);
  }
}

void EngineWatch::EndSilent() {
  const uint64_t now = NowMs();
  // Ending a process reports its views' ends at once: the list may change.
  std::vector<Watched> silent;
  for (Watched& w : watched_)
    if (w.silentSinceMs && now - w.silentSinceMs >= kGraceMs) {
      w.silentSinceMs = 0;
      silent.push_back(w);
    }
  for (const Watched& w : silent) {
    if (std::none_of(watched_.begin(), watched_.end(), [&](const Watched& x) { return x.view == w.view; })) continue;
    if (webkit_web_view_get_is_web_process_responsive(w.view)) continue;
    WriteLog(kLogToFile, "Web views: the web process of %s stopped answering; it is ended", w.name);
    webkit_web_view_terminate_web_process(w.view);
  }
}
