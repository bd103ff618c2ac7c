// GUI construction, creation, geometry, notifications and the defaults of
// the virtual operations.
#include "engine/gui/GUI.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <new>

#include "engine/LogFile.h"
#include "engine/gui/GuiShell.h"
#include "platform/MessageBox.h"

const RuntimeClass GUI::kRuntimeClass = {"GUI", 8, nullptr};

// The nothrow form turns a failed allocation into a null pointer that can be tested here. The
// other methods use props_ without a check.
GUI::GUI() : props_(new (std::nothrow) GuiProps) {
  if (!props_) {
    // Without its property block no GUI can work: the design ends the process.
    platform::ShowMessageBox(nullptr, "无法构建UI属性系统!", "严重错误",
                             platform::kMbOk | platform::kMbIconError | platform::kMbSystemModal);
    std::exit(-1);
  }
}

GUI::~GUI() {
  // Deleted outright while still in a tree: leave no pointer to this GUI in
  // the parent's lists or in the window's role holders.
  GuiShell* shell = props_->shell;
  // Skipped when this GUI is itself the shell, and the shell is confirmed to be live before it is
  // called.
  if (shell && static_cast<GUI*>(shell) != this && IsLiveShell(shell)) shell->ForgetObject(this);
  if (GUI* parent = props_->parent) {
    auto& pp = *parent->props_;
    std::erase(pp.children, this);
    std::erase(pp.snapshot, this);
    ++pp.changeCount;
    parent->ChildrenChanged();
    props_->parent = nullptr;
  }
  // The children go while props_ still exists, since DeleteTree works on its lists; the block
  // itself is freed last.
  DeleteTree();
  DeleteAnimationPlayer(props_->player);
  delete props_;
}

// A GUI owns its children: deleting one runs its own destructor and so this method again, until
// the whole subtree is gone.
void GUI::DeleteTree() {
  FreeDeferred();
  // Take the list first: a child's destructor must not see its siblings.
  std::deque<GUI*> children;
  children.swap(props_->children);
  if (!children.empty()) ChildrenChanged();
  props_->snapshot.clear();
  props_->movePath.clear();
  for (GUI* c : children) {
    // The child hears of its removal while its parent pointer is still set. The pointer is then
    // cleared so that its destructor skips the step of unlinking itself from the parent.
    c->OnRemoved(1);
    c->props_->parent = nullptr;
    delete c;
  }
}

const RuntimeClass* GUI::GetRuntimeClass() const { return &kRuntimeClass; }

int GUI::IsKindOf(const RuntimeClass* descriptor) const {
  return GetRuntimeClass()->IsDerivedFrom(descriptor) ? 1 : 0;
}

// The checks come before the first write, so a refused call changes nothing and can be repeated
// with other arguments. After a success, further calls are refused.
int GUI::Create(const char* caption, int32_t width, int32_t height, GUI* listener, int32_t userValue) {
  if (props_->state & kGuiCreated) {
    WriteLog(0, "Gui => 创建UI失败, 禁止重复创建.");
    WriteLog(0, "Gui => CAPTION: \"%s\".", props_->caption);
    return 0;
  }
  if (!caption || !*caption) {
    WriteLog(0, "Gui => 创建UI失败, 无效的标题.");
    return 0;
  }
  if (width < 0 || height < 0) {
    WriteLog(0, "Gui => 创建UI失败, 无效的宽高.");
    return 0;
  }
  SetCaption(caption);
  // A size of 0 is accepted and becomes 1; only negative sizes are refused.
  props_->width = width ? width : 1;
  props_->height = height ? height : 1;
  props_->listener = listener == this ? nullptr : listener;
  props_->userValue = userValue;
  props_->state |= kGuiCreated;
  // A kind chosen before Create is kept.
  if (props_->kind == kGuiKindNone) props_->kind = kGuiKindPlain;
  return 1;
}

const char* GUI::SetCaption(const char* text) {
  // A null or empty text falls back to the runtime class name.
  if (!text || !*text) text = GetRuntimeClass()->name;
  std::strncpy(props_->caption, text, kGuiTextLength - 1);
  // strncpy writes no terminator when the text fills the space it was given, so a cut caption
  // needs this one.
  props_->caption[kGuiTextLength - 1] = '\0';
  return props_->caption;
}

