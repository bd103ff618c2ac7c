// The screen lint on a panel the program lays among a layout's controls
// (a settlement): something laid over the table and drawn before the panel
// lies under it wherever the two meet, even wholly inside it; drawn after
// it, it may lie wholly on it, not across its edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/GUI.h"
#include "tests/ui/binding/room/RoomBindingFixture.h"
#include "ui/binding/ScreenLint.h"
#include "ui/controls/DataNames.h"

namespace {

class LaidPanelLint : public room_binding_test::RoomBinding {};

TEST_F(LaidPanelLint, ACoverMeetingALaidPanelLiesUnderItOrWhollyOnIt) {
  // The panel lies at 100,100 to 300,200; the cover is 40 x 20.
  struct Row {
    const char* what;
    bool drawnAfter;
    int32_t x, y;
    std::vector<std::string> faults;
  } rows[] = {
      {"drawn before, wholly inside", false, 120, 120, {"under Cover laid 120,120,160,140"}},
      {"drawn before, across its left edge", false, 61, 120, {"under Cover laid 100,120,101,140"}},
      {"drawn before, touching its left edge", false, 60, 120, {}},
      {"drawn after, wholly inside", true, 120, 120, {}},
      {"drawn after, flush with its bottom right corner", true, 260, 180, {}},
      {"drawn after, across its bottom edge", true, 260, 181, {"overlap Cover laid 260,181,300,200"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // A control of the layout ahead of the panel: what follows it in the
    // section is laid there by the program, not made by a control for itself.
    ASSERT_EQ(1, LoadWithSink(std::string("<GUI Type='Gui' Key='Mark' Caption='m' Size='10,10' Offset='400,300'/>"
                                          "<GUI Type='StyleCtrl' Key='Cover' Caption='c' Res='") + kResPanel +
                              "' Size='40,20' Offset='" + std::to_string(row.x) + "," + std::to_string(row.y) +
                              "' Over='1'/>"));
    GUI* section = lib_.FindControl("S");
    ASSERT_NE(nullptr, section);
    auto* panel = new GUI;
    ASSERT_EQ(1, panel->Create("laid", 200, 100, nullptr, 0));
    ASSERT_EQ(1, section->AddChild(panel, 100, 100));
    if (row.drawnAfter) lib_.FindControl("Cover")->BringToFront();
    EXPECT_EQ(row.faults, LintScreen(host.Root(), 640, 480).faults);
    lib_.Unload();
  }
}

}  // namespace
