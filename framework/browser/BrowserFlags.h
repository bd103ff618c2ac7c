#pragma once
// A view's browser flags, by number: 0 offline, 1 silent, 2 menu bar, 3 tool
// bar, 4 status bar, 5 address bar, 6 full screen, 7 resizable; any other
// number is refused. Each keeps the value set; a change of the menu bar,
// tool bar, status bar or full screen is told to the sink (OnMenuBar,
// OnToolBar, OnStatusBar, OnFullScreen), as a browser tells its own.
#include <cstdint>

class WebView;
class WebViewSink;

class BrowserFlags {
 public:
  static constexpr int32_t kCount = 8;
  static bool Known(int32_t which) { return which >= 0 && which < kCount; }

  // False for an unknown flag.
  bool Set(int32_t which, bool on, WebView* owner, WebViewSink* sink);
  // False for an unknown flag; *on (when given) is 0 or 1.
  bool Get(int32_t which, int* on) const;

 private:
  bool flags_[kCount] = {};
};
