/*
 * Opens a font file in a FreeType library of its own and releases both at destruction.
 */
#include "platform/freetype/LoadedFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform::freetype {

LoadedFace::~LoadedFace() {
  // The face goes first, because closing the library destroys the faces it still holds.
  if (face_) FT_Done_Face(face_);
  if (library_) FT_Done_FreeType(library_);
}

FT_FaceRec_* LoadedFace::Load(const FontFile& file) {
  if (face_ || library_) return nullptr;  // one file per object
  if (FT_Init_FreeType(&library_) != 0) return nullptr;
  if (FT_New_Face(library_, file.path.c_str(), file.index, &face_) != 0) face_ = nullptr;
  return face_;
}

}  // namespace platform::freetype
