#pragma once
// What the chat view and our own page view (used when the engine cannot run)
// share: the host and sink,
// the owning thread (calls from another thread are carried out there at its
// next frame, UiThreadCalls.h), the option word, navigation with its events
// and the "app:" links, and the operations only a browser could carry out
// (they answer 0 unless a view has them).
#include <functional>
#include <memory>
#include <string>

#include "framework/browser/UiThreadCalls.h"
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
  // Carries the call out on the view's thread: at once there, from another
  // thread at its next frame. False before Create, and for another thread
  // once the view is detached or destroyed.
  bool OnViewThread(const std::function<void()>& call) const;
  // OnViewThread with an answer: the call's, or 0 when it was not carried out.
  int Answer(const std::function<int()>& call) const;
  // True on the view's own thread once it is created.
  bool OnOwnThread() const;
  // The part of the host the view covers, in window coordinates.
  Rect ViewRect() const;
  // Kind-specific parts of the operations above (on the view's thread).
  virtual void OnNavigated(const std::string& url) = 0;
  virtual int OnReset(const char* html) = 0;
  virtual int OnWrite(const char* html) = 0;
  virtual void OnScroll(int32_t x, int32_t y) = 0;
  virtual void OnScrollSize(int32_t* width, int32_t* height) = 0;
  virtual void OnDraw(ISurface* surface, const Rect& clip) = 0;
  virtual void OnMoved() {}

  WebViewSink* sink_ = nullptr;

 private:
  int Go(const WebNavigateArgs& args);

  WebHostWindow* host_ = nullptr;
  std::shared_ptr<ViewLife> life_;
  Rect place_{};        // the view's rectangle inside the host
  bool placed_ = false;  // before Move the view fills the host
  uint32_t option_ = 0;
  void* externalSite_ = nullptr;
  std::string location_;
};
