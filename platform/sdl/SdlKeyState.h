#pragma once
#include <cstdint>

namespace platform {
// A modifier key held now, from SDL's keyboard state.
bool SdlIsKeyHeld(uint32_t virtualKey);
}  // namespace platform
