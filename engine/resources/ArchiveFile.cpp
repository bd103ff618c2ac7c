/*
 * Implements a zip archive object that is at any moment a reader, a writer or closed. Open and
 * OpenMemory close what was open before they set one of the two handles, and the other methods
 * test the handle they need. Look-ups by name go through a name index, while Extract, ListEntries
 * and TestAll walk the whole directory with ForEachEntry. All of them share the reader's position
 * and the state in Impl, so calls on one object must not run in parallel.
 */
#include "engine/resources/ArchiveFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>
#include <unordered_map>
#include <unordered_set>

#include "engine/EngineStartup.h"
#include "engine/resources/FileAccess.h"
#include "engine/resources/ZipEntryCodec.h"
#include "engine/resources/ZipSupport.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/FolderWriter.h"
#include "platform/TextCodec.h"

namespace {

// Longer paths and passwords are cut to this length, not refused.
constexpr size_t kMaxText = 259;
// The problem an extraction or test reports when the pack's directory stops
// before its last entry: the entries after it were neither read nor seen.
constexpr const char* kDirectoryName = "(directory)";
constexpr const char* kEntriesLeft = "the directory cannot be read to its end; the entries after this point are left";
constexpr uint32_t kDirectoryAttribute = 0x10;

// DOS date and time of an entry as seconds since the epoch (local time).
int64_t EntryTime(const unz_file_info64& info) {
  tm parts{};
  // The zip library gives the full year, while tm counts from 1900: 2020 becomes 120. Months start
  // at 0 in both and need no change.
  parts.tm_year = static_cast<int>(info.tmu_date.tm_year) - 1900;
  parts.tm_mon = static_cast<int>(info.tmu_date.tm_mon);
  parts.tm_mday = static_cast<int>(info.tmu_date.tm_mday);
  parts.tm_hour = static_cast<int>(info.tmu_date.tm_hour);
  parts.tm_min = static_cast<int>(info.tmu_date.tm_min);
  parts.tm_sec = static_cast<int>(info.tmu_date.tm_sec);
  // A negative value lets mktime work out whether daylight saving time applied on that date.
  parts.tm_isdst = -1;
  return static_cast<int64_t>(mktime(&parts));
}

// A folder entry: the folder attribute, or a name ending in a separator (a
// trail byte of a double-byte character is none).
bool IsDirectoryEntry(const unz_file_info64& info, const std::string& gbkName) {
  if (info.external_fa & kDirectoryAttribute) return true;
  // Both kinds of separator become '/', so the single test on the last character covers them.
  std::string name = platform::GbkReplaceSeparators(gbkName, '/');
  return !name.empty() && name.back() == '/';
}

}  // namespace

// At most one of reader and writer is set, because each open closes first. memory is a member
// since the reader's file functions hold its address for as long as the reader is open.
struct ArchiveFile::Impl {
  unzFile reader = nullptr;
  zipFile writer = nullptr;
  std::string path;
  std::string password;
  uint64_t archiveSize = 0;
  zipsupport::MemoryBlock memory;
  zipsupport::NameIndex index;                          // reader: name -> offset
  std::unordered_map<std::string, uint32_t> written;   // writer: name -> length
  // Filled by the latest look-up; GetCrc and GetSize read it straight after FindEntry succeeds.
  unz_file_info64 current{};
  std::string error;  // why the last open failed

  const char* Password() const { return password.empty() ? nullptr : password.c_str(); }

  // Looks the entry up and checks that it opens with the password.
  bool FindEntry(const char* name) {
    if (!reader || !name || !*name) return false;
    if (!index.Find(reader, zipsupport::NormalizeEntryName(name, false), &current)) return false;
    // Comes after Find, which fills current for the entry that is tested here.
    return zipsupport::PasswordFits(reader, current, Password());
  }

  // Opens the reader's archive unless its entries share bytes.
  int Opened() {
    if (reader && zipsupport::EntriesOverlap(reader)) {
      // The handle is reset as well as closed, so later calls find no reader and Close does not
      // close it a second time.
      unzClose(reader);
      reader = nullptr;
      error = "overlapped entries";
    }
    return reader ? 1 : 0;
  }
};
ArchiveFile::ArchiveFile() : impl_(new Impl) {}

