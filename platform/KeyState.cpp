/*
 * Routes queries about Shift, Ctrl and Alt to the headless or the SDL back end. Any other key code
 * stops here, both when asked about and when marked, so neither back end is handed one from here.
 */
#include "platform/KeyState.h"

#include "platform/Backend.h"
#include "platform/WindowMessageCodes.h"
#include "platform/headless/HeadlessKeyState.h"
#include "platform/sdl/SdlKeyState.h"

namespace platform {

bool IsKeyHeld(uint32_t virtualKey) {
  if (virtualKey != VK_SHIFT && virtualKey != VK_CONTROL && virtualKey != VK_MENU) return false;
  return IsHeadless() ? HeadlessIsKeyHeld(virtualKey) : SdlIsKeyHeld(virtualKey);
}

void HeadlessSetKeyHeld(uint32_t virtualKey, bool held) {
  if (virtualKey == VK_SHIFT || virtualKey == VK_CONTROL || virtualKey == VK_MENU)
    HeadlessMarkKeyHeld(virtualKey, held);
}

}  // namespace platform
