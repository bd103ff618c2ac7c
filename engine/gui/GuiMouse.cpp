// Delivery of the window's current mouse message to the GUI it was routed to.
#include "engine/gui/GUI.h"
#include "engine/gui/GuiShell.h"
#include "platform/WindowMessageCodes.h"

namespace {

// Turns the shell's current mouse message into calls on one GUI, in that GUI's own coordinates.
// Each table below pairs a button's handler with its four event codes, so the left, right and
// middle buttons share one path through press, release, click and double click. The pressed holder
// and the dragged GUI live in the shell and carry a press over to the later release.
struct ButtonCodes {
  void (GUI::*handler)(int32_t, int32_t, int32_t);
  int32_t down, up, click, dbl;
};

const ButtonCodes kLeft{&GUI::OnLButton, kMouseEventLDown, kMouseEventLUp, kMouseEventLClick,
                        kMouseEventLDoubleClick};
const ButtonCodes kRight{&GUI::OnRButton, kMouseEventRDown, kMouseEventRUp, kMouseEventRClick,
                         kMouseEventRDoubleClick};
const ButtonCodes kMiddle{&GUI::OnMButton, kMouseEventMDown, kMouseEventMUp, kMouseEventMClick,
                          kMouseEventMDoubleClick};

}  // namespace

int GUI::DispatchMouse() {
  GuiShell* shell = props_->shell;
  if (!shell || !shell->hasMouseMessage_) return 0;
  const MouseMessage& m = shell->GetMouseMessage();
  const Rect r = GetWindowRect();
  // Left and top count as inside, right and bottom as outside, so of two GUIs that touch at x =
  // 100 just one takes a point there.
  if (m.x < r.left || m.x >= r.right || m.y < r.top || m.y >= r.bottom) return 0;
  const int32_t x = m.x - r.left, y = m.y - r.top;
  using namespace platform;
  const ButtonCodes* b = nullptr;
  GUI* (GuiShell::*setPressed)(GUI*, int) = nullptr;
  GUI* GuiShell::*pressed = nullptr;
  switch (m.message) {
    case WM_MOUSEMOVE:
      if (shell->GetHovered() == this) {
        OnMouseMove(x, y);
        OnMouseEvent(x, y, kMouseEventMove);
      } else {
        // This message is spent on the change of hover: OnMouseMove is called for a move that
        // finds this GUI already hovered.
        shell->SetHover(nullptr);
        shell->SetHover(this);
        ApplyCursor(props_->cursor);
      }
      return 0;
    case WM_MOUSEWHEEL:
      // Positive deltas scroll up; the notch size depends on the device.
      OnMouseWheel(x, y, static_cast<int16_t>((m.wparam >> 16) & 0xFFFF) > 0 ? 1 : 0);
      return 0;
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
      b = &kLeft, setPressed = &GuiShell::SetLeftPressed, pressed = &GuiShell::leftPressed_;
      break;
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK:
      b = &kRight, setPressed = &GuiShell::SetRightPressed, pressed = &GuiShell::rightPressed_;
      break;
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK:
      b = &kMiddle, setPressed = &GuiShell::SetMiddlePressed, pressed = &GuiShell::middlePressed_;
      break;
    default:
      return 0;
  }
  // Each button's three messages are consecutive: WM_RBUTTONUP is 0x205, 4 past WM_LBUTTONDOWN,
  // and 4 % 3 = 1.
  const uint32_t kind = (m.message - WM_LBUTTONDOWN) % 3;  // 0 down, 1 up, 2 double click
  if (kind == 0) {
    shell->*pressed = nullptr;
    (this->*b->handler)(x, y, kMouseDown);
    (shell->*setPressed)(this, 1);
    OnMouseEvent(x, y, b->down);
  } else if (kind == 1) {
    // Take the holder (and the drag) out first: the handlers may press again.
    GUI* was = shell->*pressed;
    shell->*pressed = nullptr;
    GUI* draggedGui = b == &kLeft ? shell->dragged_ : nullptr;
    if (b == &kLeft) shell->dragged_ = nullptr;
    (this->*b->handler)(x, y, kMouseUp);
    OnMouseEvent(x, y, b->up);
    // A click needs press and release on the same GUI, with that GUI not being dragged. Press on A
    // and release on B: B gets kMouseUp, A gets kMouseCancelled at 0, 0, and neither gets a click.
    if (was == this && draggedGui != this) {
      (this->*b->handler)(x, y, kMouseClick);
      OnMouseEvent(x, y, b->click);
    } else if (was && was != this) {
      (was->*b->handler)(0, 0, kMouseCancelled);
    }
    if (draggedGui) draggedGui->OnDragEnd();
  } else {
    (this->*b->handler)(x, y, kMouseDoubleClick);
    OnMouseEvent(x, y, b->dbl);
  }
  return 0;
}
