#pragma once
// File access: every file the client reads goes through LoadFile, which
// reads a whole file from the local disk or, for a relative path that is not
// on disk, from the password-protected zip packs attached at start-up.
//
// Paths are GBK texts with "\" or "/" as separators; a path with a leading
// separator is absolute, every other one is relative to the engine's base
// folder (GetBaseDir). Names inside packs are compared after "/" becomes "\"
// and the name is upper-cased.

#include <cstdint>
#include <string>
#include <vector>

// Open flags of IFile::Open.
constexpr uint32_t kFileRead = 0x0;
constexpr uint32_t kFileWrite = 0x1;
constexpr uint32_t kFileReadWrite = 0x2;
constexpr uint32_t kFileAccessMask = 0x3;
constexpr uint32_t kFileShareRead = 0x20;
constexpr uint32_t kFileShareWrite = 0x30;
constexpr uint32_t kFileShareReadWrite = 0x40;
constexpr uint32_t kFileShareMask = 0x70;
constexpr uint32_t kFileNoInherit = 0x80;
constexpr uint32_t kFileCreate = 0x1000;      // without kFileOpenAlways: create or truncate
constexpr uint32_t kFileOpenAlways = 0x2000;  // with kFileCreate: open or create
constexpr uint32_t kFileText = 0x4000;        // refused
constexpr uint32_t kFileNoBuffering = 0x10000;
constexpr uint32_t kFileWriteThrough = 0x20000;
constexpr uint32_t kFileRandomAccess = 0x40000;
constexpr uint32_t kFileSequentialScan = 0x80000;

// The answer of IFile::Seek and IFile::GetPosition on a failed move.
constexpr uint64_t kFileSeekFailed = 0xFFFFFFFFu;

// Longest path the file functions accept, in bytes, without terminator.
constexpr size_t kMaxPathLength = 259;

// The abstract file object.
class IFile {
 public:
  virtual ~IFile() = default;
  virtual void Release() = 0;
  virtual int Open(const char* path, uint32_t flags) = 0;
  virtual int Flush() = 0;
  virtual int Close() = 0;
  virtual uint32_t Read(void* buffer, uint32_t count) = 0;
  virtual uint32_t Write(const void* buffer, uint32_t count) = 0;
  // origin: 0 start, 1 current, 2 end. The new position; 0 when closed or
  // for another origin; kFileSeekFailed when the move fails.
  virtual uint64_t Seek(int64_t offset, int origin) = 0;
  virtual uint64_t GetPosition() = 0;
  virtual int SetLength(uint64_t length) = 0;
  virtual uint64_t GetLength() = 0;
  virtual int Lock(uint64_t offset, uint64_t count) = 0;
  virtual int Unlock(uint64_t offset, uint64_t count) = 0;
  virtual const char* GetLastError() = 0;
};

// A new disk file opened with IFile::Open (a relative path is resolved
// against the base folder); null when opening fails.
IFile* CreateDiskFile(const char* path, uint32_t flags);

// Reads a whole file: the disk first, then, for a relative path without
// the no-pack flag, the attached packs. The buffer holds size bytes and one
// zero byte after them (not counted); free it with FreeFileBuffer. Null on
// failure, with a log line.
unsigned char* LoadFile(const char* path, uint32_t* size, int noPack = 0);
// LoadFile for files read whole only up to a size (settings, ini files): a
// larger one, on disk or in a pack, is refused with a log line before any
// of it is read.
unsigned char* LoadFileUpTo(const char* path, uint32_t* size, uint64_t maxSize, int noPack = 0);
void FreeFileBuffer(void* buffer);

// Looks a name up in the attached packs (only in the named pack when pack
// is not null or empty), in the order they were attached.
unsigned char* LoadFromPacks(const char* path, uint32_t* size, const char* pack = nullptr);
unsigned char* LoadFromPacksUpTo(const char* path, uint32_t* size, const char* pack, uint64_t maxSize);
// Adds a zip pack to the pack list. The pack stays open unless
// openPerSearch is set (then each search opens it). 0 when it cannot be
// opened as a zip or is already attached.
int AttachPack(const char* packPath, const char* password, int openPerSearch);
// Closes a pack; without remove it stays listed and is opened per search.
int DetachPack(const char* packPath, int remove);
int DetachAllPacks();
// Reads the pack entries of these paths ahead of their use, deciphering
// several at once (a preload names the files it loads next). Each answers
// the next search of all packs for its name once, as that search would
// have; attaching or detaching a pack drops them, and so does
// DropReadAhead. Paths on disk still come from disk: LoadFile looks there
// first. Entries that fail to read are left to the search, which says why.
void ReadAheadFromPacks(const std::vector<std::string>& paths);
void DropReadAhead();

// Replaces every "/" by "\" in place (never inside a double-byte
// character); answers the text.
char* ToBackslashes(char* text);
// The absolute form of a path (joined to the base folder when relative),
// separators "/". Empty for a null path.
std::string AbsolutePath(const char* path);
// The pack-name form of a path: "/" becomes "\" and letters are upper-cased.
std::string PackEntryName(const char* path);

// Enumerates the files (not folders) matching a pattern whose last part may
// hold "*" and "?" (compared without regard to case). A pattern starts a new
// enumeration, null continues the current one; answers the next file name
// (without folder) or null at the end. The answer stays valid until the
// next call.
const char* FindFile(const char* pattern);

// Creates every missing folder level of a path. 1 when all exist at the end.
int MakeDirectories(const char* path);
