// The fuzz harnesses run in CI with a fixed seed: valid records and layout
// files, then random mutations of them, through the same code the libFuzzer
// targets use. Nothing may crash, sanitizers must stay quiet, and the
// command section must still dump after every input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/ui/binding/commands/CommandSection.h"
#include "tests/ui/binding/fuzz/UiFuzzHarness.h"
#include "ui/binding/UiCommandTable.h"

namespace {

using Bytes = std::vector<uint8_t>;

const char* const kKeywords[] = {"K_GUI",   "K_BUTTON", "K_TEXT", "K_EX",   "K_NUMBER", "K_CLOCK",  "K_MAHCLOCK",
                                 "K_HAND",  "K_MELD",   "K_PLAYER", "K_OUT", "K_WALL",  "K_SHOWN",  "K_CHOICES"};

// A command input: code, size selector 0 (the command's own size), and a
// zero record naming the keyword with a few plausible counts filled in.
Bytes CommandSeed(uint32_t code, int32_t size, const char* keyword, uint8_t fill) {
  Bytes in = {static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code >> 16),
              static_cast<uint8_t>(code >> 24), 0, 0};
  Bytes record(static_cast<size_t>(size), 0);
  std::memcpy(record.data(), keyword, std::strlen(keyword));
  for (size_t i = 64; i < record.size(); i += 7) record[i] = fill;
  in.insert(in.end(), record.begin(), record.end());
  return in;
}

void Mutate(Bytes& in, std::mt19937& rng) {
  std::uniform_int_distribution<int> what(0, 4);
  for (int n = 0; n < 1 + static_cast<int>(rng() % 4); ++n) {
    if (in.empty()) in.push_back(0);
    const size_t at = rng() % in.size();
    switch (what(rng)) {
      case 0: in[at] = static_cast<uint8_t>(rng()); break;
      case 1: in[at] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;
      case 2: in.resize(at); break;
      case 3: in.insert(in.begin() + static_cast<long>(at), static_cast<uint8_t>(rng())); break;
      default: in[at] = static_cast<uint8_t>(rng() % 2 ? 0xFF : 0); break;
    }
  }
}

TEST(UiFuzzTwins, CommandRecordsFromAFixedSeed) {
  UiFuzzHarness harness;
  ASSERT_TRUE(harness.Ready());
  std::vector<Bytes> seeds;
  for (const UiCommandSpec& spec : UiCommandSpecs())
    for (const char* keyword : kKeywords) seeds.push_back(CommandSeed(spec.code, spec.size, keyword, 0xFF));
  std::mt19937 rng(29);
  for (const Bytes& seed : seeds) harness.FeedUiCommand(seed.data(), seed.size());
  for (int i = 0; i < 3000; ++i) {
    Bytes in = seeds[rng() % seeds.size()];
    Mutate(in, rng);
    if (rng() % 3 == 0 && in.size() >= 6) in[4] = static_cast<uint8_t>(rng());  // another size
    harness.FeedUiCommand(in.data(), in.size());
    ASSERT_NE("", harness.DumpCommandSection()) << "input " << i;
  }
  EXPECT_NE("", harness.DumpCommandSection());
}

TEST(UiFuzzTwins, LayoutFilesFromAFixedSeed) {
  UiFuzzHarness harness;
  ASSERT_TRUE(harness.Ready());
  std::vector<Bytes> seeds;
  seeds.emplace_back(kCommandSectionLayout, kCommandSectionLayout + std::strlen(kCommandSectionLayout));
  const std::string probe =
      testing_support::TempDir::Read(std::string(std::getenv("VM_SOURCE_DIR")) + "/tests/tools/layout_probe/Probe.xml");
  seeds.emplace_back(probe.begin(), probe.end());
  // Sizes and offsets at the ends of their range, placed and drawn.
  const std::string extremes = testing_support::TempDir::Read(std::string(std::getenv("VM_SOURCE_DIR")) +
                                                              "/tests/ui/binding/fuzz/seeds/fuzz_layout_xml/ExtremeSizes.xml");
  ASSERT_NE("", extremes);
  seeds.emplace_back(extremes.begin(), extremes.end());
  // Spacings and offsets of the controls that line up or place their parts.
  const std::string spacings = testing_support::TempDir::Read(
      std::string(std::getenv("VM_SOURCE_DIR")) + "/tests/ui/binding/fuzz/seeds/fuzz_layout_xml/ExtremeSpacings.xml");
  ASSERT_NE("", spacings);
  seeds.emplace_back(spacings.begin(), spacings.end());
  std::mt19937 rng(2929);
  for (const Bytes& seed : seeds) harness.FeedLayoutXml(seed.data(), seed.size());
  for (int i = 0; i < 300; ++i) {
    Bytes in = seeds[rng() % seeds.size()];
    Mutate(in, rng);
    harness.FeedLayoutXml(in.data(), in.size());
    ASSERT_NE("", harness.DumpCommandSection()) << "input " << i;
  }
  EXPECT_NE("", harness.DumpCommandSection());
}

}  // namespace
