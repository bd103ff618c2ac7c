// Which face answers a request: a named family that is installed with
// outlines; otherwise the default outline face, except that the song-face
// names, upright and not bold, are drawn from the hand-made bitmap strike
// whose em equals the requested height when one is installed.
#include <strings.h>

#include <mutex>
#include <set>
#include <string>

#include "platform/DebugOutput.h"
#include "platform/TextCodec.h"
#include "platform/freetype/BitmapStrikeFace.h"
#include "platform/freetype/FreeTypeFace.h"

namespace platform::freetype {
namespace {

// Each problem is worth one line per process, not one per font created.
void LogOnce(const std::string& line) {
  static std::mutex lock;
  static std::set<std::string> said;
  std::lock_guard<std::mutex> guard(lock);
  if (said.insert(line).second) DebugOutput(line);
}

bool IsSongFaceName(const std::string& utf8) {
  return utf8 == reinterpret_cast<const char*>(u8"宋体") || utf8 == reinterpret_cast<const char*>(u8"新宋体") ||
         strcasecmp(utf8.c_str(), kBitmapSongFamily) == 0;
}

std::unique_ptr<CodePointFace> OpenDefaultOutline(const FontRequest& request) {
  FontFile file;
  if (!FindDefaultFamily(file)) {
    LogOnce("fonts: \"WenQuanYi Zen Hei Mono\" is not installed (package fonts-wqy-zenhei); text is not drawn\n");
    return nullptr;
  }
  auto face = OpenOutlineFace(file, request);
  if (!face) LogOnce("fonts: can't load the outline face \"" + file.path + "\"; text is not drawn\n");
  return face;
}

std::unique_ptr<FontFace> OpenSongStrike(const FontRequest& request, std::unique_ptr<CodePointFace>& outline) {
  const std::vector<StrikeFile> strikes = ListBitmapStrikes(kBitmapSongFamily);
  if (strikes.empty()) {
    LogOnce(std::string("fonts: \"") + kBitmapSongFamily +
            "\" is not installed (package xfonts-wqy); song faces are drawn from outlines\n");
    return nullptr;
  }
  for (const StrikeFile& strike : strikes) {
    if (strike.pixelSize != request.height) continue;
    if (auto face = OpenStrikeFace(strike.file, request, outline)) return face;
    LogOnce("fonts: can't load the " + std::to_string(request.height) + " px strike \"" + strike.file.path +
            "\"; drawing it from outlines\n");
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<FontFace> OpenFace(const FontRequest& request) {
  const std::string name = request.faceGbk ? GbkToUtf8(request.faceGbk) : std::string();
  FontFile file;
  // A bitmap-only family found by name has no outlines: it maps to the default.
  if (!name.empty() && FindFamily(name, file)) {
    if (auto face = OpenOutlineFace(file, request)) return face;
  }
  std::unique_ptr<CodePointFace> outline = OpenDefaultOutline(request);
  if (IsSongFaceName(name) && request.weight < 600 && !request.italic) {
    if (auto strike = OpenSongStrike(request, outline)) return strike;
  }
  return outline;
}

}  // namespace platform::freetype
