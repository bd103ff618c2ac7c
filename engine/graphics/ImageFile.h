#pragma once
// An image file being written: the bytes go to a temporary file beside the
// target, which replaces the target only once every write and the close have
// succeeded. A failed write therefore never leaves a broken or empty file in
// place of a good one.
#include <cstddef>
#include <cstdio>
#include <string>

class ImageFile {
 public:
  explicit ImageFile(const char* path);
  ~ImageFile();  // removes the temporary file unless committed
  ImageFile(const ImageFile&) = delete;
  ImageFile& operator=(const ImageFile&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  std::FILE* Stream() { return file_; }
  bool Write(const void* data, size_t size);
  // Flushes, closes and renames onto the target; false when anything failed.
  bool Commit();

 private:
  std::string target_;
  std::string temp_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};
