#include "engine/resources/ArchiveFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>
#include <unordered_map>

#include "engine/EngineStartup.h"
#include "engine/resources/FileAccess.h"
#include "engine/resources/ZipEntryCodec.h"
#include "engine/resources/ZipSupport.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/TextCodec.h"

namespace {

constexpr size_t kMaxText = 259;
constexpr uint32_t kDirectoryAttribute = 0x10;

// DOS date and time of an entry as seconds since the epoch (local time).
int64_t EntryTime(const unz_file_info64& info) {
  tm parts{};
  parts.tm_year = static_cast<int>(info.tmu_date.tm_year) - 1900;
  parts.tm_mon = static_cast<int>(info.tmu_date.tm_mon);
  parts.tm_mday = static_cast<int>(info.tmu_date.tm_mday);
  parts.tm_hour = static_cast<int>(info.tmu_date.tm_hour);
  parts.tm_min = static_cast<int>(info.tmu_date.tm_min);
  parts.tm_sec = static_cast<int>(info.tmu_date.tm_sec);
  parts.tm_isdst = -1;
  return static_cast<int64_t>(mktime(&parts));
}

// A folder entry: the folder attribute, or a name ending in a separator (a
// trail byte of a double-byte character is none).
bool IsDirectoryEntry(const unz_file_info64& info, const std::string& gbkName) {
  if (info.external_fa & kDirectoryAttribute) return true;
  std::string name = platform::GbkReplaceSeparators(gbkName, '/');
  return !name.empty() && name.back() == '/';
}

}  // namespace

struct ArchiveFile::Impl {
  unzFile reader = nullptr;
  zipFile writer = nullptr;
  std::string path;
  std::string password;
  uint64_t archiveSize = 0;
  zipsupport::MemoryBlock memory;
  zipsupport::NameIndex index;                          // reader: name -> offset
  std::unordered_map<std::string, uint32_t> written;   // writer: name -> length
  unz_file_info64 current{};

  const char* Password() const { return password.empty() ? nullptr : password.c_str(); }

  // Looks the entry up and checks that it opens with the password.
  bool FindEntry(const char* name) {
    if (!reader || !name || !*name) return false;
    if (!index.Find(reader, zipsupport::NormalizeEntryName(name, false), &current)) return false;
    return zipsupport::PasswordFits(reader, current, Password());
  }

  // Writes one entry below the folder; answers whether a file was written.
  bool ExtractCurrent(const std::string& folder, const char* password, const std::string& rawName, bool utf8) {
    std::string name = zipsupport::EntryNameText(rawName, utf8);
    if (!zipsupport::IsSafeEntryName(name)) return false;
    std::string target = JoinPath(name, folder);
    std::string prefix = folder == "/" ? folder : folder + "/";
    if (target.compare(0, prefix.size(), prefix) != 0 || target.size() <= prefix.size()) return false;

    bool isDirectory = IsDirectoryEntry(current, name);
    if (!zipsupport::PasswordFits(reader, current, password)) return false;
    if (isDirectory) {
      MakeDirectories(target.c_str());
      return false;
    }
    // A file counts only after a full read, a good checksum and a full write.
    uint32_t size = 0;
    bool openFailed = false;
    unsigned char* data = zipsupport::ReadCurrentEntry(reader, current, password, archiveSize, &size, &openFailed);
    if (!data) return false;
    IFile* file = CreateDiskFile(target.c_str(), kFileWrite | kFileCreate);
    if (!file) {
      std::free(data);
      return false;
    }
    bool ok = size == 0 || file->Write(data, size) == size;
    std::free(data);
    if (file->Close() == 0) ok = false;
    file->Release();
    if (!ok) {
      platform::RemoveFile(target);
      return false;
    }
    platform::SetFileModifiedTime(target, EntryTime(current));
    return true;
  }
};

ArchiveFile::ArchiveFile() : impl_(new Impl) {}

ArchiveFile::~ArchiveFile() {
  Close(nullptr);
  delete impl_;
}

int ArchiveFile::OpenMemory(const void* data, uint32_t size, const char* password) {
  if (!data || size == 0) return 0;
  Close(nullptr);
  impl_->path = "PackMemory";
  impl_->password = platform::GbkTruncate(password ? password : "", kMaxText);
  impl_->memory.data = static_cast<const unsigned char*>(data);
  impl_->memory.size = size;
  impl_->archiveSize = size;
  zlib_filefunc64_def functions = zipsupport::MemoryFileFunctions(&impl_->memory);
  impl_->reader = unzOpen2_64(nullptr, &functions);
  return impl_->reader ? 1 : 0;
}

int ArchiveFile::Open(const char* path, const char* password, int mode) {
  if (!path || !*path) return 0;
  Close(nullptr);
  impl_->path = platform::GbkTruncate(path, kMaxText);
  impl_->password = platform::GbkTruncate(password ? password : "", kMaxText);
  std::string full = AbsolutePath(impl_->path.c_str());
  switch (mode) {
    case 0:
      impl_->reader = zipsupport::OpenDiskZip(full);
      impl_->archiveSize = static_cast<uint64_t>(std::max<int64_t>(platform::FileSize(full), 0));
      return impl_->reader ? 1 : 0;
    case 1:
    case 2: {
      std::string disk = platform::ToDiskPath(full);
      impl_->writer = zipOpen64(disk.c_str(), mode == 1 ? APPEND_STATUS_CREATE : APPEND_STATUS_ADDINZIP);
      return impl_->writer ? 1 : 0;
    }
    default:
      return 0;
  }
}

