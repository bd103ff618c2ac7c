#include "engine/resources/PlayerFrame.h"

PlayerFramePool& PlayerFramePool::Instance() {
  // Never destroyed: players of GUIs that outlive static destruction may
  // still give their records back.
  static PlayerFramePool* pool = new PlayerFramePool();
  return *pool;
}

PlayerFrame* PlayerFramePool::Acquire() {
  if (idle_.empty()) return new PlayerFrame();
  PlayerFrame* frame = idle_.back();
  idle_.pop_back();
  *frame = PlayerFrame{};
  return frame;
}

void PlayerFramePool::Release(PlayerFrame* frame) {
  if (frame) idle_.push_back(frame);
}
