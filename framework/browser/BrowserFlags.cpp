#include "framework/browser/BrowserFlags.h"

#include "framework/browser/WebViewSink.h"

bool BrowserFlags::Set(int32_t which, bool on, WebView* owner, WebViewSink* sink) {
  if (!Known(which)) return false;
  const bool changed = on_[which] != on;
  on_[which] = on;
  if (!changed || !sink) return true;
  switch (which) {
    case kMenuBar: sink->OnMenuBar(owner, on); break;
    case kToolBar: sink->OnToolBar(owner, on); break;
    case kStatusBar: sink->OnStatusBar(owner, on); break;
    case kFullScreen: sink->OnFullScreen(owner, on); break;
    default: break;
  }
  return true;
}

bool BrowserFlags::Get(int32_t which, int* on) const {
  if (!Known(which)) return false;
  if (on) *on = on_[which] ? 1 : 0;
  return true;
}
