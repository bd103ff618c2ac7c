/*
 * Creates the web view once the base control exists, then passes it each non-empty URL and places
 * it again. Navigating before the view exists returns 0.
 */
#include "ui/controls/uiHtmlView.h"

const RuntimeClass uiHtmlView::kRuntimeClass = {"uiHtmlView", sizeof(uiHtmlView), &GUI::kRuntimeClass};

uiHtmlView::uiHtmlView() = default;
uiHtmlView::~uiHtmlView() = default;

const RuntimeClass* uiHtmlView::GetRuntimeClass() const { return &kRuntimeClass; }

int uiHtmlView::OnCreate(int32_t width, int32_t height) {
  if (!GUI::OnCreate(width, height)) return 0;
  return CreateView(kWebViewPage, &sink_) ? 1 : 0;
}

int uiHtmlView::Navigate(const char* url) {
  if (!url || !*url || !View()) return 0;
  View()->Navigate(url);
  Place();
  return Changed(1);
}
