#pragma once
// Our own page view, when the web engine does not run: no page is shown. It
// records the URL of each navigation, logs once per URL that the page is not
// shown, fetches nothing and answers success so callers go on. What shows in
// its place is the control's own background.
#include <set>
#include <string>

#include "framework/browser/BrowserFlags.h"
#include "framework/browser/WebViewBase.h"

class NullHtmlView : public WebViewBase {
 public:
  // The browser flags are kept and their events sent as on the engine.
  int SetBrowserFlag(int32_t which, int on) override;
  int GetBrowserFlag(int32_t which, int* on) override;

  // URLs remembered for the once-per-URL log line; past this many the
  // memory starts over (a line may then be written again).
  static constexpr size_t kMaxLoggedUrls = 256;

 protected:
  void OnNavigated(const std::string& url) override;
  int OnReset(const char* html) override;
  int OnWrite(const char* html) override;
  void OnScroll(int32_t, int32_t) override {}
  void OnScrollSize(int32_t* width, int32_t* height) override;
  void OnDraw(ISurface*, const Rect&) override {}

 private:
  std::set<std::string> logged_;
  BrowserFlags flags_;
};
