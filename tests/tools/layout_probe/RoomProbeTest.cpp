// layout_probe on a section with one control of each room type, as its
// users run it: the dump after the list is filled by command 307, the events
// of a script that presses rows with both buttons, moves a scroll bar, sends
// a blog post, resizes the window (the menu follows) while the emotion
// picker holds the message hook, and the saved picture against its golden.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/GoldenImage.h"
#include "tests/support/TempDir.h"
#include "tests/tools/layout_probe/ProbeRun.h"

namespace {

std::string Here(const std::string& name) {
  return std::string(std::getenv("VM_SOURCE_DIR")) + "/tests/tools/layout_probe/" + name;
}

// The list is filled by room.cmds; the blog editor, hidden in the layout
// (its caret would blink in the picture), is shown by room_events.cmds,
// which fills the list too.
std::string Probe(const std::string& args, int* status = nullptr, const char* cmds = "room.cmds") {
  return probe_test::RunProbe(std::string(VM_LAYOUT_PROBE) + " --base " + std::getenv("VM_DATA_DIR") + " --file " +
                                  Here("RoomProbe.xml") + " --key ROOM --size 1024x738 --cmds " + Here(cmds) + " " +
                                  args,
                              status);
}

// Types "hi" into the blog editor and sends it, presses the first row with
// the left button and the second with the right, steps the scroll bar
// forward, then widens the window.
constexpr const char* kScript =
    "--mouse 'char 104; char 105; wait 50; click 952 700; click 100 38; rclick 100 56; click 468 162; "
    "resize 1100 760'";

void MatchGolden(const std::string& name, const std::string& made) {
  if (std::getenv("VM_WRITE_GOLDEN")) std::ofstream(Here("golden/" + name), std::ios::binary) << made;
  EXPECT_EQ(testing_support::TempDir::Read(Here("golden/" + name)), made);
}

TEST(RoomProbe, DumpsEveryRoomType) { MatchGolden("room_dump.txt", Probe("--dump")); }

TEST(RoomProbe, PrintsTheEventsOfEachRoomType) {
  int status = -1;
  const std::string out = Probe(std::string("--events --hook EMOTION ") + kScript, &status, "room_events.cmds");
  EXPECT_EQ(0, status);
  MatchGolden("room_events.txt", out);
  // What the script must show, whatever else the golden holds.
  for (const char* line : {"event 1 16  text=hi\n", "event 1 13 PLAYERS row=1 button=0\n",
                           "event 1 13 PLAYERS row=2 button=1\n", "event 1 3012 BAR code=561 wparam=1 lparam=0\n",
                           "event 1 11 MENU\n", "event 1 12 EMOTION a=513 "})
    EXPECT_NE(std::string::npos, out.find(line)) << line;
  size_t menuEvents = 0;
  for (size_t at = out.find("event 1 11 MENU"); at != std::string::npos; at = out.find("event 1 11 MENU", at + 1))
    ++menuEvents;
  EXPECT_EQ(1u, menuEvents) << "one resize of the menu, one event 11";
}

TEST(RoomProbe, RefusesAHookForAMissingControl) {
  int status = -1;
  Probe("--hook NO_SUCH", &status);
  EXPECT_EQ(1, status);
}

TEST(RoomProbe, DrawsThePinnedRoom) {
  std::string identity;
  if (std::getenv("VM_WRITE_GOLDEN"))
    std::ofstream(Here("golden/room.font"), std::ios::binary) << testing_support::TextFontIdentity();
  if (!testing_support::FontMatchesPin(Here("golden/room.font"), &identity))
    GTEST_SKIP() << "another font file: " << identity;
  testing_support::TempDir dir;
  int status = -1;
  Probe("--png " + dir / "room.png", &status);
  ASSERT_EQ(0, status);
  if (std::getenv("VM_WRITE_GOLDEN")) {
    const std::vector<uint8_t> made = testing_support::ReadFileBytes(dir / "room.png");
    std::ofstream(Here("golden/room1024.png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(made.data()), static_cast<std::streamsize>(made.size()));
  }
  const int differing = probe_test::DifferingPixels(dir / "room.png", Here("golden/room1024.png"));
  EXPECT_EQ(0, differing) << "VM_WRITE_GOLDEN=1 writes the new picture";
}

}  // namespace
