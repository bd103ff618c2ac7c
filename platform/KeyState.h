#pragma once
// Whether a modifier key is held now, for Shift-extended selections and the
// Ctrl/Shift key combinations of text input. The sdl back end asks the
// keyboard state; the headless back end answers from its script.
#include <cstdint>

namespace platform {

// VK_SHIFT, VK_CONTROL or VK_MENU held now; false for any other key.
bool IsKeyHeld(uint32_t virtualKey);

// The headless script: marks a modifier key held or released.
void HeadlessSetKeyHeld(uint32_t virtualKey, bool held);

}  // namespace platform
