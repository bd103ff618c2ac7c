#pragma once
// A GUI's own copy of a run of animation frames (or of one texture region)
// with its playback state: current frame, frame changes left, step and the
// delay countdown.

#include <cstdint>
#include <vector>

#include "engine/resources/PlayerFrame.h"

class AnimationPlayer {
 public:
  AnimationPlayer() = default;
  ~AnimationPlayer();
  AnimationPlayer(const AnimationPlayer&) = delete;
  AnimationPlayer& operator=(const AnimationPlayer&) = delete;

  // Loops 0: not playing; below 0: endless; above 0: loops times (frame
  // count / |step|) frame changes. A step of 0 with loops above 0 is refused.
  int Play(int loops, int step, int mute);
  // Ends playback at once and inverts the sound-on flag: frame sounds that
  // were on are off until the next Play, and the other way round.
  int Stop();
  // Selects a frame, indices taken modulo the count (-1 = the last).
  int SetFrame(int index, int mute, int force);
  int Restart(int loops, int step, int mute);
  // One tick: 1 while playing, 0 when not playing or when playback ends.
  int Advance(int mute);
  // Mode 0 set, 1 add, 2 subtract; a frame below 0 changes every frame.
  void SetAlpha(int alpha, int mode, int frame);

  PlayerFrame* GetCurrentFrame() const;
  int32_t GetWidth(int ofCurrentFrame) const;
  int32_t GetHeight(int ofCurrentFrame) const;
  void ClearChanged() { changed_ = 0; }
  // Gives every record back to the pool.
  void Clear();
  int Append(PlayerFrame* frame);
  // Exchanges the frame lists and the geometry (size, shift, clip) of two
  // players; the playback state of each stays.
  void SwapFrames(AnimationPlayer& other);
  void SetGeometry(int32_t width, int32_t height, int32_t shiftX, int32_t shiftY, int clip);

  int FrameCount() const { return static_cast<int>(frames_.size()); }
  PlayerFrame* GetFrame(int index) const;
  int32_t GetShiftX() const { return shiftX_; }
  int32_t GetShiftY() const { return shiftY_; }
  int IsClipped() const { return clip_; }
  int IsSoundOn() const { return soundOn_; }
  int IsStopped() const { return stopped_; }
  int IsChanged() const { return changed_; }
  int GetCurrentIndex() const { return current_; }
  int GetStep() const { return step_; }
  int GetLeft() const { return left_; }
  int GetCountdown() const { return countdown_; }

 private:
  std::vector<PlayerFrame*> frames_;  // records of the pool, owned
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t shiftX_ = 0;
  int32_t shiftY_ = 0;
  int clip_ = 0;
  int soundOn_ = 1;
  int stopped_ = 1;
  int changed_ = 0;
  int current_ = 0;
  int step_ = 1;
  int left_ = 0;  // frame changes left plus one; -1 endless; 0 not playing
  int countdown_ = 0;
};
