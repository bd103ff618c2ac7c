/*
 * Steps through GBK text by the width DbcsCharWidth gives; counting, measuring and advancing all
 * rely on it, so they agree on where a character starts. Its 0 at the terminator or for null is
 * what ends the loops.
 */
#include "engine/gui/DbcsChars.h"

#include <cstring>

#include "platform/TextCodec.h"

int DbcsCharWidth(const char* p) {
  if (!p || *p == '\0') return 0;
  return platform::IsGbkLeadByte(static_cast<unsigned char>(p[0])) && p[1] != '\0' ? 2 : 1;
}

int32_t CountDbcsChars(const char* text) {
  int32_t count = 0;
  for (int w; (w = DbcsCharWidth(text)) != 0; text += w) ++count;
  return count;
}

size_t DbcsByteLength(const char* text, int32_t n) {
  if (!text) return 0;
  if (n <= 0) return std::strlen(text);
  const char* p = text;
  for (int w; n > 0 && (w = DbcsCharWidth(p)) != 0; --n) p += w;
  return static_cast<size_t>(p - text);
}

const char* NextDbcsChar(const char* p) { return p ? p + DbcsCharWidth(p) : p; }
char* NextDbcsChar(char* p) { return p ? p + DbcsCharWidth(p) : p; }
