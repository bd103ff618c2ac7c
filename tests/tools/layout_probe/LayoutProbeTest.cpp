// The layout probe run as its users run it: the dump of a section at
// 800 x 600 and after a resize to 1024 x 738, the events of a click, its
// refusals, and the saved picture against the pinned golden image.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/graphics/ImageCodecs.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/TempDir.h"

namespace {

std::string Here(const std::string& name) {
  return std::string(std::getenv("VM_SOURCE_DIR")) + "/tests/tools/layout_probe/" + name;
}

// Runs the probe on Probe.xml with extra arguments; answers its output and
// exit status.
std::string Probe(const std::string& args, int* status = nullptr) {
  const std::string command = std::string(VM_LAYOUT_PROBE) + " --base " + Here("") +
                              " --file Probe.xml --key PROBE " + args + " 2>&1";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    const int rc = pclose(pipe);
    if (status) *status = WEXITSTATUS(rc);
  }
  return out;
}

TEST(LayoutProbe, DumpsTheSectionBeforeAndAfterAResize) {
  EXPECT_EQ(testing_support::TempDir::Read(Here("golden/dump800.txt")), Probe("--dump --size 800x600"));
  EXPECT_EQ(testing_support::TempDir::Read(Here("golden/dump1024.txt")),
            Probe("--dump --size 800x600 --mouse 'resize 1024 738'"));
}

TEST(LayoutProbe, PrintsTheEventsOfAClick) {
  const std::string out = Probe("--events --mouse 'click 400 300'");
  EXPECT_NE(std::string::npos, out.find("event 1 3012 KW_CC code=36 wparam=1 lparam=")) << out;
  EXPECT_NE(std::string::npos, out.find("event 1 3012 KW_CC code=36 wparam=2 lparam=")) << out;
}

TEST(LayoutProbe, SendsCommandsAndPrintsTheAnswers) {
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
    int status = -1;
    Probe(args, &status);
    EXPECT_EQ(expected, status) << args;
  }
}

TEST(LayoutProbe, DrawsThePinnedPicture) {
  std::string identity;
  if (!testing_support::FontMatchesPin(Here("golden/probe.font"), &identity))
    GTEST_SKIP() << "another font file: " << identity;
  testing_support::TempDir dir;
  int status = -1;
  Probe("--png " + dir / "probe.png", &status);
  ASSERT_EQ(0, status);
  const std::vector<uint8_t> made = testing_support::ReadFileBytes(dir / "probe.png");
  const std::vector<uint8_t> pinned = testing_support::ReadFileBytes(Here("golden/probe800.png"));
  auto actual = ReadPNG(made.data(), made.size());
  auto expected = ReadPNG(pinned.data(), pinned.size());
  ASSERT_TRUE(actual && expected);
  ASSERT_EQ(expected->Width(), actual->Width());
  ASSERT_EQ(expected->Height(), actual->Height());
  int differing = 0;
  for (int32_t y = 0; y < actual->Height(); ++y)
    for (int32_t x = 0; x < actual->Width(); ++x) differing += expected->Row(y)[x] != actual->Row(y)[x];
  EXPECT_EQ(0, differing) << "layout_probe --png writes the new picture";
}

}  // namespace
