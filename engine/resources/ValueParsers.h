#pragma once
// Parsers of the comma-separated numbers of scripts and layouts ("100, 50").

#include <cstdint>

struct IntPair {
  int32_t a = 0;
  int32_t b = 0;

  // Splits at commas; a missing field counts 0, a field that does not begin
  // with a number is 0. Null leaves the pair unchanged.
  void Parse(const char* text);
};

struct IntQuad {
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  int32_t d = 0;

  void Parse(const char* text);
};

// One integer as the C library converts it (leading blanks skipped, 0 when
// the text does not begin with a number), clamped to 32 bits.
int32_t ParseLong(const char* text);
