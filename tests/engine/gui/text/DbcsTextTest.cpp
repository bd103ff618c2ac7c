// The double-byte character functions and the DbcsText buffer: character
// boundaries, the limit, positions, growth and a buffer without storage.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/gui/DbcsChars.h"
#include "engine/gui/DbcsText.h"

namespace {

TEST(DbcsChars, CountsAndMeasuresByCharacters) {
  struct Row {
    std::string text;
    int32_t n;
    int32_t chars;
    size_t bytes;  // DbcsByteLength(text, n)
  } rows[] = {
      {"", 0, 0, 0},
      {"abc", 0, 3, 3},
      {"麻a", 2, 2, 3},               // double-byte then single-byte
      {"麻将", 1, 2, 2},
      {"ab\xB0", 0, 3, 3},            // a lone lead byte at the end is one character
      {"a麻\xB0", 3, 3, 4},
      {"麻将", 9, 2, 4},              // stops at the terminator
      {"\x81\x81\x81", 0, 2, 3},      // a trail byte may look like a lead byte
  };
  for (const Row& r : rows) {
    EXPECT_EQ(CountDbcsChars(r.text.c_str()), r.chars) << r.text;
    EXPECT_EQ(DbcsByteLength(r.text.c_str(), r.n), r.bytes) << r.text;
  }
  EXPECT_EQ(CountDbcsChars(nullptr), 0);
  EXPECT_EQ(DbcsByteLength(nullptr, 3), 0u);
}

TEST(DbcsChars, WalksCharacterByCharacter) {
  const char* text = "麻a\xB0";
  EXPECT_EQ(DbcsCharWidth(text), 2);
  const char* p = NextDbcsChar(text);
  EXPECT_EQ(p, text + 2);
  EXPECT_EQ(DbcsCharWidth(p), 1);
  p = NextDbcsChar(p);
  EXPECT_EQ(DbcsCharWidth(p), 1);  // lone lead byte
  p = NextDbcsChar(p);
  EXPECT_EQ(*p, '\0');
  EXPECT_EQ(NextDbcsChar(p), p);  // stays at the terminator
  EXPECT_EQ(DbcsCharWidth(p), 0);
}

TEST(DbcsText, WithoutStorageIsTheEmptyText) {
  DbcsText text;
  EXPECT_FALSE(text.HasStorage());
  EXPECT_STREQ(text.Data(), "");
  EXPECT_STREQ(text.CharAt(3), "");
  EXPECT_EQ(text.GetCount(), 0);
  EXPECT_EQ(text.DeleteAt(0), 0);
  text.Clear();
  EXPECT_EQ(text.Insert(0, "麻", 0), 1);
  EXPECT_STREQ(text.Data(), "麻");
  text.Release();
  EXPECT_STREQ(text.Data(), "");
  EXPECT_EQ(text.GetCount(), 0);
}

TEST(DbcsText, InsertPositionsAndLimits) {
  struct Row {
    const char* start;
    int32_t limit;
    int32_t position;
    const char* insert;
    int32_t n;
    int32_t answer;
    const char* result;
  } rows[] = {
      {"ab", 0, -1, "麻c", 0, 2, "ab麻c"},     // -1 appends
      {"ab", 0, 0, "麻", 0, 1, "麻ab"},
      {"麻将", 0, 1, "x", 0, 1, "麻x将"},       // character position, not byte
      {"ab", 0, 3, "x", 0, 0, "ab"},            // past the end: nothing
      {"ab", 0, -2, "x", 0, 0, "ab"},
      {"ab", 0, -1, "麻将牌", 2, 2, "ab麻将"},  // first n characters
      {"ab", 0, -1, "xy", 5, 2, "abxy"},        // n beyond the text
      {"abcd", 5, -1, "麻将牌", 0, 1, "abcd麻"},  // the limit lets one in
      {"abcde", 5, -1, "x", 0, 0, "abcde"},     // full
      {"ab", 0, -1, "c\xB0", 0, 1, "abc"},      // a lone lead byte is not inserted
      {"ab", 0, 0, "\xB0", 0, 0, "ab"},
      {"", 0, -1, "", 0, 0, ""},
      {"", 0, -1, nullptr, 0, 0, ""},
  };
  for (const Row& r : rows) {
    DbcsText text;
    text.Insert(-1, r.start, 0);
    text.SetLimit(r.limit);
    EXPECT_EQ(text.Insert(r.position, r.insert, r.n), r.answer) << r.start << " + " << (r.insert ? r.insert : "null");
    EXPECT_STREQ(text.Data(), r.result);
    EXPECT_EQ(text.GetCount(), CountDbcsChars(r.result));
  }
}

TEST(DbcsText, InsertFillAndDelete) {
  DbcsText text;
  text.SetLimit(6);
  EXPECT_EQ(text.InsertFill(-1, '*', 0), 1);  // n = 0 counts as one
  EXPECT_EQ(text.InsertFill(0, '-', 3), 3);
  EXPECT_EQ(text.InsertFill(-1, '+', 9), 2);  // lowered to the limit
  EXPECT_STREQ(text.Data(), "---*++");
  EXPECT_EQ(text.InsertFill(-1, '+', 1), 0);
  EXPECT_EQ(text.InsertFill(0, '\0', 1), 0);

  DbcsText mixed;
  mixed.Insert(-1, "a麻b", 0);
  EXPECT_EQ(mixed.DeleteAt(1), 1);  // both bytes of the double-byte character
  EXPECT_STREQ(mixed.Data(), "ab");
  EXPECT_EQ(mixed.DeleteAt(2), 0);
  EXPECT_EQ(mixed.DeleteAt(-1), 0);
  EXPECT_EQ(mixed.GetCount(), 2);
}

TEST(DbcsText, DeletesARangeOfWholeCharacters) {
  struct Row {
    int32_t index, n, removed;
    const char* left;
  };
  const Row rows[] = {
      {0, 0, 0, "a麻b将"},  {0, 1, 1, "麻b将"},  {1, 2, 2, "a将"},   {3, 1, 1, "a麻b"},
      {3, 9, 1, "a麻b"},    {0, 4, 4, ""},       {4, 1, 0, "a麻b将"}, {-1, 2, 0, "a麻b将"},
  };
  for (const Row& r : rows) {
    DbcsText text;
    text.Insert(-1, "a麻b将", 0);
    EXPECT_EQ(text.DeleteRange(r.index, r.n), r.removed) << r.index << "," << r.n;
    EXPECT_STREQ(text.Data(), r.left) << r.index << "," << r.n;
    EXPECT_EQ(text.GetCount(), CountDbcsChars(text.Data()));
    EXPECT_EQ(text.GetByteLength(), std::strlen(text.Data()));
  }
}

TEST(DbcsText, InsertsItsOwnTextAndGrowsInSteps) {
  DbcsText text;
  text.Insert(-1, "麻将", 0);
  EXPECT_EQ(text.GetCapacity(), 256u);
  std::string expected = "麻将";
  for (int i = 0; i < 8; ++i) {
    text.Insert(0, text.Data(), 0);  // the buffer moves while it grows
    expected = expected + expected;
  }
  EXPECT_EQ(text.Data(), expected);
  EXPECT_EQ(text.GetCount(), 512);
  EXPECT_EQ(text.GetCapacity() % 256, 0u);
  EXPECT_GT(text.GetCapacity(), expected.size());
  // Storage past the text stays zero after deletes and clears.
  text.DeleteAt(0);
  const char* data = text.Data();
  for (size_t i = text.GetByteLength(); i < text.GetCapacity(); ++i) ASSERT_EQ(data[i], 0) << i;
  text.Clear();
  EXPECT_EQ(text.GetCount(), 0);
  EXPECT_STREQ(text.Data(), "");
}

TEST(DbcsText, StorageThatCannotGrowChangesNothing) {
  DbcsText text;
  text.SetCapacityLimit(256);
  std::string fits(255, 'a');
  EXPECT_EQ(text.Insert(-1, fits.c_str(), 0), 255);
  EXPECT_EQ(text.Insert(-1, "b", 0), 0);
  EXPECT_EQ(text.InsertFill(0, 'c', 1), 0);
  EXPECT_EQ(text.Data(), fits);
  EXPECT_EQ(text.GetCount(), 255);
}

}  // namespace
