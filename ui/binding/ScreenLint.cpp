#include "ui/binding/ScreenLint.h"

#include <algorithm>
#include <cstdio>

#include "engine/graphics/Rect.h"
#include "engine/gui/GUI.h"
#include "engine/gui/uiTextCtrl.h"
#include "engine/resources/ResourceManager.h"
#include "platform/TextCodec.h"
#include "ui/binding/CfgGui.h"
#include "ui/binding/GuiBinder.h"
#include "ui/controls/ListHeadButton.h"
#include "ui/controls/ListHeadCaption.h"
#include "ui/controls/ListItemContainer.h"
#include "ui/controls/uiCrop.h"
#include "ui/controls/uiListView.h"
#include "ui/controls/uiScrollBar.h"
#include "ui/controls/uiTip.h"

namespace {

const CfgGui* RecordOf(const GUI* gui) {
  const auto* binder = dynamic_cast<const GuiBinder*>(gui);
  return binder != nullptr ? binder->GetCfg() : nullptr;
}

std::string NameOf(const GUI* gui) {
  const CfgGui* record = RecordOf(gui);
  if (record != nullptr && *record->GetKeyword()) return record->GetKeyword();
  return gui->GetCaption() != nullptr ? gui->GetCaption() : "?";
}

std::string Text(const Rect& r) {
  char text[64];
  std::snprintf(text, sizeof text, "%d,%d,%d,%d", r.left, r.top, r.right, r.bottom);
  return text;
}

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// A crop control, and a list's rows and header, show their children only
// inside their own rectangle.
Rect ClipBelow(const GUI* gui, const Rect& clip) {
  const bool clips = dynamic_cast<const uiCrop*>(gui) != nullptr || dynamic_cast<const ListItemContainer*>(gui) != nullptr;
  return clips ? IntersectRect(clip, gui->GetWindowRect()) : clip;
}

// The control's own rectangle joined with those of the visible pieces it
// made itself (tiles, shadows, digits), as far as a crop lets them show:
// what it covers on the screen. The controls a layout put below it answer
// for themselves.
Rect Extent(const GUI* gui, const Rect& clip) {
  Rect extent = IntersectRect(gui->GetWindowRect(), clip);
  const Rect inner = ClipBelow(gui, clip);
  for (GUI* child = gui->GetNextChild(nullptr); child != nullptr; child = gui->GetNextChild(child))
    if (child->IsVisible() && RecordOf(child) == nullptr) extent = UnionRect(extent, Extent(child, inner));
  return extent;
}

// A tooltip, shown while the mouse rests on the control its layout record
// names (its Ref): it lies in front of what it crosses for that moment.
bool IsTip(const GUI* gui) { return dynamic_cast<const uiTip*>(gui) != nullptr; }

// Drawn in front of the siblings it crosses by design: Over="1", or a tip.
bool Over(const GUI* gui) {
  const CfgGui* record = RecordOf(gui);
  return IsTip(gui) || (record != nullptr && record->Attributes()->Over != 0);
}

// Laid over the table by design and seen there for a while: an on-top
// control with an image of its own (a panel, a speech bubble, a seal). A
// box the player can drag (DragDrop="1": a dialog that asks something) is
// moved off what it covers by the player; a tip shows only while the mouse
// rests on what it names.
bool Covers(const GUI* gui) {
  const CfgGui* record = RecordOf(gui);
  return !IsTip(gui) && record != nullptr && record->Attributes()->Over != 0 && *record->GetRes() &&
         record->Attributes()->DragDrop == 0;
}

// Laid over part of the table to hide it on purpose (Hides="1": the trust
// panel over the own hand's row).
bool Hides(const GUI* gui) {
  const CfgGui* record = RecordOf(gui);
  return record != nullptr && record->Attributes()->Hides != 0;
}

bool Kept(const GUI* gui) {
  const CfgGui* record = RecordOf(gui);
  return record != nullptr && record->Attributes()->Keep != 0;
}

bool Within(const GUI* gui, const GUI* outer) {
  for (const GUI* g = gui; g != nullptr; g = g->GetParent())
    if (g == outer) return true;
  return false;
}

// Nothing clips but a crop: the lint sees past the window's edges.
constexpr Rect kUnclipped{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30};

// The top control of the section the control was built in: its rectangle
// is the place the section owns in the window.
const GUI* SectionTop(const GUI* gui) {
  const auto* binder = dynamic_cast<const GuiBinder*>(gui);
  const GuiBinder* root = binder != nullptr ? binder->GetRootBinder() : nullptr;
  return root != nullptr ? const_cast<GuiBinder*>(root)->GetControl() : nullptr;
}

class Lint {
 public:
  Lint(const GUI* root, int32_t width, int32_t height) : root_(root), window_(MakeRect(0, 0, width, height)) {}

