// Handle pools and the graphics calls on them.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/HandlePool.h"
#include "engine/graphics/ImageCodecs.h"
#include "tests/engine/graphics/ImageTestFiles.h"

namespace {

// Checks the table that turns pointers into small integer handles, then the texture and font calls
// that take such handles. The pool tests store addresses from one shared array and never read its
// contents. The fixture tests start graphics first, then follow a handle from creation through use
// to destruction, where 0 stands for a failed creation.
int objects[300];

TEST(HandlePool, IssuesRoundRobinWithTheFreedHandleFirst) {
  HandlePool pool;
  EXPECT_EQ(pool.Add(&objects[0]), -1);  // not initialised
  EXPECT_EQ(pool.Init(255), 0);
  EXPECT_EQ(pool.Init(65537), 0);
  ASSERT_EQ(pool.Init(256), 1);
  EXPECT_EQ(pool.Init(256), 0);  // only once
  EXPECT_EQ(pool.Add(&objects[1]), 1);
  EXPECT_EQ(pool.Add(&objects[2]), 2);
  EXPECT_EQ(pool.Add(&objects[3]), 3);
  EXPECT_EQ(pool.Remove(2), 1);
  // The freed slot 2 is tried first. The next search runs on from 3, finds it taken and issues 4.
  EXPECT_EQ(pool.Add(&objects[4]), 2);
  EXPECT_EQ(pool.Add(&objects[5]), 4);
  EXPECT_EQ(pool.Add(nullptr), -1);
  // Three ways to miss: 0 is never issued, 256 lies one past the last slot, and 9 is in range but
  // not yet issued.
  for (uint32_t h : {0u, 256u, 9u}) {
    EXPECT_EQ(pool.Lookup(h), nullptr);
    EXPECT_EQ(pool.Remove(h), 0);
  }
  // Fill up: 255 objects at most, then the search wraps to 1.
  for (int i = 5; i < 256; ++i) ASSERT_GT(pool.Add(&objects[i]), 0) << i;
  // Handles 1 to 4 were live before the loop, which added 251 more.
  EXPECT_EQ(pool.Count(), 255u);
  EXPECT_EQ(pool.Add(&objects[299]), -1);
  EXPECT_EQ(pool.Remove(1), 1);
  EXPECT_EQ(pool.Add(&objects[299]), 1);
}

TEST(HandlePool, WrapsAfterTheLastSlot) {
  HandlePool pool;
  ASSERT_EQ(pool.Init(256), 1);
  for (int i = 1; i < 256; ++i) ASSERT_EQ(pool.Add(&objects[i]), i);
  // Freeing 3 before 5 tells the last freed slot from the lowest free one, since the next Add must
  // answer 5.
  ASSERT_EQ(pool.Remove(3), 1);
  ASSERT_EQ(pool.Remove(5), 1);
  EXPECT_EQ(pool.Add(&objects[0]), 5);  // the one just freed
  EXPECT_EQ(pool.Add(&objects[0]), 3);  // then on from 6, wrapping round to 3
}

class GraphicsCalls : public testing::Test {
 protected:
  // This runs before each test, so StartGraphics has to answer 1 again when several tests share a
  // process.
  void SetUp() override { ASSERT_EQ(StartGraphics(), 1); }
};

TEST_F(GraphicsCalls, SecondInitIsRefused) { EXPECT_EQ(InitGraphics(), 0); }

TEST_F(GraphicsCalls, TexturesByHandle) {
  EXPECT_EQ(CreateTexture(0, 5, 0), 0u);
  const TextureHandle t = CreateTexture(5, 3, 0xFF00FF00);
  ASSERT_NE(t, 0u);
  // Argument 0 asks for the row stride in pixels, 1 for the visible width. Row 1 therefore starts
  // at index 12, and pixel (1, 1) is index 13 below.
  EXPECT_EQ(GetTextureWidth(t, 0), 12);
  EXPECT_EQ(GetTextureWidth(t, 1), 5);
  EXPECT_EQ(GetTextureHeight(t), 3);
  EXPECT_EQ(GetTexturePixels(t)[11], 0xFF00FF00u);
  EXPECT_EQ(FillTextureRect(t, 1, 1, 2, 1, 0x80FF0000), 1);
  EXPECT_EQ(GetTexturePixels(t)[12 + 1], 0x80FF0000u);  // set, not blended
  EXPECT_EQ(FillTextureRect(t, 10, 10, 2, 2, 0), 0);
  const TextureHandle u = CreateTexture(5, 3, 0);
  EXPECT_EQ(CopyTextureRect(u, 0, 0, t, 0, 0, 5, 3), 1);
  EXPECT_EQ(GetTexturePixels(u)[13], 0x80FF0000u);
  EXPECT_EQ(CopyTextureRect(u, 0, 0, 0, 0, 0, 5, 3), 0);
  const std::string path = TempPath("tex.pgf");
  EXPECT_EQ(SaveTexture(t, path.c_str(), '!', 0), 1);
  const Bytes file = ReadWholeFile(path);
  ASSERT_GT(file.size(), 35u);
  EXPECT_EQ(file[34], 0);  // raw, not compressed
  const TextureHandle loaded = LoadTexture(file.data(), file.size());
  EXPECT_EQ(GetTexturePixels(loaded)[13], 0x80FF0000u);
  // With size 0 the first argument is a file path, so the file may be removed only after this
  // call.
  const TextureHandle byPath = LoadTexture(path.c_str(), 0);
  EXPECT_NE(byPath, 0u);
  std::remove(path.c_str());
  const uint8_t gif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0};
  EXPECT_EQ(LoadTexture(gif, sizeof gif), 0u);
  for (TextureHandle h : {t, u, loaded, byPath}) EXPECT_EQ(DestroyTexture(h), 1);
  // A destroyed handle answers 0 from every call.
  EXPECT_EQ(DestroyTexture(t), 0);
  EXPECT_EQ(GetTextureWidth(t, 1), 0);
  EXPECT_EQ(GetTexturePixels(t), nullptr);
  EXPECT_EQ(GetTextureHeight(65536), 0);
}

