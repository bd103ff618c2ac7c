#pragma once
// Drawing a control's content inside its own rectangle: the clip in force is
// narrowed to the rectangle for the call and put back afterwards, so a
// control inside a clipped parent never lifts the parent's clip.
#include "engine/graphics/Rect.h"
#include "engine/gui/GUI.h"

template <typename Draw>
void DrawClipped(GUI* control, const Rect& area, Draw&& draw) {
  Rect previous;
  if (!control->SetClipRect(nullptr, &previous)) return;  // no surface
  const Rect clip = previous.IsEmpty() ? area : IntersectRect(previous, area);
  if (!clip.IsEmpty()) {
    control->SetClipRect(&clip, nullptr);
    draw();
  }
  control->SetClipRect(previous.IsEmpty() ? nullptr : &previous, nullptr);
}
