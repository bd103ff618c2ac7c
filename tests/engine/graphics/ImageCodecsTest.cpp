// Image readers and writers: round trips, the format rules, and malformed
// input (every truncation and many corruptions of valid files) answering
// null without a crash.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <random>

#include "engine/graphics/ImageCodecs.h"
#include "tests/engine/graphics/ImageTestFiles.h"

namespace {

bool SamePixels(const Bitmap& a, const Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int32_t y = 0; y < a.Height(); ++y)
    for (int32_t x = 0; x < a.Width(); ++x)
      if (a.Row(y)[x] != b.Row(y)[x]) return false;
  return true;
}

int SaveRawPgf(const Bitmap& b, const char* path) { return b.SavePGF(path, false); }

TEST(ImageCodecs, LosslessWritersReadBackExactly) {
  Bitmap pattern(7, 5, 0);
  FillPattern(pattern);
  for (SaveFn save : {SaveFn(&Bitmap::SaveBMP), SaveFn(&Bitmap::SavePNG), SaveFn(&Bitmap::SaveTGA)}) {
    const Bytes file = SaveAndRead(pattern, "round", save);
    ASSERT_FALSE(file.empty());
    auto back = ReadImage(file.data(), file.size());
    ASSERT_TRUE(back);
    EXPECT_TRUE(SamePixels(*back, pattern));
  }
  for (bool compress : {false, true}) {
    const std::string path = TempPath("round.pgf");
    ASSERT_EQ(pattern.SavePGF(path.c_str(), compress), 1);
    const Bytes file = ReadWholeFile(path);
    EXPECT_EQ(file[34], compress ? 1 : 0);
    auto back = ReadPGF(file.data(), file.size());
    ASSERT_TRUE(back);
    EXPECT_TRUE(SamePixels(*back, pattern));
    std::remove(path.c_str());
  }
}

TEST(ImageCodecs, JpegRoundTripIsCloseAndOpaque) {
  Bitmap flat(16, 16, 0xFF336699);
  const Bytes file = SaveAndRead(flat, "round.jpg", &Bitmap::SaveJPEG);
  auto back = ReadJPEG(file.data(), file.size());
  ASSERT_TRUE(back);
  const uint32_t p = back->Row(8)[8];
  EXPECT_EQ(p >> 24, 0xFFu);
  EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 0x33, 3);
  EXPECT_NEAR(static_cast<int>(p & 0xFF), 0x99, 3);
}

TEST(ImageCodecs, PgfRules) {
  Bitmap one(1, 1, 0x12345678);
  const std::string path = TempPath("one.pgf");
  ASSERT_EQ(SaveRawPgf(one, path.c_str()), 1);
  Bytes file = ReadWholeFile(path);
  std::remove(path.c_str());
  ASSERT_EQ(file.size(), 48u + 32u);  // stride 8: 32 bytes of raw data
  EXPECT_EQ(ReadPGF(file.data(), 48), nullptr);  // the size must exceed 48
  Bytes noPixels = file;
  noPixels[34] = 2;
  auto transparent = ReadPGF(noPixels.data(), noPixels.size());
  ASSERT_TRUE(transparent);
  EXPECT_EQ(transparent->Row(0)[0], 0u);
  Bytes tooLong = file;
  WriteLE32(&tooLong[36], 33);
  EXPECT_EQ(ReadPGF(tooLong.data(), tooLong.size()), nullptr);
  Bytes extra = file;  // more raw data than pixel memory: only the memory is filled
  extra.insert(extra.end(), 16, 0xEE);
  WriteLE32(&extra[36], 48);
  auto filled = ReadPGF(extra.data(), extra.size());
  ASSERT_TRUE(filled);
  EXPECT_EQ(filled->Row(0)[0], 0x12345678u);
  // No more pixels than the data can fill: raw data at least the pixel
  // memory, zlib data inflating to exactly it, no-pixel images up to the cap.
  const auto zlib = [](size_t length) {
    Bytes raw(length, 0x5A);
    uLongf packedLength = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedLength);
    compress(packed.data(), &packedLength, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedLength);
    return packed;
  };
  struct Size {
    uint32_t width, height;
    uint8_t compression;
    Bytes data;
    bool loads;
  } sizes[] = {
      {1, 1, 0, Bytes(32, 1), true},          {1, 1, 0, Bytes(31, 1), false},
      {16384, 16384, 0, Bytes(4, 1), false},  {1, 1, 1, zlib(32), true},
      {1, 1, 1, zlib(31), false},             {16384, 16384, 1, zlib(8), false},
      {8192, 4096, 2, Bytes(4, 0), true},     {8192, 4097, 2, Bytes(4, 0), false},
      {16384, 16384, 2, Bytes(4, 0), false},
  };
  for (const Size& c : sizes) {
    const Bytes pgf = PgfDeclaring(c.width, c.height, c.compression, c.data);
    EXPECT_EQ(ReadPGF(pgf.data(), pgf.size()) != nullptr, c.loads)
        << c.width << "x" << c.height << " compression " << int{c.compression} << ", " << c.data.size() << " bytes";
  }
  struct Bad {
    int offset;
    uint32_t value;
  } bad[] = {{20, 0}, {20, 0xFFFFFFFF}, {24, 0x80000000}, {20, 16385}, {28, 4}, {28, 0xFFFFFFFF}, {4, 1}, {16, 47}};
  for (const Bad& b : bad) {
    Bytes broken = file;
    WriteLE32(&broken[b.offset], b.value);
    EXPECT_EQ(ReadPGF(broken.data(), broken.size()), nullptr) << b.offset << " " << b.value;
  }
}

