#pragma once
// The chat's emotion picker: a grid of cells, one per frame of an emotion
// strip, each showing its frame on a cell background. A highlight follows
// the mouse from cell to cell; pressing the left button on a cell sends 36
// with the cell's index (the strip frame it shows) to the picker's notify
// target, which the room turns into its chat emotion token. A last line
// shorter than the others is filled out with blank cells.
//
//   picker->CreateSelectImage(kResEmotionSelect);
//   picker->SetLineLimit(15);
//   picker->CreateItems(kResEmotionStrip, kResEmotionCell);
#include <cstdint>
#include <vector>

#include "engine/gui/GUI.h"

class EmotionSelectUI : public GUI {
 public:
  static constexpr int32_t kDefaultLineLimit = 15;

  EmotionSelectUI();
  ~EmotionSelectUI() override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;
  // A press on the picker itself (beside the last, short line of cells)
  // chooses nothing: its 36 would read as an emotion index.
  void OnLButton(int32_t x, int32_t y, int32_t action) override;

  // Cells per line for the next CreateItems; less than 1 counts as 1.
  int SetLineLimit(int32_t n);
  int32_t GetLineLimit() const { return lineLimit_; }
  // Builds the grid, replacing an earlier one; 0 when the strip is not
  // listed (an earlier grid stays) or a part cannot be made (what was built
  // stays).
  int CreateItems(const char* strip, const char* cellBack);
  // The highlight image, replacing an earlier one; hidden and disabled.
  int CreateSelectImage(const char* image);

  GUI* GetHighlight() const { return highlight_; }
  int32_t GetCount() const { return static_cast<int32_t>(cells_.size()); }
  GUI* GetCell(int32_t i) const { return i >= 0 && i < GetCount() ? cells_[static_cast<size_t>(i)] : nullptr; }
  int32_t GetBlankCount() const { return static_cast<int32_t>(blanks_.size()); }
  int32_t GetCellWidth() const { return cellWidth_; }
  int32_t GetCellHeight() const { return cellHeight_; }

 private:
  void DestroyCells();
  // Blank cells from (x, y) to the width of the whole lines; 0 when one
  // cannot be made.
  int FillLastLine(const char* cellBack, int32_t x, int32_t y, int32_t widest);

  GUI* highlight_ = nullptr;
  std::vector<GUI*> cells_;  // children of the picker, in frame order
  std::vector<GUI*> blanks_;  // the last line's empty places, no mouse
  int32_t cellWidth_ = 30;
  int32_t cellHeight_ = 30;
  int32_t lineLimit_ = kDefaultLineLimit;
};
