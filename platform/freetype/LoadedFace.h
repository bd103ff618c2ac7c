#pragma once
// One font file opened by FreeType, with a library of its own so faces can
// be used on different threads; both are released with the object.
#include "platform/freetype/FontLookup.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform::freetype {

class LoadedFace {
 public:
  LoadedFace() = default;
  ~LoadedFace();
  LoadedFace(const LoadedFace&) = delete;
  LoadedFace& operator=(const LoadedFace&) = delete;

  // Null when the file can't be opened as a font.
  FT_FaceRec_* Load(const FontFile& file);

 private:
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
};

}  // namespace platform::freetype
