// Without the bitmap song strikes installed (a font set of the outline face
// only), song faces keep drawing from the outlines, and the missing package
// is told once per process.
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/XFont.h"
#include "platform/DebugOutput.h"

namespace {

TEST(SongFaceWithoutStrikes, OutlinesAnswerAndOneLineIsLogged) {
  std::string logged;
  const auto previous = platform::SetDebugOutputSink([&](std::string_view text) { logged += text; });
  for (int i = 0; i < 3; ++i) {
    XFont font;
    ASSERT_EQ(font.Create(nullptr, 0), 1);
    EXPECT_EQ(font.Metrics().tmHeight, 12);
    EXPECT_EQ(font.Metrics().tmMaxCharWidth, 12);
    const Glyph* glyph = font.CacheGlyph(0xBDAB);  // 将
    ASSERT_NE(glyph, nullptr);
    EXPECT_GT(glyph->boxHeight, 1);
  }
  platform::SetDebugOutputSink(previous);
  EXPECT_EQ(logged,
            "fonts: \"WenQuanYi Bitmap Song\" is not installed (package xfonts-wqy); song faces are drawn from "
            "outlines\n");
}

}  // namespace