TEST(ImageCodecs, BmpRules) {
  // Bottom-up 24-bit, 2 x 2, rows padded to 8 bytes; image size 0 is accepted.
  const Bytes rows = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
  Bytes file = Bmp(2, 2, 24, 0, rows);
  const Bytes before = file;
  auto b = ReadBMP(file.data(), file.size());
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Row(0)[0], 0xFF090807u);  // the file's last row is the top row
  EXPECT_EQ(b->Row(1)[1], 0xFF060504u);
  EXPECT_EQ(file, before);  // the caller's bytes are not reordered
  EXPECT_TRUE(ReadBMP(Bmp(2, 2, 24, 16, rows).data(), 54 + 16));
  EXPECT_FALSE(ReadBMP(Bmp(2, 2, 24, 15, rows).data(), 54 + 16));  // a wrong size is refused
  // 32-bit: all alpha bytes 0 loads opaque; any alpha keeps the file's bytes.
  const Bytes zeroAlpha = {1, 2, 3, 0, 4, 5, 6, 0};
  auto opaque = ReadBMP(Bmp(2, -1, 32, 0, zeroAlpha).data(), 54 + 8);
  ASSERT_TRUE(opaque);
  EXPECT_EQ(opaque->Row(0)[0], 0xFF030201u);
  const Bytes someAlpha = {1, 2, 3, 0, 4, 5, 6, 9};
  auto kept = ReadBMP(Bmp(2, -1, 32, 0, someAlpha).data(), 54 + 8);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Row(0)[0], 0x00030201u);
  EXPECT_EQ(kept->Row(0)[1], 0x09060504u);
  for (auto [w, h] : {std::pair{0, 1}, {-2, 1}, {2, 0}, {20000, 1}, {1, INT32_MIN}, {1000, 1000}}) {
    const Bytes broken = Bmp(w, h, 24, 0, rows);
    EXPECT_FALSE(ReadBMP(broken.data(), broken.size())) << w << "x" << h;
  }
  // Our own screenshots read back.
  Bitmap pattern(3, 2, 0);
  FillPattern(pattern);
  const Bytes own = SaveAndRead(pattern, "own.bmp", &Bitmap::SaveBMP);
  EXPECT_EQ(ReadLE32(&own[34]), 3u * 2u * 4u);
}

TEST(ImageCodecs, PngRules) {
  const Bytes palette = PalettePngWithTransparency();
  auto b = ReadPNG(palette.data(), palette.size());
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Row(0)[0], 0x400A141Eu);
  EXPECT_EQ(b->Row(0)[1], 0xFFC86432u);
  const Bytes interlaced = InterlacedPng();
  EXPECT_FALSE(ReadPNG(interlaced.data(), interlaced.size()));
  // Sizes past the dimension limit, past the pixel cap, or past what the
  // 69 bytes could inflate to are refused before any pixel is allocated.
  for (auto [w, h] : {std::pair{20000u, 20000u}, {16384u, 16384u}, {8192u, 4097u}, {400u, 400u}}) {
    const Bytes png = PngDeclaring(w, h);
    EXPECT_FALSE(ReadPNG(png.data(), png.size())) << w << "x" << h;
  }
}

