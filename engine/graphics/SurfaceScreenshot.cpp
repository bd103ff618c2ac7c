// Screenshots of a window surface.
#include <cstdio>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/graphics/ImageCodecs.h"
#include "engine/graphics/Surface.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace {

// The code is passed by reference because an unknown one is rewritten to kImagePGF, which keeps
// the extension and the format later given to SaveImage in step.
const char* ExtensionFor(uint8_t& code) {
  switch (code) {
    case kImageBMP: return "BMP";
    case kImagePNG: return "PNG";
    case kImageJPEG: return "JPG";
    case kImageTGA: return "TGA";
    default: code = kImagePGF; return "PGF";
  }
}

// The first "Shot%03d.<ext>" not yet in the folder, so no earlier shot is
// overwritten; empty when every number is taken.
std::string NextShotPath(const std::string& folder, const char* extension) {
  // Three digits are only a minimum: 7 gives Shot007, 1000 gives Shot1000, and the last try is
  // Shot99999. The longest name fits easily in the 32-byte buffer.
  for (int n = 0; n < 100000; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "Shot%03d.%s", n, extension);
    const std::string path = JoinPath(name, folder);
    // A directory of that name blocks the number too, since no file could be created there.
    if (!platform::FileExists(path) && !platform::DirectoryExists(path)) return path;
  }
  return {};
}

}  // namespace

// Saves the window canvas even while a scene canvas is the target. A path given by the caller is
// used as it stands, with the code passed on unchanged.
int ISurface::SaveScreenshot(const char* path, uint8_t code) {
  if (!windowCanvas_) return 0;
  std::string target;
  if (path && *path) {
    target = path;
  } else {
    const char* extension = ExtensionFor(code);
    std::string folder = GetBaseDir();
    if (!platform::IsWritableDirectory(folder)) folder = platform::UserStateDir();
    target = NextShotPath(folder, extension);
    if (target.empty()) {
      WriteLog(kLogToFile, "Screenshot: no free Shot number in %s", folder.c_str());
      return 0;
    }
  }
  return windowCanvas_->SaveImage(target.c_str(), code);
}
