/*
 * Puts the IFile interface over one native file. Open checks the flags, turns them into platform
 * options and opens the file; the methods that work on it first check that it is open and turn
 * negative or false platform results into 0, or into kFileSeekFailed for positions. CreateDiskFile
 * joins allocation and Open and hands out an object only when both succeed.
 */
#include "engine/resources/DiskFile.h"

#include <cstring>
#include <new>
#include <string>

bool DiskFile::FlagsAllowed(uint32_t flags) {
  // Must be refused before the switch in Open, whose default takes any unlisted value as read
  // access.
  if ((flags & kFileAccessMask) == 3) return false;
  if ((flags & kFileShareMask) > kFileShareReadWrite) return false;
  if (flags & kFileText) return false;
  // The two hints exclude each other, and the options have room for just one.
  if ((flags & kFileRandomAccess) && (flags & kFileSequentialScan)) return false;
  return true;
}

int DiskFile::Open(const char* path, uint32_t flags) {
  // An object that is already open refuses a second Open and keeps its file. The length limit
  // applies to the path as given, before it is made absolute.
  if (file_.IsOpen() || !path || !*path || std::strlen(path) > kMaxPathLength || !FlagsAllowed(flags)) return 0;
  platform::FileOpenOptions options;
  switch (flags & kFileAccessMask) {
    case kFileWrite: options.access = platform::FileAccess::Write; break;
    case kFileReadWrite: options.access = platform::FileAccess::ReadWrite; break;
    default: options.access = platform::FileAccess::Read; break;
  }
  if (flags & kFileCreate) {
    // kFileOpenAlways counts only together with kFileCreate: with both, existing content is kept;
    // with kFileCreate alone, the file is emptied.
    options.creation = (flags & kFileOpenAlways) ? platform::FileCreation::CreateOrOpen
                                                 : platform::FileCreation::CreateOrTruncate;
  }
  if (flags & kFileRandomAccess) options.hint = platform::FileAccessHint::Random;
  if (flags & kFileSequentialScan) options.hint = platform::FileAccessHint::Sequential;
  options.inheritable = !(flags & kFileNoInherit);
  options.writeThrough = (flags & kFileWriteThrough) != 0;
  // Sharing modes and unbuffered access have no counterpart here.
  return file_.Open(AbsolutePath(path), options) ? 1 : 0;
}

int DiskFile::Flush() { return file_.IsOpen() && file_.Flush() ? 1 : 0; }

int DiskFile::Close() { return file_.IsOpen() && file_.Close() ? 1 : 0; }

uint32_t DiskFile::Read(void* buffer, uint32_t count) {
  if (!file_.IsOpen() || !buffer || count == 0) return 0;
  int64_t n = file_.Read(buffer, count);
  // A failed read answers 0 just like the end of the file, so callers cannot tell the two apart.
  return n < 0 ? 0 : static_cast<uint32_t>(n);
}

uint32_t DiskFile::Write(const void* buffer, uint32_t count) {
  if (!file_.IsOpen() || !buffer || count == 0) return 0;
  int64_t n = file_.Write(buffer, count);
  return n < 0 ? 0 : static_cast<uint32_t>(n);
}

uint64_t DiskFile::Seek(int64_t offset, int origin) {
  if (!file_.IsOpen() || origin < 0 || origin > 2) return 0;
  int64_t pos = file_.Seek(offset, origin);
  // A failed seek gives kFileSeekFailed, but a closed file or a bad origin gives 0, which is also
  // a valid position.
  return pos < 0 ? kFileSeekFailed : static_cast<uint64_t>(pos);
}

uint64_t DiskFile::GetPosition() {
  if (!file_.IsOpen()) return 0;
  int64_t pos = file_.Position();
  return pos < 0 ? kFileSeekFailed : static_cast<uint64_t>(pos);
}

int DiskFile::SetLength(uint64_t length) {
  return file_.IsOpen() && file_.SetLength(static_cast<int64_t>(length)) ? 1 : 0;
}

uint64_t DiskFile::GetLength() {
  // A closed file is given -1 here so that it shares the failure path below.
  int64_t n = file_.IsOpen() ? file_.Length() : -1;
  return n < 0 ? 0 : static_cast<uint64_t>(n);
}

int DiskFile::Lock(uint64_t offset, uint64_t count) {
  return file_.IsOpen() && file_.LockRange(static_cast<int64_t>(offset), static_cast<int64_t>(count)) ? 1 : 0;
}

int DiskFile::Unlock(uint64_t offset, uint64_t count) {
  return file_.IsOpen() && file_.UnlockRange(static_cast<int64_t>(offset), static_cast<int64_t>(count)) ? 1 : 0;
}

IFile* CreateDiskFile(const char* path, uint32_t flags) {
  auto* file = new (std::nothrow) DiskFile();
  if (!file) return nullptr;
  if (!file->Open(path, flags)) {
    delete file;
    return nullptr;
  }
  return file;
}
