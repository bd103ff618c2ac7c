#pragma once
// A control whose face is painted text: it owns a PaintSurface (kept in its
// class-data slot) and draws the surface's texture. Painting is one cycle:
// BeginPaint fills the texture with the key colour, callers draw on
// GetPaintCanvas(), EndPaint turns key pixels transparent and all others
// opaque. The key RGB (1, 1, 1) is the transparent background of every
// painted control.
#include <cstddef>
#include <cstdint>

#include "engine/gui/GUI.h"
#include "platform/PaintCanvas.h"

class PaintSurface;

constexpr uint32_t kPaintKey = 0xFF010101;

class uiPaintCtrl : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  uiPaintCtrl();
  ~uiPaintCtrl() override;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;
  void OnSize(int32_t width, int32_t height) override;

  // Null when the control has no surface.
  platform::PaintCanvas* GetPaintCanvas() const;
  PaintSurface* GetPaintSurface() const;
  // Both answer 1; before the first resize they change nothing visible.
  int BeginPaint(uint32_t clear, int32_t alpha);
  int EndPaint(uint32_t key, int32_t alpha);

  // Copies as much of the text as fits a buffer of `capacity` bytes with its
  // terminator, never splitting a double-byte character; a null text copies
  // as empty. Answers the bytes copied.
  static size_t CopyText(char* buffer, size_t capacity, const char* text);
};
