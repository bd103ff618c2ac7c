// The GUI object and its tree: creation, geometry, children, deferred
// deletion, glides and hit testing.
#include <gtest/gtest.h>

#include "tests/engine/gui/GuiTestSupport.h"

using namespace gui_test;

namespace {

// Counts what the tree does to it.
class Counter : public GUI {
 public:
  // The int behind the pointer gains one per destroyed object, so it must outlive them all; null
  // turns the count off.
  explicit Counter(int* deleted = nullptr) : deleted_(deleted) {}
  ~Counter() override {
    if (deleted_) ++*deleted_;
  }
  // The answer settles whether a join stands: with acceptJoin at 0, AddChild undoes its work and
  // answers 0.
  int OnCreate(int32_t, int32_t) override { return acceptJoin; }
  void OnSize(int32_t w, int32_t h) override {
    ++sizeCalls;
    GUI::OnSize(w, h);
  }
  void OnRemoved(int destroying) override { removed.push_back(destroying); }
  // With reenter set, this tries a second SetPos in the middle of the first and expects it to be
  // refused. Answering 1 lets the outer move go on.
  int OnMoving(int32_t* x, int32_t* y) override {
    if (reenter) {
      EXPECT_EQ(0, SetPos(*x + 1, *y));
    }
    return 1;
  }
  // The 7 is a marker: a test that gets it back from SendNotify knows that this handler answered.
  int OnChildNotify(GUI*, uint32_t code, uintptr_t wparam, intptr_t) override {
    notes.push_back({code, wparam});
    return 7;
  }
  int acceptJoin = 1;
  int sizeCalls = 0;
  bool reenter = false;
  std::vector<int> removed;
  std::vector<std::pair<uint32_t, uintptr_t>> notes;

 private:
  int* deleted_;
};

// The object lives on the heap because a parent deletes its children; a caller must hand it to a
// tree or delete it itself.
Counter* Made(int* deleted = nullptr, int32_t w = 10, int32_t h = 10) {
  auto* g = new Counter(deleted);
  g->Create("c", w, h, nullptr, 0);
  return g;
}

}  // namespace

TEST(GuiCreate, SizesCaptionsAndRefusals) {
  GUI g;
  EXPECT_EQ(0, g.Create("", 5, 5, nullptr, 0));
  EXPECT_EQ(0, g.Create("x", -1, 5, nullptr, 0));
  // A refused Create leaves the object uncreated, so this third try still succeeds. Sizes of 0 are
  // raised to 1.
  EXPECT_EQ(1, g.Create("first", 0, 0, nullptr, 3));
  EXPECT_EQ(1, g.GetWidth());
  EXPECT_EQ(1, g.GetHeight());
  EXPECT_EQ(kGuiKindPlain, g.GetKind());
  // Create works once per object; the refused second call must leave the first caption in place.
  EXPECT_EQ(0, g.Create("second", 9, 9, nullptr, 0));
  EXPECT_STREQ("first", g.GetCaption());
  EXPECT_STREQ("GUI", g.SetCaption(nullptr));
  EXPECT_EQ(1, g.IsKindOf(&GUI::kRuntimeClass));
  EXPECT_EQ(0, g.IsKindOf(&GuiShell::kRuntimeClass));
  EXPECT_EQ(0, g.IsKindOf(nullptr));
}

