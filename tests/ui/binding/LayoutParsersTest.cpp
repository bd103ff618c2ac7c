// Attribute text parsers: the word tables, numbers at their edges, points
// and the type names.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "ui/binding/GuiTypeNames.h"
#include "ui/binding/LayoutParsers.h"
#include "ui/binding/game/TestExBinding.h"

namespace {

constexpr int32_t kFails = -100;  // expected value meaning "refused, default kept"

struct WordCase {
  const char* text;
  int32_t hor, ver;
};

TEST(LayoutParsers, AlignmentWords) {
  const WordCase cases[] = {
      {"LEFT", 0, kFails},      {"TOP", kFails, 0},         {"L", 0, kFails},        {"LL", 0, kFails},
      {"0", 0, 0},              {"左", 0, kFails},          {"上", kFails, 0},       {"LEFT_CENTER", 1, kFails},
      {"TC", kFails, 1},        {"居左", 2, kFails},        {"居上", kFails, 2},     {"LEFTEX", 2, kFails},
      {"上下", kFails, 2},      {"CENTER", 3, 3},           {"C", 3, 3},             {"中", 3, 3},
      {"CENTEREX", 4, 4},       {"居中", 4, 4},             {"CC", 4, 4},            {"CR", 5, kFails},
      {"CB", kFails, 5},        {"RIGHT", 6, kFails},       {"BOTTOM", kFails, 6},   {"右", 6, kFails},
      {"下", kFails, 6},        {"RC", 7, kFails},          {"BC", kFails, 7},       {"RIGHTEX", 8, kFails},
      {"居右", 8, kFails},      {"BOTTOMEX", kFails, 8},    {"居下", kFails, 8},     {"8", 8, 8},
      {"9", kFails, kFails},    {"-1", kFails, kFails},     {"center", kFails, kFails}, {"", kFails, kFails},
      {"LEFT ", kFails, kFails}, {"Left", kFails, kFails},
  };
  for (const WordCase& c : cases) {
    int32_t out = 0;
    EXPECT_EQ(c.hor != kFails, ParseHorAlign(c.text, &out, 77) == 1) << c.text;
    EXPECT_EQ(c.hor != kFails ? c.hor : 77, out) << c.text;
    EXPECT_EQ(c.ver != kFails, ParseVerAlign(c.text, &out, 77) == 1) << c.text;
    EXPECT_EQ(c.ver != kFails ? c.ver : 77, out) << c.text;
  }
  int32_t out = 0;
  EXPECT_EQ(0, ParseHorAlign(nullptr, &out, 5));
  EXPECT_EQ(5, out);
}

TEST(LayoutParsers, TextLayoutAndFlagWords) {
  const std::pair<const char*, int32_t> layouts[] = {
      {"LEFT", -1}, {"L", -1}, {"-1", -1}, {"TOP", -1}, {"T", -1},    {"CENTER", 0}, {"C", 0},  {"HC", 0},
      {"0", 0},     {"VCENTER", 0}, {"VC", 0}, {"RIGHT", 1}, {"R", 1}, {"1", 1},      {"BOTTOM", 1}, {"B", 1},
      {"2", kFails}, {"-2", kFails}, {"", kFails}, {"left", kFails},
  };
  for (auto [text, expected] : layouts) {
    int32_t out = 0;
    EXPECT_EQ(expected != kFails, ParseTextLayout(text, &out, 9) == 1) << text;
    EXPECT_EQ(expected != kFails ? expected : 9, out) << text;
  }
  const std::pair<const char*, int32_t> flags[] = {
      {"FALSE", 0}, {"F", 0},     {"0", 0},      {"否", 0},  {"false", 1}, {"f", 1},
      {"", 1},      {"FALSE ", 1}, {"00", 1},    {"是", 1},  {"\xB7", 1},  {"TRUE", 1},
  };
  for (auto [text, expected] : flags) {
    int32_t out = 7;
    EXPECT_EQ(1, ParseBool(text, &out, 7)) << text;
    EXPECT_EQ(expected, out) << text;
  }
  int32_t out = 0;
  EXPECT_EQ(0, ParseBool(nullptr, &out, 1));
  EXPECT_EQ(1, out);
}

TEST(LayoutParsers, Numbers) {
  struct Case {
    const char* text;
    int32_t integer, byte;
  };
  const Case cases[] = {
      {"42", 42, 42},
      {"  -7x", -7, 249},
      {"abc", 0, 0},
      {"255", 255, 255},
      {"256", 256, 0},
      {"300", 300, 44},
      {"2147483647", INT32_MAX, 255},
      {"2147483648", INT32_MAX, 0},
      {"-2147483648", INT32_MIN, 0},
      {"-2147483649", INT32_MIN, 255},
      {"99999999999999999999999", INT32_MAX, 255},
  };
  for (const Case& c : cases) {
    int32_t out = 0;
    EXPECT_EQ(1, ParseInt(c.text, &out, 5)) << c.text;
    EXPECT_EQ(c.integer, out) << c.text;
    EXPECT_EQ(1, ParseByte(c.text, &out, 5)) << c.text;
    EXPECT_EQ(c.byte, out) << c.text;
  }
  int32_t out = 0;
  EXPECT_EQ(1, ParseChar("AB", &out, 0));
  EXPECT_EQ('A', out);
  EXPECT_EQ(1, ParseChar("", &out, 3));
  EXPECT_EQ(3, out);
  EXPECT_EQ(1, ParseChar("否", &out, 0));
  EXPECT_EQ(0xB7, out);
}

TEST(LayoutParsers, LayoutCoordinatesStayWithinTheLayoutRange) {
  constexpr int32_t kL = 1 << 24;
  struct Case {
    const char* text;
    int32_t value;
  };
  const Case cases[] = {
      {"50", 50},          {"16777216", kL},   {"16777217", kL},  {"2147483647", kL},
      {"-16777216", -kL},  {"-16777217", -kL}, {"-2147483648", -kL}, {"abc", 0},
  };
  for (const Case& c : cases) {
    int32_t out = 0;
    EXPECT_EQ(1, ParseCoord(c.text, &out, 5)) << c.text;
    EXPECT_EQ(c.value, out) << c.text;
  }
  GuiPoint point{};
  EXPECT_EQ(1, ParseCoordPoint("2147483647,-2147483648", &point, {1, 1}));
  EXPECT_EQ((GuiPoint{kL, -kL}), point);
  EXPECT_EQ(1, ParseCoordPoint("16777216, -16777216", &point, {1, 1}));
  EXPECT_EQ((GuiPoint{kL, -kL}), point);
  int32_t out = 0;
  EXPECT_EQ(0, ParseCoord(nullptr, &out, 7));
  EXPECT_EQ(7, out);
  EXPECT_EQ(0, ParseCoordPoint(nullptr, &point, {4, 5}));
  EXPECT_EQ((GuiPoint{4, 5}), point);
}

TEST(LayoutParsers, Colours) {
  struct Case {
    const char* text;
    int answer;
    uint32_t value;
  };
  constexpr uint32_t kDef = 0x12345678;
  const Case cases[] = {
      {"0xFF000000", 1, 0xFF000000u},  {"0xff00ff00", 1, 0xFF00FF00u}, {"4278190080", 1, 0xFF000000u},
      {"-16777216", 1, 0xFF000000u},   {"0X10", 1, 0u},                {"16", 1, 16u},
      {"4294967295", 1, 0xFFFFFFFFu},  {"4294967296", 1, 0u},          {"0x1FFFFFFFF", 1, 0xFFFFFFFFu},
      {"0x", 1, kDef},                 {"0xg1", 1, kDef},              {"abc", 1, kDef},
      {"-", 1, kDef},                  {"", 0, kDef},
  };
  for (const Case& c : cases) {
    int32_t out = 0;
    EXPECT_EQ(c.answer, ParseColor(c.text, &out, static_cast<int32_t>(kDef))) << c.text;
    EXPECT_EQ(c.value, static_cast<uint32_t>(out)) << c.text;
  }
}

TEST(LayoutParsers, Points) {
  const std::string part31(31, '0'), part32(32, '0');
  const std::string digits40 = "1234567890123456789012345678901234567890";
  struct Case {
    std::string text;
    GuiPoint expected;
  };
  const Case cases[] = {
      {"10,20", {10, 20}},
      {"10, 20", {10, 20}},
      {"10,   20", {10, 20}},
      {"12", {12, 0}},
      {"-5,-7", {-5, -7}},
      {",5", {0, 0}},
      {"", {0, 0}},
      {"7,", {7, 0}},
      {"x,9", {0, 9}},
      {"3,4,5", {3, 4}},
      {"99999999999,1", {INT32_MAX, 1}},
      // The first part is read up to 31 bytes: 31 reaches its comma, 32 does not.
      {part31.substr(0, 29) + "12,3", {12, 3}},
      {part32.substr(0, 30) + "12,3", {1, 0}},
      {digits40 + ",7", {INT32_MAX, 0}},
      // The second part is cut to 31 bytes too.
      {"7," + part31.substr(0, 29) + "12", {7, 12}},
      {"7," + part32.substr(0, 30) + "12", {7, 1}},
      {"7," + std::string(38, '0') + "12", {7, 0}},
  };
  for (const Case& c : cases) {
    GuiPoint out{1, 1};
    EXPECT_EQ(1, ParsePoint(c.text.c_str(), &out, {1, 1})) << c.text;
    EXPECT_EQ(c.expected, out) << c.text;
  }
  GuiPoint out{};
  EXPECT_EQ(0, ParsePoint(nullptr, &out, {4, 5}));
  EXPECT_EQ((GuiPoint{4, 5}), out);
}

TEST(LayoutParsers, TypeNames) {
  SetGameTypeHooks(nullptr, nullptr);
  EXPECT_EQ(1, TypeNameToId("Gui"));
  EXPECT_EQ(30, TypeNameToId("GuiEx"));
  EXPECT_EQ(43, TypeNameToId("Emotion"));
  EXPECT_EQ(0, TypeNameToId("gui"));
  EXPECT_EQ(0, TypeNameToId("Gui "));
  EXPECT_EQ(0, TypeNameToId(""));
  EXPECT_EQ(0, TypeNameToId("TestEx"));
  EXPECT_STREQ("Emotion", TypeIdToName(43));
  EXPECT_STREQ("", TypeIdToName(0));
  EXPECT_STREQ("", TypeIdToName(44));
  SetGameTypeHooks(TestExTypeNameToId, TestExTypeIdToName);
  EXPECT_EQ(1001, TypeNameToId("TestEx"));
  EXPECT_EQ(0, TypeNameToId("testex"));
  EXPECT_STREQ("TestEx", TypeIdToName(1001));
  EXPECT_STREQ("", TypeIdToName(1002));
  SetGameTypeHooks(nullptr, nullptr);
}

}  // namespace