  void Visit(GUI* gui, const Rect& clip) {
    if (!gui->IsVisible()) return;
    if (const CfgGui* record = RecordOf(gui)) {
      Check(gui, *record, clip);
      const Rect extent = IntersectRect(Extent(gui, clip), window_);
      if ((Kept(gui) || Covers(gui)) && !extent.IsEmpty()) (Kept(gui) ? kept_ : covers_).push_back({gui, extent});
      if (IsTip(gui) && !extent.IsEmpty()) tips_.push_back({gui, extent});
      if (!extent.IsEmpty()) shown_.push_back({gui, extent});
    }
    const Rect inner = ClipBelow(gui, clip);
    CheckSiblings(gui, inner);
    for (GUI* child = gui->GetNextChild(nullptr); child != nullptr; child = gui->GetNextChild(child))
      Visit(child, inner);
  }

  // Once the whole screen is walked: what lies over the table hides no
  // seat's tiles, name or wind and no pointer of the clock, wherever in the
  // tree either sits.
  void CheckKept() {
    for (const Placed& cover : covers_) {
      // Lying wholly on a panel the program laid there (a button on the
      // settlement), it hides nothing the panel does not hide already.
      if (std::any_of(laid_.begin(), laid_.end(), [&](const Rect& panel) { return Holds(panel, cover.extent); }))
        continue;
      for (const Placed& kept : kept_) {
        if (!RectsOverlap(cover.extent, kept.extent) || Within(kept.gui, cover.gui) || Within(cover.gui, kept.gui))
          continue;
        // A panel that hides part of the table hides each thing it reaches
        // whole; one it cuts still shows a piece under its edge.
        if (Hides(cover.gui) && Holds(cover.extent, kept.extent)) continue;
        result.faults.push_back("cover " + NameOf(cover.gui) + " " + NameOf(kept.gui) + " " +
                                Text(IntersectRect(cover.extent, kept.extent)));
      }
    }
  }

  // A tip shows the text of the control the mouse rests on: it must leave
  // that control in sight.
  void CheckTips() {
    for (const Placed& tip : tips_) {
      const std::string& ref = RecordOf(tip.gui)->Ref();
      for (const Placed& shown : shown_) {
        if (ref.empty() || NameOf(shown.gui) != ref || !RectsOverlap(tip.extent, shown.extent)) continue;
        result.faults.push_back("cover " + NameOf(tip.gui) + " " + ref + " " +
                                Text(IntersectRect(tip.extent, shown.extent)));
      }
    }
  }

  ScreenLintResult result;

