/*
 * Looks up one XML attribute by name and converts its text into a field; a null element is treated
 * as one without the attribute.
 */
#include "ui/controls/mahjong/MahConfigReader.h"

#include <tinyxml.h>

#include <cstdlib>

#include "engine/gui/LayoutCoord.h"
#include "engine/resources/ValueParsers.h"

namespace {
const char* Text(const TiXmlElement* e, const char* name) { return e ? e->Attribute(name) : nullptr; }
}  // namespace

// Only the low byte of the number is kept: a text of 260 is stored as 4.
int MahConfigReader::ReadByte(const TiXmlElement* e, const char* name, uint8_t* out, uint8_t def) {
  *out = def;
  const char* t = Text(e, name);
  if (!t) return 0;
  *out = static_cast<uint8_t>(ParseLong(t));
  return 1;
}

int MahConfigReader::ReadInt(const TiXmlElement* e, const char* name, int32_t* out, int32_t def) {
  *out = def;
  const char* t = Text(e, name);
  if (!t) return 0;
  *out = ParseLong(t);
  return 1;
}

int MahConfigReader::ReadPoint(const TiXmlElement* e, const char* name, MahPoint* out, MahPoint def) {
  *out = def;
  const char* t = Text(e, name);
  if (!t) return 0;
  IntPair p;
  p.Parse(t);
  *out = {p.a, p.b};
  return 1;
}

int MahConfigReader::ReadString(const TiXmlElement* e, const char* name, std::string* out, const std::string& def) {
  *out = def;
  const char* t = Text(e, name);
  if (!t) return 0;
  *out = t;
  return 1;
}

void MahConfigReader::ReadOffset(const TiXmlElement* e, const char* point, const char* xName, const char* yName,
                                 MahPoint* out) {
  // x and y are read only when the point attribute is absent, and each on its own: a present value
  // of (3, 7) with only the x attribute, at 5, becomes (5, 7).
  if (!ReadPoint(e, point, out, *out)) {
    ReadInt(e, xName, &out->x, out->x);
    ReadInt(e, yName, &out->y, out->y);
  }
  // The widgets add offsets to places and sizes: kept within the layout
  // range, as the layout's own numbers are, no such sum can overflow.
  *out = {ClampLayoutCoord(out->x), ClampLayoutCoord(out->y)};
}
