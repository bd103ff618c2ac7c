#pragma once
// The eight browser flags of a page view (SetBrowserFlag / GetBrowserFlag):
// kept as set and read back, with the sink told when the menu bar, the tool
// bar, the status bar or full screen changes. Offline, the address bar and
// resizing have no event; an offscreen page has none of these bars, so the
// flags are the view's record of what its user asked for.
#include <cstdint>

class WebView;
class WebViewSink;

class BrowserFlags {
 public:
  enum Which : int32_t {
    kOffline = 0,
    kSilent = 1,
    kMenuBar = 2,
    kToolBar = 3,
    kStatusBar = 4,
    kAddressBar = 5,
    kFullScreen = 6,
    kResizable = 7,
    kCount = 8,
  };
  static bool Known(int32_t which) { return which >= 0 && which < kCount; }

  // Stores the flag; false (nothing stored) for an unknown one. A change of
  // a flag with an event reaches the sink (when there is one).
  bool Set(int32_t which, bool on, WebView* owner, WebViewSink* sink);
  // The flag as 0 or 1 in *on (when given); false for an unknown one.
  bool Get(int32_t which, int* on) const;

 private:
  bool on_[kCount] = {};
};
