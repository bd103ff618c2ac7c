/*
 * Checks how app: links are recognised and how the decimal number after them is read, in both
 * narrow and wide text. Digits are read up to the first other character, and no digits at all give
 * 0.
 */
#include <gtest/gtest.h>

#include "framework/browser/AppLink.h"

namespace {

TEST(AppLinkTest, LinksAndTheirNumbers) {
  struct Case {
    const char* url;
    bool link;
    uint32_t number;
  } const kCases[] = {
      {"app:12", true, 12},   {"APP:7x", true, 7},  {"app:", true, 0},         {"app", false, 0},
      {"aPp: \t42", true, 42}, {"app:x9", true, 0}, {"ap:1", false, 0},        {"xapp:1", false, 0},
      {"", false, 0},          {"app:4294967295", true, 4294967295u},
      {"app:4294967296", true, 0},  // wraps, never faults
  };
  for (const Case& c : kCases) {
    // Starts at 99, which no case expects, so a link whose number was never written fails.
    uint32_t n = 99;
    EXPECT_EQ(c.link, ParseAppLink(c.url, &n)) << c.url;
    if (c.link) {
      EXPECT_EQ(c.number, n) << c.url;
    }
  }
  EXPECT_FALSE(ParseAppLink(nullptr, nullptr));
}

TEST(AppLinkTest, ParseDecimalSkipsSpacesAndTabsOnly) {
  EXPECT_EQ(12u, ParseDecimalW(L" \t 12abc"));
  EXPECT_EQ(0u, ParseDecimalW(L"\n12"));  // a line feed is not skipped
  EXPECT_EQ(0u, ParseDecimalW(L""));
  EXPECT_EQ(0u, ParseDecimalW(nullptr));
  EXPECT_EQ(7u, ParseDecimalW(L"007 8"));
  EXPECT_EQ(305u, ParseDecimal("\t305"));
}

}  // namespace
