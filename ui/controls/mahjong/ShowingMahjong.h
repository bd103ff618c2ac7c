#pragma once
// One tile shown large with its shadow (the tile just discarded or claimed);
// it can hide itself once a show period set by its owner has run out.
#include <cstdint>

#include "engine/gui/GUI.h"
#include "ui/controls/TickTimer.h"
#include "ui/controls/mahjong/MahTileTypes.h"

class HandMahUI;
struct MahGroupRecord;

class ShowingMahjong : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  ShowingMahjong();
  ~ShowingMahjong() override = default;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnCreate(int32_t width, int32_t height) override;
  // Hides the widget at the first frame after the show period.
  int OnTick(float elapsed) override;

  // Shows the tile in the row (not the widget itself); stops the timer.
  int SetTile(const MahTileEntry& entry);
  void SetStyle(const MahTileStyle& style, int apply);
  int ApplyStyle();
  int LoadShadowImage();
  // Non-zero: hide after ms milliseconds; 0: hide now.
  void ShowFor(uint32_t ms);

  HandMahUI* Row() const { return row_; }
  GUI* Shadow() const { return shadow_; }
  const TickTimer& Timer() const { return timer_; }

 private:
  HandMahUI* row_ = nullptr;
  GUI* shadow_ = nullptr;
  MahTileStyle prevStyle_{0, 0, 0, 0};
  MahTileStyle style_{1, 1, 0, 0};
  MahTileEntry tile_;
  TickTimer timer_;
  // The group whose shadow is bound (null: none yet).
  const MahGroupRecord* shadowBound_ = nullptr;
};
