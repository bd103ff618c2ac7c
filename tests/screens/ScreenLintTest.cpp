// The screen lint on a fixture section through the layout probe (--lint):
// a clean section passes, and each fault is found at the first step past
// its edge - a control moved one pixel over its neighbour, one pixel past
// the window, a text longer than its control, an image that is no resource,
// an on-top control put behind what it covers, a child one pixel past its
// parent, something laid over the table covering what it keeps in sight, a
// tip covering the control it names.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

struct ProbeRun {
  int status = -1;
  std::vector<std::string> faults;
};

// The fixture: a 400 x 300 window with a backdrop, two panels side by side,
// a label and a popup that says it sits on top. Each "$NAME" is replaced.
const char* const kFixture =
    "<Layout><GUI Type='Gui' Key='S' Caption='s' Offset='0,0' EndHorAlign='RL' EndVerAlign='BT' EndOffset='0,0'>"
    "<GUI Type='StyleCtrl' Key='Back' Caption='b' Res='Framework.Panel' Offset='0,0' EndHorAlign='RL' "
    "EndVerAlign='BT' EndOffset='0,0'/>"
    "$EARLY"
    "<GUI Type='StyleCtrl' Key='Left' Caption='l' Res='Framework.Panel' Size='100,80' Offset='20,20'/>"
    "<GUI Type='StyleCtrl' Key='Right' Caption='r' Res='Framework.Panel' Size='100,80' Offset='$RIGHTX,20'/>"
    "<GUI Type='TextCtrl' Key='Label' Caption='t' Res='$LABELRES' Text='$TEXT' AutoSize='0' FontSize='12' Size='60,20' "
    "Offset='20,200'/>"
    "$LATE"
    "</GUI></Layout>";

const char* const kPopup = "<GUI Type='StyleCtrl' Key='Popup' Caption='p' Res='Framework.Panel' Size='80,60' "
                           "Offset='100,60' Over='1'/>";

void Replace(std::string& text, const std::string& name, const std::string& value) {
  const size_t at = text.find(name);
  ASSERT_NE(std::string::npos, at) << name;
  text.replace(at, name.size(), value);
}

ProbeRun RunProbe(const testing_support::TempDir& dir, const std::string& layout);

ProbeRun Lint(const testing_support::TempDir& dir, const std::string& rightX, const std::string& labelRes,
              const std::string& text, bool popupBehind) {
  std::string layout = kFixture;
  Replace(layout, "$EARLY", popupBehind ? kPopup : "");
  Replace(layout, "$LATE", popupBehind ? "" : kPopup);
  Replace(layout, "$LABELRES", labelRes);
  Replace(layout, "$RIGHTX", rightX);
  Replace(layout, "$TEXT", text);
  return RunProbe(dir, layout);
}

ProbeRun RunProbe(const testing_support::TempDir& dir, const std::string& layout) {
  const std::string file = dir / "Fixture.xml";
  std::ofstream(file, std::ios::binary) << layout;
  std::string command = VM_LAYOUT_PROBE;
  command += " --base ";
  command += std::getenv("VM_DATA_DIR");
  command += " --file " + file;
  command += " --key S --size 400x300 --lint 2>&1";
  ProbeRun run;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
      std::string text(line);
      if (!text.empty() && text.back() == '\n') text.pop_back();
      if (text.rfind("fault ", 0) == 0) run.faults.push_back(text.substr(6));
      else ADD_FAILURE() << "probe: " << text;
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return run;
}

// The fixture section clean (the panels touching, the label fitting) with
// the given controls after the panels.
std::string Section(const std::string& late) {
  std::string layout = kFixture;
  Replace(layout, "$EARLY", "");
  Replace(layout, "$LATE", late);
  Replace(layout, "$LABELRES", "");
  Replace(layout, "$RIGHTX", "120");
  Replace(layout, "$TEXT", "ok");
  return layout;
}

// The fixture section with the left panel showing a label inside it
// (30,30 to 90,50 on the screen), and the given control after the panels.
ProbeRun LintWith(const testing_support::TempDir& dir, const std::string& late) {
  std::string layout = Section(late);
  Replace(layout, "Offset='20,20'/>",
          "Offset='20,20'><GUI Type='TextCtrl' Key='Inner' Caption='i' Text='in' AutoSize='0' FontSize='12' "
          "Size='60,20' Offset='10,10'/></GUI>");
  return RunProbe(dir, layout);
}

struct LintCase {
  const char* what;
  const char* rightX;
  const char* labelRes;
  const char* text;
  bool popupBehind;
  std::vector<std::string> faults;
};

