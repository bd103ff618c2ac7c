#pragma once
// A canvas: a back buffer, its dirty list, the clip and blend mode of later
// draw calls, and the recording of the frame's draw calls.
#include <cstdint>
#include <memory>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DirtyRectList.h"
#include "engine/graphics/DrawRecording.h"
#include "platform/PresentSink.h"

class CanvasDC {
 public:
  // Canvas modes: shown, hidden, hidden at the next present.
  static constexpr int32_t kShown = 0;
  static constexpr int32_t kHidden = 1;
  static constexpr int32_t kHiding = 2;

  CanvasDC() = default;
  virtual ~CanvasDC() = default;

  // 0 for a size of 0 or less, or when no back buffer can be had (the canvas
  // keeps its old bounds). The memory never shrinks.
  int Resize(int32_t w, int32_t h);
  // Plays the recording into the dirty rectangles. Answers 1.
  int FlushDrawCommands();
  // Copies the dirty rectangles to the sink and empties the list. Answers 1.
  int Present(platform::PresentSink* sink);
  void ResetCommands();
  // Re-marks dirty after an auxiliary rectangle changed; answers aux active.
  uint32_t UpdateExtraRects();
  // Writes a copy of the visible part by format code (PGF always compressed).
  int SaveImage(const char* path, uint8_t code) const;

  void AddDirty(const Rect* r, Rect* out) { dirty_.Add(r, out, bounds_); }
  RecordContext Context() const;

  Bitmap* GetBitmap() { return bitmap_.get(); }
  const Bitmap* GetBitmap() const { return bitmap_.get(); }
  DirtyRectList& Dirty() { return dirty_; }
  const DirtyRectList& Dirty() const { return dirty_; }
  DrawRecording& Recording() { return recording_; }
  const Rect& Bounds() const { return bounds_; }

  Color32 clearColour = 0;   // pending full clear; 0 = none
  int32_t blendMode = kBlendAlpha;
  int32_t mode = kShown;
  Rect clip;                 // empty = none
  Rect aux1, aux2;
  uint32_t auxActive = 0;

 private:
  std::unique_ptr<Bitmap> bitmap_;
  Rect bounds_;
  DirtyRectList dirty_;
  DrawRecording recording_;
};
