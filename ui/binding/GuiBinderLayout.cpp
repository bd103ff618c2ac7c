// Placing bound controls by their alignment anchors, and the Ref links
// that lay a control out again after the control it is placed against.
#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "engine/gui/GUI.h"
#include "engine/gui/LayoutCoord.h"
#include "platform/Window.h"
#include "ui/binding/BindingLog.h"
#include "ui/binding/CfgGui.h"
#include "ui/binding/GuiBinder.h"

namespace {

// Positions and sizes are computed in 64 bits and kept within the layout
// range, so that extreme offsets and sizes in a file cannot overflow a
// control's far edge (its window position plus its size).
int32_t ClampCoord(int64_t v) { return ClampLayoutCoord(v); }

// The distance along one axis for an alignment value part (0 near edge,
// 1 centre, 2 far edge) of a length.
int64_t EdgeOf(int32_t part, int64_t length) { return part == 0 ? 0 : part == 1 ? length / 2 : length; }

// Where a control of length own starts for an alignment value (the anchor's
// edge times three plus the control's edge) against an anchor of length
// size; centred on centre halves the difference as one.
int64_t AlignedOffset(int32_t value, int64_t size, int64_t own) {
  if (value == 4) return (size - own) / 2;
  return EdgeOf(value / 3, size) - EdgeOf(value % 3, own);
}

// The end anchor's edge: 0, 3 and 6 are the only end values used.
bool EndEdge(int32_t value, int64_t length, int64_t* out) {
  switch (value) {
    case 0: *out = 0; return true;
    case 3: *out = length / 2; return true;
    case 6: *out = length; return true;
    default: return false;
  }
}

// Layout passes nest along the tree and along chains of Refs; a chain from
// a hostile file could be long enough to exhaust the stack.
int gLayoutDepth = 0;
constexpr int kMaxLayoutDepth = 512;

}  // namespace

int GuiBinder::RunLayout(bool forced) {
  if (inLayout_) return 1;  // a Ref loop the links did not catch
  if (gLayoutDepth >= kMaxLayoutDepth) {
    BinderLog("[%s] Layout nested deeper than %d passes; stopped here ", CfgGui::Describe(record_).c_str(),
              kMaxLayoutDepth);
    return 1;
  }
  inLayout_ = true;
  ++gLayoutDepth;
  if (forced) PlaceSelfForced();
  else PlaceSelf();
  LayoutChildren();
  LayoutRefChildren();
  SyncWindowSize();
  --gLayoutDepth;
  inLayout_ = false;
  return 1;
}

int GuiBinder::Layout() { return RunLayout(false); }
int GuiBinder::ForceLayout() { return RunLayout(true); }

int GuiBinder::LayoutRefTarget() {
  if (!record_ || !GetControl()) return 0;
  if (!record_->Ref().empty())
    if (GuiBinder* target = FindBinderFromRoot(record_->Ref().c_str())) target->PlaceSelf();
  return 1;
}

int GuiBinder::PlaceSelf() {
  if (!record_ || !GetControl()) return 0;
  if (record_->GetUnfixPos()) return 1;
  return PlaceSelfForced();
}

int GuiBinder::PlaceSelfForced() {
  GUI* control = GetControl();
  if (!record_ || !control) return 0;
  if (record_->IsSizeByEnd()) {
    ApplyAlign();
    ApplyEndAlign();
  } else {
    control->SetSize(ClampCoord(record_->GetSizeWidth()), ClampCoord(record_->GetSizeHeight()));
    ApplyAlign();
  }
  return 1;
}

bool GuiBinder::Anchor(GUI** anchor, int64_t* dx, int64_t* dy) {
  GUI* control = GetControl();
  GUI* parent = control ? control->GetParent() : nullptr;
  if (!record_ || !parent) return false;
  *anchor = parent;
  *dx = *dy = 0;
  if (!record_->Ref().empty())
    if (GUI* ref = FindControlFromRoot(record_->Ref().c_str())) {
      *anchor = ref;
      *dx = int64_t{ref->GetWindowX()} - parent->GetWindowX();
      *dy = int64_t{ref->GetWindowY()} - parent->GetWindowY();
    }
  return true;
}

