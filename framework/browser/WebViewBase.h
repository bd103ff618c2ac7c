#pragma once
// What our own two web views share (the chat view, which shows its lines on
// the web engine or draws them itself, and the page view used when the
// engine cannot run): the host and sink, the owning thread, the option word,
// navigation with its events and the "app:" links, and the operations that
// need the engine's browser (they answer 0 here).
#include <string>
#include <thread>

#include "framework/browser/WebView.h"

class WebViewBase : public WebView {
 public:
  uint32_t GetVersion() const override { return 0x10001; }
  void Destroy() override;
  int Create(WebHostWindow* host, WebViewSink* sink) override;
  int Detach() override;
  int Move(int32_t x, int32_t y, int32_t width, int32_t height) override;
  int NavigateUrl(const WebNavigateArgs& args) override;
  int Navigate2(const WebNavigateArgs& args) override;
  int Navigate(const char* url) override;
  int ResetBlank(const char* html) override;
  int WriteHtml(const char* html) override;
  int CloseDocument() override { return 0; }
  int OpenDocument() override { return 0; }
  int TranslateAccelerator(const platform::Message*) override { return 0; }
  int SetScroll(int32_t x, int32_t y) override;
  int GetScrollSize(int32_t* width, int32_t* height) override;
  int SetBrowserFlag(int32_t, int) override { return 0; }
  int GetBrowserFlag(int32_t, int*) override { return 0; }
  uint32_t SetOption(uint32_t value) override;
  uint32_t GetOption() const override { return option_; }
  WebHostWindow* GetHostWindow() const override { return host_; }
  int GetBrowser(void**) override { return 0; }
  int SetExternalSite(void* site) override;
  int GetExternalSite(void** out) override;
  int GoBack() override { return 0; }
  int GoForward() override { return 0; }
  int GoHome() override { return 0; }
  int GoSearch() override { return 0; }
  int Refresh() override { return 0; }
  int Refresh2(int32_t) override { return 0; }
  int Stop() override { return 0; }
  void Draw(ISurface* surface, const Rect& clip) override;
  const char* GetLocationUrl() const override { return location_.c_str(); }
  int SendInput(const WebInputEvent&) override { return 0; }
  bool TakeChangedArea(Rect*) override { return false; }

 protected:
  // True when the view is created and called on its own thread; otherwise
  // false, with a log line naming the operation when the thread is foreign.
  bool Usable(const char* operation) const;
  // The part of the host the view covers, in window coordinates.
  Rect ViewRect() const;
  // Kind-specific parts of the operations above.
  virtual void OnNavigated(const std::string& url) = 0;
  virtual int OnReset(const char* html) = 0;
  virtual int OnWrite(const char* html) = 0;
  virtual void OnScroll(int32_t x, int32_t y) = 0;
  virtual void OnScrollSize(int32_t* width, int32_t* height) = 0;
  virtual void OnDraw(ISurface* surface, const Rect& clip) = 0;

  WebViewSink* sink_ = nullptr;

 private:
  int Go(const WebNavigateArgs& args);

  WebHostWindow* host_ = nullptr;
  std::thread::id owner_{};
  Rect place_{};        // the view's rectangle inside the host
  bool placed_ = false;  // before Move the view fills the host
  uint32_t option_ = 0;
  void* externalSite_ = nullptr;
  std::string location_;
};
