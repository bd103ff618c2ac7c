// Routing of the window's mouse, key and input-method messages to the GUI
// tree, and the window-wide input state: hover, hover target, the GUIs
// holding each button, the drag, the mouse state and the cursor.
#include "engine/graphics/Surface.h"
#include "engine/gui/GuiShell.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "platform/WindowMessageCodes.h"

using namespace platform;

// Swaps the hovered GUI and answers the previous one. hovered_ changes before either callback, so
// a handler that asks for the hover already gets the new GUI. Setting the same GUI again does
// nothing.
GUI* GuiShell::SetHover(GUI* g) {
  GUI* old = hovered_;
  if (g == old) return old;
  hovered_ = g;
  if (old) old->OnMouseLeave();
  if (!g) {
    SetCursor(nullptr);
  } else {
    g->OnMouseEnter();
    // The hover target outlives a hover change only while the new hover is the target itself or
    // lies somewhere below it.
    if (hoverTarget_ && hoverTarget_ != g && !hoverTarget_->IsChild(g, 1)) DropHoverTarget();
  }
  return old;
}

// GUI::HitTest calls this when a custom region accepts the point. Parents are tested before their
// children, so a deeper accepting region replaces an outer one in the same search. The watcher
// gets OnHoverTargetAgain only for a repeated target that is not null.
GUI* GuiShell::SetHitTarget(GUI* g) {
  GUI* old = hoverTarget_;
  hoverTarget_ = g;
  if (GUI* watcher = roles_[kRoleHoverWatcher]) {
    if (g && g == old) watcher->OnHoverTargetAgain(g);
    else watcher->OnHoverTarget(g);
  }
  return old;
}

void GuiShell::DropHoverTarget() {
  if (!hoverTarget_) return;
  hoverTarget_ = nullptr;
  if (GUI* watcher = roles_[kRoleHoverWatcher]) watcher->OnHoverTarget(nullptr);
}

// Takes the holder of a button and tells it the press was cancelled unless
// the mouse is over it; a left holder being dragged ends its drag.
void GuiShell::CancelButton(GUI*& holder, int button, bool endDrag) {
  GUI* old = holder;
  holder = nullptr;
  if (!old) return;
  const bool wasDragged = endDrag && dragged_ == old;
  if (endDrag) dragged_ = nullptr;
  if (old != hovered_) {
    if (button == kButtonLeft) old->OnLButton(0, 0, kMouseCancelled);
    else if (button == kButtonRight) old->OnRButton(0, 0, kMouseCancelled);
    else old->OnMButton(0, 0, kMouseCancelled);
  }
  if (wasDragged) old->OnDragEnd();
}

// Makes g the left holder, or releases the holder when g is null. A different holder that is
// replaced is cancelled in any case; a plain release cancels it only when the mouse is no longer
// over it. dragged_ is cleared after OnDragEnd, so that handler still finds its GUI marked as
// dragged.
GUI* GuiShell::SetLeftPressed(GUI* g, int makeActive) {
  GUI* old = leftPressed_;
  leftPressed_ = g;
  if (g) {
    if (old && old != g) old->OnLButton(0, 0, kMouseCancelled);
    if (old && old == dragged_) old->OnDragEnd();
    SetHover(g);
    // The grab point inside the GUI, which OnMouse subtracts while dragging: pressed at x 120 on a
    // GUI at window x 100, the anchor is 20, and a move to 150 proposes 130.
    anchorX_ = mouseX_ - g->GetWindowX();
    anchorY_ = mouseY_ - g->GetWindowY();
  } else if (old) {
    if (old != hovered_) old->OnLButton(0, 0, kMouseCancelled);
    if (old == dragged_) old->OnDragEnd();
  }
  dragged_ = nullptr;
  if (makeActive) UpdateActive(g);
  return old;
}

GUI* GuiShell::SetRightPressed(GUI* g, int makeActive) {
  GUI* old = rightPressed_;
  rightPressed_ = g;
  if (old && old != g && (g || old != hovered_)) old->OnRButton(0, 0, kMouseCancelled);
  if (makeActive) UpdateActive(g);
  return old;
}

GUI* GuiShell::SetMiddlePressed(GUI* g, int makeActive) {
  GUI* old = middlePressed_;
  middlePressed_ = g;
  if (old && old != g && (g || old != hovered_)) old->OnMButton(0, 0, kMouseCancelled);
  if (makeActive) UpdateActive(g);
  return old;
}

void GuiShell::SetCursor(CursorHandle cursor) {
  currentCursor_ = cursor ? cursor : defaultCursor_;
  ShowCursorShape(currentCursor_);
}

