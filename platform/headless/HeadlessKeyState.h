#pragma once
#include <cstdint>

namespace platform {
// The modifier keys a headless script holds down.
bool HeadlessIsKeyHeld(uint32_t virtualKey);
void HeadlessMarkKeyHeld(uint32_t virtualKey, bool held);
}  // namespace platform
