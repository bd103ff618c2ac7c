#pragma once
// The setup record of a list view, as the layout binding fills it from a
// list view's attributes, and the values a list view works with.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/Color32.h"

struct ListViewStyle {
  std::string ResLeft;    // skin of the first header item
  std::string ResMiddle;  // skin of the header items between the first and the last
  std::string ResRight;   // skin of the last header item
  Color32 TextColor = 0;    // header titles
  Color32 BorderColor = 0;  // their one-pixel outline
  int32_t UseChild = 0;     // 1: the bars come from outside, 0: the list view makes them
  std::string ResHor;       // image of the horizontal bar the list view makes
  std::string ResVer;       // image of the vertical bar
  int32_t DisHor = 0;       // gap between the rows area and the horizontal bar
  int32_t DisVer = 0;       // gap between the rows area and the vertical bar
  int32_t StartXHor = 0;    // x at which the horizontal bar starts
  int32_t StartYVer = 0;    // y at which the vertical bar starts
  int32_t AutoHideHor = 0;  // hide a bar while it has nothing to scroll
  int32_t AutoHideVer = 0;
  Color32 CellColor = 0;      // given to every cell SetCell writes
  Color32 SelectColor = 0;    // text of the selected row
  Color32 SelectBkColor = 0;  // background of the selected row
  // Columns: "key'title'width" pieces joined by ",".
  std::string HeadCols;
  // Backgrounds and text colours of the first rows, one each, then of all
  // further rows in turn.
  std::vector<Color32> RowBkColors, CyclicBkColors, RowTextColors, CyclicTextColors;
};

// A column: its width in pixels and its title.
struct ListColumnInfo {
  int32_t width = 0;
  char title[64] = {};
};

// One cell write. The texts are the caller's and are read during the call;
// an empty image name means no image.
struct ListViewCell {
  const char* column = "";
  const char* text = "";
  const char* image = "";
  int32_t frame = 0;
};
