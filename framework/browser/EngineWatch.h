#pragma once
// Keeps the engine's web processes answering. The engine says when a web
// process has not answered an event for a few seconds; a page that runs a
// script for ever, or a process stopped from outside, would then hold its
// views - the page views sharing it, or the chat - until the client closes.
// Every view is probed now and then with an event the engine must answer (a
// wheel turn of no distance, outside the page). A process the engine
// reports as not answering and that still does not answer a grace time
// later is ended, as if it had crashed, and its views come back as after a
// crash.
//
// A process that has not loaded anything yet is given far longer: on a busy
// machine a new web process may take many seconds to start, and one ended
// then would only start again as slowly. One still silent after that has
// truly failed to start.
#include <cstdint>
#include <vector>

#include "framework/browser/WebEngine.h"

typedef struct _WebKitWebView WebKitWebView;

class EngineWatch {
 public:
  static constexpr uint32_t kProbeMs = 4000;
  static constexpr uint32_t kGraceMs = 3000;
  // Ten times the slowest start measured with eight busy programs a core
  // (3.3 s; 0.4 s on an idle machine).
  static constexpr uint32_t kStartGraceMs = 30000;

  EngineWatch();
  ~EngineWatch();
  EngineWatch(const EngineWatch&) = delete;
  EngineWatch& operator=(const EngineWatch&) = delete;

  void Add(WebKitWebView* view, WebRole role);
  void Remove(WebKitWebView* view);
  // How often the views are probed, and how long a silent process is given
  // before it is ended, once it loaded something and before (tests shorten
  // them).
  void SetTimes(uint32_t probeMs, uint32_t graceMs, uint32_t startGraceMs);
  // Watches nothing from now on. Safe from inside the watch's own turns:
  // the engine gives up from the reports of a process the watch ended.
  void Stop();
  bool Stopped() const { return stopped_; }
  size_t Count() const { return watched_.size(); }

  // The engine's reports and the timers' turns (its callbacks call these).
  void OnResponsiveness(WebKitWebView* view);
  void OnProcessEnded(WebKitWebView* view);
  void Probe();
  void EndSilent();

 private:
  struct Watched {
    WebKitWebView* view;
    WebRole role;
    uint64_t silentSinceMs;  // 0 while it answers
  };
  void StartTimers();
  void StopTimers();
  Watched* Find(WebKitWebView* view);

  std::vector<Watched> watched_;
  uint32_t probeMs_ = kProbeMs;
  uint32_t graceMs_ = kGraceMs;
  uint32_t startGraceMs_ = kStartGraceMs;
  bool stopped_ = false;
  unsigned probeSource_ = 0;
  unsigned endSource_ = 0;
};
