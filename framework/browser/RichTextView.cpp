#include "framework/browser/RichTextView.h"

#include <algorithm>

#include "engine/graphics/Surface.h"
#include "framework/browser/EmotionImages.h"
#include "framework/browser/WebEngine.h"

RichTextView::RichTextView() : markup_(kTextColour) {}

int RichTextView::Create(WebHostWindow* host, WebViewSink* sink) {
  if (!WebViewBase::Create(host, sink)) return 0;
  if (WebEngine::Get().Start()) {
    auto engine = std::make_unique<EngineChat>();
    const Rect view = ViewRect();
    if (engine->Create(std::max(1, view.Width()), std::max(1, view.Height()))) engine_ = std::move(engine);
  }
  return 1;
}

int RichTextView::Move(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!WebViewBase::Move(x, y, width, height)) return 0;
  if (engine_) engine_->Resize(std::max(1, width), std::max(1, height));
  return 1;
}

int RichTextView::SendInput(const WebInputEvent& event) {
  if (!engine_ || !Usable("SendInput")) return 0;
  const Rect view = ViewRect();
  const WebHostWindow* host = GetHostWindow();
  return engine_->Surface().Input(event, host->rect.left + event.x - view.left, host->rect.top + event.y - view.top);
}

bool RichTextView::TakeChangedArea(Rect* area) {
  if (!engine_) return false;
  // The host asks every frame, shown or not: the engine paints the page only
  // while the host shows it (a chat on a tab behind another costs nothing).
  const WebHostWindow* host = GetHostWindow();
  engine_->Surface().SetShown(host && host->visible);
  Rect changed;
  if (!engine_->Surface().TakeChanged(&changed)) return false;
  const Rect view = ViewRect();
  if (area)
    *area = IntersectRect(MakeRect(view.left + changed.left, view.top + changed.top, changed.Width(), changed.Height()),
                          view);
  return true;
}

RichTextView::~RichTextView() {
  if (font_) DestroyXFont(font_);
}

void RichTextView::FitWidth() {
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
  // The chat keeps its document: only "about:blank" is ever let through.
}

int RichTextView::OnReset(const char* html) {
  document_.Clear();
  markup_.Reset();
  scrollY_ = 0;
  if (engine_) engine_->Reset(document_);
  if (!html || !*html) return 0;  // an empty page
  return OnWrite(html);
}

int RichTextView::OnWrite(const char* html) {
  FitWidth();
  const std::string& folder = EmotionImages::Get().Folder();
  if (folder != markup_.EmotionFolder()) markup_.SetEmotionFolder(folder);
  parsed_.clear();
  markup_.Parse(html, &parsed_);
  document_.Append(parsed_);
  // Lines dropped at the cap take the view's position with them.
  scrollY_ = std::max(0, scrollY_ - document_.TakeDroppedHeight());
  if (engine_) engine_->Update(document_);
  return 1;
}

void RichTextView::OnScroll(int32_t, int32_t y) {
  FitWidth();
  const int32_t wanted = y < 0 ? document_.ContentHeight() : y;
  scrollY_ = std::clamp(wanted, 0, MaxScroll());
  if (engine_) engine_->ScrollTo(y < 0 ? -1 : y);
}

void RichTextView::OnScrollSize(int32_t* width, int32_t* height) {
  FitWidth();
  *width = ViewRect().Width();
  *height = std::max(document_.ContentHeight(), ViewRect().Height());
}

void RichTextView::OnDraw(ISurface* surface, const Rect& clip) {
  if (engine_) {
    // The engine's page of the lines, as far as it has drawn it.
    engine_->Surface().DrawTo(surface, ViewRect(), clip);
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
          surface->DrawText(&clip, x, rowTop + (rowHeight - fontHeight) / 2, 0, 0, item.colour, 0,
                            item.text.data() + piece.begin, piece.chars);
        }
      }
    }
    top += line.height;
  }
  surface->SetFont(previous);
}
