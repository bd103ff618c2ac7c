// The layout probe on the data set's table screen, as its users run it:
// the dump at 1024 x 738 and after the view grows to 1280 x 800, where the
// table stays centred, against their goldens; the action buttons closing
// up when some are hidden.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/TempDir.h"

namespace {

std::string Golden(const std::string& name) {
  return std::string(std::getenv("VM_SOURCE_DIR")) + "/tests/ui/binding/table/golden/" + name;
}

std::string Probe(const std::string& args) {
  const std::string command = std::string(VM_LAYOUT_PROBE) + " --base " + std::getenv("VM_DATA_DIR") +
                              " --file FrameworkConfig.xml --key KW_GAME_VIEW --size 1024x738 " + args + " 2>&1";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

void ExpectGolden(const std::string& name, const std::string& made) {
  if (std::getenv("VM_WRITE_GOLDEN")) std::ofstream(Golden(name), std::ios::binary) << made;
  EXPECT_EQ(testing_support::TempDir::Read(Golden(name)), made) << "VM_WRITE_GOLDEN=1 writes the new dump";
}

TEST(GameViewProbe, DumpsTheTableAndKeepsItCentredWhenTheViewGrows) {
  ExpectGolden("game_view_1024.txt", Probe("--dump"));
  ExpectGolden("game_view_1280.txt", Probe("--dump --mouse 'resize 1280 800'"));
}

// The left edge of a control in a dump line "depth keyword type class
// left,top,right,bottom visible enabled"; -1 when it is not listed.
int LeftOf(const std::string& dump, const std::string& keyword) {
  const size_t at = dump.find(" " + keyword + " ");
  if (at == std::string::npos) return -1;
  const size_t edges = dump.find(' ', dump.find(' ', dump.find(' ', at + 1) + 1) + 1);
  return std::atoi(dump.c_str() + edges + 1);
}

TEST(GameViewProbe, HiddenActionButtonsLeaveNoGap) {
  // Chow and pung hidden: kong, the third button, moves to the buffer's
  // left edge once the view is laid out again.
  const std::string dump = Probe(
      "--cmds '50 KW_ACT_PANEL show=1; 50 KW_ACT_BTN_CHOW show=0; 50 KW_ACT_BTN_PUNG show=0' "
      "--mouse 'resize 1280 800' --dump");
  ASSERT_NE(-1, LeftOf(dump, "KW_ACT_BUFFER")) << dump;
  EXPECT_EQ(LeftOf(dump, "KW_ACT_BUFFER"), LeftOf(dump, "KW_ACT_BTN_KONG")) << dump;
  EXPECT_LT(LeftOf(dump, "KW_ACT_BTN_KONG"), LeftOf(dump, "KW_ACT_BTN_HU"));
}

}  // namespace
