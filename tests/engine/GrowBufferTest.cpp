/*
 * Exercises a buffer that is filled by asking Reserve for room, writing there and counting the
 * bytes with Commit, while Prepare starts over from the beginning. A capacity limit plays the part
 * of memory running out.
 */
#include "engine/GrowBuffer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(GrowBuffer, GrowsInWholeStepsAndZeroFillsWhatItAdds) {
  GrowBuffer buffer;
  char* p = buffer.Reserve(0);  // 0 means 1024
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(buffer.Capacity(), 2048u);  // at least one byte stays free after n
  for (size_t i = 0; i < buffer.Capacity(); ++i) ASSERT_EQ(buffer.Data()[i], 0);
  std::memset(p, 'x', 1000);
  buffer.Commit(1000);
  p = buffer.Reserve(100);
  EXPECT_EQ(p, buffer.Data() + 1000);
  EXPECT_EQ(buffer.Capacity(), 2048u);
  p = buffer.Reserve(1500);
  // 1000 used bytes and 1500 more need 2500, which rounds up to three steps of 1024.
  EXPECT_EQ(buffer.Capacity(), 3072u);
  EXPECT_EQ(buffer.Data()[999], 'x');
  EXPECT_EQ(buffer.Data()[1000], 0);
}

TEST(GrowBuffer, PrepareZeroesEverythingAndResetsTheLengths) {
  GrowBuffer buffer;
  std::memset(buffer.Reserve(10), 'y', 10);
  buffer.Commit(10);
  char* start = buffer.Prepare(20);
  EXPECT_EQ(start, buffer.Data());
  EXPECT_EQ(buffer.Used(), 0u);
  EXPECT_EQ(start[0], 0);
}

TEST(GrowBuffer, FailingToGrowKeepsTheOldMemoryOrRaisesWhenThereIsNone) {
  GrowBuffer empty;
  empty.SetCapacityLimit(512);
  EXPECT_EQ(empty.Reserve(10), nullptr);
  try {
    empty.Prepare(10);
    FAIL() << "no exception";
  } catch (const mosk::memory::memory_exception& e) {
    EXPECT_EQ(e.code(), 4u);
  }

  GrowBuffer small;
  small.Reserve(10);
  small.SetCapacityLimit(1024);
  EXPECT_EQ(small.Reserve(5000), nullptr);
  EXPECT_EQ(small.Capacity(), 1024u);
  // Prepare answers the 1024 bytes it already has, so a non-null pointer does not promise the size
  // asked for.
  EXPECT_NE(small.Prepare(5000), nullptr);  // the old, smaller allocation
}

}  // namespace
