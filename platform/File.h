#pragma once
// A file on disk opened by the platform: the engine's disk file object sits
// on it. Paths go through the file-system adapter (GBK, either separator,
// case-insensitive lookup).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

enum class FileAccess { Read, Write, ReadWrite };
enum class FileCreation {
  OpenExisting,     // the file must exist
  CreateOrOpen,     // open it, or create it when missing
  CreateOrTruncate, // create it, or empty an existing one
  CreateNew         // create it; fails when it exists
};
enum class FileAccessHint { None, Random, Sequential };

struct FileOpenOptions {
  FileAccess access = FileAccess::Read;
  FileCreation creation = FileCreation::OpenExisting;
  FileAccessHint hint = FileAccessHint::None;
  bool inheritable = false;  // passed on to child processes
  bool writeThrough = false; // each write reaches the device before it returns
};

class NativeFile {
 public:
  NativeFile() = default;
  ~NativeFile() { Close(); }
  NativeFile(const NativeFile&) = delete;
  NativeFile& operator=(const NativeFile&) = delete;

  // Only a regular file opens: a folder, FIFO or device is refused (and
  // never waited on).
  bool Open(std::string_view gbkPath, const FileOpenOptions& options);
  bool IsOpen() const { return fd_ >= 0; }
  bool Close();
  bool Flush();
  // Bytes moved; -1 on error. Short counts only at the end of the file.
  int64_t Read(void* buffer, size_t count);
  int64_t Write(const void* buffer, size_t count);
  // origin: 0 start, 1 current, 2 end. New position, or -1 on failure.
  int64_t Seek(int64_t offset, int origin);
  int64_t Position();
  int64_t Length();  // -1 on failure
  bool SetLength(int64_t length);
  // Advisory byte-range locks (exclusive), not waiting for others.
  bool LockRange(int64_t offset, int64_t count);
  bool UnlockRange(int64_t offset, int64_t count);

 private:
  int fd_ = -1;
};

}  // namespace platform
