// layout_probe --cmds on the data set's table screen, as its users run it:
// a discard turn's script fills four seats, discards, walls, the shown tile
// and the clock; the printed answers (with the written-back fields of the
// question) and the saved picture are checked against their goldens. Also
// the script's refusals: a field the command has not, a list past its room.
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

std::string Here(const std::string& name) {
  return std::string(std::getenv("VM_SOURCE_DIR")) + "/tests/tools/layout_probe/" + name;
}

std::string Probe(const std::string& args, int* status = nullptr) {
  return probe_test::RunProbe(std::string(VM_LAYOUT_PROBE) + " --base " + std::getenv("VM_DATA_DIR") +
                                  " --file FrameworkConfig.xml --key KW_GAME_VIEW --size 1024x738 " + args,
                              status);
}

TEST(TurnScript, PrintsEveryAnswerAndTheWrittenBackFields) {
  const std::string made = Probe("--cmds " + Here("turn.cmds"));
  if (std::getenv("VM_WRITE_GOLDEN")) std::ofstream(Here("golden/turn_answers.txt"), std::ios::binary) << made;
  EXPECT_EQ(testing_support::TempDir::Read(Here("golden/turn_answers.txt")), made);
}

TEST(TurnScript, DrawsThePinnedTable) {
  std::string identity;
  if (std::getenv("VM_WRITE_GOLDEN"))
    std::ofstream(Here("golden/turn.font"), std::ios::binary) << testing_support::TextFontIdentity();
  if (!testing_support::FontMatchesPin(Here("golden/turn.font"), &identity))
    GTEST_SKIP() << "another font file: " << identity;
  testing_support::TempDir dir;
  int status = -1;
  Probe("--cmds " + Here("turn.cmds") + " --png " + dir / "table.png", &status);
  ASSERT_EQ(0, status);
  if (std::getenv("VM_WRITE_GOLDEN")) {
    const std::vector<uint8_t> made = testing_support::ReadFileBytes(dir / "table.png");
    std::ofstream(Here("golden/turn1024.png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(made.data()), static_cast<std::streamsize>(made.size()));
  }
  const int differing = probe_test::DifferingPixels(dir / "table.png", Here("golden/turn1024.png"));
  EXPECT_EQ(0, differing) << "VM_WRITE_GOLDEN=1 writes the new picture";
}

TEST(TurnScript, RefusesLinesItCannotBuild) {
  testing_support::TempDir dir;
  std::string tiles160 = "0x11";
  for (int i = 1; i < 160; ++i) tiles160 += ",0x11";
  const std::pair<std::string, int> cases[] = {
      {"311 KW_OUT_MAH_1 tiles=" + tiles160, 0},          // the room of the discards
      {"311 KW_OUT_MAH_1 tiles=" + tiles160 + ",0x12", 1},  // one past it
      {"314 KW_PLAYER_MAH_1 colour=3", 1},
      {"x14 KW_PLAYER_MAH_1", 1},
      {"314 size=153 hex=4b57", 0},
      {"314 size=153 hex=4b5", 1},
      {"314 KW size=153", 1},
  };
  for (const auto& [line, expected] : cases) {
    std::ofstream(dir / "one.cmds") << line << "\n";
    int status = -1;
    const std::string out = Probe("--cmds " + dir / "one.cmds", &status);
    EXPECT_EQ(expected, status) << line << "\n" << out;
  }
}

// A raw record is sent as its bytes stand: a discard record whose count is
// the room is taken, one past it is refused by the handler.
TEST(TurnScript, SendsRawRecordsAsTheyStand) {
  testing_support::TempDir dir;
  std::string hex;
  for (char c : std::string("KW_OUT_MAH_1")) {
    char byte[3];
    std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(c));
    hex += byte;
  }
  const std::string head = "311 size=705 hex=" + hex + std::string(2 * (64 - 12), '0');
  std::ofstream(dir / "raw.cmds") << head << "a0\n" << head << "a1\n";
  EXPECT_EQ("command 311 KW_OUT_MAH_1 -> 0\ncommand 311 KW_OUT_MAH_1 -> -1\n", Probe("--cmds " + dir / "raw.cmds"));
}

}  // namespace
