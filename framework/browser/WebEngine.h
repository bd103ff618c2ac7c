#pragma once
// The web engine behind the web views: WPE WebKit drawing offscreen into
// memory, with no display and no GPU. It is started once, on the UI thread,
// by the first view that wants it; from then on its events arrive through the
// main context the UI thread serves (platform/MainContextPump.h).
//
// Two web contexts keep nothing on disk. The page views share one, and one
// web process; the chat views (the room's and the table's) have one of their
// own - a web process of their own, so no page can stop them, and no
// network at all. Each web process is held to a memory
// limit (the engine releases what it can above its thresholds and ends a
// process far past it), and one that stops answering is ended
// (EngineWatch.h). A view whose process ended comes back as after a crash.
//
// The program reaches it through WebEngineHost.h (the engine's module);
// the engine gives up, and the program's own views take over, when its web
// processes fail to start a few times in a row, which it says once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitWebContext WebKitWebContext;
typedef struct _WebKitMemoryPressureSettings WebKitMemoryPressureSettings;
typedef struct _WebKitUserContentFilter WebKitUserContentFilter;
class EngineWatch;

// Which context a web view belongs to.
enum class WebRole { kPage, kChat };

class WebEngine {
 public:
  // Web processes that end before they loaded anything, one after another,
  // that make the engine give up: crashed or gone as they started, or still
  // silent when the watch's long grace for a start ran out (EngineWatch.h) -
  // a process only slow to start on a busy machine is never ended for it. A
  // process's end counts once, however many views it had; a load in any
  // view starts the count again.
  static constexpr int kFailedStartsToGiveUp = 3;

  static WebEngine& Get();

  // True when the engine runs (starting it the first time); otherwise the
  // reason in why (when given).
  bool Start(std::string* why = nullptr);
  // Started and not given up.
  bool Running() const { return running_; }

  WebKitWebContext* Context(WebRole role);
  // The memory limits the role's context was made with (null before the
  // engine starts).
  WebKitMemoryPressureSettings* MemorySettings(WebRole role);
  // A live view of the role for a new one to share the web process with
  // (null: none).
  WebKitWebView* RelatedView(WebRole role) const;
  // The views of the engine, each watched for a web process that stops
  // answering.
  void AddView(WebKitWebView* view, WebRole role);
  void RemoveView(WebKitWebView* view);

  // The compiled rule list of the chat view: every load blocked except the
  // pictures "NN.gif" of the folder (empty: every load blocked). Compiled
  // once per folder; null when it cannot be (the chat is then not shown
  // through the engine).
  WebKitUserContentFilter* ChatFilter(const std::string& emotionFolder);

  // A view's web process ended ("crashed", "over its memory limit", "ended
  // by us"): logged once until a page loads again. The engine reports the
  // end to each view of the process, one view after another in one call:
  // the first report of a role is the process's end, and every report until
  // the main context next turns outside a report is the same end - however
  // much of the main context a report's handlers serve meanwhile (a sink
  // that waits on its view). A process that ended before it loaded anything
  // counts as a failed start. May give up, from inside any of the engine's
  // callbacks: nothing the caller is using goes with it.
  void NoteWebProcessEnded(WebRole role, const char* reason);
  // A view's page began to load in its web process.
  void NoteLoaded(WebRole role);
  // The role's web process loaded a page since it last ended.
  bool Loaded(WebRole role) const { return roles_[Index(role)].loaded; }
  // The role's process that ended last had loaded nothing (a failed start:
  // no page of it is to blame).
  bool EndedUnloaded(WebRole role) const { return roles_[Index(role)].endedUnloaded; }
  // A view started a navigation. When a process ends, the view of the role
  // that started one last is taken for the cause (the page that looped,
  // grew too large or crashed it).
  void NoteNavigation(WebKitWebView* view);
  bool NavigatedLast(WebKitWebView* view) const;

  // The watch's times (EngineWatch.h), also for the watch of an engine not
  // started yet; tests change them.
  void SetWatchTimes(uint32_t probeMs, uint32_t graceMs, uint32_t startGraceMs);
  // The watch: it lives as long as the engine, stopped once it gave up.
  EngineWatch* Watch() { return watch_.get(); }

  // Runs the main context until done() or the time is up (a nested wait of
  // the UI thread for an answer of the engine). Answers done().
  template <typename Done>
  bool WaitFor(Done done, uint32_t timeoutMs) {
    const uint64_t deadline = NowMs() + timeoutMs;
    while (!done()) {
      const uint64_t now = NowMs();
      if (now >= deadline) return false;
      Wait(static_cast<uint32_t>(deadline - now));
    }
    return true;
  }

 private:
  WebEngine();
  ~WebEngine();
  bool StartEngine();
  void GiveUp();
  // A view's report of an end begins and is over (its first and last
  // handlers): reports are under way until every one begun is over.
  static void OnReportBegins(WebKitWebView* view, int reason, void* data);
  static void OnReportOver(WebKitWebView* view, int reason, void* data);
  // Once no report is under way: the turn of the main context that ends
  // the reports of a process's end (armed as the last report is over).
  void EndReportsWhenOver();
  static int OnEndReportsDone(void* data);
  static uint64_t NowMs();
  static void Wait(uint32_t timeoutMs);

  bool tried_ = false;
  std::string why_;  // why it cannot start
  bool running_ = false;
  bool endLogged_ = false;
  int failedStarts_ = 0;
  struct RoleState {
    bool loaded = false;       // its web process loaded a page since the last end
    bool endReported = false;  // an end was reported, its reports not yet over
    bool endedUnloaded = false;  // the last end came before the process loaded anything
  };
  RoleState roles_[2];
  unsigned endTurnSource_ = 0;
  std::vector<WebKitWebView*> reporting_;  // views whose report of an end is under way
  uint64_t navigations_ = 0;
  WebKitWebContext* pages_ = nullptr;
  WebKitWebContext* chat_ = nullptr;
  struct View {
    WebKitWebView* view;
    WebRole role;
    uint64_t navigation;  // the number of its last navigation, 0 for none
  };
  static int Index(WebRole role) { return role == WebRole::kChat ? 1 : 0; }
  RoleState& Role(WebRole role) { return roles_[Index(role)]; }
  std::vector<View> views_;
  std::unique_ptr<EngineWatch> watch_;
  struct WatchTimes {
    uint32_t probeMs, graceMs, startGraceMs;
  };
  std::optional<WatchTimes> watchTimes_;  // set before the watch was made
  std::string filterFolder_;
  WebKitUserContentFilter* filter_ = nullptr;
};
