/*
 * Steps through a list of frames and counts the changes that remain. Play sets up a run; each call
 * of Advance uses up one tick of the current frame's countdown and, once it is spent, goes through
 * SetFrame, which loads the next delay and may play an effect. In left_, -1 means endless and 0
 * means ended. Appended frames belong to the player until Clear returns them to the pool or
 * SwapFrames hands them over.
 */
#include "engine/resources/AnimationPlayer.h"

#include <climits>
#include <cstdlib>
#include <utility>

AnimationPlayer::~AnimationPlayer() { Clear(); }

// Leaves the current frame and its countdown as they are; Restart also goes back to frame 0.
int AnimationPlayer::Play(int loops, int step, int mute) {
  const int count = FrameCount();
  if (count == 0) return 0;
  // A step of 0 would divide by zero and never move: refused.
  if (loops > 0 && step == 0) return 0;
  if (loops == 0) {
    left_ = 0;
  } else if (loops < 0) {
    left_ = -1;
  } else {
    // Two loops over 10 frames with step 3 give 2 * (10 / 3) = 6. The product is formed in 64 bits
    // and capped at INT_MAX.
    const long long changes = static_cast<long long>(loops) * (count / std::llabs(step));
    left_ = changes > INT_MAX ? INT_MAX : static_cast<int>(changes);
  }
  step_ = step;
  soundOn_ = mute == 0 ? 1 : 0;
  stopped_ = left_ == 0 ? 1 : 0;
  return 1;
}

int AnimationPlayer::Stop() {
  if (FrameCount() == 0) return 0;
  left_ = 0;
  stopped_ = 1;
  soundOn_ = soundOn_ ? 0 : 1;
  return 1;
}

int AnimationPlayer::SetFrame(int index, int mute, int force) {
  const int count = FrameCount();
  if (count == 0) return 0;
  index %= count;
  // The remainder keeps the sign of the index: with 5 frames, -1 stays -1 and becomes 4 here, so
  // negative steps wrap to the end.
  if (index < 0) index += count;
  changed_ = (force || index != current_) ? 1 : 0;
  current_ = index;
  const PlayerFrame* frame = frames_[static_cast<size_t>(index)];
  countdown_ = frame->delay;
  if (mute == 0 && soundOn_ && frame->effect) PlayEffect(frame->effect);
  return current_;
}

int AnimationPlayer::Restart(int loops, int step, int mute) {
  // Goes first because SetFrame reads soundOn_ to decide on the first frame's effect.
  Play(loops, step, mute);
  return SetFrame(0, mute, 1);
}

int AnimationPlayer::Advance(int mute) {
  if (left_ == 0 || stopped_) return 0;
  // The list may have been cleared or swapped for a shorter one; leaving here also keeps the
  // modulo below from dividing by zero.
  if (current_ >= FrameCount()) return 1;
  // A delay of 2 holds the frame for two calls and the third moves on; a delay of 0 moves at once.
  if (countdown_-- > 0) return 1;  // the frame stays
  // The test above left -1 here, and the ending below does not pass through SetFrame to reload it.
  countdown_ = 0;
  // The last counted change is not made: one loop over 10 frames from 0 with step 1 counts 10,
  // moves 9 times and ends on frame 9.
  if (left_ > 0 && --left_ == 0) return 0;  // ends on the current frame
  // Summed in 64 bits: a large step must not overflow before the modulo.
  const long long next = static_cast<long long>(current_) + step_;
  SetFrame(static_cast<int>(next % FrameCount()), mute, 0);
  return 1;
}

// A negative frame means the whole list. Mode 0 sets, 1 adds and 2 subtracts: from 200 with alpha
// 100 they give 100, 255 and 100.
void AnimationPlayer::SetAlpha(int alpha, int mode, int frame) {
  const int count = FrameCount();
  if (count == 0 || frame >= count || mode < 0 || mode > 2) return;
  // Just the low byte counts, so 256 acts as 0.
  const int low = alpha & 0xFF;
  const int first = frame < 0 ? 0 : frame;
  const int last = frame < 0 ? count - 1 : frame;
  for (int i = first; i <= last; ++i) {
    uint8_t& value = frames_[static_cast<size_t>(i)]->region.alpha;
    if (mode == 0) {
      value = static_cast<uint8_t>(low);
    } else if (mode == 1) {
      value = static_cast<uint8_t>(value + low < 255 ? value + low : 255);
    } else {
      value = static_cast<uint8_t>(value - low > 0 ? value - low : 0);
    }
  }
}

PlayerFrame* AnimationPlayer::GetCurrentFrame() const { return GetFrame(current_); }

PlayerFrame* AnimationPlayer::GetFrame(int index) const {
  if (index < 0 || index >= FrameCount()) return nullptr;
  return frames_[static_cast<size_t>(index)];
}

int32_t AnimationPlayer::GetWidth(int ofCurrentFrame) const {
  if (!ofCurrentFrame) return width_;
  const PlayerFrame* frame = GetCurrentFrame();
  return frame ? frame->region.w : 0;
}

int32_t AnimationPlayer::GetHeight(int ofCurrentFrame) const {
  if (!ofCurrentFrame) return height_;
  const PlayerFrame* frame = GetCurrentFrame();
  return frame ? frame->region.h : 0;
}

void AnimationPlayer::Clear() {
  PlayerFramePool& pool = PlayerFramePool::Instance();
  for (PlayerFrame* frame : frames_) pool.Release(frame);
  frames_.clear();
}

// The player takes the frame over and later releases it to the pool, so the caller must not
// release it too.
int AnimationPlayer::Append(PlayerFrame* frame) {
  if (!frame) return 0;
  frames_.push_back(frame);
  return 1;
}

// Frame ownership moves with the lists. The current index, countdown and remaining changes stay
// with each player, so a run goes on over the new frames.
void AnimationPlayer::SwapFrames(AnimationPlayer& other) {
  std::swap(frames_, other.frames_);
  std::swap(width_, other.width_);
  std::swap(height_, other.height_);
  std::swap(shiftX_, other.shiftX_);
  std::swap(shiftY_, other.shiftY_);
  std::swap(clip_, other.clip_);
}

void AnimationPlayer::SetGeometry(int32_t width, int32_t height, int32_t shiftX, int32_t shiftY, int clip) {
  width_ = width;
  height_ = height;
  shiftX_ = shiftX;
  shiftY_ = shiftY;
  clip_ = clip;
}
