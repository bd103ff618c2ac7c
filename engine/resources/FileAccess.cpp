/*
 * Loads whole files from disk with the resource packs as fallback, and does the path work around
 * that: absolute paths, pack entry names, folder creation and wildcard search. LoadFile is
 * LoadFileUpTo with the largest limit. Buffers come from malloc on the disk path and are given
 * back through FreeFileBuffer. FindFile keeps its search in one static state shared by all
 * callers, so two searches cannot be interleaved.
 */
#include "engine/resources/FileAccess.h"

#include <fnmatch.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/TextCodec.h"

namespace {

// Files larger than this are not read whole into memory.
constexpr int64_t kMaxLoadSize = 0x7FFFFFFF;

// Reads a whole disk file into a zero-terminated buffer; null on failure.
unsigned char* ReadDiskFile(const std::string& path, bool* opened, uint32_t* size, uint64_t maxSize) {
  platform::NativeFile file;
  platform::FileOpenOptions options;
  options.hint = platform::FileAccessHint::Random;
  *opened = file.Open(path, options);
  // opened stays true for later failures, which lets LoadFileUpTo tell a missing file from one
  // that is there but cannot be loaded.
  if (!*opened) return nullptr;
  int64_t length = file.Length();
  // The sign is tested first because a length of -1 would turn into a huge unsigned number and be
  // logged as too large.
  if (length >= 0 && static_cast<uint64_t>(length) > maxSize) {
    WriteLog(kLogToFile, "File '%s' is too large: %lld bytes, at most %llu are read.", path.c_str(),
             static_cast<long long>(length), static_cast<unsigned long long>(maxSize));
    return nullptr;
  }
  if (length < 0 || length > kMaxLoadSize) return nullptr;
  // One byte more holds the closing zero, which size does not count; an empty file thus still gets
  // a real buffer and not null.
  auto* buffer = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(length) + 1));
  if (!buffer) return nullptr;
  if (file.Read(buffer, static_cast<size_t>(length)) != length) {
    std::free(buffer);
    return nullptr;
  }
  buffer[length] = 0;
  *size = static_cast<uint32_t>(length);
  return buffer;
}

struct FindState {
  std::vector<std::string> names;
  size_t next = 0;
  std::string current;
};

FindState& Finder() {
  static FindState state;
  return state;
}

}  // namespace

unsigned char* LoadFile(const char* path, uint32_t* size, int noPack) {
  return LoadFileUpTo(path, size, static_cast<uint64_t>(kMaxLoadSize), noPack);
}

unsigned char* LoadFileUpTo(const char* path, uint32_t* size, uint64_t maxSize, int noPack) {
  if (size) *size = 0;
  if (!path || !*path) return nullptr;
  bool opened = false;
  uint32_t length = 0;
  unsigned char* buffer = ReadDiskFile(AbsolutePath(path), &opened, &length, maxSize);
  if (buffer) {
    if (size) *size = length;
    return buffer;
  }
  // A file that exists but fails to load is not replaced by a pack's copy, and an absolute path is
  // never looked up in the packs.
  if (opened || platform::IsAbsolutePath(path)) {
    WriteLog(kLogToFile, "Can't load '%s' from local disk.", path);
    return nullptr;
  }
  if (noPack) {
    WriteLog(kLogToFile, "Can't find '%s' from local disk.", path);
    return nullptr;
  }
  return LoadFromPacksUpTo(path, size, nullptr, maxSize);
}

void FreeFileBuffer(void* buffer) { std::free(buffer); }

char* ToBackslashes(char* text) {
  if (!text) return text;
  std::string replaced = platform::GbkReplaceSeparators(text, '\\');
  // Can be done in place because one separator byte replaces another: the length stays the same
  // and the closing zero is not touched.
  std::memcpy(text, replaced.data(), replaced.size());
  return text;
}

std::string AbsolutePath(const char* path) {
  if (!path) return {};
  if (platform::IsAbsolutePath(path)) return JoinPath(path, "/");
  return ResolvePath(path);
}

std::string PackEntryName(const char* path) {
  if (!path) return {};
  std::string_view text(path);
  // For example, "data/a.png" becomes "DATA\A.PNG".
  return platform::GbkUpperAscii(platform::GbkReplaceSeparators(platform::GbkTruncate(text, kMaxPathLength), '\\'));
}

const char* FindFile(const char* pattern) {
  FindState& state = Finder();
  // A pattern starts a new search and drops the old one; null goes on to the next name.
  if (pattern) {
    state = FindState();
    std::string full = AbsolutePath(pattern);
    size_t slash = full.find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string() : full.substr(0, slash == 0 ? 1 : slash);
    // Matched as UTF-8 because the second byte of a GBK character can equal '[' or a backslash,
    // which fnmatch would read as pattern signs. The names handed out stay as listed.
    std::string mask = platform::GbkToUtf8(slash == std::string::npos ? full : full.substr(slash + 1));
    for (const platform::DirectoryEntry& entry : platform::ListDirectory(folder)) {
      if (entry.isDirectory) continue;
      std::string name = platform::GbkToUtf8(entry.name);
      if (fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD) == 0) state.names.push_back(entry.name);
    }
  }
  if (state.next >= state.names.size()) {
    state = FindState();  // the enumeration ends
    return nullptr;
  }
  // Copied into the state so that the returned pointer stays valid until the next call.
  state.current = state.names[state.next++];
  return state.current.c_str();
}

int MakeDirectories(const char* path) {
  if (!path || !*path) return 0;
  std::string full = AbsolutePath(path);
  // Walk from the root, creating each missing level.
  for (size_t pos = 1; pos <= full.size(); ++pos) {
    // For "/a/b" the levels are "/a" at position 2 and "/a/b" at the end; starting at 1 skips the
    // root.
    if (pos != full.size() && full[pos] != '/') continue;
    std::string level = full.substr(0, pos);
    if (platform::DirectoryExists(level)) continue;
    // Levels made before a failure are left in place.
    if (!platform::CreateOneDirectory(level)) return 0;
  }
  return platform::DirectoryExists(full) ? 1 : 0;
}
