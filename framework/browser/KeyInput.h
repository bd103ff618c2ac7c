#pragma once
// The key a keyboard message carries, as input for a view: WM_KEYDOWN and
// WM_SYSKEYDOWN a key pressed, WM_KEYUP and WM_SYSKEYUP released, WM_CHAR
// and WM_SYSCHAR a typed character. Other messages (a mouse message, a dead
// character) are no key.
#include "framework/browser/WebView.h"
#include "platform/MessageQueue.h"

inline bool KeyInputOf(const platform::Message* message, WebInputEvent* out) {
  if (!message) return false;
  switch (message->message) {
    case 0x100: case 0x104: out->kind = WebInputEvent::kKeyDown; break;
    case 0x101: case 0x105: out->kind = WebInputEvent::kKeyUp; break;
    case 0x102: case 0x106: out->kind = WebInputEvent::kChar; break;
    default: return false;
  }
  out->key = static_cast<uint32_t>(message->wparam);
  return true;
}
