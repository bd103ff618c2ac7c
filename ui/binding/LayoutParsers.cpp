// Attribute text parsers. Layout files are GBK without any declared
// encoding, so the Chinese words below (compiled to GBK) compare byte for
// byte with the attribute texts.
#include "ui/binding/LayoutParsers.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/gui/LayoutCoord.h"

namespace {

int32_t Clamp32(long long v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// True when the text, after leading blanks and an optional sign, starts
// with a decimal digit (what strtoll would convert at all).
bool BeginsWithNumber(const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (std::isspace(*p)) ++p;
  if (*p == '+' || *p == '-') ++p;
  return std::isdigit(*p) != 0;
}

bool OneOf(const char* text, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (std::strcmp(text, w) == 0) return true;
  return false;
}

struct AlignWords {
  std::initializer_list<const char*> words[9];
};

const AlignWords kHorizontal = {{
    {"LEFT", "LEFT_LEFT", "L", "LL", "0", "左", "左左"},
    {"LEFT_CENTER", "LC", "1", "左中"},
    {"LEFTEX", "LEFT_RIGHT", "LX", "LR", "2", "居左", "左右"},
    {"CENTER", "CENTER_LEFT", "C", "CL", "3", "中", "中左"},
    {"CENTEREX", "CENTER_CENTER", "CX", "CC", "4", "居中", "中中"},
    {"CENTER_RIGHT", "CR", "5", "中右"},
    {"RIGHT", "RIGHT_LEFT", "R", "RL", "6", "右", "右左"},
    {"RIGHT_CENTER", "RC", "7", "右中"},
    {"RIGHTEX", "RIGHT_RIGHT", "RX", "RR", "8", "居右", "右右"},
}};

const AlignWords kVertical = {{
    {"TOP", "TOP_TOP", "T", "TT", "0", "上", "上上"},
    {"TOP_CENTER", "TC", "1", "上中"},
    {"TOPEX", "TOP_BOTTOM", "TX", "TB", "2", "居上", "上下"},
    {"CENTER", "CENTER_TOP", "C", "CT", "3", "中", "中上"},
    {"CENTEREX", "CENTER_CENTER", "CX", "CC", "4", "居中", "中中"},
    {"CENTER_BOTTOM", "CB", "5", "中下"},
    {"BOTTOM", "BOTTOM_TOP", "B", "BT", "6", "下", "下上"},
    {"BOTTOM_CENTER", "BC", "7", "下中"},
    {"BOTTOMEX", "BOTTOM_BOTTOM", "BX", "BB", "8", "居下", "下下"},
}};

int ParseAlign(const AlignWords& table, const char* text, int32_t* out, int32_t def) {
  *out = def;
  if (!text) return 0;
  for (int32_t value = 0; value < 9; ++value)
    if (OneOf(text, table.words[value])) {
      *out = value;
      return 1;
    }
  return 0;
}

// Longest part of a point that is converted.
constexpr size_t kPointPart = 31;

int32_t PartValue(const char* begin, size_t length) {
  char part[kPointPart + 1];
  std::memcpy(part, begin, length);
  part[length] = '\0';
  return Clamp32(std::strtoll(part, nullptr, 10));
}

}  // namespace

int ParseByte(const char* text, int32_t* out, int32_t def) {
  *out = def;
  if (!text) return 0;
  *out = static_cast<int32_t>(static_cast<uint64_t>(std::strtoll(text, nullptr, 10)) & 0xFF);
  return 1;
}

int ParseInt(const char* text, int32_t* out, int32_t def) {
  *out = def;
  if (!text) return 0;
  *out = Clamp32(std::strtoll(text, nullptr, 10));
  return 1;
}

int ParseChar(const char* text, int32_t* out, int32_t def) {
  *out = def;
  if (!text) return 0;
  if (*text) *out = static_cast<unsigned char>(*text);
  return 1;
}

// The first part is the text up to the first comma, the second the text
// after that comma with its leading blanks skipped, each read up to 31 bytes
// (the second also ends at a blank). A text that starts with a comma, or
// whose first part runs past 31 bytes without reaching its comma, has no
// second part; a missing part is 0.
int ParsePoint(const char* text, GuiPoint* out, GuiPoint def) {
  *out = def;
  if (!text) return 0;
  GuiPoint p;
  size_t first = 0;
  while (first < kPointPart && text[first] && text[first] != ',') ++first;
  if (first > 0) {
    p.x = PartValue(text, first);
    if (text[first] == ',') {
      const char* second = text + first + 1;
      while (*second && std::isspace(static_cast<unsigned char>(*second))) ++second;
      size_t length = 0;
      while (length < kPointPart && second[length] && !std::isspace(static_cast<unsigned char>(second[length])))
        ++length;
      if (length > 0) p.y = PartValue(second, length);
    }
  }
  *out = p;
  return 1;
}

int ParseCoord(const char* text, int32_t* out, int32_t def) {
  const int answer = ParseInt(text, out, def);
  *out = ClampLayoutCoord(*out);
  return answer;
}

int ParseCoordPoint(const char* text, GuiPoint* out, GuiPoint def) {
  const int answer = ParsePoint(text, out, def);
  *out = {ClampLayoutCoord(out->x), ClampLayoutCoord(out->y)};
  return answer;
}

int ParseString(const char* text, std::string* out, const std::string& def) {
  if (out != &def) *out = def;
  if (!text) return 0;
  out->assign(text);
  return 1;
}

int ParseBool(const char* text, int32_t* out, int32_t def) {
  *out = def;
  if (!text) return 0;
  *out = OneOf(text, {"FALSE", "F", "0", "否"}) ? 0 : 1;
  return 1;
}

int ParseColor(const char* text, int32_t* out, int32_t def) {
  *out = def;
  if (!text || !*text) return 0;
  if (text[0] == '0' && text[1] == 'x') {
    char* end = nullptr;
    unsigned long long v = std::strtoull(text + 2, &end, 16);
    // "0x" alone or followed by no hexadecimal digit converts nothing.
    if (end != text + 2) *out = static_cast<int32_t>(static_cast<uint32_t>(v));
    return 1;
  }
  if (BeginsWithNumber(text))
    *out = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(std::strtoll(text, nullptr, 10))));
  return 1;
}

int ParseHorAlign(const char* text, int32_t* out, int32_t def) { return ParseAlign(kHorizontal, text, out, def); }
int ParseVerAlign(const char* text, int32_t* out, int32_t def) { return ParseAlign(kVertical, text, out, def); }

int ParseTextLayout(const char* text, int32_t* out, int32_t def) {
  *out = def;
  if (!text) return 0;
  if (OneOf(text, {"LEFT", "L", "-1", "TOP", "T"})) *out = -1;
  else if (OneOf(text, {"CENTER", "C", "HC", "0", "VCENTER", "VC"})) *out = 0;
  else if (OneOf(text, {"RIGHT", "R", "1", "BOTTOM", "B"})) *out = 1;
  else return 0;
  return 1;
}