TEST(ScreenLint, FindsEachFaultAtItsEdge) {
  testing_support::TempDir dir;
  const LintCase cases[] = {
      {"clean: the panels touch, the popup lies in front", "120", "", "ok", false, {}},
      {"the right panel one pixel over the left one", "119", "", "ok", false,
       {"overlap Left Right 119,20,120,100"}},
      {"the right panel flush with the window's edge", "300", "", "ok", false, {}},
      {"the right panel one pixel past the window", "301", "", "ok", false,
       {"outside Right 301,20,401,100"}},
      {"an image that is no resource", "120", "Framework.NoSuchArt", "ok", false, {"art Label Framework.NoSuchArt"}},
      {"the popup behind the panels it covers", "120", "", "ok", true,
       {"under Popup Left 100,60,120,100", "under Popup Right 120,60,180,100"}},
  };
  for (const LintCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ProbeRun run = Lint(dir, c.rightX, c.labelRes, c.text, c.popupBehind);
    EXPECT_EQ(c.faults, run.faults);
    EXPECT_EQ(c.faults.empty() ? 0 : 3, run.status);
  }
}

TEST(ScreenLint, FindsATextLongerThanItsControl) {
  testing_support::TempDir dir;
  const ProbeRun run = Lint(dir, "120", "", "a label much longer than sixty pixels", false);
  ASSERT_EQ(1u, run.faults.size());
  EXPECT_EQ(0u, run.faults[0].rfind("text Label needs ", 0)) << run.faults[0];
  EXPECT_EQ(3, run.status);
}

