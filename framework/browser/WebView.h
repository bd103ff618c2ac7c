#pragma once
// The embedded web view of the client. Behind CreateWebView:
//
//   kWebViewPage      a page view on the web engine (EnginePageView): the page
//                     drawn offscreen into the host's rectangle, input
//                     forwarded, the operations and events of a browser
//   kWebViewRichText  the chat's view (RichTextView): a closed set of markup
//                     read by our own reader (RichMarkup.h), kept as lines and
//                     shown through a locked page of the engine
//
// When the engine cannot start (or VM_WEB_ENGINE=own, or its web process
// keeps failing to start) our own views take over: the page view shows no
// page (NullHtmlView) and the chat view draws its lines itself. Every view
// turns a navigation to "app:N" into "about:blank" plus WM_APP with N
// posted to the host window.
//
// The thread that runs Create owns the view. A call from another thread is
// carried out on the owner's thread at its next frame and fails once the
// view is detached (UiThreadCalls.h); the owner's thread keeps the view.
#include <cstdint>

#include "engine/graphics/Rect.h"
#include "framework/browser/WebHostWindow.h"
#include "framework/browser/WebViewSink.h"

class ISurface;
namespace platform {
struct Message;
}

struct WebNavigateArgs {
  const char* url = nullptr;
  uint32_t flags = 0;
  const char* targetFrame = nullptr;
  const void* postData = nullptr;
  uint32_t postLength = 0;
  const char* headers = nullptr;
};

// Input the host hands to a view, in the host's coordinates (relative to
// the host rectangle's top-left).
struct WebInputEvent {
  enum Kind : uint8_t { kMouseMove, kButtonDown, kButtonUp, kWheel, kKeyDown, kKeyUp, kChar };
  Kind kind = kMouseMove;
  int32_t x = 0, y = 0;
  uint32_t button = 0;  // 1 left, 2 right, 3 middle
  int32_t notches = 0;  // wheel: positive scrolls up
  uint32_t key = 0;     // keys: the virtual-key code; kChar: the character (Unicode)
};

class WebView {
 public:
  // Unless said otherwise operations answer 1 for success and 0 for failure.
  virtual uint32_t GetVersion() const = 0;  // 0x10001
  // Deletes the view (after forgetting its sink and host).
  virtual void Destroy() = 0;
  // Places the view in the host; 0 for a null host or a second Create.
  virtual int Create(WebHostWindow* host, WebViewSink* sink) = 0;
  virtual int Detach() = 0;
  // The view's rectangle inside the host.
  virtual int Move(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
  virtual int NavigateUrl(const WebNavigateArgs& args) = 0;
  virtual int Navigate2(const WebNavigateArgs& args) = 0;
  // Null or empty: "about:blank".
  virtual int Navigate(const char* url) = 0;
  // Empties the page and writes the text: 1 when text was written.
  virtual int ResetBlank(const char* html) = 0;
  virtual int WriteHtml(const char* html) = 0;
  virtual int CloseDocument() = 0;
  virtual int OpenDocument() = 0;
  virtual int TranslateAccelerator(const platform::Message* message) = 0;
  // A negative coordinate scrolls to the end on that axis.
  virtual int SetScroll(int32_t x, int32_t y) = 0;
  virtual int GetScrollSize(int32_t* width, int32_t* height) = 0;
  virtual int SetBrowserFlag(int32_t which, int on) = 0;
  virtual int GetBrowserFlag(int32_t which, int* on) = 0;
  // Stores the option word and answers the previous one.
  virtual uint32_t SetOption(uint32_t value) = 0;
  virtual uint32_t GetOption() const = 0;
  virtual WebHostWindow* GetHostWindow() const = 0;
  virtual int GetBrowser(void** out) = 0;
  virtual int SetExternalSite(void* site) = 0;
  virtual int GetExternalSite(void** out) = 0;
  virtual int GoBack() = 0;
  virtual int GoForward() = 0;
  virtual int GoHome() = 0;
  virtual int GoSearch() = 0;
  virtual int Refresh() = 0;
  virtual int Refresh2(int32_t level) = 0;
  virtual int Stop() = 0;

  // Draws the view's part of the host inside the clip.
  virtual void Draw(ISurface* surface, const Rect& clip) = 0;
  // The URL of the last navigation that went ahead ("" before any).
  virtual const char* GetLocationUrl() const = 0;
  // Forwards the host's input to the page; 0 when the view takes none.
  virtual int SendInput(const WebInputEvent& event) = 0;
  // The part of the host the view changed since the last call (it must be
  // drawn again), in window coordinates.
  virtual bool TakeChangedArea(Rect* area) = 0;

 protected:
  virtual ~WebView() = default;  // Destroy deletes
};

enum WebViewKind : uint32_t {
  kWebViewRichText = 1,
  kWebViewPage = 2,
};

// 0 and a new view of the kind in *out, or 1 (null out, unknown kind, no
// memory).
int CreateWebViewById(uint32_t kind, WebView** out);
int CreateWebView(WebViewKind kind, WebView** out);
