/*
 * Stores the flags and passes changes of four of them to the sink.
 */
#include "framework/browser/BrowserFlags.h"

#include "framework/browser/WebViewSink.h"

bool BrowserFlags::Set(int32_t which, bool on, WebView* owner, WebViewSink* sink) {
  if (!Known(which)) return false;
  const bool changed = flags_[which] != on;
  // Stored before the sink is called, so a handler that calls Get reads the new value. Setting the
  // same value again tells nobody.
  flags_[which] = on;
  if (!changed || !sink) return true;
  switch (which) {
    case 2: sink->OnMenuBar(owner, on); break;
    case 3: sink->OnToolBar(owner, on); break;
    case 4: sink->OnStatusBar(owner, on); break;
    case 6: sink->OnFullScreen(owner, on); break;
    default: break;
  }
  return true;
}

bool BrowserFlags::Get(int32_t which, int* on) const {
  if (!Known(which)) return false;
  if (on) *on = flags_[which] ? 1 : 0;
  return true;
}
