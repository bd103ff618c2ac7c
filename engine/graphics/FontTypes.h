#pragma once
// The font description and metrics records of the engine's fonts.
#include <cstdint>

// A font as requested (the fields of the design's logical-font record).
struct LogFont {
  int32_t height = 0;
  int32_t width = 0;
  int32_t escapement = 0;
  int32_t orientation = 0;
  int32_t weight = 0;
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strikeOut = 0;
  uint8_t charSet = 0;
  uint8_t outPrecision = 0;
  uint8_t clipPrecision = 0;
  uint8_t quality = 0;
  uint8_t pitchAndFamily = 0;
  char faceName[32] = {};  // GBK, zero-terminated
};

// The metrics a font is laid out with, read once when it is created.
struct TextMetrics {
  int32_t tmHeight = 0;
  int32_t tmAscent = 0;
  int32_t tmDescent = 0;
  int32_t tmAveCharWidth = 0;
  int32_t tmMaxCharWidth = 0;
  int32_t tmWeight = 0;
};

// FontStyle flags of font creation.
enum FontStyle : uint32_t {
  kFontLight = 0x1,
  kFontBold = 0x2,
  kFontHeavy = 0x4,
  kFontItalic = 0x10,
  kFontUnderline = 0x20,
  kFontStrikeOut = 0x40,
  kFontAntiAliased = 0x10000000,
};

// Layout flag: one line, cut with "..." when it does not fit the maximum width.
constexpr uint32_t kTextOneLine = 0x10;

// A laid-out size.
struct TextSize {
  int32_t width = 0;
  int32_t height = 0;
};
