#pragma once
// An animate resource: an ordered list of frames with the animation's
// shift, size and clip flag.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/resources/AnimationFrame.h"

class AnimationData {
 public:
  static constexpr uint32_t kMagic = 0x494E4189;  // bytes 0x89 'A' 'N' 'I'
  static constexpr uint32_t kVersion = 0x020502D2;
  static constexpr uint32_t kHeaderSize = 52;

  virtual ~AnimationData() = default;

  void SetShift(int32_t x, int32_t y);
  int32_t GetShiftX() const { return shiftX_; }
  int32_t GetShiftY() const { return shiftY_; }
  // Negative sizes are stored as 0 (0 = take each frame's own size).
  void SetSize(int32_t width, int32_t height);
  int32_t GetWidth() const { return width_; }
  int32_t GetHeight() const { return height_; }
  int SetClip(int clip);
  int IsClipped() const { return clip_; }

  int GetFrameCount() const;
  int GetFrameListLength() const { return static_cast<int>(frames_.size()); }
  AnimationFrame* GetFrame(int index) const;
  // 0 inserts at the front, -1 appends, 1..length-1 inserts before that
  // frame; anything else is refused with a log line (null).
  AnimationFrame* InsertFrame(int position);
  int DeleteFrame(int index);
  int ClearFrames();

  const char* GetFrameKeyword(int index) const;
  // The first frame from start on whose keyword equals the text (with case), or -1.
  int FindFrame(const char* keyword, int start) const;
  // Frames from start on (all of them for a null keyword, else those named so).
  int CountFrames(const char* keyword, int start) const;
  int32_t GetFrameWidth(int index) const;
  int32_t GetFrameHeight(int index) const;

 private:
  int32_t shiftX_ = 0;
  int32_t shiftY_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int clip_ = 0;
  uint32_t storedFrameCount_ = 0;  // 0: the count is the list's length
  std::vector<std::unique_ptr<AnimationFrame>> frames_;
};
