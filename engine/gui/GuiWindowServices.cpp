// What a GUI asks of its window: roles, cursor, mouse position, surface,
// clipping, window moves and the window-wide sound switch.
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/Surface.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiShell.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "platform/WindowMessageCodes.h"

void* GUI::GetHwnd() const { return props_->shell ? props_->shell->GetWindow() : nullptr; }

// Looks the surface up by its handle on each call. Null without a shell or a surface handle, so
// callers test the answer before using it.
ISurface* GUI::GetSurface() const {
  return props_->shell && props_->shell->GetSurfaceHandle() ? ::GetSurface(props_->shell->GetSurfaceHandle())
                                                            : nullptr;
}

int32_t GUI::GetMouseX() const { return props_->shell ? props_->shell->MouseX() : 0; }
int32_t GUI::GetMouseY() const { return props_->shell ? props_->shell->MouseY() : 0; }
GUI* GUI::GetHoverGui() const { return props_->shell ? props_->shell->GetHovered() : nullptr; }
GUI* GUI::GetPressedGui() const { return props_->shell ? props_->shell->GetLeftPressed() : nullptr; }
int GUI::IsBeingDragged() const { return props_->shell && props_->shell->GetDragged() == this ? 1 : 0; }

// Roles outside 0 to 6 are refused before they reach the shell: with kShellRoleCount at 7, role 7
// answers null, as does a GUI with no shell.
GUI* GUI::SetShellRole(int32_t role) {
  if (!props_->shell || role < 0 || role >= kShellRoleCount) return nullptr;
  return props_->shell->SetRole(role, this);
}

// Passes null for the slot without asking whether this GUI is the one holding it.
GUI* GUI::ClearShellRole(int32_t role) {
  if (!props_->shell || role < 0 || role >= kShellRoleCount) return nullptr;
  return props_->shell->SetRole(role, nullptr);
}

GUI* GUI::GetShellRole(int32_t role) const {
  if (!props_->shell) return nullptr;
  return props_->shell->GetRole(role);
}

CursorHandle GUI::SetCursor(CursorHandle cursor) {
  CursorHandle old = props_->cursor;
  props_->cursor = cursor;
  // The new cursor shows at once only while this GUI is hovered; otherwise it is just remembered.
  if (props_->shell && props_->shell->GetHovered() == this) ApplyCursor(cursor);
  return old;
}

void GUI::ApplyCursor(CursorHandle cursor) {
  if (props_->shell) props_->shell->SetCursor(cursor);
}

int GUI::SetClip(int32_t x, int32_t y, int32_t w, int32_t h) {
  ISurface* surface = GetSurface();
  if (!surface) return 0;
  surface->SetClip(x, y, w, h);
  return 1;
}

// Without a surface, old is left unwritten, so restore from it only after an answer of 1.
int GUI::SetClipRect(const Rect* rect, Rect* old) {
  ISurface* surface = GetSurface();
  if (!surface) return 0;
  surface->SetClipRect(rect, old);
  return 1;
}

// Poses as a press on the title bar so that the window system moves the window. The capture taken
// in GuiShell::OnMouse is given up first, since it would keep the mouse from the move. The message
// is queued, not handled within this call.
int GUI::DragWindow() {
  if (!props_->shell || !props_->shell->GetWindow()) return 0;
  platform::ReleaseCapture();
  return platform::PostMessage(props_->shell->GetWindow(), platform::WM_NCLBUTTONDOWN, platform::HTCAPTION,
                               platform::MakeMouseLparam(GetMouseX(), GetMouseY()))
             ? 1
             : 0;
}

int GUI::MoveWindow(int32_t x, int32_t y, int32_t w, int32_t h, int client) {
  return props_->shell ? props_->shell->MoveWindow(x, y, w, h, 1, client) : 0;
}

int GUI::MinimizeWindow() {
  if (!props_->shell || !props_->shell->GetWindow()) return 0;
  return platform::ShowNativeWindow(props_->shell->GetWindow(), platform::kShowMinimize) ? 1 : 0;
}

// Posted rather than closed directly, so the calling handler can finish first; 1 means the request
// was queued, not that the window is gone.
int GUI::CloseWindow() {
  if (!props_->shell || !props_->shell->GetWindow()) return 0;
  return platform::PostMessage(props_->shell->GetWindow(), platform::WM_CLOSE, 0, 0) ? 1 : 0;
}

int GUI::IsSoundMuted() const { return props_->shell ? props_->shell->IsSoundOff() : 0; }

int GUI::EnableSound(int on) { return props_->shell ? props_->shell->SetSoundOn(on) : 0; }