// Keeps mouseState_ at 2 inside and 1 outside and calls the window hooks only on a change. Leaving
// clears the hover and the hover target but not the button holders, so a captured drag goes on
// outside the window.
void GuiShell::UpdateMouseInside() {
  int32_t sx = 0, sy = 0, ox = 0, oy = 0;
  WindowRect client;
  // A failed query counts as outside, and so does another window lying over this one at the
  // cursor.
  bool inside = window_ && GetCursorScreenPos(&sx, &sy) && GetClientOrigin(window_, &ox, &oy) &&
                GetClientRect(window_, &client) && WindowUnderCursor() == window_;
  if (inside) {
    const int32_t x = sx - ox, y = sy - oy;
    inside = x >= client.left && x < client.right && y >= client.top && y < client.bottom;
  }
  if (inside && mouseState_ != 2) {
    mouseState_ = 2;
    OnMouseEnterWindow();
  } else if (!inside && mouseState_ != 1) {
    mouseState_ = 1;
    OnMouseLeaveWindow();
    SetHover(nullptr);
    DropHoverTarget();
  }
}

void GuiShell::ClosePopupB() {
  if (roles_[kRolePopupB]) SetLayer(kRolePopupB, nullptr);
}

void GuiShell::OnMouse(uint32_t message, uintptr_t wparam, intptr_t lparam) {
  mouseMessage_ = {message, wparam, lparam, TickCount(), PointX(lparam), PointY(lparam)};
  hasMouseMessage_ = true;
  int32_t x = mouseMessage_.x, y = mouseMessage_.y;
  // Called with the holders of the other two buttons: letting go of one button must not end the
  // capture while another is still held.
  auto releaseCaptureUnlessHeld = [&](GUI* a, GUI* b) {
    if (!a && !b) ReleaseCapture();
  };
  switch (message) {
    case WM_MOUSEMOVE:
      // A move says where the mouse is now: one that came into the window
      // hovers what it lands on without waiting for a frame to notice.
      UpdateMouseInside();
      break;
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK: {
      UpdateMouseInside();
      // A press outside ends here, before focus, capture, mouseX_ and mouseY_ or the routing are
      // touched.
      if (mouseState_ != 2) return;
      platform::SetFocus(window_);
      SetCapture(window_);
      if (message == WM_LBUTTONDOWN) OnMouseDownWindow(kButtonLeft, x, y);
      else if (message == WM_RBUTTONDOWN) OnMouseDownWindow(kButtonRight, x, y);
      else if (message == WM_MBUTTONDOWN) OnMouseDownWindow(kButtonMiddle, x, y);
      break;
    }
    case WM_LBUTTONUP:
      UpdateMouseInside();
      releaseCaptureUnlessHeld(rightPressed_, middlePressed_);
      if (mouseState_ == 2) {
        OnMouseUpWindow(kButtonLeft, x, y);
      } else {
        // A release outside is not routed to the GUIs, so the holder has to be dropped here or it
        // would stay pressed.
        OnMouseUpOutsideWindow(kButtonLeft, x, y);
        CancelButton(leftPressed_, kButtonLeft, true);
        return;
      }
      break;
    case WM_RBUTTONUP: case WM_MBUTTONUP: {
      const bool right = message == WM_RBUTTONUP;
      releaseCaptureUnlessHeld(leftPressed_, right ? middlePressed_ : rightPressed_);
      UpdateMouseInside();
      const int32_t button = right ? kButtonRight : kButtonMiddle;
      if (mouseState_ == 2) {
        OnMouseUpWindow(button, x, y);
      } else {
        OnMouseUpOutsideWindow(button, x, y);
        CancelButton(right ? rightPressed_ : middlePressed_, button, false);
        return;
      }
      break;
    }
    case WM_MOUSEWHEEL: {
      // Wheel messages carry screen coordinates, unlike the other mouse messages. With the client
      // origin at (200, 100), a wheel at (500, 300) becomes (300, 200), in the stored message too.
      int32_t ox = 0, oy = 0;
      GetClientOrigin(window_, &ox, &oy);
      x -= ox;
      y -= oy;
      mouseMessage_.x = x;
      mouseMessage_.y = y;
      break;
    }
    default:
      break;
  }
  // Set before routing, because the hit tests in RouteToLayers run at the shell's mouse position.
  mouseX_ = x;
  mouseY_ = y;
  if (message == WM_MOUSEMOVE && leftPressed_ && leftPressed_->IsVisible()) {
    GUI* p = leftPressed_;
    if (p->IsEnabled() && p->IsDraggable()) {
      GuiPoint position{x - anchorX_, y - anchorY_};
      if (!(position == p->GetWindowPos())) {
        // The hook gets the position by pointer and may alter it before it is applied. An
        // unchanged position never gets here, so a press without movement does not become a drag.
        p->OnDragging(&position);
        if (leftPressed_ == p) {  // the drag hook may have let it go
          p->SetWindowPosPt(position);
          p->OnDragged();
          dragged_ = p;
        }
      }
    }
    if (leftPressed_ == p && p != hovered_) p->OnMouseMove(x - p->GetWindowX(), y - p->GetWindowY());
  }
  RouteToLayers(message);
}