TEST(GuiGeometry, KeepCoordinatesBoundsAndReentry) {
  Counter g;
  g.Create("g", 10, 10, nullptr, 0);
  g.SetPos(5, 6);
  g.SetPos(kKeepCoord, 20);
  EXPECT_EQ((GuiPoint{5, 20}), g.GetPos());
  // Creation may already have called OnSize, so only the difference from here on is checked.
  const int before = g.sizeCalls;
  // A width of 0 means keep the old one: 10 x 10 becomes 10 x 50, with a single OnSize for the
  // change.
  EXPECT_EQ(1, g.SetSize(0, 50));
  EXPECT_EQ((GuiPoint{10, 50}), g.GetSize());
  EXPECT_EQ(before + 1, g.sizeCalls);
  // The arguments are two corners in either order: (30,40) and (10,10) give position (10,10) and
  // size 20 x 30.
  EXPECT_EQ(1, g.SetBounds(30, 40, 10, 10));
  EXPECT_EQ((GuiPoint{10, 10}), g.GetPos());
  EXPECT_EQ((GuiPoint{20, 30}), g.GetSize());
  // Both x values are 5, so the width would be 0 and the call is refused.
  EXPECT_EQ(0, g.SetBounds(5, 5, 5, 9));
  g.reenter = true;  // a SetPos from inside OnMoving is refused
  // The inner call asks for (2,1) and is refused, so the outer move ends at exactly (1,1).
  EXPECT_EQ(1, g.SetPos(1, 1));
  EXPECT_EQ((GuiPoint{1, 1}), g.GetPos());
}

TEST(GuiTree, RefusedAddsChangeNothing) {
  Counter root;
  root.Create("root", 100, 100, nullptr, 0);
  Counter* a = Made();
  Counter* b = Made();
  ASSERT_EQ(1, root.AddChild(a, 1, 2));
  ASSERT_EQ(1, a->AddChild(b, 3, 4));
  EXPECT_EQ(0, root.AddChild(&root, 0, 0));
  EXPECT_EQ(0, b->AddChild(&root, 0, 0));  // an ancestor
  EXPECT_EQ(0, root.AddChild(a, 0, 0));    // twice
  GUI uncreated;
  EXPECT_EQ(0, root.AddChild(&uncreated, 0, 0));
  // Window positions add up along the parents: 1 + 3 and 2 + 4 give (4,6). The refused adds at
  // (0,0) must not have moved a or b.
  EXPECT_EQ((GuiPoint{4, 6}), b->GetWindowPos());
  EXPECT_EQ(1, b->IsDescendantOf(&root));
  // The second argument widens the search to the whole subtree; b is a grandchild, so it is found
  // with 1 and not with 0.
  EXPECT_EQ(1, root.IsChild(b, 1));
  EXPECT_EQ(0, root.IsChild(b, 0));
}

TEST(GuiTree, FailedJoinIsRolledBack) {
  Counter root;
  root.Create("root", 100, 100, nullptr, 0);
  Counter child;
  child.Create("child", 5, 5, nullptr, 0);
  child.acceptJoin = 0;
  EXPECT_EQ(0, root.AddChild(&child, 10, 10));
  // A half-made join would show in one of these three places: the child's parent, the root's list
  // or the joined flag.
  EXPECT_EQ(nullptr, child.GetParent());
  EXPECT_EQ(0, root.GetChildCount());
  EXPECT_EQ(0, child.IsJoined());
  child.acceptJoin = 1;
  EXPECT_EQ(1, root.AddChild(&child, 10, 10));
  // The child is a local variable, so it is taken out with 0: a queued deletion would free memory
  // that is not on the heap.
  root.RemoveChild(&child, 0);
}

TEST(GuiTree, InsertPlacesBelowOrAboveTheReference) {
  GUI root;
  root.Create("root", 100, 100, nullptr, 0);
  Counter *a = Made(), *b = Made(), *c = Made(), *d = Made();
  root.AddChild(a, 0, 0);
  root.AddChild(b, 0, 0);
  // Children are kept from bottom to top: a, b becomes a, c, b.
  root.InsertChild(c, 0, 0, b, 0);  // just below b
  EXPECT_EQ(1, root.GetChildIndex(c));
  // The order is now a, c, b, d.
  root.InsertChild(d, 0, 0, b, 1);  // above the top
  EXPECT_EQ(3, root.GetChildIndex(d));
  // Null starts a walk from an end: GetPrevChild begins at the top, GetNextChild at the bottom.
  EXPECT_EQ(d, root.GetPrevChild(nullptr));
  EXPECT_EQ(a, root.GetNextChild(nullptr));
  EXPECT_EQ(nullptr, root.GetNextChild(d));
  // By place: the bottom and the top answer, one past either end does not.
  EXPECT_EQ(nullptr, root.GetChildAt(-1));
  EXPECT_EQ(a, root.GetChildAt(0));
  EXPECT_EQ(b, root.GetChildAt(2));
  EXPECT_EQ(d, root.GetChildAt(3));
  EXPECT_EQ(nullptr, root.GetChildAt(4));
  // This gives c, b, d, a; SendToBack then returns a to index 0.
  a->BringToFront();
  EXPECT_EQ(a, root.GetPrevChild(nullptr));
  a->SendToBack();
  EXPECT_EQ(0, root.GetChildIndex(a));
}

