#include "ui/controls/WebViewControl.h"

#include "engine/gui/GuiTypes.h"
#include "platform/TextCodec.h"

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

int WebViewControl::OnTick(float elapsed) {
  if (view_ && view_->TakeChangedArea(nullptr)) Invalidate(nullptr, 0);
  return GUI::OnTick(elapsed);
}

void WebViewControl::OnMouseMove(int32_t x, int32_t y) {
  GUI::OnMouseMove(x, y);
  if (!view_) return;
  WebInputEvent e;
  e.kind = WebInputEvent::kMouseMove;
  e.x = x - offset_.x;
  e.y = y - offset_.y;
  view_->SendInput(e);
}

void WebViewControl::ForwardButton(uint32_t button, int32_t x, int32_t y, int32_t action) {
  if (!view_) return;
  WebInputEvent e;
  e.button = button;
  e.x = x - offset_.x;
  e.y = y - offset_.y;
  switch (action) {
    case kMouseDown:
    case kMouseDoubleClick:
      e.kind = WebInputEvent::kButtonDown;
      // A press in the view gives it the keys, as a click in a browser does:
      // keys go to the focus holder only.
      SetShellRole(kRoleFocus);
      break;
    case kMouseUp:
      e.kind = WebInputEvent::kButtonUp;
      break;
    default:
      return;  // clicks and cancels are the GUI's own
  }
  view_->SendInput(e);
  // A double click is a second press; its release follows as an up.
}

void WebViewControl::OnLButton(int32_t x, int32_t y, int32_t action) {
  ForwardButton(1, x, y, action);
  GUI::OnLButton(x, y, action);
}

void WebViewControl::OnRButton(int32_t x, int32_t y, int32_t action) {
  ForwardButton(2, x, y, action);
  GUI::OnRButton(x, y, action);
}

void WebViewControl::OnMButton(int32_t x, int32_t y, int32_t action) {
  ForwardButton(3, x, y, action);
  GUI::OnMButton(x, y, action);
}

void WebViewControl::OnMouseWheel(int32_t x, int32_t y, int up) {
  if (!view_) return GUI::OnMouseWheel(x, y, up);
  WebInputEvent e;
  e.kind = WebInputEvent::kWheel;
  e.x = x - offset_.x;
  e.y = y - offset_.y;
  e.notches = up ? 1 : -1;
  // The page scrolls; a view that takes no input lets the parent have it.
  if (!view_->SendInput(e)) GUI::OnMouseWheel(x, y, up);
}

void WebViewControl::OnKeyDown(uintptr_t wparam, intptr_t lparam) {
  WebInputEvent e;
  e.kind = WebInputEvent::kKeyDown;
  e.key = static_cast<uint32_t>(wparam);
  if (!view_ || !view_->SendInput(e)) GUI::OnKeyDown(wparam, lparam);
}

void WebViewControl::OnKeyUp(uintptr_t wparam, intptr_t lparam) {
  WebInputEvent e;
  e.kind = WebInputEvent::kKeyUp;
  e.key = static_cast<uint32_t>(wparam);
  if (!view_ || !view_->SendInput(e)) GUI::OnKeyUp(wparam, lparam);
}

void WebViewControl::OnChar(uintptr_t wparam, intptr_t lparam) {
  if (!view_) return GUI::OnChar(wparam, lparam);
  // Typed text comes a GBK byte at a time: a lead byte waits for its pair.
  const auto byte = static_cast<unsigned char>(wparam & 0xFF);
  std::string gbk;
  if (leadByte_) {
    gbk = {static_cast<char>(leadByte_), static_cast<char>(byte)};
    leadByte_ = 0;
  } else if (platform::IsGbkLeadByte(byte)) {
    leadByte_ = byte;
    return;
  } else {
    gbk = std::string(1, static_cast<char>(byte));
  }
  const std::string utf8 = platform::GbkToUtf8(gbk);
  // The first character of the UTF-8 text.
  uint32_t code = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.c_str());
  if (p[0] < 0x80) code = p[0];
  else if ((p[0] & 0xE0) == 0xC0 && p[1]) code = (p[0] & 0x1Fu) << 6 | (p[1] & 0x3Fu);
  else if ((p[0] & 0xF0) == 0xE0 && p[1] && p[2]) code = (p[0] & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
  WebInputEvent e;
  e.kind = WebInputEvent::kChar;
  e.key = code;
  if (!code || !view_->SendInput(e)) GUI::OnChar(wparam, lparam);
}
