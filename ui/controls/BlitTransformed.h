#pragma once
// Resamples a 32-bit image into another under rotation and independent x
// and y scaling: bilinear filtering, 16.16 fixed-point stepping, per-row
// spans found by walking from the neighbouring row's span, and a soft
// one-pixel edge where the image fades out over its border pixels.
//
//   PixelView dst = PixelView::Of(target), src = PixelView::Of(image);
//   BlitTransformed(dst, src, 0.0, 0.5, 0.5);  // half size, centred
//
// The destination's centre maps to the source's centre. Who clips: this
// routine, against both views; callers pass whole images.
#include <cstdint>

#include "engine/graphics/Color32.h"

// 32-bit pixels owned elsewhere, rows top-down.
struct PixelView {
  Color32* pixels = nullptr;
  int32_t stride = 0;  // bytes from one row to the next
  int32_t width = 0;
  int32_t height = 0;

  // The pixels of an engine texture; an empty view for an invalid handle.
  static PixelView Of(uint32_t texture);
  Color32* Row(int32_t y) const {
    return reinterpret_cast<Color32*>(reinterpret_cast<unsigned char*>(pixels) + static_cast<intptr_t>(y) * stride);
  }
};

// Draws src into dst turned by angle (radians) and scaled by sx, sy; no
// result. Nothing is drawn for an empty or inconsistent view (a stride
// under the width), a scaled size under 0.0001 pixels, a non-finite
// argument, a source side over 32767 pixels (its positions would not fit
// 16.16), a 16.16 step or origin that would overflow, or a column step that
// truncates to (0, 0). No pixel outside dst is written, none outside src read.
void BlitTransformed(const PixelView& dst, const PixelView& src, double angle, double sx, double sy);
