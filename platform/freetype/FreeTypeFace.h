#pragma once
// FreeType back end of the font service (faces found through fontconfig).
#include <memory>

#include "platform/FontService.h"
#include "platform/freetype/FontLookup.h"

namespace platform::freetype {

// A face whose glyphs can be asked for by Unicode code point, so one face can
// draw the characters another one lacks.
class CodePointFace : public FontFace {
 public:
  using FontFace::RenderCodePoint;
};

// The request is already checked and clamped by the common code. Song-face
// names at the pixel sizes of a bitmap strike get that strike; every other
// request an outline face.
std::unique_ptr<FontFace> OpenFace(const FontRequest& request);

// An outline face of the file at the requested height, weight and slant;
// null when the file can't be loaded or holds no outlines.
std::unique_ptr<CodePointFace> OpenOutlineFace(const FontFile& file, const FontRequest& request);

}  // namespace platform::freetype
