#include "engine/resources/ZipSupport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/TextCodec.h"

namespace zipsupport {
namespace {

constexpr size_t kMaxNameLength = 259;

// Set when a read of an archive on this thread asked for bytes past its end
// (TakeReadPastEnd).
thread_local bool t_readPastEnd = false;

struct MemoryStream {
  const unsigned char* data;
  uint64_t size;
  uint64_t position;
};

voidpf ZCALLBACK MemoryOpen(voidpf opaque, const void* filename, int mode) {
  bool reading = (mode & ZLIB_FILEFUNC_MODE_READ) != 0;
  bool writing = (mode & ZLIB_FILEFUNC_MODE_WRITE) != 0;
  auto* block = static_cast<MemoryBlock*>(opaque);
  if (filename || !reading || writing || !block || !block->data) return nullptr;
  return new (std::nothrow) MemoryStream{block->data, block->size, 0};
}

uLong ZCALLBACK MemoryRead(voidpf, voidpf stream, void* buf, uLong size) {
  auto* s = static_cast<MemoryStream*>(stream);
  if (s->position >= s->size || size > s->size - s->position) t_readPastEnd = true;
  if (s->position >= s->size) return 0;
  uint64_t n = s->size - s->position;
  if (n > size) n = size;
  std::memcpy(buf, s->data + s->position, n);
  s->position += n;
  return static_cast<uLong>(n);
}

uLong ZCALLBACK MemoryWrite(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK MemoryTell(voidpf, voidpf stream) { return static_cast<MemoryStream*>(stream)->position; }

long ZCALLBACK MemorySeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto* s = static_cast<MemoryStream*>(stream);
  int64_t delta = static_cast<int64_t>(offset);
  int64_t base;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = static_cast<int64_t>(s->position); break;
    case ZLIB_FILEFUNC_SEEK_END: base = static_cast<int64_t>(s->size); break;
    default: return -1;
  }
  int64_t target = base + delta;
  if (target < 0) return -1;
  s->position = static_cast<uint64_t>(target);  // past the end reads nothing
  return 0;
}

int ZCALLBACK MemoryClose(voidpf, voidpf stream) {
  delete static_cast<MemoryStream*>(stream);
  return 0;
}

int ZCALLBACK MemoryError(voidpf, voidpf) { return 0; }

// A pack on disk, read without stdio. minizip reads its headers a byte at a
// time and moves between the central directory and the entries; two windows
// of the file (one usually over the directory, one over the entries being
// read) serve those reads without a system call or a stream lock. A window
// holds several small entries (icons, tiles), so entries read in the pack's
// order, as a preload reads them, mostly cost no system call at all. Past
// the file's end (its size when opened) there is nothing to read, and no
// system call asks: a header may claim fields up to 64 KiB beyond the end
// that minizip then walks a few bytes at a time.
struct DiskStream {
  static constexpr size_t kWindowSize = 32768;
  struct Window {
    uint64_t start = 0;
    size_t length = 0;
    uint64_t lastUse = 0;
    unsigned char bytes[kWindowSize];
  };
  int fd = -1;
  uint64_t fileSize = 0;
  uint64_t position = 0;
  uint64_t useClock = 0;
  bool failed = false;
  Window windows[2];

  // Reads at most size bytes at offset straight from the file.
  size_t ReadAt(void* out, size_t size, uint64_t offset) {
    ssize_t n;
    do {
      n = pread(fd, out, size, static_cast<off_t>(offset));
    } while (n < 0 && errno == EINTR);
    if (n < 0) failed = true;
    return n > 0 ? static_cast<size_t>(n) : 0;
  }

  Window* Holding(uint64_t offset) {
    for (Window& w : windows)
      if (offset >= w.start && offset - w.start < w.length) return &w;
    return nullptr;
  }

