// The window's title on X11 as every reader finds it. SDL writes the title
// as _NET_WM_NAME (UTF8_STRING) and, outside a UTF-8 locale, the same UTF-8
// bytes into the legacy WM_NAME typed STRING (Latin-1): a taskbar or window
// list that reads WM_NAME shows them garbled. WM_NAME is written again here
// in the standard form: STRING when the title is Latin-1, else
// COMPOUND_TEXT. Xlib's UTF-8 conversions do not depend on the locale.
#include <SDL.h>
#include <SDL_syswm.h>

#include <map>
#include <mutex>

#include "platform/sdl/SdlVideo.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace platform {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// The X window each window's name was last written to. SDL makes a new X
// window the first time it hands out a window's surface, writing the title
// there in its own form: the name is then written again.
std::mutex namedLock;
std::map<SDL_Window*, Window> named;

void WriteName(SDL_Window* window, const char* utf8) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  {
    std::lock_guard<std::mutex> guard(namedLock);
    if (utf8 == nullptr) {
      auto it = named.find(window);
      if (it != named.end() && it->second == info.info.x11.window) return;
      utf8 = SDL_GetWindowTitle(window);
    }
    named[window] = info.info.x11.window;
  }
  char* list[] = {const_cast<char*>(utf8)};
  XTextProperty name{};
  // A negative answer is a conversion that failed; a positive one counts
  // characters no charset holds, written as the default character.
  if (Xutf8TextListToTextProperty(info.info.x11.display, list, 1, XStdICCTextStyle, &name) < 0) return;
  XSetWMName(info.info.x11.display, info.info.x11.window, &name);
  XFree(name.value);
}
#endif

}  // namespace

void SetSdlWindowTitle(SDL_Window* window, const char* utf8) {
  SDL_SetWindowTitle(window, utf8);
#if defined(SDL_VIDEO_DRIVER_X11)
  WriteName(window, utf8);
#endif
}

void KeepSdlWindowName(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  WriteName(window, nullptr);
#else
  (void)window;
#endif
}

void ForgetSdlWindowName(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  std::lock_guard<std::mutex> guard(namedLock);
  named.erase(window);
#else
  (void)window;
#endif
}

}  // namespace platform
