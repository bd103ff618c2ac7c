#pragma once
// Shows one rectangle of a texture (not owned), at its own size or, when the
// control is stretched, over the control's size.
#include <cstdint>

#include "engine/graphics/TextureRegion.h"
#include "engine/gui/GUI.h"

class uiQuadCtrl : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  uiQuadCtrl();
  ~uiQuadCtrl() override;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;

  // A null region or one with texture 0 clears the quad. Otherwise x < 0,
  // y < 0, width <= 0 or height <= 0 is refused (0, nothing changes). A
  // stored region sizes the control to it (a cleared one keeps the size).
  int SetQuad(const TextureRegion* region);
  int SetQuad(uint32_t texture, int32_t x, int32_t y, int32_t width, int32_t height, int32_t alpha);
  const TextureRegion& GetQuad() const { return region_; }

 private:
  TextureRegion region_{0, 0, 0, 0, 0, 0};
};
