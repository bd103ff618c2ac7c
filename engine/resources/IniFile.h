#pragma once
// The engine's ini-file object (Config.ini, Layout.ini): sections, keys and
// typed values over the SimpleIni library. Relative paths are resolved
// against the engine's base folder; reading looks on disk first and then in
// the attached packs.

#include <cstdint>

// The largest ini file read: settings and layouts are a few kilobytes, and
// the file is read whole (a larger one is refused with a log line).
constexpr uint64_t kMaxIniFileSize = 4u << 20;

class IIniFile {
 public:
  virtual ~IIniFile() = default;
  virtual void Release() = 0;
  virtual void Reset() = 0;
  // encoding 1: the text is UTF-8 (chosen when the document is empty);
  // otherwise the system's code page.
  virtual int LoadFromMemory(const char* data, uint32_t size, int encoding) = 0;
  virtual int LoadFile(const char* path, int encoding) = 0;
  virtual int SaveFile(const char* path) = 0;
  // Deletes a key, or the whole section when key is null; with
  // removeEmptySection a section left empty goes too.
  virtual int Delete(const char* section, const char* key, int removeEmptySection) = 0;
  virtual int SetString(const char* section, const char* key, const char* value, const char* comment) = 0;
  virtual const char* GetString(const char* section, const char* key, const char* defaultValue) = 0;
  virtual int SetLong(const char* section, const char* key, long value, const char* comment, int hex) = 0;
  // Decimal, or hexadecimal after "0x"; anything else in the value, a value
  // outside the 32-bit range, or one longer than 63 characters gives the
  // default.
  virtual int32_t GetLong(const char* section, const char* key, int32_t defaultValue) = 0;
  virtual int SetBool(const char* section, const char* key, int value, const char* comment) = 0;
  // 1/t/y, 0/f/n and on/off (any case), else the default.
  virtual int GetBool(const char* section, const char* key, int defaultValue) = 0;
  virtual int GetSectionCount() = 0;
  virtual int GetKeyCount(const char* section) = 0;
  virtual int GetValueCount(const char* section, const char* key) = 0;
  virtual const char* GetLastError() = 0;
};

// A new, empty ini document; null when memory runs out.
IIniFile* CreateIniFile();
