/*
 * Keeps the scripted modifier keys as bits in one atomic word, so marking and asking need no lock.
 */
#include "platform/headless/HeadlessKeyState.h"

#include <atomic>

#include "platform/WindowMessageCodes.h"

namespace platform {
namespace {

// One bit per modifier: Shift, Ctrl, Alt.
std::atomic<uint32_t> heldBits{0};

uint32_t BitOf(uint32_t virtualKey) {
  switch (virtualKey) {
    case VK_SHIFT: return 1;
    case VK_CONTROL: return 2;
    case VK_MENU: return 4;
    // Other keys have no bit: marking them changes nothing and they read as not held.
    default: return 0;
  }
}

}  // namespace

bool HeadlessIsKeyHeld(uint32_t virtualKey) { return (heldBits.load() & BitOf(virtualKey)) != 0; }

void HeadlessMarkKeyHeld(uint32_t virtualKey, bool held) {
  if (held) heldBits.fetch_or(BitOf(virtualKey));
  else heldBits.fetch_and(~BitOf(virtualKey));
}

}  // namespace platform
