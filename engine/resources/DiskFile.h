/*
 * Declares the IFile implementation that wraps a single native file.
 */
#pragma once
// The disk file object behind CreateDiskFile.

#include "engine/resources/FileAccess.h"
#include "platform/File.h"

// An object starts out closed and can be opened again after Close.
class DiskFile : public IFile {
 public:
  ~DiskFile() override = default;
  // The object frees itself, so it must come from new and must not be used afterwards.
  void Release() override { delete this; }
  int Open(const char* path, uint32_t flags) override;
  int Flush() override;
  int Close() override;
  uint32_t Read(void* buffer, uint32_t count) override;
  uint32_t Write(const void* buffer, uint32_t count) override;
  uint64_t Seek(int64_t offset, int origin) override;
  uint64_t GetPosition() override;
  int SetLength(uint64_t length) override;
  uint64_t GetLength() override;
  int Lock(uint64_t offset, uint64_t count) override;
  int Unlock(uint64_t offset, uint64_t count) override;
  // No error text is kept; failures show only in the return values.
  const char* GetLastError() override { return ""; }

  // Whether the open flags are acceptable at all.
  static bool FlagsAllowed(uint32_t flags);

 private:
  platform::NativeFile file_;
};