  size_t Read(unsigned char* out, size_t size) {
    if (position >= fileSize || size > fileSize - position) {
      t_readPastEnd = true;
      if (position >= fileSize) return 0;
      size = static_cast<size_t>(fileSize - position);
    }
    size_t done = 0;
    while (done < size) {
      const size_t left = size - done;
      Window* w = Holding(position);
      if (!w) {
        if (left >= kWindowSize) {  // a large read bypasses the windows
          const size_t n = ReadAt(out + done, left, position);
          if (n == 0) break;
          done += n;
          position += n;
          continue;
        }
        w = windows[0].lastUse <= windows[1].lastUse ? &windows[0] : &windows[1];
        w->start = position;
        w->length = ReadAt(w->bytes, kWindowSize, position);
        if (w->length == 0) break;
      }
      w->lastUse = ++useClock;
      const size_t offset = static_cast<size_t>(position - w->start);
      const size_t n = left < w->length - offset ? left : w->length - offset;
      std::memcpy(out + done, w->bytes + offset, n);
      done += n;
      position += n;
    }
    return done;
  }
};

voidpf ZCALLBACK DiskOpen(voidpf, const void* filename, int mode) {
  bool reading = (mode & ZLIB_FILEFUNC_MODE_READ) != 0;
  bool writing = (mode & ZLIB_FILEFUNC_MODE_WRITE) != 0;
  if (!filename || !reading || writing) return nullptr;
  int fd;
  do {
    // Non-blocking, so that a FIFO or a device named as a pack cannot hang
    // the open; only a regular file is kept.
    fd = ::open(static_cast<const char*>(filename), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return nullptr;
  struct stat st {};
  auto* stream = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? new (std::nothrow) DiskStream : nullptr;
  if (!stream) {
    ::close(fd);
    return nullptr;
  }
  stream->fd = fd;
  stream->fileSize = static_cast<uint64_t>(st.st_size);
  return stream;
}

uLong ZCALLBACK DiskRead(voidpf, voidpf stream, void* buf, uLong size) {
  return static_cast<uLong>(static_cast<DiskStream*>(stream)->Read(static_cast<unsigned char*>(buf), size));
}

ZPOS64_T ZCALLBACK DiskTell(voidpf, voidpf stream) { return static_cast<DiskStream*>(stream)->position; }

long ZCALLBACK DiskSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto* s = static_cast<DiskStream*>(stream);
  int64_t base;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = static_cast<int64_t>(s->position); break;
    case ZLIB_FILEFUNC_SEEK_END: base = static_cast<int64_t>(s->fileSize); break;
    default: return -1;
  }
  int64_t target = base + static_cast<int64_t>(offset);
  if (target < 0) return -1;
  s->position = static_cast<uint64_t>(target);  // past the end reads nothing
  return 0;
}

int ZCALLBACK DiskClose(voidpf, voidpf stream) {
  auto* s = static_cast<DiskStream*>(stream);
  int r = ::close(s->fd);
  delete s;
  return r;
}

int ZCALLBACK DiskError(voidpf, voidpf stream) { return static_cast<DiskStream*>(stream)->failed ? 1 : 0; }

}  // namespace

std::string EntryNameText(std::string_view rawName, bool utf8) {
  return utf8 ? platform::Utf8ToGbk(rawName) : std::string(rawName);
}

std::string NormalizeEntryName(std::string_view rawName, bool utf8) {
  std::string name = platform::GbkTruncate(EntryNameText(rawName, utf8), kMaxNameLength);
  return platform::GbkUpperAscii(platform::GbkReplaceSeparators(name, '\\'));
}

