#pragma once
// The parts of a list's content: its rows and their cells, the columns and
// the record a header click is reported with.
#include <cstdint>
#include <vector>

#include "engine/graphics/Color32.h"

class GUI;

// One cell: its text colour, its text and the item showing its image (none
// until an image is set).
struct ListCell {
  static constexpr size_t kTextBytes = 260;  // with the terminator
  static constexpr Color32 kDefaultColor = 0xFFFFFFFF;

  Color32 color = kDefaultColor;
  char text[kTextBytes] = {};
  GUI* image = nullptr;
};

// One row: a cell per column at the time it was made. A row released to the
// pool keeps its cells and their (hidden) image items for its next use.
struct ListRow {
  std::vector<ListCell> cells;
  bool listed = false;  // in its list's row list (not pooled)
};

// One column: its header item and how often it was clicked (0, then 1 and 2
// in turn).
struct ListColumnEntry {
  GUI* item = nullptr;
  int32_t clickState = 0;
};

// What notification 592 (6) points at: the clicked column and its new click
// state, both pointer-sized so the record reads the same on every platform.
struct ListHeaderClick {
  intptr_t column = 0;
  intptr_t state = 0;
};
