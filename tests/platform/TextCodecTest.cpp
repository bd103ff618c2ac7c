#include "platform/TextCodec.h"

#include <gtest/gtest.h>

namespace {

std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(TextCodec, RoundTripsChineseBetweenGbkAndUtf8) {
  std::string gbk = "麻将ABC";  // compiled to GBK
  ASSERT_EQ(gbk.size(), 7u);
  EXPECT_EQ(platform::GbkToUtf8(gbk), U8(u8"麻将ABC"));
  EXPECT_EQ(platform::Utf8ToGbk(U8(u8"麻将ABC")), gbk);
}

TEST(TextCodec, ReplacesWhatHasNoCounterpart) {
  // U+1F600 has no GBK form; a lone lead byte at the end is no character.
  EXPECT_EQ(platform::Utf8ToGbk("a\xF0\x9F\x98\x80" "b"), "a?b");
  // A tag character (U+E000E), which the converter would drop silently.
  EXPECT_EQ(platform::Utf8ToGbk("a\xF3\xA0\x80\x8E" "b" "\xE9\xBA\xBB"), "a?b\xC2\xE9");
  EXPECT_EQ(platform::GbkToUtf8(std::string("ab\x81", 3)), "ab?");
}

TEST(TextCodec, CutsNeverSplitADoubleByteCharacter) {
  std::string text = "a麻将";  // 1 + 2 + 2 bytes
  struct Case { size_t max; size_t cut; } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 5}, {9, 5}};
  for (const Case& c : cases) EXPECT_EQ(platform::GbkCutLength(text, c.max), c.cut) << c.max;
  // A lead byte at the very end counts as a one-byte character.
  EXPECT_EQ(platform::GbkCutLength(std::string("ab\xC2", 3), 3), 3u);
}

TEST(TextCodec, TrailBytesAreNeitherSeparatorsNorLetters) {
  // 0x95 0x5C and 0x81 0x61 are double-byte characters whose trail bytes
  // look like "\" and "a".
  std::string text = "x\\\x95\x5C/\x81\x61" "a";
  EXPECT_EQ(platform::GbkReplaceSeparators(text, '/'), "x/\x95\x5C/\x81\x61" "a");
  EXPECT_EQ(platform::GbkUpperAscii(text), "X\\\x95\x5C/\x81\x61" "A");
}

}  // namespace
