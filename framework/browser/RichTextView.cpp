/*
 * Shows the chat document in one of two ways: through the web engine's page while page_ exists,
 * and otherwise by scrolling and drawing the laid-out lines here. A write is parsed into parsed_,
 * has its colours made readable and is appended to document_, which is kept up in both cases so
 * that drawing can change over at once. EngineUsable makes that change by dropping page_, which
 * only Create sets. FitWidth has to run before work that depends on the layout or the scroll
 * range.
 */
#include "framework/browser/RichTextView.h"

#include <algorithm>

#include "engine/LogFile.h"
#include "engine/graphics/Surface.h"
#include "framework/browser/ChatColours.h"
#include "framework/browser/EmotionImages.h"
#include "framework/browser/KeyInput.h"
#include "framework/browser/WebEngineHost.h"

RichTextView::RichTextView() : markup_(kTextColour) {}

int RichTextView::Create(WebHostWindow* host, WebViewSink* sink) {
  if (!WebViewBase::Create(host, sink)) return 0;
  // An engine that does not start, or a page that cannot be made, is no failure of Create: page_
  // stays null and the view draws for itself.
  if (WebEngineHost::Get().Start()) {
    const Rect view = ViewRect();
    page_ = WebEngineHost::Get().NewChatPage(document_, std::max(1, view.Width()), std::max(1, view.Height()));
    if (!page_) {
      static bool logged = false;
      if (!logged) WriteLog(kLogToFile, "Web views: the chat's locked page cannot be made; the chat is drawn by our own view");
      logged = true;
    }
  }
  return 1;
}

RichTextView::~RichTextView() {
  page_.reset();
  if (font_) DestroyXFont(font_);
}

bool RichTextView::EngineUsable() {
  if (page_ && !page_->Usable()) {
    page_.reset();  // the engine gave up: the lines are drawn here from now on
    redraw_ = true;
  }
  return page_ != nullptr;
}

void RichTextView::OnMoved() {
  if (page_) page_->Resize(std::max(1, ViewRect().Width()), std::max(1, ViewRect().Height()));
}

int RichTextView::SendInput(const WebInputEvent& event) {
  return Answer([&] {
    if (!EngineUsable()) return OwnInput(event);
    if (!GetHostWindow()) return 0;
    const Rect view = ViewRect();
    const WebHostWindow* host = GetHostWindow();
    // Event positions count from the host's corner, the page's from the view's: with the host at
    // 100, the view at 110 and event.x 30, the page gets 20.
    return page_->Input(event, host->rect.left + event.x - view.left, host->rect.top + event.y - view.top);
  });
}

bool RichTextView::TakeChangedArea(Rect* area) {
  if (!OnOwnThread()) return false;
  const Rect view = ViewRect();
  // Called for its side effect: it may drop the page and set redraw_, which the next test must see
  // in this same call.
  EngineUsable();
  if (redraw_) {
    redraw_ = false;
    if (area) *area = view;
    return true;
  }
  if (!page_) return false;
  // Asked every frame, shown or not.
  const WebHostWindow* host = GetHostWindow();
  page_->SetShown(host && host->visible);
  Rect changed;
  if (!page_->TakeChanged(&changed)) return false;
  if (area)
    *area = IntersectRect(MakeRect(view.left + changed.left, view.top + changed.top, changed.Width(), changed.Height()),
                          view);
  return true;
}

int RichTextView::CloseDocument() {
  // Written text is part of the document at once: there is nothing to close.
  return Reached();
}

int RichTextView::OpenDocument() {
  return Answer([this] {
    // OnReset answers 0 for an empty page, so its result is dropped and the emptied document is
    // answered with 1.
    OnReset(nullptr);
    return 1;
  });
}

int RichTextView::TranslateAccelerator(const platform::Message* message) {
  WebInputEvent key;
  if (!KeyInputOf(message, &key)) return 0;
  return Answer([&] {
    if (EngineUsable()) return page_->Input(key, 0, 0);
    return OwnInput(key);
  });
}

