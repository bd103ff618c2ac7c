#pragma once
// A seat's discarded tiles in rows (10 per row by default). The direction
// chooses the art gather, whether rows run across or down, and the corner
// from which they grow: direction 1 grows upward keeping its bottom edge,
// direction 2 leftward keeping its right edge.
#include <cstdint>
#include <vector>

#include "engine/gui/GUI.h"
#include "ui/controls/mahjong/MahTileTypes.h"

class HandMahUI;

class OutMahUI : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  OutMahUI();
  ~OutMahUI() override = default;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

  void SetDirection(int direction, int apply);
  int SetGroupId(int group, int apply);
  int SetGatherId(int gather, int apply);
  int ApplyStyle();
  int Clear(int relayout);
  void SetTiles(const MahTileList& tiles);
  void Layout();

  // Tiles per row for the next SetTiles; a length below 1 counts as 1.
  void SetRowLength(int length) { rowLength_ = length; }
  int GetRowLength() const { return rowLength_ < 1 ? 1 : rowLength_; }
  const std::vector<HandMahUI*>& Rows() const { return rows_; }
  const MahTileStyle& GetStyle() const { return style_; }

 private:
  std::vector<HandMahUI*> rows_;
  int rowLength_ = 10;
  MahTileStyle style_{1, 0, 0, 0};
  uint16_t direction_ = 0;
  MahTileList tiles_;
};