 private:
  void Check(GUI* gui, const CfgGui& record, const Rect& clip) {
    ++result.checked;
    const std::string name = NameOf(gui);
    const Rect extent = Extent(gui, clip);
    if (!extent.IsEmpty()) {
      const GUI* top = SectionTop(gui);
      const bool inSection = top == nullptr || top == gui || top->GetWindowRect().IsEmpty() ||
                             Holds(top->GetWindowRect(), extent);
      if (!Holds(window_, extent) || !inSection) result.faults.push_back("outside " + name + " " + Text(extent));
      else CheckInParent(gui, extent);
    } else if (const Rect whole = Extent(gui, kUnclipped); !whole.IsEmpty()) {
      // Something to show, and a crop above takes all of it away.
      result.faults.push_back("clipped " + name + " " + Text(whole));
    }
    if (const auto* text = dynamic_cast<const uiTextCtrl*>(gui); text != nullptr && text->GetTextLength() > 0) {
      const int32_t w = text->GetMeasuredWidth(), h = text->GetMeasuredHeight();
      if (w > gui->GetWidth() || h > gui->GetHeight()) {
        char line[160];
        std::snprintf(line, sizeof line, "text %s needs %dx%d in %dx%d", name.c_str(), w, h, gui->GetWidth(),
                      gui->GetHeight());
        result.faults.push_back(line);
      }
    }
    if (auto* view = dynamic_cast<uiListView*>(gui)) CheckColumnTitles(view, name);
    // A control draws its image itself or hands it to the pieces it makes
    // (the digits of a number): the name must be one the resources know.
    if (*record.GetRes() && GetResourceManager().GetAnimationResource(record.GetRes()) == nullptr)
      result.faults.push_back("art " + name + " " + record.GetRes());
  }

  // A list's column titles, the list scrolled to its left end: each stays
  // inside its own column, and one whose column begins inside the rows'
  // width shows whole, with the vertical bar up and with it hidden: the bar
  // comes and goes with the rows, so both are seen.
  void CheckColumnTitles(uiListView* view, const std::string& name) {
    ListItemContainer* list = view->GetList();
    if (list == nullptr) return;
    const uiScrollBar* bar = view->GetVertScrollBar();
    // A hidden bar still takes one pixel of the view's width.
    const int32_t breadth = bar != nullptr ? bar->GetWidth() - 1 : 0;
    const bool up = bar != nullptr && bar->IsVisible();
    const int32_t edges[] = {up ? list->GetWidth() : list->GetWidth() - breadth,
                             up ? list->GetWidth() + breadth : list->GetWidth()};
    int32_t left = 0;
    for (int32_t i = 0; i < list->GetColumnCount() && left < edges[1]; ++i) {
      const int32_t width = list->GetColumnWidth(i);
      const auto* item = dynamic_cast<const ListHeadButton*>(list->GetHeaderItem(i));
      const ListHeadCaption* caption = item != nullptr ? item->GetCaptionCtrl() : nullptr;
      const int32_t inked = caption != nullptr ? caption->GetTextRight() : 0;
      const int32_t right = inked > 0 ? left + caption->GetX() + inked : left;
      for (const int32_t edge : edges) {
        if (right <= left || left >= edge || (right <= left + width && right <= edge)) continue;
        char line[200];
        std::snprintf(line, sizeof line, "cut %s %s ends at %d, its column at %d, the rows at %d", name.c_str(),
                      platform::GbkToUtf8(caption->GetText()).c_str(), right, left + width, edge);
        result.faults.push_back(line);
        break;
      }
      left += width;
    }
  }

  // Nothing but a crop clips a child to its parent, yet the mouse finds a
  // child only inside its parent's rectangle: what a child shows past that
  // rectangle lies over the parent's neighbours, or over the parent's own
  // edge, and cannot be clicked. (A crop's children are clipped already.)
  void CheckInParent(const GUI* gui, const Rect& extent) {
    const GUI* parent = gui->GetParent();
    if (parent == nullptr || parent == root_) return;  // the window's edges answer for the top
    const Rect area = parent->GetWindowRect();
    if (Holds(area, extent)) return;
    result.faults.push_back("spill " + NameOf(gui) + " " + Text(extent) + " past " + NameOf(parent) + " " +
                            Text(area));
  }

