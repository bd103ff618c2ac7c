#include "engine/resources/ZipSupport.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/FileSystem.h"
#include "platform/TextCodec.h"

namespace zipsupport {
namespace {

constexpr size_t kMaxNameLength = 259;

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

bool SizeIsSane(uint64_t uncompressed, uint64_t archiveSize) {
  return uncompressed <= kMaxEntrySize && uncompressed <= archiveSize * kMaxExpansion + 4096;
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
  unz_file_info64 info{};
  std::string name;
  int r = unzGoToFirstFile(zip);
  for (; r == UNZ_OK; r = unzGoToNextFile(zip)) {
    if (!CurrentEntryInfo(zip, &info, &name) || !visit(info, name)) return false;
  }
  return r == UNZ_END_OF_LIST_OF_FILE;
}

bool NameIndex::Find(unzFile zip, const std::string& wanted, unz_file_info64* info) {
  std::string raw;
  auto cached = positions_.find(wanted);
  if (cached != positions_.end() && unzSetOffset64(zip, cached->second) == UNZ_OK &&
      CurrentEntryInfo(zip, info, &raw) && NormalizeEntryName(raw, IsUtf8Name(*info)) == wanted) {
    return true;
  }
  if (complete_ && cached == positions_.end()) return false;
  bool found = false;
  const bool walkedAll = ForEachEntry(zip, [&](const unz_file_info64& entry, const std::string& name) {
    std::string normalized = NormalizeEntryName(name, IsUtf8Name(entry));
    positions_.emplace(normalized, unzGetOffset64(zip));
    found = normalized == wanted;
    if (found) *info = entry;
    return !found;
  });
  complete_ = walkedAll && !found;
  return found;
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
  return unzOpen64(disk.c_str());
}

}  // namespace zipsupport
