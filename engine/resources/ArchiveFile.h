#pragma once
// The engine's object over one zip archive (a pack): reads entries by name
// with the archive's password (traditional zip encryption), tests them,
// extracts the archive to a folder and writes new archives. It works on a
// zip file on disk or on a zip held in memory. Entry names are compared
// after "/" becomes "\" and the name is upper-cased. An archive whose
// entries share bytes does not open.
//
// Zip encryption is obfuscation, not protection.

#include <cstdint>
#include <string>
#include <vector>

class IArchive {
 public:
  virtual ~IArchive() = default;
  virtual void Release() = 0;
  // Reads a zip held in memory; the caller keeps the data alive while open.
  virtual int OpenMemory(const void* data, uint32_t size, const char* password) = 0;
  // mode 0: read a zip file; 1: create a new one (replacing any file of that
  // name); 2: add entries to an existing one.
  virtual int Open(const char* path, const char* password, int mode) = 0;
  virtual int Reserved1() = 0;
  // Closes the archive; a writer writes the comment (null or empty: the
  // default comment). 0 when nothing was open.
  virtual int Close(const char* comment) = 0;
  // An entry that cannot be opened with the archive's password is absent.
  virtual int Exists(const char* name) = 0;
  virtual uint32_t GetCrc(const char* name) = 0;
  virtual uint32_t GetSize(const char* name) = 0;
  // Writes every entry below the folder; answers the number of files written.
  virtual int ExtractAll(const char* folder, const char* password) = 0;
  virtual int Reserved2(int value) = 0;
  // Reads min(length, entry size) bytes; the count, or 0 on any failure.
  virtual uint32_t Read(const char* name, void* buffer, uint32_t length) = 0;
  virtual uint32_t AddFile(const char* entryName, const char* diskPath) = 0;
  virtual uint32_t AddData(const char* entryName, const void* data, uint32_t length) = 0;
  virtual const char* GetLastError() = 0;
};

// An entry that was not extracted, or failed its test, and why.
struct ArchiveEntryProblem {
  std::string name;  // as stored (GBK)
  std::string reason;
};

struct ArchiveExtraction {
  int written = 0;  // files written
  int files = 0;    // file entries in the archive (folders not counted)
  std::vector<ArchiveEntryProblem> problems;
};

struct ArchiveEntryInfo {
  std::string name;  // as stored (GBK)
  uint32_t crc = 0;
  uint64_t compressedSize = 0;
  uint64_t size = 0;
  bool encrypted = false;
  bool directory = false;
};

class ArchiveFile : public IArchive {
 public:
  static constexpr const char* kDefaultComment = "Vellmora resource pack";

  ArchiveFile();
  ~ArchiveFile() override;
  void Release() override { delete this; }
  int OpenMemory(const void* data, uint32_t size, const char* password) override;
  int Open(const char* path, const char* password, int mode) override;
  int Reserved1() override { return 1; }
  int Close(const char* comment) override;
  int Exists(const char* name) override;
  uint32_t GetCrc(const char* name) override;
  uint32_t GetSize(const char* name) override;
  int ExtractAll(const char* folder, const char* password) override;
  int Reserved2(int) override { return 0; }
  uint32_t Read(const char* name, void* buffer, uint32_t length) override;
  uint32_t AddFile(const char* entryName, const char* diskPath) override;
  uint32_t AddData(const char* entryName, const void* data, uint32_t length) override;
  // Why the last Open or OpenMemory failed ("" when it did not).
  const char* GetLastError() override;

  // Every entry in directory order (reader archives). When the directory
  // cannot be read to its end, the entries before that point are answered
  // and, with problems given, the cut is said there as a problem.
  std::vector<ArchiveEntryInfo> ListEntries(std::vector<ArchiveEntryProblem>* problems = nullptr);
  // ExtractAll saying every entry it refused or could not write, and why.
  // With makeFolders the folders the entries need are made; without, a
  // file is written only into a folder that exists or that a folder entry
  // made. Nothing is written through a symbolic link, a later entry of a
  // name already written is refused (the first wins, as in a look-up), and
  // the bytes written in all stay within what the archive's size allows.
  ArchiveExtraction Extract(const char* folder, const char* password, bool makeFolders);
  // Reads every file entry whole with the archive's password, checking its
  // checksum, within the same total limit; answers those that fail and why.
  std::vector<ArchiveEntryProblem> TestAll();

 private:
  struct Impl;
  Impl* impl_;
};

// A new, empty archive object; null when memory runs out.
IArchive* CreateArchiveFile();
