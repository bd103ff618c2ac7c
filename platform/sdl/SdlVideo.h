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
// Sets the window's title (UTF-8), on X11 its legacy WM_NAME in a form
// every reader decodes.
void SetSdlWindowTitle(SDL_Window* window, const char* utf8);
// Writes that name again when SDL has made the window a new X window (at
// its first surface); cheap when it has not.
void KeepSdlWindowName(SDL_Window* window);
// The window is gone: its name is forgotten.
void ForgetSdlWindowName(SDL_Window* window);

}  // namespace platform
