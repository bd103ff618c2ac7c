/*
 * Writes an image under a temporary name and renames it on Commit. If the open fails, file_ stays
 * null and both Write and Commit answer false.
 */
#include "engine/graphics/ImageFile.h"

#include <cstdio>

#include "engine/EngineStartup.h"
#include "platform/FileSystem.h"

ImageFile::ImageFile(const char* path) {
  if (!path || !*path) return;
  // Relative paths are resolved against the base folder; names on disk are UTF-8.
  target_ = platform::ToDiskPath(ResolvePath(path));
  temp_ = target_ + ".part~";
  file_ = std::fopen(temp_.c_str(), "wb");
}

ImageFile::~ImageFile() {
  if (file_) {
    std::fclose(file_);
    std::remove(temp_.c_str());
  }
}

bool ImageFile::Write(const void* data, size_t size) {
  if (!file_ || failed_) return false;
  // The failure is remembered, so later writes are refused and Commit cannot succeed.
  if (size && std::fwrite(data, 1, size, file_) != size) failed_ = true;
  return !failed_;
}

bool ImageFile::Commit() {
  if (!file_) return false;
  bool ok = !failed_ && std::fflush(file_) == 0 && !std::ferror(file_);
  // fclose stands first so that it runs even when ok is already false.
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  if (ok && std::rename(temp_.c_str(), target_.c_str()) == 0) return true;
  std::remove(temp_.c_str());
  return false;
}
