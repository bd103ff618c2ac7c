// Song-face text from the hand-made bitmap strikes: which file and strike
// answers each request, the cell metrics, the baseline rule, glyphs the
// strike lacks, and a 12 px sample drawn pixel for pixel from the strike.
#include <gtest/gtest.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/graphics/XFont.h"
#include "platform/DebugOutput.h"
#include "platform/FontService.h"
#include "platform/freetype/BitmapStrikeFace.h"
#include "platform/freetype/FontLookup.h"
#include "tests/support/TempDir.h"

namespace {

using platform::freetype::StrikeGlyphBox;

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::unique_ptr<platform::FontFace> Open(const char* face, int32_t height, int32_t weight = 400,
                                         bool italic = false) {
  platform::FontRequest request;
  request.faceGbk = face;
  request.height = height;
  request.weight = weight;
  request.italic = italic;
  return platform::OpenFont(request);
}

class SongFace : public testing::Test {
 protected:
  void SetUp() override {
    platform::freetype::FontFile outline;
    ASSERT_TRUE(platform::freetype::FindDefaultFamily(outline)) << "fonts-wqy-zenhei";
    outlinePath_ = outline.path;
    ASSERT_EQ(platform::freetype::ListBitmapStrikes(platform::freetype::kBitmapSongFamily).size(), 5u)
        << "xfonts-wqy";
  }
  std::string outlinePath_;
};

TEST_F(SongFace, HeightsAndNamesPickTheirStrikeOrTheOutlines) {
  // The package's five files and the em of their strikes.
  const char* const strikeFiles[] = {"wenquanyi_9pt.pcf", "wenquanyi_10pt.pcf", "wenquanyi_13px.pcf",
                                     "wenquanyi_11pt.pcf", "wenquanyi_12pt.pcf"};
  const int32_t strikeAscents[] = {10, 11, 13, 13, 14};
  struct Name {
    const char* face;
    bool song;
  } names[] = {{"宋体", true}, {"新宋体", true}, {"WenQuanYi Bitmap Song", true},
               {"黑体", false}, {"没有这种字体", false}, {nullptr, false}};
  for (const Name& name : names) {
    for (int32_t height = 11; height <= 17; ++height) {
      const std::string label = std::string(name.face ? name.face : "(null)") + " " + std::to_string(height);
      const auto face = Open(name.face, height);
      ASSERT_NE(face, nullptr) << label;
      const platform::FontSource source = face->Source();
      if (name.song && height >= 12 && height <= 16) {
        EXPECT_EQ(FileName(source.file), strikeFiles[height - 12]) << label;
        EXPECT_EQ(source.strike, height) << label;
        // The ideographs' top row on the cell's first, as high as 中 fits.
        EXPECT_EQ(face->Metrics().ascent, strikeAscents[height - 12]) << label;
      } else {
        EXPECT_EQ(source.file, outlinePath_) << label;
        EXPECT_EQ(source.strike, 0) << label;
      }
      const platform::FontMetrics& m = face->Metrics();
      EXPECT_EQ(m.height, height) << label;
      EXPECT_EQ(m.aveCharWidth, height / 2) << label;
      EXPECT_EQ(m.maxCharWidth, height) << label;
      EXPECT_EQ(m.ascent + m.descent, height) << label;
      EXPECT_GT(m.ascent, height / 2) << label;
    }
  }
}

TEST_F(SongFace, BoldAndItalicKeepTheOutlines) {
  struct Row {
    int32_t weight;
    bool italic;
    int32_t strike;
  } rows[] = {{300, false, 12}, {599, false, 12}, {600, false, 0}, {700, false, 0}, {400, true, 0}};
  for (const Row& r : rows) {
    const auto face = Open("宋体", 12, r.weight, r.italic);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->Source().strike, r.strike) << r.weight << " " << r.italic;
    EXPECT_EQ(face->Metrics().weight, r.weight);
  }
}

TEST(StrikeBaseline, KeepsTheIdeographsInTheCell) {
  struct Row {
    int32_t cell, ascent;
    StrikeGlyphBox ideograph;
    int32_t baseline;
  } rows[] = {
      // The package's strikes, with 中's box, wanting the strikes' own
      // ascents: 12 on the 12 px cell would put the ideographs' bottom row
      // below the cell.
      {12, 12, {true, 10, 11}, 11},
      {13, 12, {true, 11, 12}, 12},
      {14, 12, {true, 13, 14}, 13},
      {15, 14, {true, 13, 14}, 14},
      {16, 14, {true, 14, 16}, 14},
      // Wanting the outline face's bottom row for 中 (baseline 9, one row
      // below it): the ideographs' top row is on the cell's first.
      {12, 9, {true, 10, 11}, 10},
      // The wanted baseline stands while the ideograph fits.
      {16, 15, {true, 11, 12}, 15},  // last that fits: bottom row on the cell's last
      {16, 16, {true, 11, 12}, 15},  // first that doesn't
      {16, 11, {true, 11, 12}, 11},  // top row on the cell's first
      {16, 10, {true, 11, 12}, 11},
      // An ideograph taller than the cell keeps its top row; without one
      // only the cell bounds the ascent.
      {10, 12, {true, 11, 12}, 11},
      {12, 14, {}, 12},
      {12, -3, {}, 0},
  };
  for (const Row& r : rows)
    EXPECT_EQ(platform::freetype::PlaceStrikeBaseline(r.cell, r.ascent, r.ideograph), r.baseline)
        << r.cell << " " << r.ascent;
}

