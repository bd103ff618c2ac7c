/*
 * Edits and searches an ordered list that owns its frames. Lookups answer null or -1 when nothing
 * fits, while InsertFrame and DeleteFrame also log a bad position. A frame pointer handed out
 * stays the list's property and ends with DeleteFrame, ClearFrames or the animation itself. A
 * width or height set on the animation takes precedence over the frame's own rectangle.
 */
#include "engine/resources/AnimationData.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/LogFile.h"

void AnimationData::SetShift(int32_t x, int32_t y) {
  shiftX_ = x;
  shiftY_ = y;
}

void AnimationData::SetSize(int32_t width, int32_t height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

int AnimationData::SetClip(int clip) {
  int previous = clip_;
  clip_ = clip != 0 ? 1 : 0;
  return previous;
}

int AnimationData::GetFrameCount() const {
  // A stored count other than 0 hides the list's length, so code that indexes frames_ checks
  // GetFrameListLength instead.
  return storedFrameCount_ != 0 ? static_cast<int>(storedFrameCount_) : GetFrameListLength();
}

AnimationFrame* AnimationData::GetFrame(int index) const {
  if (index < 0 || index >= GetFrameListLength()) return nullptr;
  return frames_[static_cast<size_t>(index)].get();
}

// With three frames, 1 and 2 insert in the middle and 3 is refused: appending takes -1. An empty
// list accepts just 0 and -1.
AnimationFrame* AnimationData::InsertFrame(int position) {
  const int length = GetFrameListLength();
  size_t at;
  if (position == 0) {
    at = 0;
  } else if (position == -1) {
    at = frames_.size();
  } else if (position >= 1 && position < length) {
    at = static_cast<size_t>(position);
  } else {
    WriteLog(kLogToFile, "Animate => 创建动画单元帧失败, 无效单元帧索引.");
    return nullptr;
  }
  auto frame = std::unique_ptr<AnimationFrame>(new (std::nothrow) AnimationFrame());
  if (!frame) {
    WriteLog(kLogToFile, "Animate => 创建动画单元帧失败, 内存分配失败.");
    return nullptr;
  }
  // Taken now because the move below empties frame. The list stores pointers, so its growth does
  // not move frames handed out earlier.
  AnimationFrame* raw = frame.get();
  frames_.insert(frames_.begin() + static_cast<ptrdiff_t>(at), std::move(frame));
  return raw;
}

int AnimationData::DeleteFrame(int index) {
  if (index < 0 || index >= GetFrameListLength()) {
    WriteLog(kLogToFile, "Animate => 删除动画单元帧失败, 无效单元帧索引.");
    return 0;
  }
  // Destroys the frame; the ones after it move down by one index.
  frames_.erase(frames_.begin() + index);
  return 1;
}

int AnimationData::ClearFrames() {
  frames_.clear();
  return 1;
}

const char* AnimationData::GetFrameKeyword(int index) const {
  if (index < 0 || index >= GetFrameCount()) return nullptr;
  // GetFrame checks the list's length again, so a stored count beyond the list still ends in null.
  const AnimationFrame* frame = GetFrame(index);
  return frame ? frame->GetKeyword() : nullptr;
}

int AnimationData::FindFrame(const char* keyword, int start) const {
  if (!keyword) return -1;
  // A negative start searches from the front. Passing the last hit plus 1 finds the next frame
  // with the same keyword.
  for (int i = std::max(start, 0); i < GetFrameListLength(); ++i) {
    if (std::strcmp(frames_[static_cast<size_t>(i)]->GetKeyword(), keyword) == 0) return i;
  }
  return -1;
}

int AnimationData::CountFrames(const char* keyword, int start) const {
  const int length = GetFrameListLength();
  if (start >= length) return 0;
  start = std::max(start, 0);
  // With 5 frames and start 2, a null keyword answers 3.
  if (!keyword) return length - start;
  int count = 0;
  for (int i = start; i < length; ++i) {
    if (std::strcmp(frames_[static_cast<size_t>(i)]->GetKeyword(), keyword) == 0) ++count;
  }
  return count;
}

int32_t AnimationData::GetFrameWidth(int index) const {
  // A set width is answered for any index, even one without a frame.
  if (width_ != 0) return width_;
  const AnimationFrame* frame = GetFrame(index);
  return frame ? frame->GetRectWidth() : 0;
}

int32_t AnimationData::GetFrameHeight(int index) const {
  if (height_ != 0) return height_;
  const AnimationFrame* frame = GetFrame(index);
  return frame ? frame->GetRectHeight() : 0;
}
