#pragma once
// What the pack list and the archive object share over minizip: entry-name
// normalisation, the name-to-directory-offset cache, size caps and the
// memory I/O callbacks. Entry data are read and written by ZipEntryCodec.

#include <unzip.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zipsupport {

// No entry larger than this is read into memory.
constexpr uint64_t kMaxEntrySize = 256ull << 20;
// Deflate cannot expand more than about 1032 : 1; a claimed size beyond that
// against the whole archive's size is a lie.
constexpr uint64_t kMaxExpansion = 1100;

// The comparison form of an entry name: GBK (names flagged as UTF-8 are
// converted), at most 259 bytes, "/" turned into "\", letters upper-cased.
std::string NormalizeEntryName(std::string_view rawName, bool utf8);
// The entry's name as GBK (converted when flagged as UTF-8).
std::string EntryNameText(std::string_view rawName, bool utf8);
inline bool IsUtf8Name(const unz_file_info64& info) { return (info.flag & 0x800) != 0; }

// Whether an entry name may be written below a folder: not absolute (no
// leading separator, no drive), no ".." segment, not empty.
bool IsSafeEntryName(std::string_view gbkName);

// Whether a claimed uncompressed size is acceptable for an archive of the
// given size.
bool SizeIsSane(uint64_t uncompressed, uint64_t archiveSize);
// The most bytes one extraction or test of a whole archive of the given
// size may write: what its data could expand to if no entry shares data.
uint64_t TotalSizeLimit(uint64_t archiveSize);

// Whether a read of an archive on this thread asked for bytes past the
// archive's end since the last call, which clears it. minizip takes what
// lies past the end for zeros: an entry it cannot open after such a read
// lies (partly) past the end rather than being damaged.
bool TakeReadPastEnd();

// Whether two entries claim the same bytes of the archive (a local header
// or data inside another entry's): a pack built that way makes a small file
// expand many times over, so it is refused as a whole. Entries whose local
// header cannot be read are left out (reading them fails anyway).
bool EntriesOverlap(unzFile zip);

// The current entry's information and raw name (cut to 1023 bytes).
bool CurrentEntryInfo(unzFile zip, unz_file_info64* info, std::string* rawName);
// Visits every entry in directory order until visit answers false or the
// directory cannot be read; true when the walk reached the last entry.
// Entries past a 16-bit count that wrapped are visited too.
bool ForEachEntry(unzFile zip, const std::function<bool(const unz_file_info64&, const std::string&)>& visit);

// Finds entries by normalised name. The first lookup that is not recorded
// walks the whole directory once and records every name with its directory
// offset, so later lookups go straight to their entry and a name the
// archive does not hold is answered at once.
class NameIndex {
 public:
  // Positions the reader at the entry and fills info. A recorded entry is
  // checked against its name; when it no longer matches, the directory is
  // walked afresh.
  bool Find(unzFile zip, const std::string& normalizedName, unz_file_info64* info);
  void Clear() {
    positions_.clear();
    complete_ = false;
  }

 private:
  std::unordered_map<std::string, ZPOS64_T> positions_;
  bool complete_ = false;  // every entry's position is known
};

// A read-only block of memory as a minizip stream source.
struct MemoryBlock {
  const unsigned char* data = nullptr;
  uint64_t size = 0;
};
zlib_filefunc64_def MemoryFileFunctions(MemoryBlock* block);

// Opens a zip on disk by engine path (GBK, either separator, any case).
unzFile OpenDiskZip(const std::string& gbkPath);

}  // namespace zipsupport
