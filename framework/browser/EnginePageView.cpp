#include "framework/browser/EnginePageView.h"

#include <wpe/webkit.h>

#include <algorithm>
#include <climits>

#include "engine/LogFile.h"
#include "engine/graphics/Surface.h"
#include "framework/browser/EngineWebView.h"
#include "framework/browser/WebEngine.h"
#include "platform/TextCodec.h"

namespace {

constexpr uint32_t kReadyWaitMs = 1000;       // ResetBlank waits this long for the blank page
constexpr uint32_t kAnswerWaitMs = 1000;      // a script's answer is waited for this long
constexpr Color32 kPageGround = 0xFFFFFFFFu;  // under a page that draws no background

struct ScriptAnswer {
  bool done = false;
  int64_t width = 0, height = 0;
};

void OnScrollSizeAnswer(GObject* view, GAsyncResult* result, gpointer data) {
  auto* answer = static_cast<ScriptAnswer*>(data);
  WebKitJavascriptResult* js = webkit_web_view_run_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
  if (js) {
    gchar* text = jsc_value_to_string(webkit_javascript_result_get_js_value(js));
    if (text) {
      long long w = 0, h = 0;
      if (std::sscanf(text, "%lld %lld", &w, &h) == 2) answer->width = w, answer->height = h;
      g_free(text);
    }
    webkit_javascript_result_unref(js);
  }
  answer->done = true;
}

// The script that appends the markup to the page's body.
std::string AppendScript(const std::string& utf8Html) {
  return "(function(h){var b=document.body;if(!b){b=document.createElement('body');"
         "document.documentElement.appendChild(b);}b.insertAdjacentHTML('beforeend',h);})(" +
         ScriptLiteral(utf8Html) + ")";
}

// True when any pixel of the texture is not wholly clear.
bool AnyPixelShows(TextureHandle texture) {
  if (!texture) return false;
  const uint32_t* pixels = GetTexturePixels(texture);
  const int32_t width = GetTextureWidth(texture, 1), height = GetTextureHeight(texture);
  const int32_t pitch = GetTextureWidth(texture, 0);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      if (pixels[static_cast<size_t>(y) * pitch + x] >> 24) return true;
  return false;
}

}  // namespace

EnginePageView::EnginePageView() = default;

EnginePageView::~EnginePageView() { Drop(); }

void EnginePageView::Drop() {
  if (life_) life_->Close();
  post_.reset();
  DropAllPosted();
  DropEngineWebView(web_, this);
  web_ = nullptr;
}

bool EnginePageView::OnViewThread(const std::function<void()>& call) const {
  return web_ && ui_thread_calls::Run(life_, call);
}

void EnginePageView::Destroy() {
  if (life_ && std::this_thread::get_id() != life_->Owner()) {
    // The engine lives on the owner's thread: the view goes there.
    if (ui_thread_calls::Run(life_, [this] { delete this; })) return;
    WriteLog(kLogToFile, "WebView::Destroy: the view's thread did not answer; the view is left");
    return;
  }
  sink_ = nullptr;
  host_ = nullptr;
  delete this;
}

int EnginePageView::Create(WebHostWindow* host, WebViewSink* sink) {
  if (!host || host_ || web_) return 0;
  const Rect r = host->rect;
  // A clear ground: what the engine shows before the page has drawn stays
  // out of sight (Draw puts the page's white under it afterwards).
  EngineViewOptions options;
  options.transparent = true;
  web_ = NewEngineWebView(&surface_, std::max(1, r.Width()), std::max(1, r.Height()), options);
  if (!web_) return 0;
  host_ = host;
  sink_ = sink;
  life_ = std::make_shared<ViewLife>(std::this_thread::get_id());
  Connect();
  return 1;
}

int EnginePageView::Detach() {
  int result = 0;
  if (!OnViewThread([&] {
        sink_ = nullptr;
        host_ = nullptr;
        life_->Close();  // the view is the owner thread's alone from now on
        result = 1;
      }))
    return 0;
  return result;
}

Rect EnginePageView::ViewRect() const { return PlacedViewRect(host_, placed_, place_); }

int EnginePageView::Move(int32_t x, int32_t y, int32_t width, int32_t height) {
  return OnViewThread([&] {
    place_ = MakeRect(x, y, std::max(0, width), std::max(0, height));
    placed_ = true;
    surface_.Resize(std::max(1, width), std::max(1, height));
  }) ? 1 : 0;
}

void EnginePageView::LoadBlank(const std::string& utf8Html) {
  ExpectOwn(kBlankPage);
  pendingScripts_.clear();
  loading_ = true;
  committed_ = false;
  webkit_web_view_load_html(web_, utf8Html.c_str(), kBlankPage);
}

bool EnginePageView::WaitLoaded(uint32_t timeoutMs) {
  return WebEngine::Get().WaitFor([this] { return !loading_ || !web_; }, timeoutMs);
}

