// Message scripts through the window shell: hover, button actions, clicks,
// drags, releases outside the window, layers, keys and forgotten holders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/gui/GuiTestSupport.h"

using namespace gui_test;
using namespace platform;

namespace {

// One mouse message at a client point. The window is 200 x 150, so an x or y of 500 puts the
// cursor outside it.
struct Step {
  uint32_t message;
  int32_t x, y;
};

// The expected log holds the notes of both probes in one order; aEndsAt is where a stands
// afterwards, which shows whether a drag moved it.
struct ScriptCase {
  const char* name;
  bool draggable;
  std::vector<Step> steps;
  Log expected;
  GuiPoint aEndsAt;
};

// WindowFixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class MouseScript : public WindowFixture, public ::testing::WithParamInterface<ScriptCase> {};

}  // namespace

TEST_P(MouseScript, GivesTheNotificationsAndActions) {
  const ScriptCase& c = GetParam();
  Log log;
  Probe* a = MakeProbe("a", &log, 40, 40);
  Probe* b = MakeProbe("b", &log, 40, 40);
  shell_->AddChild(a, 10, 10);
  shell_->AddChild(b, 100, 10);
  a->SetDraggable(c.draggable);
  for (const Step& s : c.steps) Mouse(s.message, s.x, s.y);
  EXPECT_EQ(c.expected, log);
  EXPECT_EQ(c.aEndsAt, a->GetWindowPos());
  // Whatever the script, no press or drag may be left over at its end.
  EXPECT_EQ(nullptr, shell_->GetLeftPressed());
  EXPECT_EQ(nullptr, shell_->GetDragged());
}

