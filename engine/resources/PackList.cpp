// The list of attached packs and the search through them.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogFile.h"
#include "engine/resources/FileAccess.h"
#include "engine/resources/ZipCrypto.h"
#include "engine/resources/ZipEntryCodec.h"
#include "engine/resources/ZipSupport.h"
#include "platform/FileSystem.h"
#include "platform/TextCodec.h"

namespace {

constexpr size_t kMaxPackText = 255;

// One attached pack. It owns its open archive and closes it when destroyed, which is why the list
// holds entries by pointer: a copied entry would close the same handle twice.
struct PackEntry {
  std::string path;      // absolute, "\" separators, upper-cased: the key
  std::string diskPath;  // absolute engine path, to open the file
  std::string password;  // empty: none
  unzFile archive = nullptr;  // null: opened for each search
  uint64_t archiveSize = 0;
  zipsupport::NameIndex names;

  ~PackEntry() {
    if (archive) unzClose(archive);
  }
};

std::vector<std::unique_ptr<PackEntry>>& Packs() {
  static std::vector<std::unique_ptr<PackEntry>> packs;
  return packs;
}

std::string PackKey(const std::string& absolute) {
  // Attaching, detaching and a search in a named pack must all build their keys here from an
  // absolute path. The key is compared byte for byte, so a path prepared in another way would not
  // match.
  return PackEntryName(platform::GbkTruncate(absolute, kMaxPackText).c_str());
}

// Entries read ahead, by pack-name form; each is taken by one search.
struct ReadAhead {
  // This record has no destructor. Whoever removes it from the list must free data or pass it on.
  std::string name;
  unsigned char* data = nullptr;
  uint32_t size = 0;
};

std::vector<ReadAhead>& ReadAheads() {
  static std::vector<ReadAhead> entries;
  return entries;
}

// Entries larger than this (stored bytes) are left to the search: reading
// ahead is for the many small files of a preload.
constexpr uint64_t kMaxReadAhead = 1u << 20;

// Answers and forgets the entry read ahead for a name, or null.
unsigned char* TakeReadAhead(const std::string& wanted, uint32_t* size, uint64_t maxSize) {
  auto& entries = ReadAheads();
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->name != wanted) continue;
    // The copy keeps the buffer pointer past the erase, which would otherwise invalidate it. On
    // return the caller owns the buffer. An entry over the limit is freed and forgotten, and the
    // null sends the caller on to the normal search.
    ReadAhead taken = *it;
    entries.erase(it);
    if (taken.size > maxSize) {  // the search refuses it with its own message
      FreeFileBuffer(taken.data);
      return nullptr;
    }
    if (size) *size = taken.size;
    return taken.data;
  }
  return nullptr;
}

PackEntry* FindPack(const std::string& key) {
  // At most one entry can match, since AttachPack refuses a key that is already listed.
  for (auto& pack : Packs())
    if (pack->path == key) return pack.get();
  return nullptr;
}

}  // namespace

unsigned char* LoadFromPacks(const char* path, uint32_t* size, const char* pack) {
  // Entry sizes are 64-bit in the zip but 32-bit in the answer, so this limit turns away entries
  // whose length would not fit.
  return LoadFromPacksUpTo(path, size, pack, UINT32_MAX);
}

// Walks the packs in attach order and stops at the first one holding the name, even when its entry
// is too large or unreadable: a later pack with the same name is not tried. A pack that cannot be
// opened is passed over as if it lacked the name.
unsigned char* LoadFromPacksUpTo(const char* path, uint32_t* size, const char* pack, uint64_t maxSize) {
  if (size) *size = 0;
  if (!path || !*path) return nullptr;
  std::string wanted = PackEntryName(path);
  std::string onlyPack = pack && *pack ? PackKey(AbsolutePath(pack)) : std::string();
  // A read-ahead record does not say which pack it came from, so it cannot answer a search limited
  // to one pack.
  if (onlyPack.empty() && !ReadAheads().empty()) {
    if (unsigned char* data = TakeReadAhead(wanted, size, maxSize)) return data;
  }

  for (auto& entry : Packs()) {
    if (!onlyPack.empty() && entry->path != onlyPack) continue;
    unzFile zip = entry->archive;
    bool perSearch = zip == nullptr;
    if (perSearch) zip = zipsupport::OpenDiskZip(entry->diskPath);
    if (zip) {
      unz_file_info64 info{};
      if (entry->names.Find(zip, wanted, &info)) {
        uint32_t length = 0;
        // Starts as "too large" because the size check below can skip the read altogether; the log
        // then still gives the right reason.
        zipsupport::EntryFault fault = zipsupport::EntryFault::kTooLarge;
        const char* password = entry->password.empty() ? nullptr : entry->password.c_str();
        unsigned char* data =
            info.uncompressed_size > maxSize
                ? nullptr
                : zipsupport::ReadCurrentEntry(zip, info, password, entry->archiveSize, &length, &fault);
        // A pack opened just for this search is closed on both ways out, here and after a miss
        // below. A kept archive stays open for the next search.
        if (perSearch) unzClose(zip);
        if (!data) {
          WriteLog(kLogToFile, "Can't load '%s' from packs '%s'.", wanted.c_str(), entry->path.c_str());
          WriteLog(kLogToFile, "Pack entry '%s': %s.", wanted.c_str(), zipsupport::EntryFaultText(fault));
        }
        if (size) *size = data ? length : 0;
        return data;
      }
      if (perSearch) unzClose(zip);
    }
    // Keys are unique, so once the named pack has failed to give the entry no other one can.
    if (!onlyPack.empty()) break;
  }
  if (!onlyPack.empty()) {
    WriteLog(kLogToFile, "Can't find '%s' from packs '%s'.", wanted.c_str(), onlyPack.c_str());
  } else {
    WriteLog(kLogToFile, "Can't find '%s' from all packs.", wanted.c_str());
  }
  return nullptr;
}

