#pragma once
// Keeps the engine's web processes answering. The engine says when a web
// process has not answered an event for a few seconds; a page that runs a
// script for ever would then hold its process - and the page views sharing
// it - until the client closes. The page views are probed now and then with
// an event the engine must answer (a wheel turn of no distance, outside the
// page; the chat's page, which runs no script of its own, is not: there it
// would cost the long page a hit test for nothing). A process the engine
// reports as not answering and that still does not answer kGraceMs later
// is ended, as if it had crashed, and its views come back as after a crash.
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

  // The engine's reports and the timers' turns (its callbacks call these).
  void OnResponsiveness(WebKitWebView* view);
  void Probe();
  void EndSilent();

 private:
  struct Watched {
    WebKitWebView* view;
    const char* name;
    bool probed;
    uint64_t silentSinceMs;  // 0 while it answers
  };
  std::vector<Watched> watched_;
  unsigned probeSource_ = 0;
  unsigned endSource_ = 0;
};
