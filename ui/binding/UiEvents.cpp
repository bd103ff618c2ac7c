#include "ui/binding/UiEvents.h"

#include <cstring>
#include <string_view>

#include "platform/TextCodec.h"

void CopyEventText(char* field, size_t size, const char* text) {
  if (!field || size == 0) return;
  std::memset(field, 0, size);
  if (!text) return;
  // Only the bytes that can fit are looked at: the text may be long.
  const std::string_view view(text, strnlen(text, size));
  std::memcpy(field, text, platform::GbkCutLength(view, size - 1));
}