bool IsSafeEntryName(std::string_view gbkName) {
  if (gbkName.empty() || std::memchr(gbkName.data(), '\0', gbkName.size())) return false;
  std::string name = platform::GbkReplaceSeparators(gbkName, '/');
  if (name[0] == '/') return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // a drive-letter path
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

bool TakeReadPastEnd() {
  const bool was = t_readPastEnd;
  t_readPastEnd = false;
  return was;
}

bool SizeIsSane(uint64_t uncompressed, uint64_t archiveSize) {
  return uncompressed <= kMaxEntrySize && uncompressed <= archiveSize * kMaxExpansion + 4096;
}

uint64_t TotalSizeLimit(uint64_t archiveSize) { return archiveSize * kMaxExpansion + 4096; }

bool EntriesOverlap(unzFile zip) {
  constexpr uint64_t kLocalHeaderSize = 30;
  std::vector<std::pair<uint64_t, uint64_t>> ranges;  // [first byte, end)
  ForEachEntry(zip, [&](const unz_file_info64& info, const std::string&) {
    int method = 0, level = 0;
    if (unzOpenCurrentFile2(zip, &method, &level, 1) != UNZ_OK) return true;
    const uint64_t data = unzGetCurrentFileZStreamPos64(zip);
    const int extra = unzGetLocalExtrafield(zip, nullptr, 0);
    unzCloseCurrentFile(zip);
    const uint64_t header = kLocalHeaderSize + info.size_filename + static_cast<uint64_t>(extra > 0 ? extra : 0);
    const uint64_t end = info.compressed_size > UINT64_MAX - data ? UINT64_MAX : data + info.compressed_size;
    if (data >= header) ranges.emplace_back(data - header, end);
    return true;
  });
  std::sort(ranges.begin(), ranges.end());
  for (size_t i = 1; i < ranges.size(); ++i)
    if (ranges[i].first < ranges[i - 1].second) return true;
  return false;
}

bool CurrentEntryInfo(unzFile zip, unz_file_info64* info, std::string* rawName) {
  // minizip leaves a name that fills the buffer unterminated.
  char raw[1024];
  if (unzGetCurrentFileInfo64(zip, info, raw, sizeof raw - 1, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
  size_t length = info->size_filename < sizeof raw - 1 ? info->size_filename : sizeof raw - 1;
  rawName->assign(raw, strnlen(raw, length));
  return true;
}

bool ForEachEntry(unzFile zip, const std::function<bool(const unz_file_info64&, const std::string&)>& visit) {
  // Without a zip64 end record the entry count is 16 bits: a directory of
  // more entries goes on past the count (which then holds the real count
  // modulo 65536). The walk follows the directory
  // itself: while another directory header comes right after the last one
  // read, it is an entry too, and the entries read must agree with the
  // count modulo 65536.
  constexpr uint64_t kDirectoryHeaderSize = 46;
  unz_global_info64 global{};
  if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) return false;
  const bool countMayWrap = (global.number_entry & 0xFFFF) == global.number_entry;
  unz_file_info64 info{};
  std::string name;
  uint64_t walked = 0;
  ZPOS64_T next = 0;  // where the header after the last one read would start
  bool pastCount = false;
  int r = unzGoToFirstFile(zip);
  for (;;) {
    for (; r == UNZ_OK; r = unzGoToNextFile(zip)) {
      if (!CurrentEntryInfo(zip, &info, &name) || !visit(info, name)) return false;
      ++walked;
      next = unzGetOffset64(zip) + kDirectoryHeaderSize + info.size_filename + info.size_file_extra +
             info.size_file_comment;
    }
    // A header that cannot be read before the count is reached is damage.
    const bool atCount = r == UNZ_END_OF_LIST_OF_FILE || walked >= global.number_entry;
    if (!countMayWrap || walked == 0 || !(atCount || pastCount)) return r == UNZ_END_OF_LIST_OF_FILE;
    if (unzSetOffset64(zip, next) != UNZ_OK) break;  // no header follows: the directory ends here
    pastCount = true;
    r = UNZ_OK;
    if (!CurrentEntryInfo(zip, &info, &name) || !visit(info, name)) return false;
    ++walked;
    next = unzGetOffset64(zip) + kDirectoryHeaderSize + info.size_filename + info.size_file_extra +
           info.size_file_comment;
    r = unzGoToNextFile(zip);
  }
  return (walked & 0xFFFF) == (global.number_entry & 0xFFFF);
}

bool NameIndex::Find(unzFile zip, const std::string& wanted, unz_file_info64* info) {
  std::string raw;
  auto cached = positions_.find(wanted);
  if (cached != positions_.end()) {
    if (unzSetOffset64(zip, cached->second) == UNZ_OK && CurrentEntryInfo(zip, info, &raw) &&
        NormalizeEntryName(raw, IsUtf8Name(*info)) == wanted) {
      return true;
    }
    Clear();  // the archive no longer matches what was recorded: scan it afresh
  } else if (complete_) {
    return false;
  }
  // One walk records every entry (the first of equal names wins, as in a
  // search from the start), so each later lookup is a single map access.
  bool found = false;
  ZPOS64_T foundAt = 0;
  const bool walkedAll = ForEachEntry(zip, [&](const unz_file_info64& entry, const std::string& name) {
    std::string normalized = NormalizeEntryName(name, IsUtf8Name(entry));
    const ZPOS64_T position = unzGetOffset64(zip);
    if (!found && normalized == wanted) {
      found = true;
      foundAt = position;
      *info = entry;
    }
    positions_.emplace(std::move(normalized), position);
    return true;
  });
  complete_ = walkedAll;
  return found && unzSetOffset64(zip, foundAt) == UNZ_OK;
}

zlib_filefunc64_def MemoryFileFunctions(MemoryBlock* block) {
  zlib_filefunc64_def functions{};
  functions.zopen64_file = MemoryOpen;
  functions.zread_file = MemoryRead;
  functions.zwrite_file = MemoryWrite;
  functions.ztell64_file = MemoryTell;
  functions.zseek64_file = MemorySeek;
  functions.zclose_file = MemoryClose;
  functions.zerror_file = MemoryError;
  functions.opaque = block;
  return functions;
}

unzFile OpenDiskZip(const std::string& gbkPath) {
  if (gbkPath.empty()) return nullptr;
  std::string disk = platform::ToDiskPath(gbkPath);
  zlib_filefunc64_def functions{};
  functions.zopen64_file = DiskOpen;
  functions.zread_file = DiskRead;
  functions.zwrite_file = MemoryWrite;
  functions.ztell64_file = DiskTell;
  functions.zseek64_file = DiskSeek;
  functions.zclose_file = DiskClose;
  functions.zerror_file = DiskError;
  return unzOpen2_64(disk.c_str(), &functions);
}

}  // namespace zipsupport