int GuiBinder::ApplyAlign() {
  GUI* anchor = nullptr;
  int64_t dx = 0, dy = 0;
  if (!Anchor(&anchor, &dx, &dy)) return 0;
  GUI* control = GetControl();
  const int32_t hor = record_->GetHorAlign(), ver = record_->GetVerAlign();
  if (hor < 0 || hor > 8 || ver < 0 || ver > 8) return 0;
  const GuiPoint offset = record_->GetOffset();
  // value = anchor edge * 3 + control edge.
  const int64_t x = offset.x + AlignedOffset(hor, anchor->GetWidth(), control->GetWidth());
  const int64_t y = offset.y + AlignedOffset(ver, anchor->GetHeight(), control->GetHeight());
  control->SetPos(ClampCoord(x + dx), ClampCoord(y + dy));
  control->SetSize(0, 0);  // keeps the size; the control and its children react as to a resize
  return 1;
}

int GuiBinder::ApplyEndAlign() {
  GUI* anchor = nullptr;
  int64_t dx = 0, dy = 0;
  if (!Anchor(&anchor, &dx, &dy)) return 0;
  GUI* control = GetControl();
  int64_t e = 0, f = 0;
  if (!EndEdge(record_->GetEndHorAlign(), anchor->GetWidth(), &e)) return 0;
  if (!EndEdge(record_->GetEndVerAlign(), anchor->GetHeight(), &f)) return 0;
  const GuiPoint end = record_->GetEndOffset();
  const int64_t width = int64_t{anchor->GetWindowX()} + end.x + e - control->GetWindowX();
  const int64_t height = int64_t{anchor->GetWindowY()} + end.y + f - control->GetWindowY();
  control->SetSize(ClampCoord(width), ClampCoord(height));
  return 1;
}

int GuiBinder::LayoutChildren() {
  for (size_t i = 0; i < children_.size(); ++i) {
    GuiBinder* child = children_[i];
    if (!child) {
      BinderLog("[%s] Children[%d] is Null! ", CfgGui::Describe(record_).c_str(), static_cast<int>(i));
      continue;
    }
    if (!child->record_) {
      BinderLog("[%s] Children[%d]->GetCfg() is Null! ", CfgGui::Describe(record_).c_str(), static_cast<int>(i));
      continue;
    }
    // A control placed against another is laid out through that one.
    if (!child->record_->Ref().empty()) child->PlaceSelf();
    else child->Layout();
  }
  return 1;
}

int GuiBinder::LayoutRefChildren() {
  for (size_t i = 0; i < refChildren_.size(); ++i) {
    if (!refChildren_[i]) {
      BinderLog("[%s] RefChildren[%d] is Null! ", CfgGui::Describe(record_).c_str(), static_cast<int>(i));
      continue;
    }
    refChildren_[i]->Layout();
  }
  return 1;
}

int GuiBinder::SyncWindowSize() {
  GUI* control = GetControl();
  if (!record_ || !control) return 0;
  if (record_->GetSyncWndSize())
    if (void* window = control->GetHwnd()) {
      int32_t x = 0, y = 0;
      if (platform::GetClientOrigin(window, &x, &y))
        platform::MoveNativeWindow(window, x, y, control->GetWidth(), control->GetHeight());
    }
  return 1;
}

namespace {

// True when laying out from lays out target, by the links that exist now:
// children without a Ref and RefChildren.
bool LaysOut(const GuiBinder* from, const GuiBinder* target) {
  std::vector<const GuiBinder*> stack{from};
  std::unordered_set<const GuiBinder*> seen{from};
  while (!stack.empty()) {
    const GuiBinder* b = stack.back();
    stack.pop_back();
    if (b == target) return true;
    auto visit = [&](const GuiBinder* next) {
      if (next && seen.insert(next).second) stack.push_back(next);
    };
    for (const GuiBinder* c : b->Children())
      if (c && c->GetCfg() && c->GetCfg()->Ref().empty()) visit(c);
    for (const GuiBinder* r : b->RefChildren()) visit(r);
  }
  return false;
}

bool IsWithin(const GuiBinder* binder, const GuiBinder* ancestor) {
  for (const GuiBinder* b = binder; b; b = b->GetParentBinder())
    if (b == ancestor) return true;
  return false;
}

}  // namespace

void GuiBinder::RegisterRef() {
  if (record_ && !record_->Ref().empty()) {
    GuiBinder* target = FindBinderFromRoot(record_->Ref().c_str());
    if (target && !refTarget_) {
      // A Ref to the control itself, to one of its descendants, or one that
      // would make two layouts call each other is used for placing only.
      if (IsWithin(target, this) || LaysOut(this, target)) {
        BinderLog("[%s] Ref \"%s\" loops back to the control; used for placing only ", record_->Describe().c_str(),
                  record_->Ref().c_str());
      } else {
        target->refChildren_.push_back(this);
        refTarget_ = target;
      }
    }
  }
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]) children_[i]->RegisterRef();
}
