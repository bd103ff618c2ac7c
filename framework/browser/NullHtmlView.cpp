/*
 * Stands in for a page view by accepting calls and drawing nothing, while browser flags still go
 * through the shared flag store.
 */
#include "framework/browser/NullHtmlView.h"

#include "engine/LogFile.h"

void NullHtmlView::OnNavigated(const std::string& url) {
  if (url == "about:blank" || logged_.count(url)) return;
  // The whole set is emptied at the limit, so memory stays bounded.
  if (logged_.size() >= kMaxLoggedUrls) logged_.clear();
  logged_.insert(url);
  WriteLog(kLogToFile, "Web page %s is not shown: the web engine is not running", url.c_str());
}

// Null or empty markup answers 0, unlike a write, which answers 1 whatever it gets.
int NullHtmlView::OnReset(const char* html) { return html && *html ? 1 : 0; }

int NullHtmlView::OnWrite(const char*) { return 1; }

void NullHtmlView::OnScrollSize(int32_t* width, int32_t* height) {
  const Rect view = ViewRect();
  *width = view.Width();
  *height = view.Height();
}

int NullHtmlView::SetBrowserFlag(int32_t which, int on) {
  return Answer([&] { return flags_.Set(which, on != 0, this, sink_) ? 1 : 0; });
}

int NullHtmlView::GetBrowserFlag(int32_t which, int* on) {
  return Answer([&] { return flags_.Get(which, on) ? 1 : 0; });
}
