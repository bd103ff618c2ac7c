#pragma once
// The receiver of a web view's events, handed to WebView::Create. Every
// operation does nothing unless overridden; texts are GBK and valid only
// during the call (null when there is none). A view with no sink drops its
// events.
#include <cstdint>

class WebView;

class WebViewSink {
 public:
  virtual ~WebViewSink() = default;
  // Before the page navigates; setting *cancel stops the navigation.
  virtual void BeforeNavigate2(WebView* /*owner*/, const char* /*url*/, uint32_t /*flags*/,
                               const char* /*targetFrame*/, const void* /*postData*/, uint32_t /*postLength*/,
                               const char* /*headers*/, bool* /*cancel*/) {}
  virtual void NewWindow2(WebView* /*owner*/, void* /*window*/, bool* /*cancel*/) {}
  virtual void Reserved(uint32_t /*value*/) {}
  virtual void NavigateComplete(WebView* /*owner*/, const char* /*url*/) {}
  virtual void NavigateError(WebView* /*owner*/, const char* /*url*/, const char* /*frame*/, int32_t /*status*/,
                             bool* /*cancel*/) {}
  virtual void StatusTextChange(WebView* /*owner*/, const char* /*text*/) {}
  virtual void DownloadComplete(WebView* /*owner*/) {}
  virtual void CommandStateChange(WebView* /*owner*/, int32_t /*command*/, bool /*enabled*/) {}
  virtual void DownloadBegin(WebView* /*owner*/) {}
  virtual void ProgressChange(WebView* /*owner*/, int32_t /*progress*/, int32_t /*maximum*/) {}
  virtual void PropertyChange(WebView* /*owner*/, const char* /*name*/) {}
  virtual void TitleChange(WebView* /*owner*/, const char* /*title*/) {}
  virtual void OnQuit(WebView* /*owner*/) {}
  virtual void OnVisible(WebView* /*owner*/, bool /*on*/) {}
  virtual void OnToolBar(WebView* /*owner*/, bool /*on*/) {}
  virtual void OnMenuBar(WebView* /*owner*/, bool /*on*/) {}
  virtual void OnStatusBar(WebView* /*owner*/, bool /*on*/) {}
  virtual void OnFullScreen(WebView* /*owner*/, bool /*on*/) {}
  virtual void OnTheaterMode(WebView* /*owner*/, bool /*on*/) {}
  // Non-zero lets a page show its own context menu; our views answer 0.
  virtual int ShowContextMenu(uint32_t /*menuId*/, int32_t /*screenX*/, int32_t /*screenY*/) { return 0; }
};