int GUI::SetFlag(uint8_t bit, int on) {
  int old = (props_->flags & bit) != 0;
  if (on) props_->flags |= bit; else props_->flags &= static_cast<uint8_t>(~bit);
  return old;
}

int GUI::SetStretched(int on) {
  int old = SetFlag(kGuiStretched, on);
  LookChanged();
  Invalidate(nullptr, 1);
  return old;
}

// The corners may come in any order: (30, 40) and (10, 15) give position (10, 15) and size 20 by
// 25. A rectangle without width or height is refused. The position is applied first and stays even
// if SetSize then refuses.
int GUI::SetBounds(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (x1 == x2 || y1 == y2) return 0;
  if (!SetPos(x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2)) return 0;
  return SetSize(x2 > x1 ? x2 - x1 : x1 - x2, y2 > y1 ? y2 - y1 : y1 - y2) ? 1 : 0;
}

int32_t GUI::GetX() const { return props_->x; }
int32_t GUI::GetY() const { return props_->y; }
// The right and bottom edges are exclusive: x 10 with width 5 gives 15, one past the last column.
int32_t GUI::GetRight() const { return props_->x + props_->width; }
int32_t GUI::GetBottom() const { return props_->y + props_->height; }
int32_t GUI::GetWidth() const { return props_->width; }
int32_t GUI::GetHeight() const { return props_->height; }
Rect GUI::GetWindowRect() const {
  return {props_->windowX, props_->windowY, props_->windowX + props_->width, props_->windowY + props_->height};
}

// OnMoving may change the coordinates or refuse the move by answering 0. OnMoved runs after an
// accepted move even when the position is the same as before.
int GUI::SetPos(int32_t x, int32_t y) {
  // A SetPos on this GUI from within its own OnMoving or OnMoved gets 0 instead of recursing.
  if (props_->state & kGuiInSetPos) return 0;
  props_->state |= kGuiInSetPos;
  // Replaced before OnMoving, so that the handler gets real coordinates and not the marker.
  if (x == kKeepCoord) x = props_->x;
  if (y == kKeepCoord) y = props_->y;
  int answer = OnMoving(&x, &y);
  if (answer) {
    // Has to be worked out before the new position overwrites the old one.
    const bool moved = x != props_->x || y != props_->y;
    props_->x = x;
    props_->y = y;
    LookChanged();
    // Window positions are brought up to date before OnMoved, so a handler reads the new ones for
    // the whole subtree.
    UpdateWindowPos();
    // The subtree's old and new places are drawn again: a GUI drawn without
    // a bound animation never marks them itself.
    if (moved) Invalidate(nullptr, 1);
    OnMoved(x, y);
  }
  props_->state &= static_cast<uint8_t>(~kGuiInSetPos);
  return answer;
}

// A GUI's own window position must be set before its children's, as they add to it. With the
// parent at 100 and x 20 this GUI is at 120, and a child with x 5 at 125.
void GUI::UpdateWindowPos() {
  const GUI* p = props_->parent;
  props_->windowX = (p ? p->props_->windowX : 0) + props_->x;
  props_->windowY = (p ? p->props_->windowY : 0) + props_->y;
  for (GUI* c : props_->children) c->UpdateWindowPos();
}

int GUI::SetWindowPos(int32_t x, int32_t y) {
  // windowX minus x is the parent's origin, which is taken off the wanted position. At window 120
  // with x 20, asking for 150 gives a new x of 50. The marker passes through unchanged for SetPos
  // to resolve.
  if (x != kKeepCoord) x = x + props_->x - props_->windowX;
  if (y != kKeepCoord) y = y + props_->y - props_->windowY;
  return SetPos(x, y);
}

