#include "ui/controls/WebViewControl.h"

bool IsShownWithParents(const GUI& control) {
  for (const GUI* g = &control; g; g = g->GetParent())
    if (!g->IsVisible()) return false;
  return true;
}

WebViewControl::~WebViewControl() { DestroyView(); }

bool WebViewControl::CreateView(WebViewKind kind, WebViewSink* sink) {
  if (view_) return true;
  if (CreateWebView(kind, &view_) != 0) return false;
  Place();
  if (!view_->Create(&host_, sink)) {
    DestroyView();
    return false;
  }
  Place();
  return true;
}

void WebViewControl::DestroyView() {
  if (view_) view_->Destroy();
  view_ = nullptr;
}

void WebViewControl::Place() {
  const int32_t w = GetWidth() + endOffset_.x - offset_.x;
  const int32_t h = GetHeight() + endOffset_.y - offset_.y;
  host_.rect = MakeRect(GetWindowX() + offset_.x, GetWindowY() + offset_.y, w > 0 ? w : 0, h > 0 ? h : 0);
  host_.window = GetHwnd();
  host_.visible = IsShownWithParents(*this);
  if (view_ && view_->GetHostWindow()) {
    const Rect r = ViewPlace();
    view_->Move(r.left, r.top, r.Width(), r.Height());
  }
}

int WebViewControl::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  GUI::OnDraw(x, y, width, height);  // the layout's background
  Place();                           // a moved parent moves the host too
  if (!view_) return 1;
  // The view's area joins the painted area the background left rather than
  // replacing it: a background frame of another size than the control
  // would otherwise change the painted area twice in every frame, and each
  // change marks both areas to be drawn again.
  const Rect area = MakeRect(x, y, width, height);
  const Rect painted = GetPaintedArea();
  Rect shown;
  if (!ClipToVisible(painted.IsEmpty() ? area : UnionRect(painted, area), &shown, 0)) return 1;
  const Rect clip = IntersectRect(shown, area);
  if (!clip.IsEmpty()) view_->Draw(GetSurface(), clip);
  return 1;
}

void WebViewControl::OnMoved(int32_t x, int32_t y) {
  GUI::OnMoved(x, y);
  Place();
}

void WebViewControl::OnSize(int32_t width, int32_t height) {
  GUI::OnSize(width, height);
  Place();
}

// The two hooks may run before the flags change: their argument decides.
void WebViewControl::OnShow(int visible) {
  GUI::OnShow(visible);
  Place();
  host_.visible = visible && (!GetParent() || IsShownWithParents(*GetParent()));
}

void WebViewControl::OnParentShow(int visible) {
  GUI::OnParentShow(visible);
  Place();
  host_.visible = visible && IsVisible();
}

void WebViewControl::OnDragging(GuiPoint* position) {
  GUI::OnDragging(position);
  Place();
}