// The strike's own bitmap of a code point, read straight from the file.
struct StrikeBitmap {
  int32_t width = 0, rows = 0, left = 0, top = 0, advance = 0;
  std::vector<uint8_t> ink;  // one byte per pixel
};

class StrikeReader {
 public:
  explicit StrikeReader(const std::string& path) {
    FT_Init_FreeType(&library_);
    if (FT_New_Face(library_, path.c_str(), 0, &face_) == 0) FT_Select_Size(face_, 0);
  }
  ~StrikeReader() {
    if (face_) FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }
  bool Has(char32_t cp) const { return face_ && FT_Get_Char_Index(face_, cp) != 0; }
  StrikeBitmap Read(char32_t cp) const {
    StrikeBitmap b;
    if (!Has(cp) || FT_Load_Char(face_, cp, FT_LOAD_DEFAULT) != 0) return b;
    const FT_GlyphSlot g = face_->glyph;
    b.width = static_cast<int32_t>(g->bitmap.width);
    b.rows = static_cast<int32_t>(g->bitmap.rows);
    b.left = g->bitmap_left;
    b.top = g->bitmap_top;
    b.advance = static_cast<int32_t>(g->advance.x >> 6);
    for (int32_t y = 0; y < b.rows; ++y)
      for (int32_t x = 0; x < b.width; ++x)
        b.ink.push_back((g->bitmap.buffer[y * g->bitmap.pitch + x / 8] >> (7 - x % 8)) & 1);
    return b;
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

std::string StrikePath(int32_t pixels) {
  for (const auto& s : platform::freetype::ListBitmapStrikes(platform::freetype::kBitmapSongFamily))
    if (s.pixelSize == pixels) return s.file.path;
  return {};
}

constexpr Color32 kInk = 0xFF102030, kPaper = 0xFFF0E8D0;

// The text drawn by a font at (3, 2) on a 300 x 16 sheet.
std::unique_ptr<Bitmap> Draw(XFont& font, const char* text) {
  auto picture = std::make_unique<Bitmap>(300, 16, kPaper);
  font.SetTextColor(kInk);
  font.DrawText(*picture, 3, 2, 0, text, Rect{0, 0, 300, 16}, kBlendAlpha);
  return picture;
}

TEST_F(SongFace, SampleIsTheStrikesBitmapsWithoutGrey) {
  const char* sample = "Vellmora麻将 东南西北中发白 一二三四五六七八九万";
  XFont song, hei;
  ASSERT_EQ(song.Create(nullptr, 0), 1);
  LogFont description;
  description.height = 12;
  description.weight = 400;
  std::strcpy(description.faceName, "黑体");
  ASSERT_EQ(hei.Create(&description, 0), 1);
  ASSERT_EQ(song.Metrics().tmAscent, 10);
  const auto picture = Draw(song, sample);

  // Expected: the narrow cells exactly as the outline face draws them, and
  // each double-byte character's strike bitmap on its cell, the baseline 10
  // rows below the line's top.
  std::string narrowOnly;
  uint32_t code = 0;
  for (const char* p = sample; int n = ReadGbkChar(p, code); p += n) narrowOnly += n == 2 ? "  " : std::string(p, 1);
  const auto expected = Draw(hei, narrowOnly.c_str());
  const StrikeReader strike(StrikePath(12));
  int32_t pen = 3;
  for (const char* p = sample; int n = ReadGbkChar(p, code); p += n) {
    if (n == 2) {
      const StrikeBitmap b = strike.Read(platform::GbkCodeToUnicode(code));
      ASSERT_GT(b.rows, 0) << std::hex << code;
      for (int32_t y = 0; y < b.rows; ++y)
        for (int32_t x = 0; x < b.width; ++x)
          if (b.ink[y * b.width + x]) expected->Row(2 + 10 - b.top + y)[pen + b.left + x] = kInk;
    }
    pen += song.CharWidth(code);
  }
  int inked = 0;
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 300; ++x) {
      ASSERT_EQ(picture->Row(y)[x], expected->Row(y)[x]) << x << "," << y;
      ASSERT_TRUE(picture->Row(y)[x] == kInk || picture->Row(y)[x] == kPaper) << x << "," << y;
      inked += picture->Row(y)[x] == kInk;
    }
  EXPECT_GT(inked, 600);
  // The ideographs stay in their 12-row line.
  for (int32_t x = 0; x < 300; ++x) {
    EXPECT_EQ(picture->Row(1)[x], kPaper) << x;
    EXPECT_EQ(picture->Row(14)[x], kPaper) << x;
  }

  // Anti-aliased song text draws the strike's double-byte glyphs the same.
  const char* wide = "麻将东南西北中发白一二三四五六七八九万";
  XFont smooth;
  ASSERT_EQ(smooth.Create(nullptr, kFontAntiAliased), 1);
  const auto crisp = Draw(song, wide), grey = Draw(smooth, wide);
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 300; ++x) ASSERT_EQ(grey->Row(y)[x], crisp->Row(y)[x]) << x << "," << y;
}