TEST(GuiTree, RemovedWithDestroyIsFreedAtTheNextTraversal) {
  int deleted = 0;
  GUI root;
  root.Create("root", 100, 100, nullptr, 0);
  Counter* only = Made(&deleted);
  root.AddChild(only, 0, 0);
  EXPECT_EQ(only, root.RemoveChild(only, 1));
  // Reading the object is still valid here, because removal only queues the deletion. The recorded
  // 1 is the destroy flag handed to OnRemoved.
  EXPECT_EQ((std::vector<int>{1}), only->removed);
  EXPECT_EQ(nullptr, only->GetParent());
  EXPECT_EQ(0, deleted);
  // It was the last child: it is freed all the same.
  root.TickTree(0.03f);
  EXPECT_EQ(1, deleted);
  EXPECT_EQ(nullptr, root.RemoveChild(only, 1));  // no longer a child
}

TEST(GuiTree, DestroyingAParentDeletesItsSubtree) {
  int deleted = 0;
  auto* root = Made(&deleted);
  Counter* a = Made(&deleted);
  Counter* b = Made(&deleted);
  root->AddChild(a, 0, 0);
  a->AddChild(b, 0, 0);
  // Deletion runs down two levels: root, a and b each add one to the shared count.
  delete root;
  EXPECT_EQ(3, deleted);
}

// A redraw of a whole subtree leaves the children of a GUI that draws them
// itself unwalked; they carry the mark once it stops covering them.
TEST(GuiTree, CoveredChildrenAreMarkedOnceTheirParentStopsCovering) {
  GUI root;
  root.Create("root", 100, 100, nullptr, 0);
  Counter *tile = Made(), *layer = Made(), *deep = Made(), *beside = Made();
  root.AddChild(tile, 0, 0);
  root.AddChild(beside, 20, 0);
  tile->AddChild(layer, 0, 0);
  layer->AddChild(deep, 0, 0);
  // New GUIs may start out marked; drawing once clears the marks, so those seen later come from
  // Invalidate alone.
  root.DrawTree();
  ASSERT_FALSE(deep->IsRedrawPending());
  tile->SetCoversChildren(1);
  root.Invalidate(nullptr, 1);
  EXPECT_TRUE(tile->IsRedrawPending());
  EXPECT_TRUE(beside->IsRedrawPending());
  EXPECT_FALSE(layer->IsRedrawPending());
  tile->SetCoversChildren(1);  // still covering: nothing given yet
  EXPECT_FALSE(layer->IsRedrawPending());
  // The marks held back are handed down now, and to the full depth: deep lies two levels below
  // tile.
  tile->SetCoversChildren(0);
  EXPECT_TRUE(layer->IsRedrawPending());
  EXPECT_TRUE(deep->IsRedrawPending());
  root.DrawTree();
  EXPECT_FALSE(deep->IsRedrawPending());
}

TEST(GuiTree, ChildDeletedOutrightLeavesItsParent) {
  GUI root;
  root.Create("root", 100, 100, nullptr, 0);
  Counter* a = Made();
  root.AddChild(a, 0, 0);
  root.TickTree(0.03f);  // takes a snapshot holding a
  // No RemoveChild comes first, so the destructor itself has to take a out of root. The next tick
  // must not reach a through an old snapshot.
  delete a;
  EXPECT_EQ(0, root.GetChildCount());
  root.TickTree(0.03f);
  root.DrawTree();
}

