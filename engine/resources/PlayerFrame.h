#pragma once
// One frame of a GUI's animation player, and the process-wide pool its
// records come from (GUIs rebind their skins often; records are reused).

#include <cstdint>
#include <vector>

#include "engine/SoundModule.h"
#include "engine/graphics/TextureRegion.h"

struct PlayerFrame {
  int32_t blendMode = 0;  // BlendMode 1..4, anything else: the surface's mode
  int32_t delay = 0;      // ticks to stay on the frame, less one
  TextureRegion region{0, 0, 0, 0, 0, 0};
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  SoundHandle effect = 0;  // played when the frame is shown
};

// The pool is used on the UI thread only and takes no lock.
class PlayerFramePool {
 public:
  static PlayerFramePool& Instance();
  // A zeroed record, reused when one is idle.
  PlayerFrame* Acquire();
  void Release(PlayerFrame* frame);
  size_t IdleCount() const { return idle_.size(); }

 private:
  std::vector<PlayerFrame*> idle_;
};