// In the log L1 is a press, L0 a release, L2 a click, L3 a double click and L4 a cancelled press,
// which carries no point. Points are local: (20,20) on a, which stands at (10,10), reads 10,10. A
// release on b gives b the L0 and a the L4, with no click for either. A drag by (10,5) takes a to
// (20,15), so the local point stays 10,10. The release after a double click brings no further L2.
INSTANTIATE_TEST_SUITE_P(
    Scripts, MouseScript,
    ::testing::Values(
        ScriptCase{"click",
                   false,
                   {{WM_MOUSEMOVE, 20, 20}, {WM_LBUTTONDOWN, 20, 20}, {WM_LBUTTONUP, 20, 20}},
                   {"a:enter", "a:L1 10,10", "a:L0 10,10", "a:L2 10,10"},
                   {10, 10}},
        ScriptCase{"released_on_another",
                   false,
                   {{WM_MOUSEMOVE, 20, 20}, {WM_LBUTTONDOWN, 20, 20}, {WM_MOUSEMOVE, 110, 20}, {WM_LBUTTONUP, 110, 20}},
                   {"a:enter", "a:L1 10,10", "a:leave", "b:enter", "b:L0 10,10", "a:L4"},
                   {10, 10}},
        ScriptCase{"drag_gives_no_click",
                   true,
                   {{WM_MOUSEMOVE, 20, 20}, {WM_LBUTTONDOWN, 20, 20}, {WM_MOUSEMOVE, 30, 25}, {WM_LBUTTONUP, 30, 25}},
                   {"a:enter", "a:L1 10,10", "a:move 10,10", "a:L0 10,10", "a:dragend"},
                   {20, 15}},
        ScriptCase{"double_click",
                   false,
                   {{WM_MOUSEMOVE, 20, 20},
                    {WM_LBUTTONDOWN, 20, 20},
                    {WM_LBUTTONUP, 20, 20},
                    {WM_LBUTTONDBLCLK, 20, 20},
                    {WM_LBUTTONUP, 20, 20}},
                   {"a:enter", "a:L1 10,10", "a:L0 10,10", "a:L2 10,10", "a:L3 10,10", "a:L0 10,10"},
                   {10, 10}},
        ScriptCase{"released_outside_the_window",
                   true,
                   {{WM_MOUSEMOVE, 20, 20}, {WM_LBUTTONDOWN, 20, 20}, {WM_MOUSEMOVE, 30, 25}, {WM_LBUTTONUP, 500, 500}},
                   {"a:enter", "a:L1 10,10", "a:move 10,10", "a:leave", "a:L4", "a:dragend"},
                   {20, 15}},
        ScriptCase{"press_outside_is_dropped",
                   false,
                   {{WM_LBUTTONDOWN, 500, 20}, {WM_LBUTTONDBLCLK, 500, 20}},
                   {},
                   {10, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

class ShellInput : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    a_ = MakeProbe("a", &log_, 40, 40);
    layer_ = MakeProbe("layer", &log_, 40, 40);
    // a covers 10..49 on both axes and the layer 150..189 by 100..139, so a click at (20,20) is on
    // a and outside the layer.
    shell_->AddChild(a_, 10, 10);
    shell_->AddChild(layer_, 150, 100);
  }
  Log log_;
  Probe* a_ = nullptr;
  Probe* layer_ = nullptr;
};

// The mouse leaves the window and comes back onto the control it left, one
// move each way and no frame between: the move back hovers the control
// again (the window's first move after the mouse came in counts).
TEST_F(ShellInput, AMoveBackIntoTheWindowHoversAtOnce) {
  Mouse(WM_MOUSEMOVE, 20, 20);
  EXPECT_EQ(a_, shell_->GetHovered());
  Mouse(WM_MOUSEMOVE, 500, 20);
  EXPECT_EQ(nullptr, shell_->GetHovered());
  // This is the very point of the first move, so a shell that only compared positions would see no
  // change and hover nothing.
  Mouse(WM_MOUSEMOVE, 20, 20);
  EXPECT_EQ(a_, shell_->GetHovered());
}

TEST_F(ShellInput, ClickOutsidePopupBClosesItAndReachesTheTree) {
  layer_->SetShellRole(kRolePopupB);
  // Taking a popup role makes the layer the active GUI too.
  EXPECT_EQ(layer_, shell_->GetRole(kRoleActive));
  // The press closes the popup and still goes on to a, which gets a full click.
  Click(20, 20);
  EXPECT_EQ(nullptr, shell_->GetRole(kRolePopupB));
  EXPECT_EQ(0, layer_->IsVisible());
  EXPECT_EQ((Log{"a:enter", "a:L1 10,10", "a:L0 10,10", "a:L2 10,10"}), log_);
}

TEST_F(ShellInput, ClickOutsidePopupAReachesOnlyTheShell) {
  layer_->SetShellRole(kRolePopupA);
  // Unlike popup B, this role keeps the press and the hover from a; only the release gets through.
  Click(20, 20);
  EXPECT_EQ(nullptr, shell_->GetRole(kRolePopupA));
  EXPECT_EQ(shell_, shell_->GetRole(kRoleActive));
  // The press closed the layer, so the release is routed through the tree
  // again: no press and no click reach the GUI behind it.
  EXPECT_EQ(Log{"a:L0 10,10"}, log_);
  log_.clear();
  Click(160, 110);  // the layer is hidden now and is not hit
  EXPECT_EQ(Log{}, log_);
}

TEST_F(ShellInput, ModalLayerTakesClicksAndKeys) {
  Probe* inside = MakeProbe("inside", &log_, 10, 10);
  layer_->AddChild(inside, 0, 0);
  layer_->SetShellRole(kRoleModal);
  // Even the hover is held back: a would otherwise have logged an enter.
  Click(20, 20);
  EXPECT_TRUE(log_.empty());
  // The focus lies outside the modal layer, so the key goes to the layer and not to a.
  a_->SetShellRole(kRoleFocus);
  shell_->HandleMessage(WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ((Log{"layer:key 13"}), log_);
  log_.clear();
  // A focus holder inside the modal layer does get its keys itself.
  inside->SetShellRole(kRoleFocus);
  shell_->HandleMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ((Log{"inside:key 27"}), log_);
}

TEST_F(ShellInput, RolesAndHoldersForgetARemovedGui) {
  a_->noteRoles = true;
  a_->SetShellRole(kRoleFocus);
  a_->SetShellRole(kRoleHoverWatcher);
  Mouse(WM_MOUSEMOVE, 20, 20);
  Mouse(WM_LBUTTONDOWN, 20, 20);
  ASSERT_EQ(a_, shell_->GetLeftPressed());
  ASSERT_EQ(a_, shell_->GetRole(kRoleActive));
  // At this moment a holds the focus, the hover watch, the active role, the hover and the left
  // press; leaving the tree must clear them all, since a is freed at the next tick.
  a_->Detach(1);
  for (int role = 0; role < kShellRoleCount; ++role) {
    // The active role is never empty: it falls back to the shell, which is checked after the loop.
    if (role != kRoleActive) {
      EXPECT_EQ(nullptr, shell_->GetRole(role)) << role;
    }
  }
  EXPECT_EQ(shell_, shell_->GetRole(kRoleActive));
  EXPECT_EQ(nullptr, shell_->GetLeftPressed());
  EXPECT_EQ(nullptr, shell_->GetHovered());
  // The release still finds a consistent window.
  Mouse(WM_LBUTTONUP, 20, 20);
  shell_->TickTree(0.03f);  // frees a
}

TEST_F(ShellInput, DeletedLayerHolderLeavesNoPointer) {
  layer_->SetShellRole(kRolePopupA);
  // Nothing detaches the layer first, so its destructor has to clear the roles.
  delete layer_;
  EXPECT_EQ(nullptr, shell_->GetRole(kRolePopupA));
  EXPECT_EQ(shell_, shell_->GetRole(kRoleActive));
  // Had the shell kept the popup, this press would be swallowed; the full click shows that it is
  // gone.
  Click(20, 20);
  EXPECT_EQ((Log{"a:enter", "a:L1 10,10", "a:L0 10,10", "a:L2 10,10"}), log_);
}

TEST_F(ShellInput, WheelUpIsAnyPositiveDelta) {
  Mouse(WM_MOUSEMOVE, 20, 20);
  log_.clear();
  for (int16_t delta : {120, 240, -120}) {
    // The delta sits in the high word of wparam; going through uint16_t keeps the sign of -120
    // from filling the bits above it. Wheel messages carry screen points, so the window's place at
    // (100,50) is added.
    shell_->HandleMessage(WM_MOUSEWHEEL, static_cast<uintptr_t>(static_cast<uint16_t>(delta)) << 16,
                          MakeMouseLparam(100 + 20, 50 + 20));
  }
  // The value is a flag, not a count of notches: 240 still gives 1.
  EXPECT_EQ((Log{"a:wheel 1", "a:wheel 1", "a:wheel 0"}), log_);
}

TEST_F(ShellInput, FocusLossCancelsPressesAndDropsFocus) {
  a_->SetShellRole(kRoleFocus);
  Mouse(WM_MOUSEMOVE, 20, 20);
  Mouse(WM_RBUTTONDOWN, 20, 20);
  // The mouse now hovers the layer while the right press still belongs to a, so the cancel has to
  // follow the press and not the hover.
  Mouse(WM_MOUSEMOVE, 160, 110);
  log_.clear();
  shell_->HandleMessage(WM_KILLFOCUS, 0, 0);
  EXPECT_EQ((Log{"a:R4"}), log_);
  EXPECT_EQ(nullptr, shell_->GetRole(kRoleFocus));
  EXPECT_EQ(nullptr, shell_->GetRightPressed());
}

TEST_F(ShellInput, DoubleClickCallsNoWindowDownHook) {
  a_->noteWindowHooks = true;
  Mouse(WM_MOUSEMOVE, 20, 20);
  Mouse(WM_LBUTTONDOWN, 20, 20);
  Mouse(WM_LBUTTONUP, 20, 20);
  Mouse(WM_LBUTTONDBLCLK, 20, 20);
  // The first press logs the hook once; a second entry would come from the double click.
  EXPECT_EQ(1, std::count(log_.begin(), log_.end(), "a:downwindow 1"));
}

TEST_F(ShellInput, ImeMessagesGoToAVisibleModalLayerElseTheFocus) {
  // Keeps the messages in a list of its own, so the shared log stays free for key notes.
  struct Ime : Probe {
    using Probe::Probe;
    int OnImeMessage(uint32_t message, uintptr_t, intptr_t) override {
      seen.push_back(message);
      return 0;
    }
    std::vector<uint32_t> seen;
  };
  auto* edit = new Ime("edit", &log_);
  edit->Create("edit", 10, 10, nullptr, 0);
  layer_->AddChild(edit, 0, 0);
  edit->SetShellRole(kRoleFocus);
  shell_->HandleMessage(WM_IME_CHAR, 0xB0A1, 0);
  EXPECT_EQ(1u, edit->seen.size());
  layer_->SetShellRole(kRoleModal);  // the modal layer takes them even with the focus inside
  shell_->HandleMessage(WM_IME_COMPOSITION, 0, 0);
  // Still 1: the message went to the layer, although the focus holder is its child.
  EXPECT_EQ(1u, edit->seen.size());
  layer_->ClearShellRole(kRoleModal);
  edit->Show(0);  // a hidden focus holder gets nothing
  shell_->HandleMessage(WM_IME_COMPOSITION, 0, 0);
  shell_->HandleMessage(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(1u, edit->seen.size());
  // The space key was dropped as well; otherwise a key note would stand here.
  EXPECT_EQ(Log{}, log_);
}

TEST_F(ShellInput, CustomRegionsReportTheHoverTarget) {
  struct Watcher : GUI {
    void OnHoverTarget(GUI* t) override { seen.push_back(t ? "target" : "none"); }
    void OnHoverTargetAgain(GUI*) override { seen.push_back("again"); }
    std::vector<std::string> seen;
  };
  auto* watcher = new Watcher;
  watcher->Create("watcher", 1, 1, nullptr, 0);
  // A single pixel in the last corner of the window, out of the way of every mouse point used
  // below.
  shell_->AddChild(watcher, 199, 149);
  watcher->SetShellRole(kRoleHoverWatcher);
  a_->SetCustomRegion(1);
  Mouse(WM_MOUSEMOVE, 20, 20);
  // A second move on the same target is reported through OnHoverTargetAgain, not as a new target.
  Mouse(WM_MOUSEMOVE, 21, 20);
  EXPECT_EQ(a_, shell_->GetHoverTarget());
  Mouse(WM_MOUSEMOVE, 120, 120);  // hovering something else drops the target
  Mouse(WM_MOUSEMOVE, 500, 20);
  // The loss is reported once: leaving the window afterwards adds no second "none".
  EXPECT_EQ((std::vector<std::string>{"target", "again", "none"}), watcher->seen);
  EXPECT_EQ(nullptr, shell_->GetHoverTarget());
}
