#pragma once
// The lacquer-red button face every button strip is drawn from.
#include <cstdint>

class Canvas;

// One face of a w x h button at x = left: state 0 normal, 1 hover,
// 2 pressed, 3 disabled.
void DrawButtonFace(Canvas& c, int32_t left, int32_t w, int32_t h, int state);
