#pragma once
// The "window" a web view lives in. There are no child windows here: the
// host is a rectangle of the real window (in its client coordinates) kept
// over the control that owns it, with its own visibility. Events meant for
// the host window are posted to the real window's message queue.
#include "engine/graphics/Rect.h"
#include "platform/MessageQueue.h"

struct WebHostWindow {
  platform::WindowHandle window = nullptr;  // the real window (may be null)
  Rect rect{};                              // the host's area
  bool visible = true;
};
