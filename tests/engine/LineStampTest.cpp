/*
 * Checks how a few bits choose the layout of a time stamp, first with a fixed time and then
 * through the names that LogFile gives its files. Where the current time is used, the digits are
 * flattened to zeros and just the shape is compared.
 */
#include "engine/LineStamp.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/LogFile.h"
#include "tests/support/TempDir.h"

namespace {

// The shape of a text: every digit as '0'.
std::string StampShape(std::string text) {
  for (char& c : text)
    if (std::isdigit(static_cast<unsigned char>(c))) c = '0';
  return text;
}

TEST(LineStamp, EightLayoutsFromTwoBitsAndTheFileNameBit) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 2;  // 5 March 2026, 07:08:09, the 64th day of the year
  t.tm_mday = 5;
  t.tm_hour = 7;
  t.tm_min = 8;
  t.tm_sec = 9;
  // tm_yday counts from 0, so 63 prints as 064 under %j.
  t.tm_yday = 63;
  struct Case {
    uint32_t bits;
    const char* layout;
    const char* text;
  };
  // The low two bits pick date, time or both, and 0 means both plus the day of the year. Adding
  // 0x100 keeps the choice but replaces slashes, colons and blanks with hyphens and underscores.
  const Case cases[] = {
      {3, "%Y/%m/%d %H:%M:%S", "2026/03/05 07:08:09"},
      {1, "%Y/%m/%d", "2026/03/05"},
      {2, "%H:%M:%S", "07:08:09"},
      {0, "%Y/%m/%d %H:%M:%S %j", "2026/03/05 07:08:09 064"},
      {0x103, "%Y-%m-%d_%H-%M-%S", "2026-03-05_07-08-09"},
      {0x101, "%Y-%m-%d", "2026-03-05"},
      {0x102, "%H-%M-%S", "07-08-09"},
      {0x100, "%Y-%m-%d_%H-%M-%S_%j", "2026-03-05_07-08-09_064"},
      // Bits beside these three change nothing.
      {0xFC, "%Y/%m/%d %H:%M:%S %j", "2026/03/05 07:08:09 064"},
      {0x207, "%Y/%m/%d %H:%M:%S", "2026/03/05 07:08:09"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(c.layout, LineStampLayout(c.bits)) << c.bits;
    EXPECT_EQ(c.text, FormatLineStamp(c.bits, t)) << c.bits;
  }
  EXPECT_EQ("0000/00/00 00:00:00", StampShape(FormatLineStamp(kStampDate | kStampTime)));
}

TEST(LineStamp, TheLogNamesItsDatedFilesWithTheFileNameLayouts) {
  testing_support::TempDir dir;
  struct Case {
    int naming;
    const char* shape;
  };
  for (const Case c : {Case{1, "[0000-00-00]game~"}, Case{3, "[0000-00-00_00-00-00]game~"}}) {
    LogFile log;
    ASSERT_EQ(1, log.OpenIn(dir.Path(), "game", c.naming, 1, 0));
    const std::string path = log.CurrentPath();
    const std::string name = path.substr(path.rfind('/') + 1);
    // Only the start is compared, as the file number and extension follow the "~".
    EXPECT_EQ(c.shape, StampShape(name).substr(0, std::string(c.shape).size())) << name;
    log.Close();
  }
}

}  // namespace