int ArchiveFile::Close(const char* comment) {
  int result = 0;
  if (impl_->writer) {
    result = zipClose(impl_->writer, comment && *comment ? comment : kDefaultComment) == ZIP_OK ? 1 : 0;
    impl_->writer = nullptr;
  } else if (impl_->reader) {
    result = unzClose(impl_->reader) == UNZ_OK ? 1 : 0;
    impl_->reader = nullptr;
  }
  impl_->index.Clear();
  impl_->written.clear();
  impl_->memory = {};
  return result;
}

int ArchiveFile::Exists(const char* name) { return impl_->FindEntry(name) ? 1 : 0; }

uint32_t ArchiveFile::GetCrc(const char* name) {
  return impl_->FindEntry(name) ? static_cast<uint32_t>(impl_->current.crc) : 0;
}

uint32_t ArchiveFile::GetSize(const char* name) {
  if (!impl_->FindEntry(name)) return 0;
  uint64_t size = impl_->current.uncompressed_size;
  return size > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(size);
}

uint32_t ArchiveFile::Read(const char* name, void* buffer, uint32_t length) {
  if (!impl_->reader || !name || !*name || !buffer || length == 0) return 0;
  if (!impl_->index.Find(impl_->reader, zipsupport::NormalizeEntryName(name, false), &impl_->current)) return 0;
  // The whole entry is read so that its checksum is always checked.
  uint32_t size = 0;
  bool openFailed = false;
  unsigned char* data = zipsupport::ReadCurrentEntry(impl_->reader, impl_->current, impl_->Password(),
                                                     impl_->archiveSize, &size, &openFailed);
  if (!data) return 0;
  uint32_t count = size < length ? size : length;
  std::memcpy(buffer, data, count);
  std::free(data);
  return count;
}

int ArchiveFile::ExtractAll(const char* folder, const char* password) {
  if (!impl_->reader || !folder || !*folder) return 0;
  const char* pw = password && *password ? password : impl_->Password();
  std::string root = AbsolutePath(folder);
  int written = 0;
  zipsupport::ForEachEntry(impl_->reader, [&](const unz_file_info64& info, const std::string& raw) {
    impl_->current = info;
    if (impl_->ExtractCurrent(root, pw, raw, zipsupport::IsUtf8Name(info))) ++written;
    return true;
  });
  return written;
}

uint32_t ArchiveFile::AddData(const char* entryName, const void* data, uint32_t length) {
  if (!impl_->writer || !entryName || !*entryName || !data || length == 0) return 0;
  std::string key = zipsupport::NormalizeEntryName(entryName, false);
  if (impl_->written.count(key)) return 0;
  time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  if (!zipsupport::WriteEntry(impl_->writer, entryName, data, length, impl_->Password(), local)) return 0;
  impl_->written.emplace(key, length);
  return length;
}

uint32_t ArchiveFile::AddFile(const char* entryName, const char* diskPath) {
  if (!impl_->writer || !entryName || !*entryName || !diskPath || !*diskPath) return 0;
  uint32_t size = 0;
  unsigned char* data = LoadFile(diskPath, &size, 1);
  uint32_t stored = data && size ? AddData(entryName, data, size) : 0;
  FreeFileBuffer(data);
  return stored;
}

std::vector<ArchiveEntryInfo> ArchiveFile::ListEntries() {
  std::vector<ArchiveEntryInfo> entries;
  if (!impl_->reader) return entries;
  zipsupport::ForEachEntry(impl_->reader, [&](const unz_file_info64& info, const std::string& raw) {
    ArchiveEntryInfo entry;
    entry.name = zipsupport::EntryNameText(raw, zipsupport::IsUtf8Name(info));
    entry.crc = static_cast<uint32_t>(info.crc);
    entry.compressedSize = info.compressed_size;
    entry.size = info.uncompressed_size;
    entry.encrypted = (info.flag & 1) != 0;
    entry.directory = IsDirectoryEntry(info, entry.name);
    entries.push_back(std::move(entry));
    return true;
  });
  return entries;
}

std::vector<std::string> ArchiveFile::TestAll() {
  std::vector<std::string> failures;
  if (!impl_->reader) return failures;
  zipsupport::ForEachEntry(impl_->reader, [&](const unz_file_info64& info, const std::string& raw) {
    std::string name = zipsupport::EntryNameText(raw, zipsupport::IsUtf8Name(info));
    if (IsDirectoryEntry(info, name)) return true;
    uint32_t size = 0;
    bool openFailed = false;
    unsigned char* data =
        zipsupport::ReadCurrentEntry(impl_->reader, info, impl_->Password(), impl_->archiveSize, &size, &openFailed);
    if (!data) failures.push_back(name);
    std::free(data);
    return true;
  });
  return failures;
}

IArchive* CreateArchiveFile() { return new (std::nothrow) ArchiveFile(); }