int RichTextView::OwnInput(const WebInputEvent& event) {
  switch (event.kind) {
    case WebInputEvent::kKeyDown: return ScrollByKey(event.key) ? 1 : 0;
    case WebInputEvent::kWheel: return ScrollByWheel(event.notches) ? 1 : 0;
    default: return 0;  // the buttons and the pointer have nothing to do here
  }
}

bool RichTextView::ScrollByWheel(int32_t notches) {
  if (notches == 0) return false;
  // Taken at either end too, as the engine's page takes it: the wheel over
  // the chat never scrolls what lies behind it.
  const int64_t y = int64_t{scrollY_} - int64_t{notches} * kWheelStep;
  // The position is worked out in 64 bits so that a large notch count cannot wrap. The lower clamp
  // matters because OnScroll reads a negative y as the end: -10 passed on as it is would jump to
  // the bottom instead of the top.
  OnScroll(0, static_cast<int32_t>(std::clamp<int64_t>(y, 0, MaxScroll())));
  redraw_ = true;
  return true;
}

bool RichTextView::ScrollByKey(uint32_t virtualKey) {
  // A page step leaves one line step of the old view visible, and is never less than one line step
  // in a very low view.
  const int32_t page = std::max(kLineStep, ViewRect().Height() - kLineStep);
  int32_t y = scrollY_;
  switch (virtualKey) {
    case 0x21: y -= page; break;        // page up
    case 0x22: y += page; break;        // page down
    case 0x23: y = MaxScroll(); break;  // end
    case 0x24: y = 0; break;            // home
    case 0x26: y -= kLineStep; break;   // up
    case 0x28: y += kLineStep; break;   // down
    default: return false;
  }
  // Below 0 would mean the end to OnScroll; the upper limit is applied there.
  OnScroll(0, std::max(0, y));
  redraw_ = true;
  return true;
}

int RichTextView::SetBrowserFlag(int32_t which, int on) {
  if (!BrowserFlags::Known(which)) return 0;
  return Answer([&] { return flags_.Set(which, on != 0, this, sink_) ? 1 : 0; });
}

int RichTextView::GetBrowserFlag(int32_t which, int* on) {
  if (!BrowserFlags::Known(which)) return 0;
  return Answer([&] { return flags_.Get(which, on) ? 1 : 0; });
}

int RichTextView::GetBrowser(void** out) {
  if (!out) return 0;
  return Answer([&] {
    void* browser = EngineUsable() ? page_->NewBrowserRef() : nullptr;
    if (!browser) return 0;
    *out = browser;
    return 1;
  });
}

int RichTextView::Reached() {
  return Answer([] { return 1; });
}

int RichTextView::GoBack() { return Reached(); }
int RichTextView::GoForward() { return Reached(); }
int RichTextView::GoHome() { return Reached(); }
int RichTextView::GoSearch() { return Reached(); }
int RichTextView::Stop() { return Reached(); }

int RichTextView::Refresh() {
  return Answer([this] {
    if (EngineUsable()) page_->Rebuild();
    redraw_ = true;
    return 1;
  });
}

int RichTextView::Refresh2(int32_t) { return Refresh(); }

void RichTextView::FitWidth() {
  // The font comes first, as the layout measures with it. A changed width gives other rows and
  // another height: in a view 300 high, content going from 900 to 700 lowers the largest scroll
  // from 600 to 400, and scrollY_ must follow.
  if (!font_) {
    font_ = CreateXFont("宋体", kFontHeight, 0, 0);
    document_.SetFont(font_);
  }
  const int32_t width = ViewRect().Width();
  if (width != document_.Width()) {
    document_.SetWidth(width);
    scrollY_ = std::min(scrollY_, MaxScroll());
  }
}

int32_t RichTextView::MaxScroll() const {
  return std::max(0, document_.ContentHeight() - ViewRect().Height());
}

void RichTextView::OnNavigated(const std::string&) {
  // The locked page shows its lines and nothing else: whatever page a
  // navigation went to, it is an empty one ("about:blank" is all the chat's
  // control lets through).
  OnReset(nullptr);
}

int RichTextView::OnReset(const char* html) {
  document_.Clear();
  markup_.Reset();
  scrollY_ = 0;
  redraw_ = true;
  // The page has to be emptied before the new text is written, since OnWrite updates it.
  if (EngineUsable()) page_->Reset();
  if (!html || !*html) return 0;  // an empty page
  return OnWrite(html);
}

