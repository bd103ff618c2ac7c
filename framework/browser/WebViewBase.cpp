/*
 * Keeps the state web views share and turns calls from any thread into work on the thread that
 * called Create. Create records that thread in life_; the operations that touch the page or its
 * place then go through Answer, which runs them there and calls the view's own On... hook. The
 * three navigation calls meet in Go, which asks the sink, stores the address, calls the hook and
 * reports completion. Draw does not switch threads: it returns when called from another one.
 */
#include "framework/browser/WebViewBase.h"

#include "engine/LogFile.h"
#include "framework/browser/AppLink.h"
#include "framework/browser/FrameTasks.h"
#include "platform/WindowMessages.h"

namespace {

constexpr char kBlank[] = "about:blank";

}  // namespace

void WebViewBase::Destroy() {
  // Before Create there is no owning thread, so the deletion happens right here. From another
  // thread, once Run answers true the nested Destroy has already deleted this object, so the
  // return must come before any member is read.
  if (life_ && !OnOwnThread()) {
    // The view goes on its own thread, where it is drawn.
    if (ui_thread_calls::Run(life_, [this] { Destroy(); })) return;
    WriteLog(kLogToFile, "WebView::Destroy: the view's thread did not answer; the view is left");
    return;
  }
  // ViewLife is shared and may outlive the view, so it is closed while the view still exists.
  if (life_) life_->Close();
  sink_ = nullptr;
  host_ = nullptr;
  delete this;
}

int WebViewBase::Create(WebHostWindow* host, WebViewSink* sink) {
  // Detach leaves life_ set, so a view is created once: a second Create answers 0 even after
  // Detach.
  if (!host || life_) return 0;
  host_ = host;
  sink_ = sink;
  life_ = std::make_shared<ViewLife>(std::this_thread::get_id());
  frame_tasks::Install();  // from the view's own thread: its frames carry out other threads' calls
  return 1;
}

int WebViewBase::Detach() {
  return Answer([this] {
    sink_ = nullptr;
    host_ = nullptr;
    life_->Close();  // the view is its own thread's alone from now on
    return 1;
  });
}

bool WebViewBase::OnViewThread(const std::function<void()>& call) const { return life_ && ui_thread_calls::Run(life_, call); }

int WebViewBase::Answer(const std::function<int()>& call) const {
  int result = 0;
  return OnViewThread([&] { result = call(); }) ? result : 0;
}

bool WebViewBase::OnOwnThread() const { return life_ && std::this_thread::get_id() == life_->Owner(); }

int WebViewBase::Move(int32_t x, int32_t y, int32_t width, int32_t height) {
  return Answer([&] {
    // A negative width or height is stored as 0, so a size of -5 by 20 becomes an empty rectangle.
    place_ = MakeRect(x, y, width > 0 ? width : 0, height > 0 ? height : 0);
    placed_ = true;
    OnMoved();
    return 1;
  });
}

Rect WebViewBase::ViewRect() const { return PlacedViewRect(host_, placed_, place_); }

int WebViewBase::Go(const WebNavigateArgs& args) {
  if (!args.url) return 0;
  std::string url = args.url;
  uint32_t number = 0;
  if (ParseAppLink(url.c_str(), &number)) {
    // The built-in views' signal to the client: a blank page, and N to the host.
    url = kBlank;
    // The number travels as the message's wparam. The sink asked below already sees the blank
    // address, not the link.
    if (host_ && host_->window) platform::PostMessage(host_->window, platform::WM_APP, number, 0);
  }
  bool cancel = false;
  if (sink_)
    sink_->BeforeNavigate2(this, url.c_str(), args.flags, args.targetFrame, args.postData, args.postLength,
                           args.headers, &cancel);
  if (cancel) return 1;  // the navigation was asked for; the page stays
  // The address is stored before the hook and the sink run, so GetLocationUrl called from either
  // gives the new page.
  location_ = url;
  OnNavigated(url);
  if (sink_) sink_->NavigateComplete(this, location_.c_str());
  return 1;
}

int WebViewBase::NavigateUrl(const WebNavigateArgs& args) {
  return Answer([&] { return Go(args); });
}

int WebViewBase::Navigate2(const WebNavigateArgs& args) { return NavigateUrl(args); }

int WebViewBase::Navigate(const char* url) {
  WebNavigateArgs args;
  args.url = url && *url ? url : kBlank;
  return NavigateUrl(args);
}

int WebViewBase::ResetBlank(const char* html) {
  // Bypasses Go, so the sink gets neither navigation event for a reset.
  return Answer([&] {
    location_ = kBlank;
    return OnReset(html);
  });
}

int WebViewBase::WriteHtml(const char* html) {
  if (!html || !*html) return 0;
  return Answer([&] { return OnWrite(html); });
}

int WebViewBase::SetScroll(int32_t x, int32_t y) {
  return Answer([&] {
    OnScroll(x, y);
    return 1;
  });
}

int WebViewBase::GetScrollSize(int32_t* width, int32_t* height) {
  return Answer([&] {
    // The hook fills locals, so it never sees a null pointer and the caller may pass null for a
    // size it does not need.
    int32_t w = 0, h = 0;
    OnScrollSize(&w, &h);
    if (width) *width = w;
    if (height) *height = h;
    return 1;
  });
}

uint32_t WebViewBase::SetOption(uint32_t value) {
  const uint32_t previous = option_;
  option_ = value;
  return previous;
}

int WebViewBase::SetExternalSite(void* site) {
  externalSite_ = site;  // kept for the caller; there is no outer site to forward to
  return 1;
}

int WebViewBase::GetExternalSite(void** out) {
  if (!out) return 0;
  *out = externalSite_;
  return 1;
}

void WebViewBase::Draw(ISurface* surface, const Rect& clip) {
  if (!surface || !host_ || !host_->visible || !OnOwnThread()) return;
  // An area outside the clip, or a view of zero size, ends here and OnDraw is not called.
  const Rect area = IntersectRect(ViewRect(), clip);
  if (area.IsEmpty()) return;
  OnDraw(surface, area);
}
