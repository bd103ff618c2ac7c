#pragma once
// The demo window's GUIs: a tiled skin background, a pulsing button and a
// panel that can be dragged by the mouse.
#include <cstdint>

#include "engine/gui/GUI.h"

// Draws a texture tiled over its whole size.
class SkinBackground : public GUI {
 public:
  explicit SkinBackground(uint32_t texture) : texture_(texture) {}
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;

 private:
  uint32_t texture_;
};

// A button whose face pulses while the mouse is over it and that counts clicks.
class PulseButton : public GUI {
 public:
  int OnTick(float elapsed) override;
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;
  void OnMouseEnter() override;
  void OnMouseLeave() override;
  void OnLButton(int32_t x, int32_t y, int32_t action) override;
  int Clicks() const { return clicks_; }

 private:
  float phase_ = 0.0f;
  bool hot_ = false;
  bool down_ = false;
  int clicks_ = 0;
};

// A titled panel that follows the mouse while its left button is held.
class DragPanel : public GUI {
 public:
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;
  void OnMoved(int32_t x, int32_t y) override;
};

// A texture of the demo's own: a two-tone tile with a soft diagonal.
uint32_t MakeSkinTexture();