// A control lying wholly on a panel (drawn after it) may cover the panel's
// background, not what the panel shows inside: the panel's label ends at
// y 50; a badge from y 50 down is clean, one pixel higher covers it, and
// one that says it sits on top may.
TEST(ScreenLint, FindsAControlOverWhatAPanelHoldingItShows) {
  testing_support::TempDir dir;
  struct Case {
    const char* what;
    const char* badgeY;
    const char* over;
    std::vector<std::string> faults;
  };
  const Case cases[] = {
      {"the badge under the panel's label", "50", "0", {}},
      {"the badge one pixel over the label", "49", "0", {"overlap Inner Badge 35,49,55,50"}},
      {"the badge over the label by design", "49", "1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string late = "<GUI Type='StyleCtrl' Key='Badge' Caption='g' Res='Framework.Panel' Size='20,20' Offset='35,";
    late += c.badgeY;
    late += "' Over='";
    late += c.over;
    late += "'/>";
    const ProbeRun run = LintWith(dir, late);
    EXPECT_EQ(c.faults, run.faults);
    EXPECT_EQ(c.faults.empty() ? 0 : 3, run.status);
  }
}

// The fixture section with the left panel kept in sight (Keep="1") and the
// given controls after the panels.
ProbeRun LintKeptLeft(const testing_support::TempDir& dir, const std::string& late) {
  std::string layout = Section(late);
  Replace(layout, "Key='Left'", "Key='Left' Keep='1'");
  return RunProbe(dir, layout);
}

// What the table keeps in sight (Keep="1": a seat's tiles, name, wind, the
// clock's pointer) nothing laid over it may cross, wherever in the tree:
// an on-top control with an image of its own (a panel, a bubble, a seal).
// The left panel is kept (20,20 to 120,100); a bubble laid after the right
// panel may touch it and not cross it by one pixel; an on-top text with no
// image lies there by design; two bubbles may touch and not cross.
TEST(ScreenLint, FindsWhatIsLaidOverTheTableCoveringWhatItKeeps) {
  testing_support::TempDir dir;
  struct Case {
    const char* what;
    const char* bubbleX;
    const char* bubbleRes;
    const char* secondX;  // a second bubble at y 150, or none
    std::vector<std::string> faults;
  };
  const Case cases[] = {
      {"the bubble touching the kept panel", "120", "Framework.Panel", nullptr, {}},
      {"the bubble one pixel over it", "119", "Framework.Panel", nullptr, {"cover Bubble Left 119,30,120,50"}},
      {"an on-top text with no image over it", "119", "", nullptr, {}},
      {"two bubbles touching", "130", "Framework.Panel", "170", {}},
      {"two bubbles crossing by a pixel", "130", "Framework.Panel", "169", {"overlap Bubble Second 169,150,170,170"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With no image: a text.
    std::string late = std::string("<GUI Type='") + (*c.bubbleRes ? "StyleCtrl" : "TextCtrl") +
                       "' Key='Bubble' Caption='q' " +
                       (*c.bubbleRes ? std::string("Res='") + c.bubbleRes + "' " : "Text='x' AutoSize='0' ") +
                       "Size='40,20' Offset='" + c.bubbleX + ",30' Over='1'/>";
    if (c.secondX != nullptr) {
      // The first bubble moved down beside the second, clear of the panels.
      late.replace(late.find(",30'"), 4, ",150'");
      late += std::string("<GUI Type='StyleCtrl' Key='Second' Caption='q' Res='Framework.Panel' Size='40,20' "
                          "Offset='") + c.secondX + ",150' Over='1'/>";
    }
    const ProbeRun run = LintKeptLeft(dir, late);
    EXPECT_EQ(c.faults, run.faults);
    EXPECT_EQ(c.faults.empty() ? 0 : 3, run.status);
  }
}

// A tip shows while the mouse rests on the control it names (Ref), laid
// under it and right-aligned with it (as the program's tip is): it lies in
// front of whatever else it crosses for that moment (even what the table
// keeps in sight: the right panel is kept), yet it leaves the control it
// names in sight and stays in the window. The tip is 60 x 20, named by the
// left panel (20,20 to 120,100); the window is 400 x 300.
TEST(ScreenLint, FindsATipCoveringWhatItMustNot) {
  testing_support::TempDir dir;
  struct Case {
    const char* what;
    const char* offset;
    std::vector<std::string> faults;
  };
  const Case cases[] = {
      {"under its control, edge on edge", "0,0", {}},
      {"one pixel over its control", "0,-1", {"cover Tip Left 60,99,120,100"}},
      {"one pixel over the kept panel beside it, in front", "60,-1", {}},
      {"at the window's foot", "0,180", {}},
      {"one pixel past the window's foot", "0,181", {"outside Tip 60,281,120,301"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string layout = Section(std::string("<GUI Type='Tip' Key='Tip' Caption='tip' Size='60,20' HorAlign='RR' "
                                             "VerAlign='BT' Ref='Left' Offset='") +
                                 c.offset + "'/>");
    Replace(layout, "Key='Right'", "Key='Right' Keep='1'");
    const ProbeRun run = RunProbe(dir, layout);
    EXPECT_EQ(c.faults, run.faults);
    EXPECT_EQ(c.faults.empty() ? 0 : 3, run.status);
  }
}

// Nothing clips a child to its parent but a crop, and the mouse finds a
// child only inside its parent: a child of the left panel (20,20 to
// 120,100) may reach each edge of it and not one pixel past. Inside a crop
// what lies past the edge does not show: a child is a fault only once
// nothing of it is left.
TEST(ScreenLint, FindsAChildReachingPastItsParent) {
  testing_support::TempDir dir;
  struct Case {
    const char* what;
    const char* type;
    const char* offset;
    std::vector<std::string> faults;
  };
  const char* const kPast = " past Left 20,20,120,100";
  const Case cases[] = {
      {"at the left and top edges", "StyleCtrl", "0,0", {}},
      {"one pixel past the left edge", "StyleCtrl", "-1,0", {std::string("spill Inner 19,20,79,40") + kPast}},
      {"one pixel past the top edge", "StyleCtrl", "0,-1", {std::string("spill Inner 20,19,80,39") + kPast}},
      {"at the right and bottom edges", "StyleCtrl", "40,60", {}},
      {"one pixel past the right edge", "StyleCtrl", "41,60", {std::string("spill Inner 61,80,121,100") + kPast}},
      {"one pixel past the bottom edge", "StyleCtrl", "40,61", {std::string("spill Inner 60,81,120,101") + kPast}},
      {"past a crop's edge, one column left", "Crop", "99,10", {}},
      {"past a crop's edge, nothing left", "Crop", "100,10", {"clipped Inner 120,30,180,50"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string layout = Section("");
    Replace(layout, "<GUI Type='StyleCtrl' Key='Left'", std::string("<GUI Type='") + c.type + "' Key='Left'");
    Replace(layout, "Offset='20,20'/>",
            std::string("Offset='20,20'><GUI Type='TextCtrl' Key='Inner' Caption='i' Text='in' AutoSize='0' "
                        "FontSize='12' Size='60,20' Offset='") +
                c.offset + "'/></GUI>");
    const ProbeRun run = RunProbe(dir, layout);
    EXPECT_EQ(c.faults, run.faults);
    EXPECT_EQ(c.faults.empty() ? 0 : 3, run.status);
  }
}

// A panel laid over the table to hide part of it (Hides="1": the trust
// panel over the own hand) may hold the kept left panel (20,20 to 120,100)
// whole, edge on edge, and not cut it by one pixel on any side; without
// Hides="1" holding it whole is a cover like any other.
TEST(ScreenLint, FindsAHidingPanelCuttingWhatItKeeps) {
  testing_support::TempDir dir;
  struct Case {
    const char* what;
    const char* offset;
    const char* size;
    const char* hides;
    std::vector<std::string> faults;
  };
  const Case cases[] = {
      {"holding it whole, edge on edge", "20,20", "100,80", "1", {}},
      {"one pixel short on the left", "21,20", "99,80", "1", {"cover Mask Left 21,20,120,100"}},
      {"one pixel short on the top", "20,21", "100,79", "1", {"cover Mask Left 20,21,120,100"}},
      {"one pixel short on the right", "20,20", "99,80", "1", {"cover Mask Left 20,20,119,100"}},
      {"one pixel short at the foot", "20,20", "100,79", "1", {"cover Mask Left 20,20,120,99"}},
      {"holding it whole without hiding on purpose", "20,20", "100,80", "0", {"cover Mask Left 20,20,120,100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProbeRun run =
        LintKeptLeft(dir, std::string("<GUI Type='StyleCtrl' Key='Mask' Caption='m' Res='Framework.Panel' Size='") +
                              c.size + "' Offset='" + c.offset + "' Over='1' Hides='" + c.hides + "'/>");
    EXPECT_EQ(c.faults, run.faults);
    EXPECT_EQ(c.faults.empty() ? 0 : 3, run.status);
  }
}

}  // namespace