TEST_F(SongFace, NarrowCellsAndMissingCharactersComeFromTheOutlines) {
  const auto song = Open("宋体", 12), hei = Open("黑体", 12);
  ASSERT_EQ(song->Source().strike, 12);
  const int32_t lower = song->Metrics().ascent - hei->Metrics().ascent;
  // ⅵ (GBK A2A6) is not in the 12 px strike; W's strike glyph is 9 px wide,
  // too wide for its 6 px cell.
  ASSERT_FALSE(StrikeReader(StrikePath(12)).Has(platform::GbkCodeToUnicode(0xA2A6)));
  for (const uint32_t code : {0xA2A6u, static_cast<uint32_t>('W'), static_cast<uint32_t>('g')}) {
    for (const auto format : {platform::GlyphFormat::Mono, platform::GlyphFormat::Grey65}) {
      platform::GlyphImage fromSong, fromOutline;
      ASSERT_TRUE(song->RenderGlyph(code, format, fromSong));
      ASSERT_TRUE(hei->RenderGlyph(code, format, fromOutline));
      EXPECT_EQ(fromSong.bits, fromOutline.bits) << code;
      EXPECT_EQ(fromSong.originX, fromOutline.originX) << code;
      // On the same line as the outline face draws it.
      EXPECT_EQ(fromSong.originY, fromOutline.originY + lower) << code;
    }
  }
  // Grey callers get the strike's two levels only.
  platform::GlyphImage glyph;
  ASSERT_TRUE(song->RenderGlyph(0xBDAB, platform::GlyphFormat::Grey65, glyph));  // 将
  for (int32_t y = 0; y < glyph.height; ++y)
    for (int32_t x = 0; x < glyph.width; ++x) {
      const uint8_t v = glyph.bits[y * glyph.rowBytes + x];
      ASSERT_TRUE(v == 0 || v == 64) << int{v};
    }
  // The 16 px strike's full-width digits stand 1 px past their cell: moved in.
  const auto big = Open("宋体", 16);
  ASSERT_EQ(big->Source().strike, 16);
  ASSERT_TRUE(big->RenderGlyph(0xA3B0, platform::GlyphFormat::Mono, glyph));  // ０
  EXPECT_EQ(glyph.width, 15);
  EXPECT_EQ(glyph.originX, 1);
}

TEST_F(SongFace, FilesWithoutTheStrikeAreRefused) {
  testing_support::TempDir dir;
  std::ifstream in(StrikePath(12), std::ios::binary);
  std::string pcf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string cut = dir.Write("cut.pcf", pcf.substr(0, pcf.size() / 3));
  const struct {
    std::string path;
    int32_t height;
  } rows[] = {{cut, 12}, {StrikePath(12), 13}, {StrikePath(12), 11}, {outlinePath_, 12}, {dir / "none.pcf", 12}};
  for (const auto& r : rows) {
    platform::FontRequest request;
    request.height = r.height;
    request.weight = 400;
    std::unique_ptr<platform::freetype::CodePointFace> fallback =
        platform::freetype::OpenOutlineFace({outlinePath_, 0}, request);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(platform::freetype::OpenStrikeFace({r.path, 0}, request, fallback), nullptr) << r.path;
    EXPECT_NE(fallback, nullptr) << "a refused strike leaves the outline face to the caller";
  }
}

}  // namespace

namespace {

// Whether a 1-bit glyph has a row, below its top two and above its bottom
// two, with all pixels set but at most one: the bar of an "e".
bool HasInnerBar(const platform::GlyphImage& glyph) {
  for (int32_t y = 2; y < glyph.height - 2; ++y) {
    int32_t set = 0;
    for (int32_t x = 0; x < glyph.width; ++x)
      set += (glyph.bits[static_cast<size_t>(y) * glyph.rowBytes + x / 8] >> (7 - x % 8)) & 1;
    if (set >= glyph.width - 1) return true;
  }
  return false;
}

}  // namespace

// One-bit text (labels drawn without smoothing) keeps the thin strokes of
// the narrow Latin letters: an "e" keeps its bar at every small size, in the
// song face (narrow cells from the outlines) and in the default face.
TEST(NarrowLatin, OneBitLettersKeepTheirThinStrokes) {
  for (const char* face : {"宋体", static_cast<const char*>(nullptr)}) {
    for (int32_t height = 11; height <= 20; ++height) {
      const auto font = Open(face, height);
      ASSERT_NE(nullptr, font);
      platform::GlyphImage e;
      ASSERT_TRUE(font->RenderGlyph('e', platform::GlyphFormat::Mono, e)) << height;
      EXPECT_TRUE(HasInnerBar(e)) << (face ? "song" : "default") << " " << height << " px: the e has no bar";
    }
  }
}
