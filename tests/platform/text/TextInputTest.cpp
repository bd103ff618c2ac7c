// Typed text becomes GBK character messages; the clipboard converts between
// GBK and UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "platform/Clipboard.h"
#include "platform/TextCodec.h"
#include "platform/TextInput.h"
#include "platform/headless/HeadlessClipboard.h"

namespace {

std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(TypedText, BecomesGbkBytesAndDropsWhatGbkLacks) {
  struct Row {
    std::string utf8;
    std::string gbk;
  } rows[] = {
      {"abc", "abc"},
      {U8(u8"麻将"), "麻将"},                     // two messages per character
      {U8(u8"a😀b"), "ab"},                       // no GBK form: dropped, not "?"
      {U8(u8"?"), "?"},                          // a typed "?" stays
      {"a\tb\x7F\r", "ab"},                      // control characters arrive as keys
      {"\xE9\xBA", ""},                          // a cut sequence
      {std::string("x\xFFy", 3), "xy"},          // a stray byte
      {U8(u8"€"), "\x80"},                       // GBK's one-byte euro
  };
  for (const Row& r : rows) EXPECT_EQ(platform::TypedTextToGbk(r.utf8), r.gbk) << r.utf8;
}

TEST(Clipboard, HoldsUtf8AndAnswersGbk) {
  ASSERT_TRUE(platform::SetClipboardText("麻将 ok"));
  EXPECT_EQ(platform::HeadlessGetClipboardUtf8(), U8(u8"麻将 ok"));
  EXPECT_EQ(platform::GetClipboardText(), "麻将 ok");
  EXPECT_TRUE(platform::HasClipboardText());
  // Text put there by another program, with a character GBK lacks.
  platform::HeadlessSetClipboardUtf8(U8(u8"牌😀"));
  EXPECT_EQ(platform::GetClipboardText(), "牌?");
  platform::SetClipboardText("");
  EXPECT_FALSE(platform::HasClipboardText());
}

}  // namespace
