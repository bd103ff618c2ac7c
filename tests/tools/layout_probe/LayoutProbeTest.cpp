// The layout probe run as its users run it: the dump of a section at
// 800 x 600 and after a resize to 1024 x 738, the events of a click, its
// refusals, and the saved picture against the pinned golden image.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/GoldenImage.h"
#include "tests/support/TempDir.h"
#include "tests/tools/layout_probe/ProbeRun.h"

namespace {

// Each test builds a command line, runs the probe as a child process and judges it by its printed
// text, exit status or saved picture. Probe() fixes the base folder, layout and section, so
// callers add only what differs. Error output is merged into the text, so an extra warning also
// breaks the exact comparisons.
std::string Here(const std::string& name) {
  return std::string(std::getenv("VM_SOURCE_DIR")) + "/tests/tools/layout_probe/" + name;
}

// Runs the probe on Probe.xml with extra arguments; answers its output and
// exit status.
std::string Probe(const std::string& args, int* status = nullptr) {
  return probe_test::RunProbe(
      std::string(VM_LAYOUT_PROBE) + " --base " + Here("") + " --file Probe.xml --key PROBE " + args, status);
}

TEST(LayoutProbe, DumpsTheSectionBeforeAndAfterAResize) {
  EXPECT_EQ(testing_support::TempDir::Read(Here("golden/dump800.txt")), Probe("--dump --size 800x600"));
  // The probe starts at 800 x 600 and is resized by the script, so this dump covers the move to a
  // new size, not a first layout at that size.
  EXPECT_EQ(testing_support::TempDir::Read(Here("golden/dump1024.txt")),
            Probe("--dump --size 800x600 --mouse 'resize 1024 738'"));
}

TEST(LayoutProbe, PrintsTheEventsOfAClick) {
  const std::string out = Probe("--events --mouse 'click 400 300'");
  // The match stops at "lparam=", which leaves the value after it unpinned.
  EXPECT_NE(std::string::npos, out.find("event 1 3012 KW_CC code=36 wparam=1 lparam=")) << out;
  EXPECT_NE(std::string::npos, out.find("event 1 3012 KW_CC code=36 wparam=2 lparam=")) << out;
}

TEST(LayoutProbe, SendsCommandsAndPrintsTheAnswers) {
  // A command without a control name prints an empty name, hence the two spaces after 17. An
  // unknown control answers -1.
  EXPECT_EQ("command 15 KW_CC -> 0\ncommand 17  -> 0\ncommand 15 KW_NONE -> -1\n",
            Probe("--cmds '15 KW_CC; 17; 15 KW_NONE'"));
}

TEST(LayoutProbe, RefusesWhatItCannotDo) {
  const std::pair<std::string, int> cases[] = {
      {"--size 0x600", 2},
      {"--size 800", 2},
      {"--mouse 'jump 1 2'", 2},
      {"--mouse 'click 1'", 2},
      {"--mouse 'resize 0 10'", 1},
      {"--key NONE", 1},
  };
  for (const auto& [args, expected] : cases) {
    // RunProbe leaves the status alone when the command cannot be started, so -1 makes that case
    // fail.
    int status = -1;
    Probe(args, &status);
    EXPECT_EQ(expected, status) << args;
  }
}

TEST(LayoutProbe, DrawsThePinnedPicture) {
  std::string identity;
  // The font pin is rewritten before it is checked, so a writing run is not skipped over an
  // outdated pin.
  if (std::getenv("VM_WRITE_GOLDEN"))
    std::ofstream(Here("golden/probe.font"), std::ios::binary) << testing_support::TextFontIdentity();
  if (!testing_support::FontMatchesPin(Here("golden/probe.font"), &identity))
    GTEST_SKIP() << "another font file: " << identity;
  testing_support::TempDir dir;
  int status = -1;
  Probe("--png " + dir / "probe.png", &status);
  ASSERT_EQ(0, status);
  if (std::getenv("VM_WRITE_GOLDEN")) {
    const std::vector<uint8_t> made = testing_support::ReadFileBytes(dir / "probe.png");
    std::ofstream(Here("golden/probe800.png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(made.data()), static_cast<std::streamsize>(made.size()));
  }
  // An unreadable file or a different size gives -1, which fails here too.
  const int differing = probe_test::DifferingPixels(dir / "probe.png", Here("golden/probe800.png"));
  EXPECT_EQ(0, differing) << "VM_WRITE_GOLDEN=1 writes the new picture";
}

}  // namespace
