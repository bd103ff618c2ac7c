#pragma once
// Small pieces the tile widgets share: plain image children, binding a strip
// with its size, moves that leave unchanged places alone, and the three-piece
// shadow under a row or meld.
#include <cstdint>
#include <string>

class GUI;
struct MahGatherRecord;

// A plain child made with the caption, added at (0, 0) and kept off the
// mouse; null (nothing left behind) when it cannot be made.
GUI* MakePlainChild(GUI* parent, const char* caption, GUI* listener);
// Drops the child's image and binds all frames of the strip, taking its
// size; an empty or unlisted name leaves the child without image.
void BindFit(GUI* child, const std::string& name);
// Moves only when the place changes, so an unmoved child is not redrawn.
void MoveIfChanged(GUI* child, int32_t x, int32_t y);
// Lays the head, body (stretched) and tail of a shadow along a row of
// width x height, across or down, yOffset below the row's top.
void LayoutShadow(GUI* const pieces[3], const MahGatherRecord& g, int32_t width, int32_t height, bool vertical,
                  int32_t yOffset);
