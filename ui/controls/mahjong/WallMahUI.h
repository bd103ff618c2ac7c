#pragma once
// A seat's part of the wall: two layers of stacked tiles, each drawn as up to
// two runs (before and after a gap), so that tiles taken from the front and
// from the back of the wall leave holes where they belong. The list given
// holds the places in order, two per stack (even lower, odd upper); code 0
// is an empty place, and an upper tile without one beneath drops down.
#include <cstdint>

#include "engine/gui/GUI.h"
#include "ui/controls/mahjong/MahTileTypes.h"

class HandMahUI;

// How one layer of the wall splits into runs.
struct WallLayerCount {
  int32_t lead = 0;    // empty places before the first tile
  int32_t gap = 0;     // empty places between the runs
  int32_t first = 0;   // tiles of the first run
  int32_t second = 0;  // tiles of the second run
  bool operator==(const WallLayerCount&) const = default;
};

class WallMahUI : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  WallMahUI();
  ~WallMahUI() override = default;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnCreate(int32_t width, int32_t height) override;

  void SetDirection(int direction, int apply);
  int SetGroup(int group, int apply);
  int ApplyStyle();
  int ClearRuns(int relayout);
  void SetWall(const MahTileList& places);
  void Layout();

  // Runs 1-4: upper before the gap, lower before, upper after, lower after.
  HandMahUI* Run(int i) const { return runs_[i]; }
  const WallLayerCount& Upper() const { return upper_; }
  const WallLayerCount& Lower() const { return lower_; }
  const MahTileStyle& GetStyle() const { return style_; }

 private:
  HandMahUI* runs_[4] = {nullptr, nullptr, nullptr, nullptr};
  uint8_t direction_ = 0;
  MahTileStyle style_{1, 0, 0, 0};
  WallLayerCount upper_, lower_;
  uint8_t places_ = 0;
};

// Counts one layer's first count places into lead, first run, gap and
// second run, and answers the tiles of each run.
WallLayerCount CountWallLayer(const MahTileList& layer, size_t count, MahTileList* first, MahTileList* second);