// Works like SetPos, with its own guard against nested calls. A width or height of 0 or less keeps
// the current value, also when OnSizing put it there.
int GUI::SetSize(int32_t width, int32_t height) {
  if (props_->state & kGuiInSetSize) return 0;
  props_->state |= kGuiInSetSize;
  int answer = OnSizing(&width, &height);
  if (answer) {
    const bool resized = (width > 0 && width != props_->width) || (height > 0 && height != props_->height);
    if (width > 0) props_->width = width;
    if (height > 0) props_->height = height;
    LookChanged();
    if (resized) Invalidate(nullptr, 0);
    // Gets the stored size and not the arguments, which may have been 0 or negative.
    OnSize(props_->width, props_->height);
  }
  props_->state &= static_cast<uint8_t>(~kGuiInSetSize);
  return answer;
}

void GUI::CenterIn(GUI* other, int32_t dx, int32_t dy) {
  if (!other) other = props_->shell;
  if (!other) return;
  // Half the difference in size is the offset: a GUI 50 wide in one 200 wide at window x 100 lands
  // at 175 plus dx. If this GUI is the larger one, the offset is negative and it sticks out on
  // both sides.
  SetWindowPos(other->props_->windowX + (other->props_->width - props_->width) / 2 + dx,
               other->props_->windowY + (other->props_->height - props_->height) / 2 + dy);
}

// Passing the GUI itself leaves the listener as it was. The answer is the target in effect after
// the call, not the previous listener.
GUI* GUI::SetListener(GUI* target) {
  if (target != this) props_->listener = target;
  return GetNotifyTarget();
}

// The answer is what the target's OnChildNotify returns, or 0 when there is no target.
int GUI::SendNotify(uint32_t code, uintptr_t wparam, intptr_t lparam) {
  GUI* target = GetNotifyTarget();
  return target ? target->OnChildNotify(this, code, wparam, lparam) : 0;
}

