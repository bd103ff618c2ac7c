#pragma once
// Bitmap strike files opened once per process. FreeType reads a whole PCF
// file when it opens one (about a millisecond and a half for a song-face
// strike), and every font of a song face at 12-16 px needs one: a layout with
// a few dozen labels would spend most of its load time parsing the same five
// files again. Each file is opened once and shared by every font drawn from
// it; a FreeType face is not safe to use from two threads at once, so glyph
// loads on it are made under its lock.
#include <memory>
#include <mutex>

#include "platform/freetype/FontLookup.h"
#include "platform/freetype/LoadedFace.h"

namespace platform::freetype {

struct SharedStrike {
  std::mutex lock;       // held while the face or its glyph slot is used
  LoadedFace loaded;
  FT_FaceRec_* face = nullptr;
};

// The opened file, shared; null when it can't be opened as a font (a failure
// is not kept, so a file that appears later is still found). A file changed
// on disk since it was opened (size or modification time) is opened anew.
std::shared_ptr<SharedStrike> AcquireStrike(const FontFile& file);

}  // namespace platform::freetype
