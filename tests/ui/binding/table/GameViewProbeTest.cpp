// The layout probe on the data set's table screen, as its users run it:
// the dump at 1024 x 738 and after the view grows to 1280 x 800, where the
// table stays centred, against their goldens.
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

}  // namespace
