/*
 * Passes UTF-8 text to and from SDL's clipboard, failing or returning empty text while the video
 * subsystem is not initialised.
 */
#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

namespace platform {

bool SdlSetClipboardUtf8(const std::string& utf8) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  return SDL_SetClipboardText(utf8.c_str()) == 0;
}

std::string SdlGetClipboardUtf8() {
  if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return {};
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  // SDL allocated this text, so it is released here after copying.
  SDL_free(text);
  return out;
}

}  // namespace platform
