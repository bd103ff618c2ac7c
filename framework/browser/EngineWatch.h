#pragma once
// Keeps the engine's web processes answering. The engine says when a web
// process has not answered an event for a few seconds; a page that runs a
// script for ever would then hold its process - and the page views sharing
// it - until the client closes. The page views are probed now and then with
// an event the engine must answer (a wheel turn of no distance, outside the
// page; the chat's page, which runs no script of its own, is not: there it
// would cost the long page a hit test for nothing). A process the engine
// reports as not answering and that still does not answer a grace time
// later is ended, as if it had crashed, and its views come back as after a
// crash.
#include <cstdint>
#include <vector>

typedef struct _WebKitWebView WebKitWebView;

class EngineWatch {
 public:
  static constexpr uint32_t kProbeMs = 4000;
  static constexpr uint32_t kGraceMs = 3000;

  EngineWatch();
  ~EngineWatch();
  EngineWatch(const EngineWatch&) = delete;
  EngineWatch& operator=(const EngineWatch&) = delete;

  // The view's name in the log ("the chat", "a page"); probed or not.
  void Add(WebKitWebView* view, const char* name, bool probed);
  void Remove(WebKitWebView* view);
  // How often the page views are probed, and how long a silent process is
  // given before it is ended (tests shorten them).
  void SetTimes(uint32_t probeMs, uint32_t graceMs);
  // Watches nothing from now on. Safe from inside the watch's own turns:
  // the engine gives up from the reports of a process the watch ended.
  void Stop();

  // The engine's reports and the timers' turns (its callbacks call these).
  void OnResponsiveness(WebKitWebView* view);
  void OnProcessEnded(WebKitWebView* view);
  void Probe();
  void EndSilent();

 private:
  struct Watched {
    WebKitWebView* view;
    const char* name;
    bool probed;
    uint64_t silentSinceMs;  // 0 while it answers
  };
  void StartTimers();
  void StopTimers();
  Watched* Find(WebKitWebView* view);

  std::vector<Watched> watched_;
  uint32_t probeMs_ = kProbeMs;
  uint32_t graceMs_ = kGraceMs;
  bool stopped_ = false;
  unsigned probeSource_ = 0;
  unsigned endSource_ = 0;
};
