// The GUI tree: children and z-order, joining, removal with deferred
// deletion, hit testing, showing and enabling, and the traversals.
#include <algorithm>
#include <vector>

#include "engine/graphics/Surface.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiShell.h"

namespace {

std::deque<GUI*>::const_iterator Find(const std::deque<GUI*>& list, const GUI* g) {
  return std::find(list.begin(), list.end(), g);
}

// The child lists being walked by the traversals of this thread, one per
// nesting level, kept from frame to frame so that a frame walks the tree
// without allocating. A deque: adding a level moves no other level.
thread_local std::deque<std::vector<GUI*>> t_walks;
thread_local size_t t_walkDepth = 0;

std::vector<GUI*>& CurrentLevelList() {
  if (t_walks.size() <= t_walkDepth) t_walks.emplace_back();
  return t_walks[t_walkDepth];
}

// Holds the current level's list for the time of a walk.
struct WalkLevel {
  WalkLevel() { ++t_walkDepth; }
  ~WalkLevel() { --t_walkDepth; }
  WalkLevel(const WalkLevel&) = delete;
  WalkLevel& operator=(const WalkLevel&) = delete;
};

}  // namespace

int GUI::Join() {
  struct Binding {
    int32_t kind;
    const char* resourceName;
    int32_t userValue;
  } binding{props_->kind, props_->resourceName, props_->userValue};
  int answer = OnCreateHook(props_->width, props_->height, &binding);
  if (!(answer & 1)) return 0;
  props_->state |= kGuiJoined;
  OnSize(props_->width, props_->height);
  OnShow(IsVisible());
  return 1;
}

void GUI::SetShellOfSubtree(GuiShell* shell) {
  props_->shell = shell;
  for (GUI* c : props_->children) c->SetShellOfSubtree(shell);
}

int GUI::AddChildAt(GUI* child, int32_t x, int32_t y, size_t index) {
  if (!child || child == this || IsDescendantOf(child) || Find(props_->children, child) != props_->children.end())
    return 0;
  // A GUI that already sits in another parent must be taken out first.
  if (child->props_->parent) return 0;
  if (!CanAddChild(child, x, y)) return 0;
  GuiShell* oldShell = child->props_->shell;
  child->SetShellOfSubtree(props_->shell);
  child->props_->state |= kGuiInParent;
  child->props_->parent = this;
  child->SetPos(x, y);
  if (!child->IsJoined() && !child->Join()) {
    // Roll the child back so that nothing points into a tree it never joined.
    child->props_->state &= static_cast<uint8_t>(~kGuiInParent);
    child->props_->parent = nullptr;
    child->SetShellOfSubtree(oldShell);
    child->UpdateWindowPos();
    return 0;
  }
  index = std::min(index, props_->children.size());
  props_->children.insert(props_->children.begin() + static_cast<std::ptrdiff_t>(index), child);
  ++props_->changeCount;
  ChildrenChanged();
  child->Invalidate(nullptr, 1);
  return 1;
}

int GUI::AddChild(GUI* child, int32_t x, int32_t y) { return AddChildAt(child, x, y, props_->children.size()); }

int GUI::InsertChild(GUI* child, int32_t x, int32_t y, GUI* reference, int after) {
  auto it = Find(props_->children, reference);
  if (!reference || it == props_->children.end()) return AddChild(child, x, y);
  size_t index = static_cast<size_t>(it - props_->children.begin()) + (after ? 1 : 0);
  return AddChildAt(child, x, y, index);
}

GUI* GUI::RemoveChild(GUI* child, int destroy) {
  auto it = Find(props_->children, child);
  if (!child || it == props_->children.end()) return nullptr;
  child->InvalidateNow(nullptr, 1);
  child->OnRemoved(destroy);
  child->props_->state &= static_cast<uint8_t>(~kGuiInParent);
  // The window forgets the subtree while the parent link still shows where it was.
  if (props_->shell) props_->shell->ForgetObject(child);
  it = Find(props_->children, child);  // OnRemoved may have changed the list
  if (it != props_->children.end()) props_->children.erase(it);
  ChildrenChanged();
  child->props_->parent = nullptr;
  child->props_->listener = nullptr;
  if (destroy) props_->deferredDeletes.push_back(child);
  ++props_->changeCount;
  return child;
}

GUI* GUI::Detach(int destroy) { return props_->parent ? props_->parent->RemoveChild(this, destroy) : nullptr; }

int GUI::BringToFront() {
  GUI* p = props_->parent;
  if (!p) return 0;
  auto& list = p->props_->children;
  list.erase(Find(list, this));
  list.push_back(this);
  ++p->props_->changeCount;
  p->ChildrenChanged();
  Invalidate(nullptr, 1);
  return 1;
}

