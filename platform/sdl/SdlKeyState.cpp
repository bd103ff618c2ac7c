/*
 * Answers from SDL's current modifier state, taking the left and right keys alike; any other key
 * code reads as not held.
 */
#include "platform/sdl/SdlKeyState.h"

#include <SDL.h>

#include "platform/WindowMessageCodes.h"

namespace platform {

bool SdlIsKeyHeld(uint32_t virtualKey) {
  const SDL_Keymod mod = SDL_GetModState();
  switch (virtualKey) {
    case VK_SHIFT: return (mod & KMOD_SHIFT) != 0;
    case VK_CONTROL: return (mod & KMOD_CTRL) != 0;
    case VK_MENU: return (mod & KMOD_ALT) != 0;
    default: return false;
  }
}

}  // namespace platform