// Virtual defaults.
int GUI::ReservedQuery(intptr_t, intptr_t, intptr_t) { return 0; }
GUI* GUI::GetHitTarget(int32_t, int32_t) { return this; }
int GUI::HitTestRegion(int32_t, int32_t) { return 1; }
int GUI::OnCreateHook(int32_t width, int32_t height, const void*) { return OnCreate(width, height); }
int GUI::OnCreate(int32_t, int32_t) { return 1; }
// Refuses a null child and one that is not yet created.
int GUI::CanAddChild(GUI* child, int32_t, int32_t) { return child && child->IsCreated() ? 1 : 0; }
// Answering nonzero lets SetPos go ahead; an override can adjust the coordinates through the
// pointers.
int GUI::OnMoving(int32_t*, int32_t*) { return 1; }
int GUI::OnSizing(int32_t*, int32_t*) { return 1; }
void GUI::OnMoved(int32_t, int32_t) {}
// Tells the direct children only, because the default OnParentSize passes nothing on. An override
// that should keep them informed has to do this itself or call this version.
void GUI::OnSize(int32_t width, int32_t height) {
  ForEachChild([&](GUI* c) { c->OnParentSize(width, height); });
}
void GUI::OnParentSize(int32_t, int32_t) {}
void GUI::OnShow(int visible) {
  ForEachChild([&](GUI* c) { c->OnParentShow(visible); });
}
void GUI::OnParentShow(int) {}
void GUI::OnBroadcast(intptr_t value) {
  ForEachChild([&](GUI* c) { c->OnParentBroadcast(value); });
}
void GUI::OnParentBroadcast(intptr_t) {}
void GUI::OnEnable(int enabled) {
  ForEachChild([&](GUI* c) { c->OnParentEnable(enabled); });
}
void GUI::OnParentEnable(int) {}
void GUI::OnRemoved(int) {}
void GUI::OnStateChange(int32_t role, int on) { SendNotify(kNotifyRoleChange, static_cast<uintptr_t>(role), on); }
void GUI::OnMoveEnd() { SendNotify(kNotifyMoveEnd, 0, 0); }
void GUI::OnAnimationEnd() { SendNotify(kNotifyAnimationEnd, 0, 0); }
// Calls the same method on the children, so by default the event runs down the whole subtree,
// unlike OnSize. An override that doesn't call this version cuts off the GUIs below it.
void GUI::OnMouseEnterWindow() {
  ForEachChild([](GUI* c) { c->OnMouseEnterWindow(); });
}
void GUI::OnMouseLeaveWindow() {
  ForEachChild([](GUI* c) { c->OnMouseLeaveWindow(); });
}
void GUI::OnMouseDownWindow(int32_t button, int32_t x, int32_t y) {
  ForEachChild([&](GUI* c) { c->OnMouseDownWindow(button, x, y); });
}
void GUI::OnMouseUpWindow(int32_t button, int32_t x, int32_t y) {
  ForEachChild([&](GUI* c) { c->OnMouseUpWindow(button, x, y); });
}
void GUI::OnMouseUpOutsideWindow(int32_t button, int32_t x, int32_t y) {
  ForEachChild([&](GUI* c) { c->OnMouseUpOutsideWindow(button, x, y); });
}
void GUI::OnMouseEnter() { SendNotify(kNotifyMouseEnter, 0, 0); }
void GUI::OnMouseLeave() { SendNotify(kNotifyMouseLeave, 0, 0); }
void GUI::OnMouseMove(int32_t, int32_t) {}
// The action travels in wparam and the point, packed into one value, in lparam; the right and
// middle buttons do the same with their own codes.
void GUI::OnLButton(int32_t x, int32_t y, int32_t action) {
  SendNotify(kNotifyLButton, static_cast<uintptr_t>(action), PackPoint(x, y));
}
void GUI::OnRButton(int32_t x, int32_t y, int32_t action) {
  SendNotify(kNotifyRButton, static_cast<uintptr_t>(action), PackPoint(x, y));
}
void GUI::OnMButton(int32_t x, int32_t y, int32_t action) {
  SendNotify(kNotifyMButton, static_cast<uintptr_t>(action), PackPoint(x, y));
}
// Climbs from parent to parent until an override handles it or the root is reached. Adding the own
// position turns the point into the parent's coordinates: (5, 7) in a GUI at (20, 30) becomes (25,
// 37).
void GUI::OnMouseEvent(int32_t x, int32_t y, int32_t code) {
  if (GUI* p = props_->parent) p->OnMouseEvent(x + props_->x, y + props_->y, code);
}
void GUI::OnMouseWheel(int32_t x, int32_t y, int up) {
  if (GUI* p = props_->parent) p->OnMouseWheel(x + props_->x, y + props_->y, up);
}
// The target gets the same pointer, so it can change the position while the drag is going on.
void GUI::OnDragging(GuiPoint* position) {
  if (GUI* t = GetNotifyTarget()) t->OnChildDragging(this, position);
}
void GUI::OnDragged() {
  if (GUI* t = GetNotifyTarget()) t->OnChildDragged(this);
}
void GUI::OnDragEnd() {
  if (GUI* t = GetNotifyTarget()) t->OnChildDragEnd(this);
}
void GUI::OnAnimationFrameSet(int32_t, int32_t) {}
void GUI::OnAnimationFrame(int32_t, int32_t) {}
void GUI::OnAnimationRemoved() {}
void GUI::OnAnimationSet(const char*, int32_t, int32_t, int) {}
void GUI::OnTextureSet(const char*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int) {}
void GUI::OnKeyDown(uintptr_t, intptr_t) {}
void GUI::OnKeyUp(uintptr_t, intptr_t) {}
void GUI::OnChar(uintptr_t, intptr_t) {}
void GUI::OnSysKeyDown(uintptr_t, intptr_t) {}
void GUI::OnSysKeyUp(uintptr_t, intptr_t) {}
void GUI::OnSysChar(uintptr_t, intptr_t) {}
void GUI::OnChildDragging(GUI*, GuiPoint*) {}
void GUI::OnChildDragged(GUI*) {}
void GUI::OnChildDragEnd(GUI*) {}
void GUI::OnHoverTarget(GUI*) {}
void GUI::OnHoverTargetAgain(GUI*) {}
// This 0 is also what SendNotify answers when the target has no handler of its own.
int GUI::OnChildNotify(GUI*, uint32_t, uintptr_t, intptr_t) { return 0; }
int GUI::ReservedNotify(intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
int GUI::OnImeMessage(uint32_t, uintptr_t, intptr_t) { return 0; }
// The int pointer is left untouched by this default.
intptr_t GUI::OnWindowMessage(uint32_t, uintptr_t, intptr_t, int*) { return 0; }