// Works in three passes: collect the stored bytes pack by pack, decipher the encrypted ones
// together, then finish each into a loadable buffer. The vectors stored and names grow in step, so
// the same index in both means the same entry. Names already read ahead or repeated in the list
// are taken once.
void ReadAheadFromPacks(const std::vector<std::string>& paths) {
  std::vector<zipsupport::StoredEntry> stored;
  std::vector<std::string> names;
  stored.reserve(paths.size());
  for (const std::string& path : paths) {
    if (path.empty() || platform::IsAbsolutePath(path)) continue;  // never searched in packs
    std::string wanted = PackEntryName(path.c_str());
    const auto& ahead = ReadAheads();
    if (std::any_of(ahead.begin(), ahead.end(), [&](const ReadAhead& r) { return r.name == wanted; }) ||
        std::find(names.begin(), names.end(), wanted) != names.end()) {
      continue;
    }
    // The pack the search would take it from: the first that has it.
    for (auto& entry : Packs()) {
      unzFile zip = entry->archive;
      const bool perSearch = zip == nullptr;
      if (perSearch) zip = zipsupport::OpenDiskZip(entry->diskPath);
      if (!zip) continue;
      unz_file_info64 info{};
      const bool found = entry->names.Find(zip, wanted, &info);
      if (found && info.compressed_size <= kMaxReadAhead) {
        zipsupport::StoredEntry one;
        zipsupport::EntryFault fault = zipsupport::EntryFault::kNone;
        const char* password = entry->password.empty() ? nullptr : entry->password.c_str();
        if (zipsupport::ReadStoredEntry(zip, info, password, entry->archiveSize, &one, &fault)) {
          stored.push_back(std::move(one));
          names.push_back(wanted);
        }
      }
      if (perSearch) unzClose(zip);
      // Stops at the first pack that has the name, even if its entry was too large or failed to
      // read. Going on could read ahead a same-named entry from a later pack, which the search
      // would never have chosen.
      if (found) break;
    }
  }
  // These arrays point into the elements of stored, so stored must not grow or be reordered until
  // the deciphering is done.
  std::vector<ZipCrypto*> ciphers;
  std::vector<unsigned char*> bodies;
  std::vector<size_t> sizes;
  for (auto& one : stored) {
    // Unencrypted entries skip the deciphering but still go through the finishing pass.
    if (!one.encrypted) continue;
    ciphers.push_back(&one.crypto);
    bodies.push_back(one.body.data());
    sizes.push_back(one.body.size());
  }
  ZipCrypto::DecryptTogether(ciphers.data(), bodies.data(), sizes.data(), ciphers.size());
  for (size_t i = 0; i < stored.size(); ++i) {
    uint32_t size = 0;
    zipsupport::EntryFault fault = zipsupport::EntryFault::kNone;
    if (unsigned char* data = zipsupport::FinishStoredEntry(stored[i], &size, &fault))
      ReadAheads().push_back({names[i], data, size});
  }
}

void DropReadAhead() {
  // Clearing the list alone would lose the buffers, as the records do not free them.
  for (ReadAhead& entry : ReadAheads()) FreeFileBuffer(entry.data);
  ReadAheads().clear();
}

// Checks the pack fully before listing it, so a refusal leaves the pack list as it was. Buffers
// read ahead are dropped even when the attach is then refused.
int AttachPack(const char* packPath, const char* password, int openPerSearch) {
  if (!packPath || !*packPath) return 0;
  DropReadAhead();
  std::string absolute = AbsolutePath(packPath);
  std::string key = PackKey(absolute);
  if (FindPack(key)) return 0;
  unzFile zip = zipsupport::OpenDiskZip(absolute);
  if (!zip) return 0;
  // Entries whose stored bytes overlap are looked for only here; the searches rely on the check
  // having been made at attach time.
  if (zipsupport::EntriesOverlap(zip)) {
    unzClose(zip);
    WriteLog(kLogToFile, "Pack '%s' refused: overlapped entries.", key.c_str());
    return 0;
  }
  auto entry = std::make_unique<PackEntry>();
  entry->path = key;
  entry->diskPath = absolute;
  entry->password = platform::GbkTruncate(password ? password : "", kMaxPackText);
  // A negative size is raised to 0 before the cast; -1 would otherwise become 18446744073709551615
  // and pass for an enormous archive.
  entry->archiveSize = static_cast<uint64_t>(std::max<int64_t>(platform::FileSize(absolute), 0));
  // Even a pack opened per search is opened once above, to prove that it is a zip and to check its
  // entries. Leaving archive null is what tells the searches to open it themselves.
  if (openPerSearch) {
    unzClose(zip);
  } else {
    entry->archive = zip;
  }
  Packs().push_back(std::move(entry));
  return 1;
}

int DetachPack(const char* packPath, int remove) {
  if (!packPath || !*packPath) return 0;
  DropReadAhead();
  std::string key = PackKey(AbsolutePath(packPath));
  auto& packs = Packs();
  for (auto it = packs.begin(); it != packs.end(); ++it) {
    if ((*it)->path != key) continue;
    // The handle must be nulled once closed: the destructor would close it again on removal, and a
    // pack that stays listed needs the null to be opened per search.
    if ((*it)->archive) {
      unzClose((*it)->archive);
      (*it)->archive = nullptr;
    }
    if (remove) packs.erase(it);
    return 1;
  }
  return 0;
}

int DetachAllPacks() {
  DropReadAhead();
  // Destroying the entries closes the archives that are still open.
  Packs().clear();
  return 1;
}
