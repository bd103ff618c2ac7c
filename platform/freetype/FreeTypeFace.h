#pragma once
// FreeType back end of the font service (faces found through fontconfig).
#include <memory>

#include "platform/FontService.h"

namespace platform::freetype {

// The request is already checked and clamped by the common code.
std::unique_ptr<FontFace> OpenFace(const FontRequest& request);

}  // namespace platform::freetype