// Offers the message to popup B, popup A, the modal and then the tree. A miss on popup B falls
// through to the next layer, while a visible popup A or modal ends the search and leaves a miss to
// the shell itself. Only single presses close a popup; double clicks, moves and releases do not.
void GuiShell::RouteToLayers(uint32_t message) {
  const bool press = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
  if (GUI* b = roles_[kRolePopupB]; b && b->IsVisible()) {
    if (GUI* hit = b->HitTestAt(nullptr, 1)) {
      hit->DispatchMouse();
      return;
    }
    if (press) {
      SetLayer(kRolePopupB, nullptr);
      MakeShellActive();
    }
  }
  if (GUI* a = roles_[kRolePopupA]; a && a->IsVisible()) {
    if (GUI* hit = a->HitTestAt(nullptr, 1)) {
      hit->DispatchMouse();
      return;
    }
    if (press) {
      SetLayer(kRolePopupA, nullptr);
      MakeShellActive();
    }
    DispatchMouse();
    return;
  }
  if (GUI* modal = roles_[kRoleModal]; modal && modal->IsVisible()) {
    GUI* hit = modal->HitTestAt(nullptr, 1);
    (hit ? hit : this)->DispatchMouse();
    return;
  }
  GUI* hit = HitTestAt(nullptr, 1);
  (hit ? hit : this)->DispatchMouse();
}

void GuiShell::OnKey(uint32_t message, uintptr_t wparam, intptr_t lparam) {
  GUI* target = roles_[kRoleFocus];
  GUI* modal = roles_[kRoleModal];
  // A visible modal takes the keys unless the focus is the modal or lies inside it.
  if (modal && modal->IsVisible() && !(target && (target == modal || modal->IsChild(target, 1)))) target = modal;
  if (!target || !target->IsVisible()) return;
  switch (message) {
    case WM_KEYDOWN: target->OnKeyDown(wparam, lparam); break;
    case WM_KEYUP: target->OnKeyUp(wparam, lparam); break;
    case WM_CHAR: target->OnChar(wparam, lparam); break;
    case WM_SYSKEYDOWN: target->OnSysKeyDown(wparam, lparam); break;
    case WM_SYSKEYUP: target->OnSysKeyUp(wparam, lparam); break;
    case WM_SYSCHAR: target->OnSysChar(wparam, lparam); break;
    default: break;
  }
}

void GuiShell::RouteImeMessage(uint32_t message, uintptr_t wparam, intptr_t lparam) {
  GUI* modal = roles_[kRoleModal];
  GUI* target = modal && modal->IsVisible() ? modal : roles_[kRoleFocus];
  if (target && target->IsVisible()) target->OnImeMessage(message, wparam, lparam);
}

void GuiShell::OnFocusLoss(bool closeLayerB, bool resetActive) {
  if (closeLayerB) ClosePopupB();
  if (resetActive) MakeShellActive();
  CancelButton(leftPressed_, kButtonLeft, true);
  CancelButton(rightPressed_, kButtonRight, false);
  CancelButton(middlePressed_, kButtonMiddle, false);
  if (GUI* focus = roles_[kRoleFocus]; focus && focus->IsVisible()) {
    roles_[kRoleFocus] = nullptr;
    focus->OnStateChange(kRoleFocus, 0);
    MakeShellActive();
  }
  InvalidateSurface();
}

// Drops the shell's hover, button, drag and role references to g or its subtree. The test climbs
// parent links, so it must run before g is unlinked from its parent, as RemoveChild does.
void GuiShell::ForgetObject(GUI* g) {
  if (!g) return;
  auto inside = [g](GUI* x) { return x && (x == g || x->IsDescendantOf(g)); };
  if (inside(hoverTarget_)) DropHoverTarget();
  // Cleared before the buttons, so that CancelButton finds the holder no longer hovered and sends
  // it the cancel.
  if (inside(hovered_)) SetHover(nullptr);
  if (inside(leftPressed_)) CancelButton(leftPressed_, kButtonLeft, true);
  if (inside(dragged_)) dragged_ = nullptr;
  if (inside(rightPressed_)) CancelButton(rightPressed_, kButtonRight, false);
  if (inside(middlePressed_)) CancelButton(middlePressed_, kButtonMiddle, false);
  for (int32_t role : {kRoleHook, kRoleHoverWatcher}) {
    if (inside(roles_[role])) {
      GUI* old = roles_[role];
      roles_[role] = nullptr;
      old->OnStateChange(role, 0);
    }
  }
  if (inside(roles_[kRoleFocus])) {
    GUI* old = roles_[kRoleFocus];
    roles_[kRoleFocus] = nullptr;
    old->OnStateChange(kRoleFocus, 0);
    MakeShellActive();
  }
  if (inside(roles_[kRoleActive])) MakeShellActive();
  for (int32_t role : {kRoleModal, kRolePopupA, kRolePopupB}) {
    if (inside(roles_[role])) {
      GUI* old = roles_[role];
      roles_[role] = nullptr;
      old->Show(0);
      old->OnStateChange(role, 0);
      MakeShellActive();
    }
  }
}