ArchiveFile::~ArchiveFile() {
  // A writer that is still open is finished here with the default comment; zipClose writes the
  // central directory, without which the zip cannot be read.
  Close(nullptr);
  delete impl_;
}

int ArchiveFile::OpenMemory(const void* data, uint32_t size, const char* password) {
  // Bad arguments return before Close, so an archive that is already open stays open.
  if (!data || size == 0) return 0;
  Close(nullptr);
  impl_->path = "PackMemory";
  impl_->password = platform::GbkTruncate(password ? password : "", kMaxText);
  // Set only after the Close above, which empties memory. The bytes are not copied, so they must
  // stay valid until the next Close.
  impl_->memory.data = static_cast<const unsigned char*>(data);
  impl_->memory.size = size;
  impl_->archiveSize = size;
  zlib_filefunc64_def functions = zipsupport::MemoryFileFunctions(&impl_->memory);
  impl_->reader = unzOpen2_64(nullptr, &functions);
  if (!impl_->reader) impl_->error = "not a zip archive";
  return impl_->Opened();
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
      // A negative file size counts as 0. archiveSize is what the size limits in Read, Extract and
      // TestAll are worked out from.
      impl_->archiveSize = static_cast<uint64_t>(std::max<int64_t>(platform::FileSize(full), 0));
      if (!impl_->reader) impl_->error = "not a readable zip archive";
      return impl_->Opened();
    case 1:
    case 2: {
      std::string disk = platform::ToDiskPath(full);
      // Mode 1 starts an empty zip; mode 2 appends entries to the zip that is already there.
      impl_->writer = zipOpen64(disk.c_str(), mode == 1 ? APPEND_STATUS_CREATE : APPEND_STATUS_ADDINZIP);
      return impl_->writer ? 1 : 0;
    }
    // An unknown mode still has closed the previous archive by now.
    default:
      return 0;
  }
}

int ArchiveFile::Close(const char* comment) {
  int result = 0;
  if (impl_->writer) {
    // Only a writer uses the comment. The handle is dropped even when zipClose fails, so a failed
    // close cannot be tried again.
    result = zipClose(impl_->writer, comment && *comment ? comment : kDefaultComment) == ZIP_OK ? 1 : 0;
    impl_->writer = nullptr;
  } else if (impl_->reader) {
    result = unzClose(impl_->reader) == UNZ_OK ? 1 : 0;
    impl_->reader = nullptr;
  }
  // The index holds offsets into the archive just closed and must not outlive it. memory is
  // emptied last, after unzClose has finished with the file functions that point to it. The path
  // and password stay until the next open.
  impl_->index.Clear();
  impl_->written.clear();
  impl_->error.clear();
  impl_->memory = {};
  return result;
}

int ArchiveFile::Exists(const char* name) { return impl_->FindEntry(name) ? 1 : 0; }

uint32_t ArchiveFile::GetCrc(const char* name) {
  // An absent entry also answers 0, so a caller that must tell it from a checksum of 0 has to ask
  // Exists.
  return impl_->FindEntry(name) ? static_cast<uint32_t>(impl_->current.crc) : 0;
}

uint32_t ArchiveFile::GetSize(const char* name) {
  if (!impl_->FindEntry(name)) return 0;
  uint64_t size = impl_->current.uncompressed_size;
  // Larger sizes are capped, not cut to their low 32 bits: an entry of 5 GiB answers 0xFFFFFFFF,
  // where a plain cast would give 1 GiB.
  return size > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(size);
}