TEST(ImageCodecs, JpegRules) {
  const Bytes grey = GreyJpeg();
  auto b = ReadJPEG(grey.data(), grey.size());
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Row(3)[3], 0xFF646464u);
  const Bytes cmyk = CmykJpeg();
  EXPECT_FALSE(ReadJPEG(cmyk.data(), cmyk.size()));
  // A truncated file is refused, not completed by the library.
  Bitmap big(64, 64, 0);
  std::mt19937 rng(3);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) big.Row(y)[x] = rng();
  const Bytes full = SaveAndRead(big, "t.jpg", &Bitmap::SaveJPEG);
  EXPECT_TRUE(ReadJPEG(full.data(), full.size()));
  EXPECT_FALSE(ReadJPEG(full.data(), full.size() * 3 / 4));
  EXPECT_FALSE(ReadJPEG(full.data(), full.size() - 1));
  // 324 bytes declaring 16384 x 16384 (past the pixel cap) or 8192 x 4096 (ends early).
  for (auto [w, h] : {std::pair{16384, 16384}, {8192, 4096}}) {
    const Bytes declared = JpegDeclaring(static_cast<uint16_t>(w), static_cast<uint16_t>(h));
    EXPECT_FALSE(ReadJPEG(declared.data(), declared.size())) << w << "x" << h;
  }
}

TEST(ImageCodecs, TgaRules) {
  Bytes tga(18, 0);
  tga[2] = 2;
  tga[12] = 1;
  tga[14] = 2;
  tga[16] = 32;  // descriptor 0: bottom-up
  const Bytes pixels = {1, 1, 1, 1, 2, 2, 2, 2};
  tga.insert(tga.end(), pixels.begin(), pixels.end());
  auto b = ReadTGA(tga.data(), tga.size());
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Row(0)[0], 0x02020202u);
  EXPECT_FALSE(ReadTGA(tga.data(), tga.size() - 1));
}

TEST(ImageCodecs, DetectionByLeadingBytes) {
  const Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0};
  EXPECT_FALSE(ReadImage(gif.data(), gif.size()));
  const uint8_t pgfOnly[3] = {0x89, 'P', 'G'};
  EXPECT_FALSE(ReadImage(pgfOnly, 3));
  EXPECT_FALSE(ReadImage(nullptr, 10));
}

TEST(ImageCodecs, WritersLeaveNoFileBehindOnFailure) {
  Bitmap pattern(2, 2, 0);
  FillPattern(pattern);
  const std::string missing = TempPath("no_such_dir/x.pgf");
  EXPECT_EQ(pattern.SavePGF(missing.c_str(), true), 0);
  EXPECT_EQ(pattern.SaveBMP(missing.c_str()), 0);
  const std::string path = TempPath("keep.tga");
  ASSERT_EQ(pattern.SaveTGA(path.c_str()), 1);
  EXPECT_TRUE(ReadWholeFile(path + ".part~").empty());  // the temporary is gone
  std::remove(path.c_str());
}

// Every truncation and many random corruptions of valid files: readers
// answer without crashing (the sanitizer build checks the memory accesses).
TEST(ImageCodecs, MalformedFilesNeverCrash) {
  Bitmap pattern(9, 7, 0);
  FillPattern(pattern);
  std::vector<std::pair<const char*, Bytes>> files = {
      {"png", SaveAndRead(pattern, "m.png", &Bitmap::SavePNG)},
      {"bmp", SaveAndRead(pattern, "m.bmp", &Bitmap::SaveBMP)},
      {"tga", SaveAndRead(pattern, "m.tga", &Bitmap::SaveTGA)},
      {"jpg", SaveAndRead(pattern, "m.jpg", &Bitmap::SaveJPEG)},
      {"pgf", SaveAndRead(pattern, "m.pgf", &SaveRawPgf)},
      {"palette", PalettePngWithTransparency()},
      {"cmyk", CmykJpeg()},
  };
  const std::string zpath = TempPath("mz.pgf");
  ASSERT_EQ(pattern.SavePGF(zpath.c_str(), true), 1);
  files.push_back({"pgfz", ReadWholeFile(zpath)});
  std::remove(zpath.c_str());
  std::mt19937 rng(7);
  for (const auto& [name, file] : files) {
    ASSERT_FALSE(file.empty()) << name;
    for (size_t n = 0; n < file.size(); ++n) {
      const Bytes cut(file.begin(), file.begin() + static_cast<ptrdiff_t>(n));
      EXPECT_FALSE(ReadImage(cut.data(), cut.size())) << name << " cut at " << n;
    }
    for (int round = 0; round < 300; ++round) {
      Bytes broken = file;
      for (int k = 0; k < 1 + static_cast<int>(rng() % 4); ++k) broken[rng() % broken.size()] = static_cast<uint8_t>(rng());
      ReadImage(broken.data(), broken.size());
    }
  }
}

}  // namespace
