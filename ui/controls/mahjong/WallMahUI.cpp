/*
 * Draws a wall of two-tile stacks as four HandMahUI runs: 0 and 2 are the upper layer's first and
 * second run, 1 and 3 the lower layer's. SetWall separates the layers, has CountWallLayer reduce
 * each to two runs and their empty places, and fills the widgets. Layout needs only those counts
 * to position the runs, so it can run again after a style change without the tiles.
 */
#include "ui/controls/mahjong/WallMahUI.h"

#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/MahArtConfig.h"

const RuntimeClass WallMahUI::kRuntimeClass = {"WallMahUI", sizeof(WallMahUI), &GUI::kRuntimeClass};

WallMahUI::WallMahUI() { LoadMahArt(); }

const RuntimeClass* WallMahUI::GetRuntimeClass() const { return &kRuntimeClass; }

int WallMahUI::OnCreate(int32_t, int32_t) {
  for (HandMahUI*& run : runs_) {
    if (run) continue;
    auto* r = new HandMahUI;
    if (r->Create("Mahjong", 1, 1, this, 0) != 1 || !AddChild(r, 0, 0)) {
      delete r;
      return 0;
    }
    r->Show(0);
    run = r;
  }
  return 1;
}

void WallMahUI::SetDirection(int direction, int apply) {
  direction_ = static_cast<uint8_t>(direction);
  static const MahDirectionLook kLooks[4] = {{7, 1, 0}, {4, 0, 0}, {10, 1, 1}, {13, 0, 1}};
  kLooks[direction_ < 4 ? direction_ : 3].ApplyTo(&style_);  // other values look like 3
  if (apply) ApplyStyle();
}

int WallMahUI::SetGroup(int group, int apply) {
  style_.group = static_cast<uint8_t>(group);
  if (apply) ApplyStyle();
  return 1;
}

int WallMahUI::ApplyStyle() {
  for (HandMahUI* run : runs_)
    if (run) {
      run->SetGroupId(style_.group, 0);
      run->SetGatherId(style_.gather, 1);
    }
  Layout();
  return 1;
}

// Leaves the place counts alone, so a later Layout still gives the wall its full size.
int WallMahUI::ClearRuns(int relayout) {
  for (HandMahUI* run : runs_)
    if (run) {
      run->Clear(relayout);
      run->Show(0);
    }
  return 1;
}

// Walks one layer as lead, first run, gap, second run, and appends the tiles of each run to its
// list. Codes 0 0 5 6 0 7 0 8 give lead 2, first 2, gap 1 and second 1; the empty place after 7
// ends the walk, so 8 is left out. With no second run, the trailing empty places all count as gap.
WallLayerCount CountWallLayer(const MahTileList& layer, size_t count, MahTileList* first, MahTileList* second) {
  WallLayerCount c;
  bool inSecond = false;
  for (size_t i = 0; i < count && i < layer.size(); ++i) {
    const bool tile = layer[i].code != 0;
    if (!inSecond) {
      if (tile) {
        ++c.first;
        first->push_back(layer[i]);
      } else if (c.first == 0) {
        ++c.lead;
      } else {
        ++c.gap;
        inSecond = true;
      }
    } else if (tile) {
      ++c.second;
      second->push_back(layer[i]);
    } else if (c.second == 0) {
      ++c.gap;
    } else {
      break;  // places after the second run are not shown
    }
  }
  return c;
}

void WallMahUI::SetWall(const MahTileList& places) {
  places_ = static_cast<uint8_t>(places.size());
  upper_ = lower_ = {};
  MahTileList lower, upper;
  // Places alternate within a stack: 0 is the lower tile of the first stack, 1 the upper one.
  for (size_t i = 0; i < places_; ++i) (i % 2 == 0 ? lower : upper).push_back(places[i]);
  // An odd last place belongs to no stack and is not shown: 5 places make 2 stacks.
  const size_t stacks = places_ / 2;
  for (size_t k = 0; k < stacks; ++k)
    if (upper[k].code != 0 && lower[k].code == 0) {
      lower[k] = upper[k];  // a tile with nothing beneath drops down
      upper[k].code = 0;
    }
  MahTileList runTiles[4];
  lower_ = CountWallLayer(lower, stacks, &runTiles[1], &runTiles[3]);
  upper_ = CountWallLayer(upper, stacks, &runTiles[0], &runTiles[2]);
  // Without runs only the counts are kept, not the tiles, so SetWall must be called again after
  // OnCreate.
  if (!runs_[0]) return;
  // A run refilled in place keeps its tiles (and their images); a run left
  // without tiles is cleared and hidden.
  for (int i = 0; i < 4; ++i) {
    if (runTiles[i].empty()) {
      runs_[i]->Clear(1);
      runs_[i]->Show(0);
      continue;
    }
    runs_[i]->SetTilesStyled(runTiles[i], &style_, 1);
    runs_[i]->Show(1);
    if (i % 2 == 0) runs_[i]->BringToFront();  // the upper layer lies over the lower
  }
  Layout();
}

void WallMahUI::Layout() {
  const MahGatherRecord* g = FindMahGather(style_.group, style_.gather);
  if (!g || !runs_[0]) return;
  // O shifts the lower layer down, so the upper one appears to stand on it. The size covers every
  // stack, filled or not, and stays the same as tiles are taken.
  const int32_t half = places_ / 2, W = g->disWidth, H = g->disHeight, O = g->disOverlap;
  const WallLayerCount& u = upper_;
  const WallLayerCount& l = lower_;
  switch (direction_) {
    case 0:
      runs_[0]->SetPos(0, u.lead * H);
      runs_[1]->SetPos(0, l.lead * H + O);
      runs_[2]->SetPos(0, (u.lead + u.first + u.gap) * H);
      runs_[3]->SetPos(0, (l.lead + l.first + l.gap) * H + O);
      SetSize(W, half * H + O);
      break;
    case 2:
      // Counts from the far end, so the first stack is at the bottom. With 17 stacks, lead 2,
      // first 5, gap 1 and second 9, run 0 starts at 10 * H and run 2 at 0; direction 0 would put
      // them at 2 * H and 8 * H.
      runs_[0]->SetPos(0, (half - u.lead - u.first) * H);
      runs_[1]->SetPos(0, (half - l.lead - l.first) * H + O);
      runs_[2]->SetPos(0, (half - u.lead - u.first - u.gap - u.second) * H);
      runs_[3]->SetPos(0, (half - l.lead - l.first - l.gap - l.second) * H + O);
      SetSize(W, half * H + O);
      break;
    case 3:
      // The same mirroring across: the first stack is at the right.
      runs_[0]->SetPos((half - u.lead - u.first) * W, -18);
      runs_[1]->SetPos((half - l.lead - l.first) * W, O - 18);
      runs_[2]->SetPos((half - u.lead - u.first - u.gap - u.second) * W, -18);
      runs_[3]->SetPos((half - l.lead - l.first - l.gap - l.second) * W, O - 18);
      SetSize(half * W, H + O);
      break;
    default:  // 1, and every other value
      runs_[0]->SetPos(u.lead * W, -18);
      runs_[1]->SetPos(l.lead * W, O - 18);
      runs_[2]->SetPos((u.lead + u.first + u.gap) * W, -18);
      runs_[3]->SetPos((l.lead + l.first + l.gap) * W, O - 18);
      SetSize(half * W, H + O);
      break;
  }
}