int GUI::SendToBack() {
  GUI* p = props_->parent;
  if (!p) return 0;
  auto& list = p->props_->children;
  list.erase(Find(list, this));
  list.push_front(this);
  ++p->props_->changeCount;
  p->ChildrenChanged();
  Invalidate(nullptr, 1);
  return 1;
}

GUI* GUI::GetNextChild(GUI* child) const {
  const auto& list = props_->children;
  if (list.empty()) return nullptr;
  if (!child) return list.front();
  auto it = Find(list, child);
  if (it == list.end() || ++it == list.end()) return nullptr;
  return *it;
}

GUI* GUI::GetChildAt(int index) const {
  const auto& list = props_->children;
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

GUI* GUI::GetPrevChild(GUI* child) const {
  const auto& list = props_->children;
  if (list.empty()) return nullptr;
  if (!child) return list.back();
  auto it = Find(list, child);
  if (it == list.end() || it == list.begin()) return nullptr;
  return *--it;
}

int GUI::GetChildIndex(GUI* child) const {
  auto it = Find(props_->children, child);
  return it == props_->children.end() ? -1 : static_cast<int>(it - props_->children.begin());
}

int GUI::IsChild(const GUI* object, int recursive) const {
  if (!object) return 0;
  if (recursive) return object->IsDescendantOf(this);
  return object->props_->parent == this ? 1 : 0;
}

int GUI::IsDescendantOf(const GUI* object) const {
  if (!object) return 0;
  for (const GUI* p = props_->parent; p; p = p->props_->parent)
    if (p == object) return 1;
  return 0;
}

GUI* GUI::HitTest(int32_t x, int32_t y, int recursive) {
  if (props_->shell) {
    if (props_->shell->IsMouseOutside()) return nullptr;
    if (x < props_->windowX || x >= props_->windowX + props_->width || y < props_->windowY ||
        y >= props_->windowY + props_->height)
      return nullptr;
  }
  int32_t lx = x - props_->windowX, ly = y - props_->windowY;
  if ((props_->flags & kGuiCustomRegion) && !(props_->state & kGuiInHitRegion)) {
    props_->state |= kGuiInHitRegion;
    if (HitTestRegion(lx, ly) && props_->shell) props_->shell->SetHitTarget(this);
    props_->state &= static_cast<uint8_t>(~kGuiInHitRegion);
  }
  if ((props_->flags & kGuiIgnoreChildren) && !(props_->state & kGuiInHitTarget)) {
    props_->state |= kGuiInHitTarget;
    GUI* target = GetHitTarget(lx, ly);
    props_->state &= static_cast<uint8_t>(~kGuiInHitTarget);
    return target;
  }
  if (recursive) {
    // Top first. By index on the live list: a custom-region answer may
    // restack children, which must neither crash nor allocate per message.
    const std::deque<GUI*>& children = props_->children;
    for (size_t i = children.size(); i-- > 0;) {
      if (i >= children.size()) continue;
      GUI* c = children[i];
      if (!c->IsVisible() || !c->IsEnabled()) continue;
      if (GUI* hit = c->HitTest(x, y, recursive)) return hit;
    }
  }
  return this;
}

GUI* GUI::HitTestAt(const GuiPoint* point, int recursive) {
  if (point) return HitTest(point->x, point->y, recursive);
  return HitTest(GetMouseX(), GetMouseY(), recursive);
}

int GUI::Show(int visible) {
  int old = IsVisible();
  if (old != (visible != 0)) {
    SetFlag(kGuiVisible, visible);
    LookChanged();
    OnShow(visible != 0);
    Invalidate(nullptr, 1);
  }
  return old;
}

int GUI::Enable(int enabled) {
  int old = IsEnabled();
  if (old != (enabled != 0)) {
    SetFlag(kGuiEnabled, enabled);
    OnEnable(enabled != 0);
    Invalidate(nullptr, 1);
  }
  return old;
}

Rect GUI::Invalidate(const Rect* rect, int recursive) {
  if (rect) props_->painted = UnionRect(props_->painted, *rect);
  props_->state |= kGuiRedrawPending;
  if (recursive) {
    // Children their parent draws itself are neither prepared nor drawn while
    // it does: their marks wait until they are walked again, so a redraw of a
    // whole table walks each tile but not its layers.
    if (CoversChildren())
      props_->childrenMarksOwed = true;
    else
      InvalidateChildren();
  }
  return props_->painted;
}

void GUI::InvalidateChildren() {
  props_->childrenMarksOwed = false;
  // The children's property blocks are asked for together before the walk
  // goes down into the first: their cache misses overlap.
  for (const GUI* c : props_->children) __builtin_prefetch(c->props_);
  for (GUI* c : props_->children) c->Invalidate(nullptr, 1);
}

int GUI::SetCoversChildren(int on) {
  const int old = SetFlag(kGuiCoversChildren, on);
  if (!on && props_->childrenMarksOwed) InvalidateChildren();
  return old;
}

Rect GUI::InvalidateNow(const Rect* rect, int recursive) {
  Invalidate(rect, recursive);
  Prepare();
  return props_->painted;
}

int GUI::ClipToVisible(const Rect& rect, Rect* out, int force) {
  ISurface* surface = GetSurface();
  Rect clip;
  if (surface) surface->GetClipRect(&clip);
  int answer = 1;
  Rect fresh = rect;
  if (!clip.IsEmpty()) {
    fresh = IntersectRect(rect, clip);
    if (fresh.IsEmpty()) answer = 0;
  }
  if (!force && fresh == props_->painted) {
    if (out) *out = fresh;
    return answer;
  }
  if (surface) {
    surface->InvalidateRect(&props_->painted, nullptr);
    surface->InvalidateRect(&fresh, nullptr);
  }
  props_->painted = fresh;
  if (out) *out = fresh;
  return answer;
}

void GUI::Prepare() {
  props_->state &= static_cast<uint8_t>(~kGuiRedrawPending);
  if (ISurface* surface = GetSurface()) {
    surface->InvalidateRect(&props_->painted, nullptr);
    Rect destination;
    if (AnimationDestination(props_->windowX, props_->windowY, props_->width, props_->height, &destination))
      ClipToVisible(destination, nullptr, AnimationChanged() ? 1 : 0);
    else
      ClipToVisible(GetWindowRect(), nullptr, 0);
  }
  if (!CoversChildren()) PrepareChildren();
}

void GUI::PrepareChildren() {
  const std::deque<GUI*>& walk = props_->changeCount > 0 ? props_->children : props_->snapshot;
  // The pending children are gathered first, into this thread's list of
  // the nesting level (kept from frame to frame, so nothing is allocated).
  std::vector<GUI*>& pending = CurrentLevelList();
  pending.clear();
  for (GUI* c : walk)
    if (c->IsRedrawPending()) pending.push_back(c);
  if (pending.empty()) return;
  const WalkLevel level;
  for (GUI* c : pending) c->Prepare();
}

void GUI::FreeDeferred() {
  if (props_->deferredDeletes.empty()) return;
  std::deque<GUI*> doomed;
  doomed.swap(props_->deferredDeletes);
  for (GUI* g : doomed) delete g;
}

void GUI::RunTraversal(bool draw, float elapsed) {
  // Deferred deletes go even when no child is left (they would leak otherwise).
  FreeDeferred();
  if (props_->children.empty() && props_->changeCount == 0) return;
  // Marks owed while covering were given when the covering stopped; a GUI
  // that walks its children all the same gives them here.
  if (draw && props_->childrenMarksOwed) InvalidateChildren();
  if (props_->changeCount > 0) {
    props_->changeCount = 0;
    props_->snapshot = props_->children;
  }
  // Walk a copy: a child's own traversal may take a new snapshot of ours only
  // through a restack, which increments our count for the next frame.
  std::vector<GUI*>& walk = CurrentLevelList();
  walk.assign(props_->snapshot.begin(), props_->snapshot.end());
  const WalkLevel level;
  for (GUI* c : walk) {
    // A child removed with the destroy flag during this walk is still alive
    // (deferred); one removed without it belongs to its remover now.
    if (c->props_->parent != this) continue;
    if (draw) {
      if (c->IsRedrawPending()) c->Prepare();
      if (c->IsVisible() && c->OnDraw(c->props_->windowX, c->props_->windowY, c->props_->width, c->props_->height))
        c->RunTraversal(true, elapsed);
    } else if (c->IsTicked() && c->OnTick(elapsed)) {
      c->RunTraversal(false, elapsed);
    }
  }
}

void GUI::TickTree(float elapsed) {
  if (OnTick(elapsed)) RunTraversal(false, elapsed);
}

void GUI::DrawTree() {
  if (OnDraw(props_->windowX, props_->windowY, props_->width, props_->height)) RunTraversal(true, 0.0f);
}

void GUI::DrawChildren() { RunTraversal(true, 0.0f); }

int GUI::OnTick(float) {
  AdvanceAnimation();
  ApplyMoveStep();
  return 1;
}
