#include "framework/browser/WebViewBase.h"

#include "engine/LogFile.h"
#include "framework/browser/AppLink.h"
#include "platform/WindowMessages.h"

namespace {

constexpr char kBlank[] = "about:blank";

}  // namespace

void WebViewBase::Destroy() {
  if (host_ && !Usable("Destroy")) return;  // the owner thread deletes its view
  sink_ = nullptr;
  host_ = nullptr;
  delete this;
}

int WebViewBase::Create(WebHostWindow* host, WebViewSink* sink) {
  if (!host || host_) return 0;
  host_ = host;
  sink_ = sink;
  owner_ = std::this_thread::get_id();
  return 1;
}

int WebViewBase::Detach() {
  if (!Usable("Detach")) return 0;
  sink_ = nullptr;
  host_ = nullptr;
  return 1;
}

bool WebViewBase::Usable(const char* operation) const {
  if (!host_) return false;
  if (std::this_thread::get_id() == owner_) return true;
  WriteLog(kLogToFile, "WebView::%s refused: called from a thread that does not own the view", operation);
  return false;
}

int WebViewBase::Move(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!Usable("Move")) return 0;
  place_ = MakeRect(x, y, width > 0 ? width : 0, height > 0 ? height : 0);
  placed_ = true;
  return 1;
}

Rect WebViewBase::ViewRect() const { return PlacedViewRect(host_, placed_, place_); }

int WebViewBase::Go(const WebNavigateArgs& args) {
  if (!Usable("Navigate")) return 0;
  if (!args.url) return 0;
  std::string url = args.url;
  uint32_t number = 0;
  if (ParseAppLink(url.c_str(), &number)) {
    // The built-in views' signal to the client: a blank page, and N to the host.
    url = kBlank;
    if (host_->window) platform::PostMessage(host_->window, platform::WM_APP, number, 0);
  }
  bool cancel = false;
  if (sink_)
    sink_->BeforeNavigate2(this, url.c_str(), args.flags, args.targetFrame, args.postData, args.postLength,
                           args.headers, &cancel);
  if (cancel || !host_) return 1;  // the navigation was asked for; the page stays
  location_ = url;
  OnNavigated(url);
  if (sink_) sink_->NavigateComplete(this, location_.c_str());
  return 1;
}

int WebViewBase::NavigateUrl(const WebNavigateArgs& args) { return Go(args); }
int WebViewBase::Navigate2(const WebNavigateArgs& args) { return Go(args); }

int WebViewBase::Navigate(const char* url) {
  WebNavigateArgs args;
  args.url = url && *url ? url : kBlank;
  return Go(args);
}

int WebViewBase::ResetBlank(const char* html) {
  if (!Usable("ResetBlank")) return 0;
  location_ = kBlank;
  return OnReset(html);
}

int WebViewBase::WriteHtml(const char* html) {
  if (!html || !*html || !Usable("WriteHtml")) return 0;
  return OnWrite(html);
}

int WebViewBase::SetScroll(int32_t x, int32_t y) {
  if (!Usable("SetScroll")) return 0;
  OnScroll(x, y);
  return 1;
}

int WebViewBase::GetScrollSize(int32_t* width, int32_t* height) {
  if (!Usable("GetScrollSize")) return 0;
  int32_t w = 0, h = 0;
  OnScrollSize(&w, &h);
  if (width) *width = w;
  if (height) *height = h;
  return 1;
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
  if (!surface || !host_ || !host_->visible || !Usable("Draw")) return;
  const Rect area = IntersectRect(ViewRect(), clip);
  if (area.IsEmpty()) return;
  OnDraw(surface, area);
}
