#pragma once
// A web page inside the engine-drawn window, for example an advertisement:
// the page view on the web engine (EnginePageView) draws the page over the
// control and takes its mouse and keys. It shows http, https and about pages
// and the data set's own files. Until the page has drawn the control's own
// background shows. Without the engine our own page view (NullHtmlView)
// records the URL and logs once that the page is not shown, and the
// control's own background stays in the page's place. The host is
// inset from the control by HtmlOffset at the top-left and HtmlEndOffset at
// the bottom-right (WebViewControl).
#include <cstdint>

#include "ui/controls/WebViewControl.h"

class uiHtmlView : public WebViewControl {
 public:
  static const RuntimeClass kRuntimeClass;

  uiHtmlView();
  ~uiHtmlView() override;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnCreate(int32_t width, int32_t height) override;

  // 1, or 0 for a null or empty url or before creation.
  virtual int Navigate(const char* url);

  void SetOffset(int32_t x, int32_t y) { offset_ = {x, y}; }
  void SetEndOffset(int32_t x, int32_t y) { endOffset_ = {x, y}; }
  // The child-window style of the layouts; kept for them, nothing here uses it.
  void SetHtmlStyle(uint32_t style) { style_ = style; }
  uint32_t GetHtmlStyle() const { return style_; }

 protected:
  // The page sits one pixel down in its host, at the control's full size.
  Rect ViewPlace() const override { return MakeRect(0, 1, GetWidth(), GetHeight()); }

 private:
  WebViewSink sink_;  // the page's events need no answer
  uint32_t style_ = 0x56000000u;
};
