/*
 * Converts between GBK and UTF-8 around the back end that IsHeadless picks on each call, so a
 * first call here can settle the back end.
 */
#include "platform/Clipboard.h"

#include "platform/Backend.h"
#include "platform/TextCodec.h"
#include "platform/headless/HeadlessClipboard.h"
#include "platform/sdl/SdlClipboard.h"

namespace platform {

bool SetClipboardText(std::string_view gbk) {
  std::string utf8 = GbkToUtf8(gbk);
  return IsHeadless() ? HeadlessSetClipboardUtf8(utf8) : SdlSetClipboardUtf8(utf8);
}

std::string GetClipboardText() {
  std::string utf8 = IsHeadless() ? HeadlessGetClipboardUtf8() : SdlGetClipboardUtf8();
  return Utf8ToGbk(utf8);
}

// Fetches and converts the whole text.
bool HasClipboardText() { return !GetClipboardText().empty(); }

}  // namespace platform