uint32_t ArchiveFile::Read(const char* name, void* buffer, uint32_t length) {
  if (!impl_->reader || !name || !*name || !buffer || length == 0) return 0;
  if (!impl_->index.Find(impl_->reader, zipsupport::NormalizeEntryName(name, false), &impl_->current)) return 0;
  // The whole entry is read so that its checksum is always checked.
  uint32_t size = 0;
  zipsupport::EntryFault fault;
  unsigned char* data = zipsupport::ReadCurrentEntry(impl_->reader, impl_->current, impl_->Password(),
                                                     impl_->archiveSize, &size, &fault);
  if (!data) return 0;
  // A 10-byte entry gives 4 bytes for length 4 and 10 for length 64; the buffer beyond the count
  // is left as it was. An empty entry answers 0, the same as a failure.
  uint32_t count = size < length ? size : length;
  std::memcpy(buffer, data, count);
  std::free(data);
  return count;
}

int ArchiveFile::ExtractAll(const char* folder, const char* password) {
  // The reasons are dropped here; callers that need them use Extract.
  return Extract(folder, password, false).written;
}

ArchiveExtraction ArchiveFile::Extract(const char* folder, const char* password, bool makeFolders) {
  ArchiveExtraction result;
  if (!impl_->reader || !folder || !*folder) return result;
  // A password given here serves this call alone; null or empty falls back to the one given at
  // open.
  const char* pw = password && *password ? password : impl_->Password();
  const std::string root = AbsolutePath(folder);
  // The result is not looked at, because the writer's IsOpen below decides whether the folder can
  // be used.
  if (makeFolders) MakeDirectories(root.c_str());
  platform::FolderWriter writer(root);
  if (!writer.IsOpen()) {
    result.problems.push_back({folder, "the folder cannot be opened"});
    return result;
  }
  std::unordered_set<std::string> seen;
  // Counts down the declared sizes of the file entries, so the limit holds for the sum and not
  // just for each entry.
  uint64_t budget = zipsupport::TotalSizeLimit(impl_->archiveSize);
  const bool whole = zipsupport::ForEachEntry(impl_->reader, [&](const unz_file_info64& info, const std::string& raw) {
    const bool utf8 = zipsupport::IsUtf8Name(info);
    std::string name = zipsupport::EntryNameText(raw, utf8);
    const bool isDirectory = IsDirectoryEntry(info, name);
    // Counted before any refusal, so files minus written is the number of file entries that were
    // not extracted.
    if (!isDirectory) ++result.files;
    // Returns true, which keeps the walk going: one bad entry is noted and the next is still
    // tried. The walk therefore never stops on the callback's account, and whole is false only for
    // a directory that breaks off.
    auto refuse = [&](const std::string& reason) {
      result.problems.push_back({name, reason});
      return true;
    };
    // The name comes from the archive and becomes a path below root, so this check must stay ahead
    // of every write.
    if (!zipsupport::IsSafeEntryName(name)) return refuse("unsafe name");
    // Normalised names are compared, so "a/b.txt" and "A\B.TXT" are the same file. The name is
    // noted before the later checks, so a first entry that fails them still keeps a second one
    // out.
    if (!isDirectory && !seen.insert(zipsupport::NormalizeEntryName(raw, utf8)).second)
      return refuse("a second entry of an earlier name (the first is kept)");
    if (!zipsupport::PasswordFits(impl_->reader, info, pw)) return refuse("wrong password");
    platform::FolderWriteResult written;
    if (isDirectory) {
      written = writer.MakeFolders(name);
      return written == platform::FolderWriteResult::kDone ? true : refuse(platform::FolderWriteResultText(written));
    }
    // Compared before subtracting, since the unsigned budget would wrap. With 100 left, an entry
    // of 60 leaves 40, one of 50 is refused, and a later one of 30 still fits.
    if (info.uncompressed_size > budget) return refuse("the pack's total size limit is reached");
    budget -= info.uncompressed_size;
    uint32_t size = 0;
    zipsupport::EntryFault fault;
    unsigned char* data = zipsupport::ReadCurrentEntry(impl_->reader, info, pw, impl_->archiveSize, &size, &fault);
    if (!data) return refuse(zipsupport::EntryFaultText(fault));
    written = writer.WriteFile(name, data, size, EntryTime(info), makeFolders);
    std::free(data);
    if (written != platform::FolderWriteResult::kDone) return refuse(platform::FolderWriteResultText(written));
    ++result.written;
    return true;
  });
  if (!whole) result.problems.push_back({kDirectoryName, kEntriesLeft});
  return result;
}