TEST_F(GraphicsCalls, FontsByHandleAndAFullPool) {
  EXPECT_EQ(CreateXFont(nullptr, 12, 0, 0), 0u);
  const FontHandle f = CreateXFont("宋体", 12, 0, 0);
  ASSERT_NE(f, 0u);
  EXPECT_EQ(GetFontHeight(f), 12);
  EXPECT_STREQ(GetFontLogFont(f)->faceName, "宋体");
  // The width is in the low 32 bits and the height in the high ones: 6 for the Latin letter plus
  // 12 for the Chinese one gives 18.
  const uint64_t size = MeasureText(f, 0, 0, "a中", 0);
  EXPECT_EQ(size & 0xFFFFFFFF, 18u);
  EXPECT_EQ(size >> 32, 12u);
  EXPECT_EQ(MeasureText(f, 0, 0, "", 0), 0u);
  int32_t x = 0, index = 0, past = 0;
  EXPECT_EQ(GetCharPosX(f, "ab", 1, 0, &x), 1);
  EXPECT_EQ(x, 6);
  // The second letter starts at x = 6, so 7 falls inside it.
  EXPECT_EQ(GetCharAtX(f, "ab", 7, &index, &past), 1);
  EXPECT_EQ(index, 1);
  std::vector<FontHandle> fonts;
  // Creation answers 0 once the pool is full, which ends the loop.
  for (FontHandle h; (h = CreateXFont("宋体", 12, 0, 0)) != 0;) fonts.push_back(h);
  EXPECT_EQ(fonts.size() + 1, 255u);  // handles 1..255 with f
  // Handles left in the pool would make font creation fail for later tests in the same process.
  for (FontHandle h : fonts) EXPECT_EQ(DestroyXFont(h), 1);
  EXPECT_EQ(DestroyXFont(f), 1);
  EXPECT_EQ(GetFontHeight(f), 0);
  EXPECT_EQ(MeasureText(f, 0, 0, "a", 0), 0u);
}

}  // namespace