TEST(GuiNotify, ListenerOrParentReceives) {
  Counter parent, listener;
  parent.Create("p", 50, 50, nullptr, 0);
  listener.Create("l", 50, 50, nullptr, 0);
  auto* child = new GUI;
  child->Create("c", 5, 5, nullptr, 0);
  parent.AddChild(child, 0, 0);
  // Without a listener the parent receives the notification, and its answer comes back to the
  // sender.
  EXPECT_EQ(7, child->SendNotify(99, 1, 0));
  EXPECT_EQ(&listener, child->SetListener(&listener));
  EXPECT_EQ(&listener, child->SetListener(child));  // itself: kept
  child->SendNotify(98, 2, 0);
  // SetListener answers the receiver now in force; null goes back to the parent.
  EXPECT_EQ(&parent, child->SetListener(nullptr));
  EXPECT_EQ(1u, listener.notes.size());
  EXPECT_EQ(1u, parent.notes.size());
  GUI orphan;
  // With neither listener nor parent there is no receiver, and the answer is 0.
  EXPECT_EQ(0, orphan.SendNotify(1, 0, 0));
}

struct GlideCase {
  const char* name;
  int mode;  // 0 linear, 1 accelerating, 2 decelerating
  int32_t dx, steps;
  // The change of x expected in each frame; the closing 0 is the frame that reports the end.
  std::vector<int32_t> path;
};

class GuiGlide : public ::testing::TestWithParam<GlideCase> {};

TEST_P(GuiGlide, QueuesTheStepsAndEndsOnTheLastFrame) {
  const GlideCase& c = GetParam();
  Counter parent;
  parent.Create("p", 10, 10, nullptr, 0);
  auto* g = new GUI;
  g->Create("g", 5, 5, nullptr, 0);
  parent.AddChild(g, 50, 7);
  int answer = c.mode == 0 ? g->MoveTo(50 + c.dx, 7, c.steps, 0)
               : c.mode == 1 ? g->MoveToAccel(50 + c.dx, 7, c.steps, 0)
                             : g->MoveToDecel(50 + c.dx, 7, c.steps, 0);
  ASSERT_EQ(c.steps ? 1 : 0, answer);
  std::vector<int32_t> seen;
  int32_t x = g->GetX();
  for (size_t frame = 0; frame < c.path.size(); ++frame) {
    // The end notification may come only with the last frame of the path, so none may be waiting
    // before any tick.
    EXPECT_TRUE(parent.notes.empty()) << "ended early at frame " << frame;
    parent.TickTree(0.03f);
    seen.push_back(g->GetX() - x);
    x = g->GetX();
  }
  EXPECT_EQ(c.path, seen);
  // A path that ran reports its end exactly once; a refused glide reports nothing.
  ASSERT_EQ(c.path.empty() ? 0u : 1u, parent.notes.size());
  if (!c.path.empty()) {
    EXPECT_EQ(static_cast<uint32_t>(kNotifyMoveEnd), parent.notes[0].first);
  }
  EXPECT_EQ(50 + (c.steps ? c.dx : 0), g->GetX());
}

