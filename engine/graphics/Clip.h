#pragma once
// Clipping helpers shared by every drawing routine: the routine clips, returns
// when nothing is left, then loops over rows by the stride.
#include <cstdint>

#include "engine/graphics/Rect.h"

// Limits (x, y, w, h) to a width x height bitmap in place; a w or h of 0 means
// "up to the edge". Answers 1 when something is left.
int ClipToBitmap(int32_t width, int32_t height, int32_t& x, int32_t& y, int32_t& w, int32_t& h);

// Moves the end points of a segment inside clip; 0 when it misses the clip.
int ClipLine(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, const Rect& clip);
