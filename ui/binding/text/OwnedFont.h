#pragma once
// A font a bound control made for itself: taken off the control before it
// is destroyed, so the control never draws with a freed handle.
#include "engine/graphics/GraphicsApi.h"

template <class Control>
void ReleaseOwnedFont(Control& control, FontHandle* font) {
  if (!*font) return;
  control.SetFont(0);
  DestroyXFont(*font);
  *font = 0;
}

// Replaces the control's own font with a new one from the record's values.
template <class Control>
void MakeOwnedFont(Control& control, FontHandle* font, const char* face, int32_t size, int32_t style,
                   int32_t styleEx) {
  ReleaseOwnedFont(control, font);
  *font = CreateXFont(face, size, static_cast<uint32_t>(style), static_cast<uint32_t>(styleEx));
  control.SetFont(*font);
}
