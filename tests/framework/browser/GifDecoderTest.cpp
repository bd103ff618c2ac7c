/*
 * Small pictures from the data tools' GIF writer go through DecodeGifFirstFrame and come back as
 * rows of Color32 pixels. The tests compare each pixel with the pattern Diagonal drew, try the
 * widest picture and one a pixel wider, and feed in cut and false files.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/browser/GifDecoder.h"
#include "tools/make_data/GifWriter.h"

namespace {

// A w x h frame whose pixel (x, y) has palette index (x + y) % 3.
GifFrame Diagonal(int32_t w, int32_t h) {
  GifFrame f;
  f.width = w;
  f.height = h;
  f.palette = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) f.indexes.push_back(static_cast<uint8_t>((x + y) % 3));
  return f;
}

bool Decode(const std::string& bytes, GifPicture* out, std::string* why = nullptr) {
  return DecodeGifFirstFrame(bytes.data(), bytes.size(), out, why);
}

TEST(GifDecoderTest, FirstFrameColoursTransparencyAndInterlace) {
  for (bool interlace : {false, true}) {
    // Thirteen rows make the four interlace passes uneven: rows 0 and 8, then 4 and 12, then 2, 6
    // and 10, then the six odd ones. A wrong start or step in a pass would misplace rows.
    GifFrame f = Diagonal(20, 13);
    f.transparent = 2;
    f.interlace = interlace;
    GifFrame second = Diagonal(20, 13);
    // All white, a colour the first frame lacks, so pixels taken from the second frame fail the
    // comparison.
    second.palette = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    GifPicture p;
    ASSERT_TRUE(Decode(EncodeGif({f, second}), &p)) << interlace;
    ASSERT_EQ(20, p.width);
    ASSERT_EQ(13, p.height);
    // Index 2 is the transparent one: it gives 0, not its palette colour.
    const Color32 expected[] = {0xFFFF0000, 0xFF00FF00, 0};
    for (int32_t y = 0; y < 13; ++y)
      for (int32_t x = 0; x < 20; ++x)
        ASSERT_EQ(expected[(x + y) % 3], p.pixels[static_cast<size_t>(y * 20 + x)]) << x << "," << y;
  }
}

TEST(GifDecoderTest, SizeLimitAtItsEdge) {
  GifPicture p;
  EXPECT_TRUE(Decode(EncodeGif({Diagonal(kMaxGifSide, 1)}), &p));
  std::string why;
  EXPECT_FALSE(Decode(EncodeGif({Diagonal(kMaxGifSide + 1, 1)}), &p, &why));
  EXPECT_EQ("picture size out of range", why);
  // The picture decoded above was still in p; a refusal has to empty it.
  EXPECT_TRUE(p.pixels.empty());
}

TEST(GifDecoderTest, DamagedFilesAreRefusedWithAReason) {
  const std::string good = EncodeGif({Diagonal(20, 20)});
  ASSERT_FALSE(good.empty());
  GifPicture p;
  // Every cut of the file: refused or read, never a fault; the whole file reads.
  for (size_t n = 0; n < good.size(); ++n) {
    std::string why;
    if (!Decode(good.substr(0, n), &p, &why)) {
      EXPECT_FALSE(why.empty()) << n;
    }
  }
  EXPECT_TRUE(Decode(good, &p));
  std::string why;
  EXPECT_FALSE(Decode("GIF89a but not really", &p, &why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(DecodeGifFirstFrame(nullptr, 0, &p, nullptr));
}

}  // namespace
