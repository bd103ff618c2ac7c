/*
 * Keeps an ini document in memory as text and gives callers typed access to it, answering 1 or 0
 * where an operation can fail. Loading a file fetches all its bytes through the file layer and
 * then takes the same path as loading from memory; saving renders the document to text before it
 * opens the target. The typed setters end in SetString and the typed getters start from GetString,
 * so numbers and flags exist only as text inside the document. Text answered by GetString belongs
 * to the document and should be used before the document changes or is released.
 */
#include "engine/resources/IniFile.h"

// Narrow GBK text only: no conversion and no UTF-8 validation.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <new>
#include <string>

#include "engine/resources/FileAccess.h"
#include "platform/File.h"

namespace {

constexpr size_t kMaxNumberText = 63;

class IniFile : public IIniFile {
 public:
  void Release() override { delete this; }
  void Reset() override { doc_.Reset(); }

  // A second load without Reset merges into the document: with multi-key off, a later value
  // replaces the earlier one for the same key. The encoding is therefore taken only while the
  // document is empty. Null data with size 0 counts as empty text.
  int LoadFromMemory(const char* data, uint32_t size, int encoding) override {
    if (!data && size) return 0;
    if (doc_.IsEmpty()) doc_.SetUnicode(encoding == 1);
    doc_.SetMultiLine(true);
    doc_.SetMultiKey(false);
    doc_.SetSpaces(true);
    try {
      // SimpleIni reports failures as negative codes, so each code from 0 up is a success.
      return doc_.LoadData(data ? data : "", size) >= 0 ? 1 : 0;
    } catch (...) {
      return 0;
    }
  }

  int LoadFile(const char* path, int encoding) override {
    uint32_t size = 0;
    unsigned char* data = path && *path ? ::LoadFileUpTo(path, &size, kMaxIniFileSize) : nullptr;
    if (!data) {
      error_ = std::string("cannot open file ") + (path ? path : "");
      return 0;
    }
    int loaded = LoadFromMemory(reinterpret_cast<const char*>(data), size, encoding);
    FreeFileBuffer(data);
    return loaded;
  }

  int SaveFile(const char* path) override {
    if (!path || !*path) return 0;
    // Rendered to memory first: opening the target truncates it, so a failed render must return
    // before that point and leave the old file whole.
    std::string text;
    try {
      if (doc_.Save(text, doc_.IsUnicode()) < 0) return 0;
    } catch (...) {
      return 0;
    }
    platform::NativeFile file;
    platform::FileOpenOptions options;
    options.access = platform::FileAccess::Write;
    options.creation = platform::FileCreation::CreateOrTruncate;
    if (!file.Open(AbsolutePath(path), options)) return 0;
    bool written = file.Write(text.data(), text.size()) == static_cast<int64_t>(text.size());
    // Close stands first in the test so that it runs after a short write too; both must succeed
    // for a 1.
    return file.Close() && written ? 1 : 0;
  }

  int Delete(const char* section, const char* key, int removeEmptySection) override {
    if (!section) return 0;
    return doc_.Delete(section, key, removeEmptySection != 0) ? 1 : 0;
  }

  int SetString(const char* section, const char* key, const char* value, const char* comment) override {
    if (!section || !key) return 0;
    std::string note = CommentText(comment);
    // The last argument forces replacement, so the key ends up with this one value.
    SI_Error r = doc_.SetValue(section, key, value ? value : "", note.empty() ? nullptr : note.c_str(), true);
    return r >= 0 ? 1 : 0;
  }

  const char* GetString(const char* section, const char* key, const char* defaultValue) override {
    if (!section || !key) return defaultValue;
    return doc_.GetValue(section, key, defaultValue);
  }

  int SetLong(const char* section, const char* key, long value, const char* comment, int hex) override {
    char text[32];
    std::snprintf(text, sizeof text, hex ? "0x%lx" : "%ld", value);
    return SetString(section, key, text, comment);
  }

  int32_t GetLong(const char* section, const char* key, int32_t defaultValue) override {
    const char* value = GetString(section, key, nullptr);
    if (!value || !*value || std::strlen(value) > kMaxNumberText) return defaultValue;
    bool hex = value[0] == '0' && (value[1] == 'x' || value[1] == 'X');
    const char* digits = hex ? value + 2 : value;
    if (!*digits) return defaultValue;
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would spoil a good
    // number.
    errno = 0;
    char* end = nullptr;
    long long number = std::strtoll(digits, &end, hex ? 16 : 10);
    // The whole text must be used up: "0x1F" gives 31, while "12px" stops at "p" and gives the
    // default. "0xFFFFFFFF" parses as 4294967295 and falls to the range test below.
    if (errno == ERANGE || *end != '\0' || end == digits) return defaultValue;
    if (number < INT32_MIN || number > INT32_MAX) return defaultValue;
    return static_cast<int32_t>(number);
  }

  int SetBool(const char* section, const char* key, int value, const char* comment) override {
    return SetString(section, key, value ? "true" : "false", comment);
  }

  int GetBool(const char* section, const char* key, int defaultValue) override {
    const char* value = GetString(section, key, nullptr);
    if (!value) return defaultValue;
    // The first letter decides, so "yes" is 1 and "10" is 1 too. Only "o" needs a second letter:
    // "on" is 1, "off" is 0, "open" gives the default.
    switch (value[0]) {
      case '1': case 'T': case 't': case 'Y': case 'y': return 1;
      case '0': case 'F': case 'f': case 'N': case 'n': return 0;
      case 'O': case 'o':
        if (value[1] == 'N' || value[1] == 'n') return 1;
        if (value[1] == 'F' || value[1] == 'f') return 0;
        return defaultValue;
      default: return defaultValue;
    }
  }

  int GetSectionCount() override {
    CSimpleIniA::TNamesDepend sections;
    doc_.GetAllSections(sections);
    return static_cast<int>(sections.size());
  }

  int GetKeyCount(const char* section) override {
    if (!section) return 0;
    int n = doc_.GetSectionSize(section);
    // SimpleIni answers -1 for a section that does not exist; callers see 0.
    return n < 0 ? 0 : n;
  }

  int GetValueCount(const char* section, const char* key) override {
    if (!section || !key) return 0;
    CSimpleIniA::TNamesDepend values;
    return doc_.GetAllValues(section, key, values) ? static_cast<int>(values.size()) : 0;
  }

  const char* GetLastError() override { return error_.c_str(); }

 private:
  // Comments must start with ";" to read back as comments.
  static std::string CommentText(const char* comment) {
    if (!comment || !*comment) return {};
    return comment[0] == ';' || comment[0] == '#' ? std::string(comment) : std::string("; ") + comment;
  }

  CSimpleIniA doc_;
  std::string error_;
};

}  // namespace

IIniFile* CreateIniFile() { return new (std::nothrow) IniFile(); }
