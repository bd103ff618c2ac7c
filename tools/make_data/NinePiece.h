#pragma once
// Nine-piece skins: a square canvas of three pieces a side whose edge and
// centre pieces repeat when the skin is stretched.
#include <cstdint>
#include <string>

class Canvas;
class DataSet;

// Copies the centre line of each edge over its whole piece, so the middle
// row and column are the same all along, then lists the canvas as a texture
// with a nine-frame animation (pieces in rows) under the name.
bool AddNinePieceSkin(DataSet& data, const std::string& name, Canvas& skin, int32_t piece);