uint32_t ArchiveFile::AddData(const char* entryName, const void* data, uint32_t length) {
  if (!impl_->writer || !entryName || !*entryName || !data || length == 0) return 0;
  std::string key = zipsupport::NormalizeEntryName(entryName, false);
  // Refuses a name already added since the archive was opened, compared in normalised form; the
  // entry itself is written under entryName as given.
  if (impl_->written.count(key)) return 0;
  time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  if (!zipsupport::WriteEntry(impl_->writer, entryName, data, length, impl_->Password(), local)) return 0;
  // Noted only after a successful write, so an add that failed can be tried again under the same
  // name.
  impl_->written.emplace(key, length);
  return length;
}

uint32_t ArchiveFile::AddFile(const char* entryName, const char* diskPath) {
  if (!impl_->writer || !entryName || !*entryName || !diskPath || !*diskPath) return 0;
  uint32_t size = 0;
  // The last argument keeps the search to the disk, so a missing file is not taken from a pack.
  unsigned char* data = LoadFile(diskPath, &size, 1);
  // An empty file is not stored and answers 0, as AddData refuses a length of 0.
  uint32_t stored = data && size ? AddData(entryName, data, size) : 0;
  FreeFileBuffer(data);
  return stored;
}

std::vector<ArchiveEntryInfo> ArchiveFile::ListEntries(std::vector<ArchiveEntryProblem>* problems) {
  std::vector<ArchiveEntryInfo> entries;
  if (!impl_->reader) return entries;
  const bool whole = zipsupport::ForEachEntry(impl_->reader, [&](const unz_file_info64& info, const std::string& raw) {
    ArchiveEntryInfo entry;
    entry.name = zipsupport::EntryNameText(raw, zipsupport::IsUtf8Name(info));
    entry.crc = static_cast<uint32_t>(info.crc);
    entry.compressedSize = info.compressed_size;
    entry.size = info.uncompressed_size;
    // Bit 0 of the general purpose flags marks an encrypted entry in the zip format. The listing
    // needs no password, as no entry data is read.
    entry.encrypted = (info.flag & 1) != 0;
    entry.directory = IsDirectoryEntry(info, entry.name);
    entries.push_back(std::move(entry));
    return true;
  });
  if (!whole && problems) problems->push_back({kDirectoryName, kEntriesLeft});
  return entries;
}

std::vector<ArchiveEntryProblem> ArchiveFile::TestAll() {
  std::vector<ArchiveEntryProblem> problems;
  if (!impl_->reader) return problems;
  uint64_t budget = zipsupport::TotalSizeLimit(impl_->archiveSize);
  const bool whole = zipsupport::ForEachEntry(impl_->reader, [&](const unz_file_info64& info, const std::string& raw) {
    std::string name = zipsupport::EntryNameText(raw, zipsupport::IsUtf8Name(info));
    if (IsDirectoryEntry(info, name)) return true;
    // Works as in Extract: an entry over the remaining budget is reported unread and costs
    // nothing, while one that is read is charged even if it then fails.
    if (info.uncompressed_size > budget) {
      problems.push_back({name, "the pack's total size limit is reached"});
      return true;
    }
    budget -= info.uncompressed_size;
    uint32_t size = 0;
    zipsupport::EntryFault fault;
    unsigned char* data =
        zipsupport::ReadCurrentEntry(impl_->reader, info, impl_->Password(), impl_->archiveSize, &size, &fault);
    if (!data) problems.push_back({name, zipsupport::EntryFaultText(fault)});
    // data is null after a failed read, which free accepts.
    std::free(data);
    return true;
  });
  if (!whole) problems.push_back({kDirectoryName, kEntriesLeft});
  return problems;
}

// The pointer goes into the object's own string and holds only until the next open or Close.
const char* ArchiveFile::GetLastError() { return impl_->error.c_str(); }

IArchive* CreateArchiveFile() { return new (std::nothrow) ArchiveFile(); }
