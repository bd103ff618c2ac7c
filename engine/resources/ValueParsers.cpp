#include "engine/resources/ValueParsers.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

int32_t Clamp32(long value) {
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

// Fills count fields: each but the last ends at the next comma, the last
// takes the rest of the text.
void ParseFields(const char* text, int32_t* fields, int count) {
  const char* cursor = text;
  for (int i = 0; i < count; ++i) {
    if (!cursor) {
      fields[i] = 0;
      continue;
    }
    // strtol stops at the comma by itself, so a field needs no copy.
    fields[i] = ParseLong(cursor);
    const char* comma = i + 1 < count ? std::strchr(cursor, ',') : nullptr;
    cursor = comma ? comma + 1 : nullptr;
  }
}

}  // namespace

int32_t ParseLong(const char* text) {
  if (!text) return 0;
  return Clamp32(std::strtol(text, nullptr, 10));
}

void IntPair::Parse(const char* text) {
  if (!text) return;
  int32_t fields[2];
  ParseFields(text, fields, 2);
  a = fields[0];
  b = fields[1];
}

void IntQuad::Parse(const char* text) {
  if (!text) return;
  int32_t fields[4];
  ParseFields(text, fields, 4);
  a = fields[0];
  b = fields[1];
  c = fields[2];
  d = fields[3];
}