int EnginePageView::ResetBlank(const char* html) {
  int result = 0;
  if (!OnViewThread([&] {
        const bool text = html && *html;
        const std::string utf8 = text ? platform::GbkToUtf8(html) : std::string();
        WebNavigateArgs args;
        args.url = kBlankPage;
        if (!BeforeOwn(kBlankPage, args)) {
          // The sink kept the page: the text goes into it, as into the blank one.
          if (text) Script(AppendScript(utf8));
          result = text ? 1 : 0;
          return;
        }
        LoadBlank(utf8);
        // As a browser waits for its blank page before writing into it.
        WaitLoaded(kReadyWaitMs);
        result = text ? 1 : 0;
      }))
    return 0;
  return result;
}

void EnginePageView::WhenLoaded(std::function<void()> call) {
  // The engine counts a load as under way from the moment it was asked for;
  // its start reaches us later.
  if (loading_ || webkit_web_view_is_loading(web_))
    pendingScripts_.push_back(std::move(call));
  else
    call();
}

void EnginePageView::Script(const std::string& script) {
  WhenLoaded([this, script] { RunPageScript(web_, script); });
}

int EnginePageView::WriteHtml(const char* html) {
  if (!html || !*html) return 0;
  return OnViewThread([&] {
    Script(AppendScript(platform::GbkToUtf8(html)));
  }) ? 1 : 0;
}

int EnginePageView::CloseDocument() {
  // Written text is part of the page at once: there is nothing to close.
  return OnViewThread([] {}) ? 1 : 0;
}

int EnginePageView::OpenDocument() {
  return OnViewThread([&] { Script("document.documentElement.innerHTML='<head></head><body></body>';"); }) ? 1 : 0;
}

int EnginePageView::TranslateAccelerator(const platform::Message* message) {
  if (!message || message->message < 0x100 || message->message > 0x108) return 0;
  int result = 0;
  if (!OnViewThread([&] {
        WebInputEvent e;
        const uint32_t m = message->message;
        if (m == 0x100 || m == 0x104) e.kind = WebInputEvent::kKeyDown;
        else if (m == 0x101 || m == 0x105) e.kind = WebInputEvent::kKeyUp;
        else if (m == 0x102 || m == 0x106) e.kind = WebInputEvent::kChar;
        else return;
        e.key = static_cast<uint32_t>(message->wparam);
        result = surface_.Input(e, 0, 0);
      }))
    return 0;
  return result;
}

int EnginePageView::SetScroll(int32_t x, int32_t y) {
  return OnViewThread([&] {
    const std::string sx = x < 0 ? "e.scrollWidth" : std::to_string(x);
    const std::string sy = y < 0 ? "e.scrollHeight" : std::to_string(y);
    Script("(function(){var e=document.scrollingElement||document.documentElement;window.scrollTo(" + sx + "," +
           sy + ");})()");
  }) ? 1 : 0;
}

int EnginePageView::GetScrollSize(int32_t* width, int32_t* height) {
  int result = 0;
  if (!OnViewThread([&] {
        WaitLoaded(kReadyWaitMs);
        // The answer is awaited; a late one still finds its record.
        auto* answer = new ScriptAnswer;
        webkit_web_view_run_javascript(web_,
                                       "(function(){var e=document.scrollingElement||document.documentElement;"
                                       "return e.scrollWidth+' '+e.scrollHeight;})()",
                                       nullptr, OnScrollSizeAnswer, answer);
        if (!WebEngine::Get().WaitFor([answer] { return answer->done; }, kAnswerWaitMs)) return;
        if (width) *width = static_cast<int32_t>(std::clamp<int64_t>(answer->width, 0, INT32_MAX));
        if (height) *height = static_cast<int32_t>(std::clamp<int64_t>(answer->height, 0, INT32_MAX));
        delete answer;
        result = 1;
      }))
    return 0;
  return result;
}

// All eight flags are kept; of them the engine has full screen (refused
// unless set), and silent needs nothing: page dialogs are never shown.
int EnginePageView::SetBrowserFlag(int32_t which, int on) {
  if (!BrowserFlags::Known(which)) return 0;
  return OnViewThread([&] {
    flags_.Set(which, on != 0, this, sink_);
    if (which == BrowserFlags::kFullScreen)
      webkit_settings_set_enable_fullscreen(webkit_web_view_get_settings(web_), on ? TRUE : FALSE);
  }) ? 1 : 0;
}

int EnginePageView::GetBrowserFlag(int32_t which, int* on) {
  if (!BrowserFlags::Known(which)) return 0;
  return OnViewThread([&] { flags_.Get(which, on); }) ? 1 : 0;
}

uint32_t EnginePageView::SetOption(uint32_t value) {
  const uint32_t previous = option_;
  option_ = value;
  return previous;
}

