#pragma once
// The demo window's GUIs: a tiled skin background, a pulsing button and a
// panel that can be dragged by the mouse.
#include <cstdint>

#include "engine/gui/GUI.h"

// The bound skin texture tiled over the whole GUI, with the demo's title.
class SkinBackground : public GUI {
 public:
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;
};

// A button skinned with an animation that pulses while the mouse is over it;
// a click plays the click sound, is counted and printed ("click N"), so a
// script clicking it with real input sees it land.
class PulseButton : public GUI {
 public:
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;
  void OnMouseEnter() override;
  void OnMouseLeave() override;
  void OnLButton(int32_t x, int32_t y, int32_t action) override;
  int Clicks() const { return clicks_; }

 private:
  int clicks_ = 0;
};

// A titled panel that follows the mouse while its left button is held; where
// it is let go is printed ("panel dropped at X,Y" in its parent).
class DragPanel : public GUI {
 public:
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;
  void OnMoved(int32_t x, int32_t y) override;
  void OnDragEnd() override;
};
