#pragma once
// Reads one attribute of a tile art element into a field. Each operation
// writes the default first, then the attribute's converted text when the
// element has it, and answers 1 when it had it. Loaders pass a field's
// current value as the default, which is how absent attributes keep the
// value of the element read before.
#include <cstdint>
#include <string>

class TiXmlElement;

struct MahPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const MahPoint&) const = default;
};

class MahConfigReader {
 public:
  static int ReadByte(const TiXmlElement* e, const char* name, uint8_t* out, uint8_t def);
  static int ReadInt(const TiXmlElement* e, const char* name, int32_t* out, int32_t def);
  // "x, y": atol of the text before the first comma and of the text after it.
  static int ReadPoint(const TiXmlElement* e, const char* name, MahPoint* out, MahPoint def);
  static int ReadString(const TiXmlElement* e, const char* name, std::string* out, const std::string& def);
  // A point attribute, or when the element lacks it, its x and y attributes;
  // absent parts keep the point's present value. The offset is kept within
  // the layout range (engine/gui/LayoutCoord.h).
  static void ReadOffset(const TiXmlElement* e, const char* point, const char* xName, const char* yName,
                         MahPoint* out);
};