// Whole-number steps leave a rest that gets its own frame: 10 in 3 steps gives 3, 3, 3, then 1.
// Going back mirrors this, as the division cuts toward zero. Accelerating over 100 gives 12, 25,
// 37 and the remaining 26, and decelerating runs the same steps in reverse. A glide to the present
// place still takes one frame and reports its end, while 0 steps is refused and moves nothing.
INSTANTIATE_TEST_SUITE_P(
    Paths, GuiGlide,
    ::testing::Values(GlideCase{"linear", 0, 10, 3, {3, 3, 3, 1, 0}},
                      GlideCase{"linear_back", 0, -10, 3, {-3, -3, -3, -1, 0}},
                      GlideCase{"accel", 1, 100, 4, {12, 25, 37, 26, 0}},
                      GlideCase{"decel", 2, 100, 4, {26, 37, 25, 12, 0}},
                      GlideCase{"in_place", 0, 0, 3, {0}},
                      GlideCase{"no_steps", 0, 10, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GuiGlide, KeepAppendsAfterThePendingPath) {
  GUI g;
  g.Create("g", 5, 5, nullptr, 0);
  g.MoveTo(10, 0, 2, 0);
  // The last argument keeps the pending path, so this glide starts at 10. Each one queues two
  // steps of 5 and a closing entry, hence 3 + 3 = 6; replacing the path would leave 3.
  g.MoveTo(20, 0, 2, 1);
  GuiPoint target;
  EXPECT_EQ(6, g.GetMoveTarget(&target));
  EXPECT_EQ(20, target.x);
  g.StopMove();
  EXPECT_EQ(0, g.IsMoving());
}

class GuiHitTest : public WindowFixture {};

TEST_F(GuiHitTest, HiddenAndDisabledSubtreesNeverHit) {
  GUI* panel = MakeProbe("panel", nullptr, 100, 100);
  GUI* inner = MakeProbe("inner", nullptr, 20, 20);
  GUI* overhang = MakeProbe("overhang", nullptr, 50, 50);
  shell_->AddChild(panel, 10, 10);
  panel->AddChild(inner, 10, 10);
  panel->AddChild(overhang, 80, 80);  // reaches beyond the panel
  // HitTest looks at the real cursor too, so it must be inside the window before any point can
  // hit.
  Mouse(platform::WM_MOUSEMOVE, 25, 25);
  EXPECT_EQ(inner, shell_->HitTest(25, 25, 1));
  EXPECT_EQ(shell_, shell_->HitTest(25, 25, 0));
  // The panel covers 10..109 and the overhang 90..139 on both axes. (100,100) lies in both and
  // goes to the child; (120,120) lies only in the part beyond the panel, which cannot be hit.
  EXPECT_EQ(overhang, shell_->HitTest(100, 100, 1));
  EXPECT_EQ(shell_, shell_->HitTest(120, 120, 1));  // outside the panel
  // A disabled child lets the hit fall through to its parent.
  inner->Enable(0);
  EXPECT_EQ(panel, shell_->HitTest(25, 25, 1));
  inner->Enable(1);
  // Hiding or disabling the panel takes its children out as well, so the shell answers although
  // inner itself is visible and enabled.
  panel->Show(0);
  EXPECT_EQ(shell_, shell_->HitTest(25, 25, 1));
  panel->Show(1);
  panel->Enable(0);
  EXPECT_EQ(shell_, shell_->HitTest(25, 25, 1));
  panel->Enable(1);
  panel->SetIgnoreChildren(1);
  EXPECT_EQ(panel, shell_->HitTest(25, 25, 1));
  // With the cursor outside the window nothing is hit.
  Mouse(platform::WM_MOUSEMOVE, 500, 500);
  EXPECT_EQ(nullptr, shell_->HitTest(25, 25, 1));
}

TEST_F(GuiHitTest, TheLastColumnAndRowHitAndTheFirstPastThemDoNot) {
  GUI* panel = MakeProbe("panel", nullptr, 100, 50);  // covers x 10..109, y 20..69
  shell_->AddChild(panel, 10, 20);
  Mouse(platform::WM_MOUSEMOVE, 30, 30);
  struct Point {
    int32_t x, y;
    bool hits;
  } points[] = {{10, 20, true},  {9, 20, false},  {10, 19, false}, {109, 40, true},
                {110, 40, false}, {50, 69, true}, {50, 70, false}, {109, 69, true}, {110, 70, false}};
  // A miss answers the shell and not null, because each point is still inside the window.
  for (const Point& p : points)
    EXPECT_EQ(shell_->HitTest(p.x, p.y, 1), p.hits ? panel : shell_) << p.x << "," << p.y;
}