int EnginePageView::GetBrowser(void** out) {
  if (!out) return 0;
  return OnViewThread([&] { *out = g_object_ref(web_); }) ? 1 : 0;
}

int EnginePageView::SetExternalSite(void* site) {
  externalSite_ = site;  // kept for the caller; the engine has no outer site to consult
  return 1;
}

int EnginePageView::GetExternalSite(void** out) {
  if (!out) return 0;
  *out = externalSite_;
  return 1;
}

// Nothing until the page has drawn: the control's own picture stays. Then
// the page over its white ground, where the engine's frame reaches.
void EnginePageView::Draw(ISurface* surface, const Rect& clip) {
  if (!surface || !host_ || !host_->visible || !drawn_ || !life_ || std::this_thread::get_id() != life_->Owner())
    return;
  if (!WebEngine::Get().Running()) return;  // the engine gave up: the control's own background shows
  const Rect view = ViewRect();
  const TextureHandle frame = surface_.Texture();
  const Rect ground = IntersectRect(
      IntersectRect(MakeRect(view.left, view.top, GetTextureWidth(frame, 1), GetTextureHeight(frame)), view), clip);
  if (ground.IsEmpty()) return;
  surface->FillRect(&ground, ground.left, ground.top, ground.Width(), ground.Height(), 0, kPageGround);
  surface_.DrawTo(surface, view, clip);
}

int EnginePageView::SendInput(const WebInputEvent& event) {
  int result = 0;
  if (!OnViewThread([&] {
        if (!host_) return;
        const Rect view = ViewRect();
        const int32_t x = host_->rect.left + event.x - view.left, y = host_->rect.top + event.y - view.top;
        result = surface_.Input(event, x, y);
      }))
    return 0;
  return result;
}

void EnginePageView::ComeBack(int reason) {
  drawn_ = false;
  framesLooked_ = surface_.FrameCount();
  redraw_ = true;
  std::string again = std::move(unshown_);
  unshown_.clear();
  const bool pending = !again.empty();  // a page asked for did not show yet
  if (!WebEngine::Get().Running()) return;
  bool byItself = true;
  if (WebEngine::Get().EndedUnloaded(WebRole::kPage)) {
    // The process loaded nothing: no page of it is to blame, and every view
    // loads what it was to show, as if nothing had happened (failed starts
    // in a row make the engine give up).
    byItself = reloadedByItself_;
    if (again.empty()) again = shown_;
  } else if (WebEngine::Get().NavigatedLast(web_)) {
    // Taken for the cause: it waits, unless a page was asked of it while its
    // process did not answer (that page cannot have made it stop).
    if (reason != WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  } else if (again.empty()) {
    if (reloadedByItself_) return;  // came back once already: its page may be what ends the process
    again = shown_;
  }
  if (again.empty() || again == kBlankPage) return;
  if (!pending && shownPosted_) {
    // The page shown was a post's answer: a load of its address would ask
    // the server for a page it never gave there.
    ShowPostedAgain(shownPosted_);
    reloadedByItself_ = byItself;
    return;
  }
  ExpectOwn(again);
  reloadedByItself_ = byItself;
  WebKitBackForwardListItem* current =
      webkit_back_forward_list_get_current_item(webkit_web_view_get_back_forward_list(web_));
  if (!pending && current && again == webkit_back_forward_list_item_get_uri(current)) {
    // The page shown is its history entry's: that entry is loaded again. A
    // load of its address would make a second entry, as the new process
    // shows no page the address could be the same as. (Not the engine's
    // reload: a process that fails as it starts for one is never reported.)
    webkit_web_view_go_to_back_forward_list_item(web_, current);
    return;
  }
  webkit_web_view_load_uri(web_, again.c_str());
}

bool EnginePageView::TakeChangedArea(Rect* area) {
  if (!host_) return false;
  if (redraw_) {
    // The page's last pixels leave the window.
    redraw_ = false;
    if (area) *area = ViewRect();
    return true;
  }
  // Asked every frame: the engine paints the page only while the host shows
  // it (a strip on a hidden panel costs nothing).
  surface_.SetShown(host_->visible);
  Rect changed;
  const bool anyChanged = surface_.TakeChanged(&changed);
  const Rect view = ViewRect();
  if (!drawn_) {
    // The engine's frames before the page's first pixels are clear. Any new
    // frame is looked at, even one that changed nothing: the first frame of
    // a new web process may be the very picture the window lost when the
    // last one ended.
    if (surface_.FrameCount() == framesLooked_) return false;
    framesLooked_ = surface_.FrameCount();
    if (!AnyPixelShows(surface_.Texture())) return false;
    drawn_ = true;  // the page and its ground show at once, all of it
    if (area) *area = view;
    return true;
  }
  if (!anyChanged) return false;
  if (area) *area = IntersectRect(MakeRect(view.left + changed.left, view.top + changed.top, changed.Width(),
                                           changed.Height()), view);
  return true;
}
