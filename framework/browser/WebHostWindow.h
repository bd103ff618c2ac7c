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

// A view's rectangle in the window: the host's whole area until the view
// is placed, then the place Move gave it (from the host's corner) cut to
// the host's area; empty without a host.
inline Rect PlacedViewRect(const WebHostWindow* host, bool placed, const Rect& place) {
  if (!host) return {};
  if (!placed) return host->rect;
  const Rect moved{host->rect.left + place.left, host->rect.top + place.top, host->rect.left + place.right,
                   host->rect.top + place.bottom};
  return IntersectRect(moved, host->rect);
}
