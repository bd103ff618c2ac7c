// SDL events become window messages with our classic numbers, posted to the
// UI thread's queue: mouse, wheel, keys, typed text and window changes.
// Double clicks are made only for windows whose style asks for them; the
// window drag started by a caption press is emulated here.
#include <SDL.h>

#include <mutex>

#include "platform/MessageQueue.h"
#include "platform/PresentSink.h"
#include "platform/TextCodec.h"
#include "platform/TextInput.h"
#include "platform/Window.h"
#include "platform/WindowMessageCodes.h"
#include "platform/sdl/SdlVideo.h"

namespace platform {

std::unique_ptr<PresentSink> CreateSdlPresentSink(WindowHandle window);

namespace {

Uint32 wakeEvent = 0;
SDL_Window* dragWindow = nullptr;
int dragOffsetX = 0, dragOffsetY = 0;
bool composing = false;  // an input-method composition is under way

uintptr_t MouseKeys(Uint32 buttons) {
  uintptr_t mk = 0;
  if (buttons & SDL_BUTTON_LMASK) mk |= MK_LBUTTON;
  if (buttons & SDL_BUTTON_RMASK) mk |= MK_RBUTTON;
  if (buttons & SDL_BUTTON_MMASK) mk |= MK_MBUTTON;
  SDL_Keymod mod = SDL_GetModState();
  if (mod & KMOD_SHIFT) mk |= MK_SHIFT;
  if (mod & KMOD_CTRL) mk |= MK_CONTROL;
  return mk;
}

uint32_t VirtualKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<uint32_t>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<uint32_t>('0' + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + static_cast<uint32_t>(key - SDLK_F1);
  switch (key) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN: case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT: case SDLK_RALT: return VK_MENU;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_END: return VK_END;
    case SDLK_HOME: return VK_HOME;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    default: return 0;
  }
}

void Post(SDL_Window* w, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  if (w) PostMessage(w, message, wparam, lparam);
}

void OnButton(const SDL_MouseButtonEvent& e, bool down) {
  SDL_Window* w = SDL_GetWindowFromID(e.windowID);
  if (!down && e.button == SDL_BUTTON_LEFT && dragWindow) {
    dragWindow = nullptr;
    SDL_CaptureMouse(SDL_FALSE);
  }
  uint32_t base;
  switch (e.button) {
    case SDL_BUTTON_LEFT: base = WM_LBUTTONDOWN; break;
    case SDL_BUTTON_RIGHT: base = WM_RBUTTONDOWN; break;
    case SDL_BUTTON_MIDDLE: base = WM_MBUTTONDOWN; break;
    default: return;
  }
  uint32_t message = base + (down ? 0 : 1);
  // A second press within the double-click time is a double click only for
  // windows that ask for them.
  if (down && e.clicks >= 2 && e.clicks % 2 == 0 && (SdlWindowStyle(w) & kStyleDoubleClicks)) message = base + 2;
  Post(w, message, MouseKeys(SDL_GetMouseState(nullptr, nullptr)), MakeMouseLparam(e.x, e.y));
}

void OnWindowEvent(const SDL_WindowEvent& e) {
  SDL_Window* w = SDL_GetWindowFromID(e.windowID);
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE: Post(w, WM_CLOSE, 0, 0); break;
    case SDL_WINDOWEVENT_EXPOSED: Post(w, WM_PAINT, 0, 0); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Post(w, WM_SETFOCUS, 0, 0); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Post(w, WM_KILLFOCUS, 0, 0); break;
    case SDL_WINDOWEVENT_SHOWN: Post(w, WM_WINDOWPOSCHANGED, SWP_SHOWWINDOW, 0); break;
    case SDL_WINDOWEVENT_HIDDEN: Post(w, WM_WINDOWPOSCHANGED, SWP_HIDEWINDOW, 0); break;
    case SDL_WINDOWEVENT_MINIMIZED: Post(w, WM_SIZE, SIZE_MINIMIZED, 0); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(w, &ww, &wh);
      Post(w, WM_SIZE, SIZE_RESTORED, MakeMouseLparam(ww, wh));
      break;
    }
    default: break;
  }
}

void Translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      SDL_Window* w = SDL_GetWindowFromID(e.motion.windowID);
      // A drag lasts while the left button is held. The press that begins it
      // reaches the window through the message queue, so the release may
      // already have gone by: the first motion without the button ends it.
      if (dragWindow && !(e.motion.state & SDL_BUTTON_LMASK)) {
        dragWindow = nullptr;
        SDL_CaptureMouse(SDL_FALSE);
      }
      if (dragWindow) {
        int gx = 0, gy = 0;
        SDL_GetGlobalMouseState(&gx, &gy);
        SDL_SetWindowPosition(dragWindow, gx - dragOffsetX, gy - dragOffsetY);
        return;
      }
      Post(w, WM_SETCURSOR, 0, HTCLIENT);
      Post(w, WM_MOUSEMOVE, MouseKeys(e.motion.state), MakeMouseLparam(e.motion.x, e.motion.y));
      break;
    }
    case SDL_MOUSEBUTTONDOWN: OnButton(e.button, true); break;
    case SDL_MOUSEBUTTONUP: OnButton(e.button, false); break;
    case SDL_MOUSEWHEEL: {
      SDL_Window* w = SDL_GetWindowFromID(e.wheel.windowID);
      int y = e.wheel.y;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
      int gx = 0, gy = 0;
      SDL_GetGlobalMouseState(&gx, &gy);
      const uintptr_t delta = static_cast<uint16_t>(static_cast<int16_t>(y * kWheelDelta));
      Post(w, WM_MOUSEWHEEL, (delta << 16) | MouseKeys(SDL_GetMouseState(nullptr, nullptr)),
           MakeMouseLparam(gx, gy));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      SDL_Window* w = SDL_GetWindowFromID(e.key.windowID);
      const uint32_t vk = VirtualKey(e.key.keysym.sym);
      if (!vk) break;
      const bool down = e.type == SDL_KEYDOWN;
      const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
      intptr_t lparam = 1 | (static_cast<intptr_t>(e.key.keysym.scancode & 0xFF) << 16);
      if (alt) lparam |= 1 << 29;
      if (!down || e.key.repeat) lparam |= 1 << 30;
      if (!down) lparam |= static_cast<intptr_t>(1u << 31);
      uint32_t message = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
      Post(w, message, vk, lparam);
      // Keys that type control characters arrive as characters too
      // (Backspace, Tab, Enter, Esc, and Ctrl+A ... Ctrl+Z as 1 ... 26).
      if (down) {
        const bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
        if (uint32_t code = ControlCharOfKey(vk, ctrl, alt)) Post(w, WM_CHAR, code, lparam);
      }
      break;
    }
    case SDL_TEXTEDITING: {
      // The input method's composition: its start, every change, and its
      // end when the composed text is gone (cancelled or committed).
      SDL_Window* w = SDL_GetWindowFromID(e.edit.windowID);
      const bool empty = e.edit.text[0] == '\0';
      if (!empty && !composing) {
        composing = true;
        Post(w, WM_IME_STARTCOMPOSITION, 0, 0);
      }
      if (composing) Post(w, WM_IME_COMPOSITION, 0, 0);
      if (empty && composing) {
        composing = false;
        Post(w, WM_IME_ENDCOMPOSITION, 0, 0);
      }
      break;
    }
    case SDL_TEXTINPUT: {
      SDL_Window* w = SDL_GetWindowFromID(e.text.windowID);
      if (composing) {
        composing = false;
        Post(w, WM_IME_ENDCOMPOSITION, 0, 0);
      }
      // Typed text reaches the system as GBK bytes, a character's bytes in
      // order; characters without a GBK form are dropped (TextInput.h).
      for (unsigned char byte : TypedTextToGbk(e.text.text)) Post(w, WM_CHAR, byte, 1);
      break;
    }
    case SDL_WINDOWEVENT: OnWindowEvent(e.window); break;
    default: break;
  }
}

class SdlEventSource final : public EventSource {
 public:
  void Pump() override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e);
  }
  void WaitForEvent(uint32_t timeoutMs) override {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeoutMs > 0x7FFFFFFF ? 0x7FFFFFFF : timeoutMs));
  }
  void Wake() override {
    SDL_Event e{};
    e.type = wakeEvent;
    SDL_PushEvent(&e);
  }
};

SdlEventSource source;

}  // namespace

bool EnsureSdlVideo() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] {
    // SDL would turn SIGTERM and SIGINT into a quit event that no window
    // reads, so the programs could not be stopped; they keep the default
    // action (or a handler of the program's own, installed before this).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return;
    wakeEvent = SDL_RegisterEvents(1);
    SDL_StartTextInput();
    SetPresentSinkFactory(Backend::Sdl, &CreateSdlPresentSink);
    GetMessageQueue().SetEventSource(&source);
    ok = true;
  });
  return ok;
}

void BeginSdlWindowDrag(SDL_Window* window) {
  int gx = 0, gy = 0, wx = 0, wy = 0;
  SDL_GetGlobalMouseState(&gx, &gy);
  SDL_GetWindowPosition(window, &wx, &wy);
  dragWindow = window;
  dragOffsetX = gx - wx;
  dragOffsetY = gy - wy;
  SDL_CaptureMouse(SDL_TRUE);
}

}  // namespace platform