int RichTextView::OnWrite(const char* html) {
  FitWidth();
  const std::string& folder = EmotionImages::Get().Folder();
  if (folder != markup_.EmotionFolder()) markup_.SetEmotionFolder(folder);
  // Each piece starts from the chat's own state: a FONT an earlier piece
  // left open does not colour this one.
  markup_.Reset();
  parsed_.clear();
  markup_.Parse(html, &parsed_);
  // Done before Append, so the document stores the readable colour and OnDraw can use it
  // unchanged.
  for (MarkupItem& item : parsed_)
    if (item.kind == MarkupItem::kText) item.colour = chat_colours::ReadableOnChatPage(item.colour);
  // Append may drop old lines from the top. If 30 pixels go while scrollY_ is 500, it becomes 470
  // and the same rows stay in view.
  document_.Append(parsed_);
  // Lines dropped at the cap take the view's position with them.
  scrollY_ = std::max(0, scrollY_ - document_.TakeDroppedHeight());
  if (EngineUsable()) page_->Update();
  return 1;
}

void RichTextView::OnScroll(int32_t, int32_t y) {
  FitWidth();
  // A negative y stands for the end: the content height is never below the largest scroll, so the
  // clamp lands there. The page gets the request itself, as -1 or as y without this document's
  // upper limit.
  const int32_t wanted = y < 0 ? document_.ContentHeight() : y;
  scrollY_ = std::clamp(wanted, 0, MaxScroll());
  if (EngineUsable()) page_->ScrollTo(y < 0 ? -1 : y);
}

void RichTextView::OnScrollSize(int32_t* width, int32_t* height) {
  FitWidth();
  *width = ViewRect().Width();
  *height = std::max(document_.ContentHeight(), ViewRect().Height());
}

void RichTextView::OnDraw(ISurface* surface, const Rect& clip) {
  if (EngineUsable()) {
    // The engine's page of the lines, as far as it has drawn it.
    page_->DrawTo(surface, ViewRect(), clip);
    return;
  }
  FitWidth();
  const Rect view = ViewRect();
  const FontHandle previous = surface->SetFont(font_);
  const int32_t fontHeight = GetFontHeight(font_);
  int32_t top = view.top - scrollY_;
  for (const RichDocument::Line& line : document_.Lines()) {
    if (top >= clip.bottom) break;
    if (top + line.height > clip.top) {
      for (const RichDocument::Piece& piece : line.pieces) {
        const int32_t rowTop = top + line.rowTops[piece.row];
        const int32_t rowHeight = line.rowHeights[piece.row];
        if (rowTop >= clip.bottom || rowTop + rowHeight <= clip.top) continue;
        const MarkupItem& item = line.items[piece.item];
        const int32_t x = view.left + piece.x;
        if (item.kind == MarkupItem::kPicture) {
          const TextureHandle texture = EmotionImages::Get().Picture(item.picture);
          const int32_t y = rowTop + (rowHeight - RichDocument::kPictureSide) / 2;
          if (texture) {
            TextureRegion region;
            region.texture = texture;
            region.w = std::min(GetTextureWidth(texture, 1), RichDocument::kPictureSide);
            region.h = std::min(GetTextureHeight(texture), RichDocument::kPictureSide);
            surface->DrawImage(&clip, x, y, 0, 0, 0, 0, &region);
          } else {  // a missing picture keeps its place as an outline
            surface->FillRect(&clip, x, y, RichDocument::kPictureSide, RichDocument::kPictureSide, 0xFF808080u, 0);
          }
        } else {
          // The span has no terminator of its own, so the count bounds it, in characters and not
          // bytes: two double-byte characters take four bytes but count 2. A font height of 12 in
          // a row of 20 starts 4 pixels down.
          surface->DrawText(&clip, x, rowTop + (rowHeight - fontHeight) / 2, 0, 0, item.colour, 0,
                            item.text.data() + piece.begin, piece.chars);
        }
      }
    }
    top += line.height;
  }
  surface->SetFont(previous);
}
