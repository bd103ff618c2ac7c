/*
 * Places the input method's composition window, but only while imeLoaded is set; a null or dead
 * window is skipped and still answers 1.
 */
#include "engine/gui/InputMethod.h"

#include "platform/Window.h"

namespace {
bool imeLoaded = false;
}

int LoadImeModule() {
  imeLoaded = true;
  return 1;
}

int UnloadImeModule() {
  imeLoaded = false;
  return 1;
}

int SetImeCompositionWindow(void* window, int32_t x, int32_t y, const LogFont*) {
  if (!imeLoaded) return 0;
  if (!window || !platform::IsLiveWindow(window)) return 1;
  platform::SetImeRect(window, x, y);
  return 1;
}
