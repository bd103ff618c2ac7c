#pragma once
// The web engine behind the web views: WPE WebKit drawing offscreen into
// memory, with no display and no GPU. It is started once, on the UI thread,
// by the first view that wants it; from then on its events arrive through the
// main context the UI thread serves (platform/MainContextPump.h). All views
// share one web context that keeps nothing on disk and one web process.
//
// VM_WEB_ENGINE=own asks for our own stand-in views instead; so does an
// engine that cannot start. Either is said once in the log.
#include <cstdint>
#include <string>
#include <vector>

typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitWebContext WebKitWebContext;
typedef struct _WebKitUserContentFilter WebKitUserContentFilter;

class WebEngine {
 public:
  static WebEngine& Get();

  // True when the engine runs (starting it the first time).
  bool Start();
  bool Running() const { return running_; }

  WebKitWebContext* Context() const { return context_; }
  // A live view for a new one to share the web process with (null: none).
  WebKitWebView* RelatedView() const { return views_.empty() ? nullptr : views_.front(); }
  void AddView(WebKitWebView* view);
  void RemoveView(WebKitWebView* view);

  // The compiled rule list of the chat view: every load blocked except the
  // pictures "NN.gif" of the folder (empty: every load blocked). Compiled
  // once per folder; null when it cannot be (the chat then loads nothing).
  WebKitUserContentFilter* ChatFilter(const std::string& emotionFolder);

  // A web process that died: logged once until a page loads again.
  void NoteWebProcessEnded(const char* reason);
  void NoteLoaded() { endLogged_ = false; }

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
  WebEngine() = default;
  bool StartEngine(std::string* why);
  static uint64_t NowMs();
  static void Wait(uint32_t timeoutMs);

  bool tried_ = false;
  bool running_ = false;
  bool endLogged_ = false;
  WebKitWebContext* context_ = nullptr;
  std::vector<WebKitWebView*> views_;
  std::string filterDir_;
  std::string filterFolder_;
  WebKitUserContentFilter* filter_ = nullptr;
};
