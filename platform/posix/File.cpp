/*
 * Keeps one POSIX descriptor, fd_, for a regular file. Open fills it, Close sets it back to -1,
 * and while it is negative the other calls fail with false or -1. Open takes a GBK path and gets
 * its spelling on disk from ResolveDiskPath. Read, Write and Seek share the kernel's file offset,
 * which SetLength moves too.
 */
#include "platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/FileSystem.h"
#include "platform/posix/DiskPath.h"

namespace platform {

bool NativeFile::Open(std::string_view gbkPath, const FileOpenOptions& options) {
  // A second Open is refused while a file is held, since overwriting fd_ would leak the
  // descriptor.
  if (fd_ >= 0 || gbkPath.empty()) return false;
  int flags = 0;
  switch (options.access) {
    case FileAccess::Read: flags = O_RDONLY; break;
    case FileAccess::Write: flags = O_WRONLY; break;
    case FileAccess::ReadWrite: flags = O_RDWR; break;
  }
  switch (options.creation) {
    case FileCreation::OpenExisting: break;
    case FileCreation::CreateOrOpen: flags |= O_CREAT; break;
    case FileCreation::CreateOrTruncate: flags |= O_CREAT | O_TRUNC; break;
    // O_EXCL makes the open fail when the name exists at all, even as a dangling link.
    case FileCreation::CreateNew: flags |= O_CREAT | O_EXCL; break;
  }
  if (!options.inheritable) flags |= O_CLOEXEC;
  if (options.writeThrough) flags |= O_DSYNC;
  bool missing = false;
  std::string disk = ResolveDiskPath(gbkPath, &missing);
  // A path with a level missing names nothing to open: no system call.
  if (missing && (flags & O_CREAT) == 0) {
    // Set by hand, so the caller finds the errno a failed open would have left.
    errno = ENOENT;
    return false;
  }
  // Opened without blocking, so that a FIFO or a device cannot hang the
  // open; anything but a regular file is refused.
  int fd;
  do {
    fd = ::open(disk.c_str(), flags | O_NONBLOCK, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  struct stat st {};
  // F_SETFL takes O_NONBLOCK off again for later reads and writes; it ignores the access and
  // creation bits still in flags.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return false;
  }
  if (options.hint == FileAccessHint::Random) posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
  if (options.hint == FileAccessHint::Sequential) posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  fd_ = fd;
  return true;
}

bool NativeFile::Close() {
  if (fd_ < 0) return false;
  int r = ::close(fd_);
  // Dropped even when close reports an error: Linux has released the number by then, and closing
  // it again could hit another file.
  fd_ = -1;
  return r == 0;
}

bool NativeFile::Flush() { return fd_ >= 0 && fsync(fd_) == 0; }

int64_t NativeFile::Read(void* buffer, size_t count) {
  if (fd_ < 0) return -1;
  size_t done = 0;
  char* out = static_cast<char*>(buffer);
  // One read may return less than asked, so this goes on until count or the end of the file: with
  // 60 bytes left and count 100 it returns 60.
  while (done < count) {
    ssize_t n = ::read(fd_, out + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<int64_t>(done);
}

int64_t NativeFile::Write(const void* buffer, size_t count) {
  if (fd_ < 0) return -1;
  size_t done = 0;
  const char* in = static_cast<const char*>(buffer);
  while (done < count) {
    ssize_t n = ::write(fd_, in + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    // A failure after some bytes went out reports those bytes; -1 means nothing was written.
    if (n <= 0) return done ? static_cast<int64_t>(done) : -1;
    done += static_cast<size_t>(n);
  }
  return static_cast<int64_t>(done);
}

int64_t NativeFile::Seek(int64_t offset, int origin) {
  if (fd_ < 0) return -1;
  int whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : -1;
  if (whence < 0) return -1;
  off_t r = lseek(fd_, static_cast<off_t>(offset), whence);
  return r < 0 ? -1 : static_cast<int64_t>(r);
}

int64_t NativeFile::Position() { return Seek(0, 1); }

int64_t NativeFile::Length() {
  struct stat st {};
  if (fd_ < 0 || fstat(fd_, &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

bool NativeFile::SetLength(int64_t length) {
  // Leaves the offset at the new end; a file that grows reads as zeros in the added part.
  return fd_ >= 0 && length >= 0 && ftruncate(fd_, static_cast<off_t>(length)) == 0 &&
         lseek(fd_, static_cast<off_t>(length), SEEK_SET) >= 0;
}

namespace {
bool RangeLock(int fd, short type, int64_t offset, int64_t count) {
  // A count of 0 is refused because l_len 0 would mean everything up to the end of the file.
  if (fd < 0 || offset < 0 || count <= 0) return false;
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = static_cast<off_t>(offset);
  lock.l_len = static_cast<off_t>(count);
  // F_SETLK does not wait: a range held by another process gives false at once. These locks belong
  // to the process, so closing any of its descriptors for the file drops them.
  return fcntl(fd, F_SETLK, &lock) == 0;
}
}  // namespace

bool NativeFile::LockRange(int64_t offset, int64_t count) { return RangeLock(fd_, F_WRLCK, offset, count); }
bool NativeFile::UnlockRange(int64_t offset, int64_t count) { return RangeLock(fd_, F_UNLCK, offset, count); }

}  // namespace platform
