#pragma once
// Shared by the SDL window, event and present files (includes SDL).
#include <SDL.h>

#include <cstdint>

namespace platform {

// Starts SDL's video (and events) once; false when there is no display.
bool EnsureSdlVideo();
// The style bits a window was created with.
uint32_t SdlWindowStyle(SDL_Window* window);
// Starts moving the window with the mouse until the left button goes up.
void BeginSdlWindowDrag(SDL_Window* window);

}  // namespace platform
