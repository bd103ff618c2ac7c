#pragma once
// The root class of everything shown in a window. A GUI holds its class
// identity and a private property block; subclasses override the virtual
// operations below (their order is part of the interface: controls add their
// own from the 77th on).
#include <cstddef>
#include <cstdint>

#include "engine/graphics/Rect.h"
#include "engine/graphics/TextureRegion.h"
#include "engine/gui/GuiProps.h"
#include "engine/gui/GuiTypes.h"
#include "engine/gui/RuntimeClass.h"

class ISurface;

class GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  GUI();
  GUI(const GUI&) = delete;
  GUI& operator=(const GUI&) = delete;

  // 1-2: identity and destruction (a whole subtree goes with its root).
  virtual const RuntimeClass* GetRuntimeClass() const;
  virtual ~GUI();
  // 3-7: creation.
  virtual int Create(const char* caption, int32_t width, int32_t height, GUI* listener, int32_t userValue);
  virtual int CreateAnimated(const char* caption, const char* animation, int32_t width, int32_t height, GUI* listener,
                             int32_t userValue);
  virtual int CreateAnimatedEx(const char* caption, const char* animation, int32_t firstFrame, int32_t frameCount,
                               int32_t width, int32_t height, GUI* listener, int32_t userValue);
  virtual int CreateTextured(const char* caption, const char* texture, int32_t x, int32_t y, int32_t w, int32_t h,
                             GUI* listener, int32_t userValue);
  virtual int CreateTexturedEx(const char* caption, const char* texture, int32_t x, int32_t y, int32_t w, int32_t h,
                               int32_t offsetX, int32_t offsetY, int32_t width, int32_t height, GUI* listener,
                               int32_t userValue);
  // 8-17: geometry and glides.
  virtual int SetBounds(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  virtual int32_t GetX() const;
  virtual int32_t GetY() const;
  virtual int32_t GetRight() const;
  virtual int32_t GetBottom() const;
  virtual int32_t GetWidth() const;
  virtual int32_t GetHeight() const;
  virtual int MoveTo(int32_t x, int32_t y, int32_t steps, int keep);
  virtual int MoveToAccel(int32_t x, int32_t y, int32_t steps, int keep);
  virtual int MoveToDecel(int32_t x, int32_t y, int32_t steps, int keep);
  // 18-23: hit testing and joining.
  virtual int ReservedQuery(intptr_t a, intptr_t b, intptr_t c);
  virtual GUI* GetHitTarget(int32_t x, int32_t y);
  virtual int HitTestRegion(int32_t x, int32_t y);
  virtual int OnCreateHook(int32_t width, int32_t height, const void* binding);
  virtual int OnCreate(int32_t width, int32_t height);
  virtual int CanAddChild(GUI* child, int32_t x, int32_t y);
  // 24-25: the frame.
  virtual int OnTick(float elapsed);
  virtual int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height);
  // 26-45: changes and window-wide mouse hooks.
  virtual int OnMoving(int32_t* x, int32_t* y);
  virtual int OnSizing(int32_t* width, int32_t* height);
  virtual void OnMoved(int32_t x, int32_t y);
  virtual void OnSize(int32_t width, int32_t height);
  virtual void OnParentSize(int32_t width, int32_t height);
  virtual void OnShow(int visible);
  virtual void OnParentShow(int visible);
  virtual void OnBroadcast(intptr_t value);
  virtual void OnParentBroadcast(intptr_t value);
  virtual void OnEnable(int enabled);
  virtual void OnParentEnable(int enabled);
  virtual void OnRemoved(int destroying);
  virtual void OnStateChange(int32_t role, int on);
  virtual void OnMoveEnd();
  virtual void OnAnimationEnd();
  virtual void OnMouseEnterWindow();
  virtual void OnMouseLeaveWindow();
  virtual void OnMouseDownWindow(int32_t button, int32_t x, int32_t y);
  virtual void OnMouseUpWindow(int32_t button, int32_t x, int32_t y);
  virtual void OnMouseUpOutsideWindow(int32_t button, int32_t x, int32_t y);
  // 46-56: the mouse on this GUI, and dragging.
  virtual void OnMouseEnter();
  virtual void OnMouseLeave();
  virtual void OnMouseMove(int32_t x, int32_t y);
  virtual void OnLButton(int32_t x, int32_t y, int32_t action);
  virtual void OnRButton(int32_t x, int32_t y, int32_t action);
  virtual void OnMButton(int32_t x, int32_t y, int32_t action);
  virtual void OnMouseEvent(int32_t x, int32_t y, int32_t code);
  virtual void OnMouseWheel(int32_t x, int32_t y, int up);
  virtual void OnDragging(GuiPoint* position);
  virtual void OnDragged();
  virtual void OnDragEnd();
  // 57-61: animation binding changes.
  virtual void OnAnimationFrameSet(int32_t newFrame, int32_t oldFrame);
  virtual void OnAnimationFrame(int32_t newFrame, int32_t oldFrame);
  virtual void OnAnimationRemoved();
  virtual void OnAnimationSet(const char* name, int32_t firstFrame, int32_t frameCount, int fit);
  virtual void OnTextureSet(const char* name, int32_t x, int32_t y, int32_t w, int32_t h, int32_t offsetX,
                            int32_t offsetY, int32_t alpha, int32_t blendMode, int fit);
  // 62-67: keys, given to the focus holder.
  virtual void OnKeyDown(uintptr_t wparam, intptr_t lparam);
  virtual void OnKeyUp(uintptr_t wparam, intptr_t lparam);
  virtual void OnChar(uintptr_t wparam, intptr_t lparam);
  virtual void OnSysKeyDown(uintptr_t wparam, intptr_t lparam);
  virtual void OnSysKeyUp(uintptr_t wparam, intptr_t lparam);
  virtual void OnSysChar(uintptr_t wparam, intptr_t lparam);
  // 68-76: children, hover targets and window messages.
  virtual void OnChildDragging(GUI* child, GuiPoint* position);
  virtual void OnChildDragged(GUI* child);
  virtual void OnChildDragEnd(GUI* child);
  virtual void OnHoverTarget(GUI* target);
  virtual void OnHoverTargetAgain(GUI* target);
  virtual int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam);
  virtual int ReservedNotify(intptr_t a, intptr_t b, intptr_t c, intptr_t d);
  virtual int OnImeMessage(uint32_t message, uintptr_t wparam, intptr_t lparam);
  virtual intptr_t OnWindowMessage(uint32_t message, uintptr_t wparam, intptr_t lparam, int* handled);

  // Identity and flags.
  int IsKindOf(const RuntimeClass* descriptor) const;
  int IsCreated() const { return (props_->state & kGuiCreated) != 0; }
  int IsJoined() const { return (props_->state & kGuiJoined) != 0; }
  int IsVisible() const { return (props_->flags & kGuiVisible) != 0; }
  int IsEnabled() const { return (props_->flags & kGuiEnabled) != 0; }
  int IsTicked() const { return (props_->flags & kGuiTicked) != 0; }
  int IsStretched() const { return (props_->flags & kGuiStretched) != 0; }
  int IsDraggable() const { return (props_->flags & kGuiDraggable) != 0; }
  int IsRedrawPending() const { return (props_->state & kGuiRedrawPending) != 0; }
  int SetIgnoreChildren(int on) { return SetFlag(kGuiIgnoreChildren, on); }
  int SetCustomRegion(int on) { return SetFlag(kGuiCustomRegion, on); }
  int SetTicked(int on) { return SetFlag(kGuiTicked, on); }
  // Set by a GUI while its OnDraw draws its children's pixels itself and
  // answers 0, its painted area (ClipToVisible) covering every pixel they
  // show: preparing it for a redraw then leaves its children alone (they are
  // prepared when they are walked again), and so does a recursive
  // Invalidate (its children are marked once it stops covering them).
  int SetCoversChildren(int on);
  int CoversChildren() const { return (props_->flags & kGuiCoversChildren) != 0; }
  // Changes whenever what a child would draw by itself may have changed: its
  // binding, frame, alpha or playback, its place, size, visibility or
  // stretch, its own children; and whenever children are added, removed or
  // restacked. A GUI that draws its children's pixels itself keeps the count
  // it drew for and looks at its children again only when it differs.
  uint32_t ChildLookCount() const { return props_->childLooks; }
  int SetDraggable(int on) { return SetFlag(kGuiDraggable, on); }
  int SetStretched(int on);
  int Show(int visible);
  int Enable(int enabled);

  // Geometry (a coordinate of kKeepCoord keeps the current value).
  int SetPos(int32_t x, int32_t y);
  int SetPosPt(const GuiPoint& p) { return SetPos(p.x, p.y); }
  int SetWindowPos(int32_t x, int32_t y);
  int SetWindowPosPt(const GuiPoint& p) { return SetWindowPos(p.x, p.y); }
  int SetSize(int32_t width, int32_t height);
  void CenterIn(GUI* other, int32_t dx, int32_t dy);
  GuiPoint GetPos() const { return {props_->x, props_->y}; }
  GuiPoint GetWindowPos() const { return {props_->windowX, props_->windowY}; }
  int32_t GetWindowX() const { return props_->windowX; }
  int32_t GetWindowY() const { return props_->windowY; }
  GuiPoint GetSize() const { return {props_->width, props_->height}; }
  Rect GetWindowRect() const;
  Rect GetPaintedArea() const { return props_->painted; }

  // Caption, links and notifications.
  const char* GetCaption() const { return props_->caption; }
  const char* SetCaption(const char* text);
  GUI* GetParent() const { return props_->parent; }
  GUI* GetNotifyTarget() const { return props_->listener ? props_->listener : props_->parent; }
  GUI* SetListener(GUI* target);
  int SendNotify(uint32_t code, uintptr_t wparam, intptr_t lparam);
  void* GetClassData() const { return props_->classData; }
  void SetClassData(void* data) { props_->classData = data; }
  int32_t GetUserValue() const { return props_->userValue; }
  int32_t GetKind() const { return props_->kind; }
  const char* GetResourceName() const { return props_->resourceName; }

  // The tree.
  int AddChild(GUI* child, int32_t x, int32_t y);
  int InsertChild(GUI* child, int32_t x, int32_t y, GUI* reference, int after);
  GUI* RemoveChild(GUI* child, int destroy);
  GUI* Detach(int destroy);
  int BringToFront();
  int SendToBack();
  GUI* GetNextChild(GUI* child) const;
  GUI* GetPrevChild(GUI* child) const;
  int GetChildIndex(GUI* child) const;
  int GetChildCount() const { return static_cast<int>(props_->children.size()); }
  // The child at that place in z-order (bottom first); none outside the list.
  // A walk over all children by index costs a step per child, where
  // GetNextChild searches the list for the one it is given.
  GUI* GetChildAt(int index) const;
  int IsChild(const GUI* object, int recursive) const;
  int IsDescendantOf(const GUI* object) const;
  GUI* HitTest(int32_t x, int32_t y, int recursive);
  GUI* HitTestAt(const GuiPoint* point, int recursive);
  Rect Invalidate(const Rect* rect, int recursive);
  Rect InvalidateNow(const Rect* rect, int recursive);
  int ClipToVisible(const Rect& rect, Rect* out, int force);
  void TickTree(float elapsed);
  void DrawTree();
  void DrawChildren();

  // Glides: one step of the path is applied per frame.
  void AddMoveStep(int32_t dx, int32_t dy);
  void PushMoveStep(int32_t dx, int32_t dy);
  void StopMove() { props_->movePath.clear(); }
  int GetMoveTarget(GuiPoint* out) const;
  int IsMoving() const { return IsTicked() && !props_->movePath.empty(); }

  // The window this GUI belongs to.
  GuiShell* GetShell() const { return props_->shell; }
  void* GetHwnd() const;
  ISurface* GetSurface() const;
  int32_t GetMouseX() const;
  int32_t GetMouseY() const;
  GUI* GetHoverGui() const;
  GUI* GetPressedGui() const;
  int IsBeingDragged() const;
  GUI* SetShellRole(int32_t role);
  GUI* ClearShellRole(int32_t role);
  GUI* GetShellRole(int32_t role) const;
  CursorHandle GetCursor() const { return props_->cursor; }
  CursorHandle SetCursor(CursorHandle cursor);
  void ApplyCursor(CursorHandle cursor);
  int SetClip(int32_t x, int32_t y, int32_t w, int32_t h);
  int SetClipRect(const Rect* rect, Rect* old);
  int DragWindow();
  int MoveWindow(int32_t x, int32_t y, int32_t w, int32_t h, int client);
  int MinimizeWindow();
  int CloseWindow();
  int IsSoundMuted() const;
  int EnableSound(int on);
  int PlayEffect(const char* effect, int32_t volume, int32_t pan, float frequency, int loop);

  // Animation binding: a texture or an animate resource played by the GUI's
  // own player and drawn by the default OnDraw.
  int SetAnimation(const char* name, int32_t firstFrame, int32_t frameCount, int fit);
  int SetAnimationDefault(const char* name, int fit) { return SetAnimation(name, 0, 0, fit); }
  int SetTexture(const char* name, int32_t x, int32_t y, int32_t w, int32_t h, int32_t offsetX, int32_t offsetY,
                 int32_t alpha, int32_t blendMode, int fit);
  int RemoveAnimation();
  int FitToAnimation(int currentFrame);
  int32_t GetFrameCount() const;
  // Index of the bound animation's frame on show; 0 without an animation.
  int32_t GetCurrentFrameIndex() const;
  const TextureRegion* GetAnimationFrame(int32_t index) const;
  void SetAnimationFrame(int32_t index, int mute, int force);
  void PlayAnimation(int32_t loops, int32_t step, int mute);
  void RestartAnimation(int32_t loops, int32_t step, int mute);
  void StopAnimation();
  void SetAnimationAlpha(int32_t alpha, int32_t mode, int32_t frame);
  // What the default OnDraw draws for a GUI whose window position is (x, y):
  // the current frame's region and destination, the frame's blend mode (0:
  // the surface's), and whether the GUI stretches or clips the image or its
  // animation plays on. False without a frame.
  struct DrawnImage {
    TextureRegion region;
    Rect destination;
    int32_t blendMode = 0;
    bool stretched = false, clipped = false, playing = false;
  };
  bool GetDrawnImage(int32_t x, int32_t y, DrawnImage* out) const;

  // Delivers the window's current mouse message to this GUI.
  int DispatchMouse();

 protected:
  GuiProps* Props() const { return props_; }
  // Passes a call to every child in z-order (bottom first).
  template <typename F>
  void ForEachChild(F&& f) {
    for (GUI* c : props_->children) f(c);
  }

 private:
  friend class GuiShell;
  int SetFlag(uint8_t bit, int on);
  // Counts a change of this GUI's look in its parent (ChildLookCount).
  void LookChanged() {
    if (props_->parent) ++props_->parent->props_->childLooks;
  }
  // The children list changed: this GUI's count, and its look in its parent.
  void ChildrenChanged() {
    ++props_->childLooks;
    LookChanged();
  }
  int Join();
  void DeleteTree();
  int AddChildAt(GUI* child, int32_t x, int32_t y, size_t index);
  void SetShellOfSubtree(GuiShell* shell);
  void UpdateWindowPos();
  void Prepare();
  void PrepareChildren();
  void InvalidateChildren();
  void RunTraversal(bool draw, float elapsed);
  void FreeDeferred();
  void ApplyMoveStep();
  void AdvanceAnimation();
  // Destination of the bound animation's current frame; false when none.
  bool AnimationChanged() const;
  bool AnimationDestination(int32_t x, int32_t y, int32_t width, int32_t height, Rect* out) const;
  int QueueGlide(int32_t x, int32_t y, int32_t steps, int keep, int mode);

  GuiProps* props_;
};