  // Every pair of visible bound children of the parent, in drawing order.
  // Two things laid over the table do not cross each other either. A panel
  // the program lays among the layout's controls (a settlement) answers to
  // the things laid over the table beside it: one drawn before the panel
  // and crossing it lies half under it; one drawn after it lies wholly on
  // it or nowhere near it.
  void CheckSiblings(GUI* parent, const Rect& clip) {
    std::vector<GUI*> shown, laid;
    std::vector<Rect> extents;
    bool bound = false;
    for (GUI* child = parent->GetNextChild(nullptr); child != nullptr; child = parent->GetNextChild(child)) {
      const bool isBound = RecordOf(child) != nullptr;
      bound = bound || isBound;
      if (!child->IsVisible()) continue;
      // What lies outside the window is a fault of its own, not an overlap.
      const Rect extent = IntersectRect(Extent(child, clip), window_);
      if (extent.IsEmpty()) continue;
      if (!isBound && !bound) continue;  // the pieces a control makes for itself
      (isBound ? shown : laid).push_back(child);
      if (isBound) extents.push_back(extent);
    }
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const Rect& a = extents[i];
        const Rect& b = extents[j];
        const bool overA = Over(shown[i]);
        const bool overB = Over(shown[j]);
        const std::string pair = NameOf(shown[i]) + " " + NameOf(shown[j]) + " " + Text(IntersectRect(a, b));
        if (Covers(shown[i]) && Covers(shown[j]) && RectsOverlap(a, b)) {
          result.faults.push_back("overlap " + pair);
          continue;
        }
        if (Holds(a, b) && !overB) CheckOnPanel(shown[i], shown[j], b, clip);
        if (!RectsOverlap(a, b) || Holds(a, b) || Holds(b, a)) continue;
        if (overB) continue;  // j is drawn after i: in front
        result.faults.push_back((overA ? "under " : "overlap ") + pair);
      }
    for (GUI* panel : laid) {
      const Rect area = IntersectRect(Extent(panel, clip), window_);
      laid_.push_back(area);
      bool after = false;
      for (GUI* child = parent->GetNextChild(nullptr); child != nullptr; child = parent->GetNextChild(child)) {
        if (child == panel) after = true;
        if (!child->IsVisible() || !Covers(child)) continue;
        const Rect extent = IntersectRect(Extent(child, clip), window_);
        if (!RectsOverlap(area, extent) || (after && Holds(area, extent))) continue;
        result.faults.push_back((after ? "overlap " : "under ") + NameOf(child) + " " + NameOf(panel) + " " +
                                Text(IntersectRect(area, extent)));
      }
    }
  }

  // A control drawn on a panel that holds it (a sibling before it) may lie
  // on the panel's background but not over what the panel shows inside.
  void CheckOnPanel(GUI* panel, GUI* on, const Rect& extent, const Rect& clip) {
    const Rect inner = ClipBelow(panel, clip);
    for (GUI* child = panel->GetNextChild(nullptr); child != nullptr; child = panel->GetNextChild(child)) {
      if (!child->IsVisible() || RecordOf(child) == nullptr) continue;
      const Rect part = IntersectRect(Extent(child, inner), window_);
      if (!RectsOverlap(part, extent) || Holds(part, extent)) continue;
      result.faults.push_back("overlap " + NameOf(child) + " " + NameOf(on) + " " + Text(IntersectRect(part, extent)));
    }
  }

  struct Placed {
    const GUI* gui;
    Rect extent;
  };

  const GUI* root_;
  Rect window_;
  std::vector<Placed> kept_, covers_, tips_, shown_;
  std::vector<Rect> laid_;
};

}  // namespace

ScreenLintResult LintScreen(GUI* root, int32_t width, int32_t height) {
  Lint lint(root, width, height);
  if (root != nullptr) {
    lint.Visit(root, kUnclipped);
    lint.CheckKept();
    lint.CheckTips();
  }
  return lint.result;
}
