#include "ui/binding/LayoutDocument.h"

#include <tinyxml.h>

#include <cstring>
#include <string>

#include "engine/resources/FileAccess.h"
#include "ui/binding/BindingLog.h"

namespace {

// Position of needle in text[from, size), or size when it is not there.
size_t FindText(const char* text, size_t size, size_t from, const char* needle) {
  const size_t n = std::strlen(needle);
  for (size_t i = from; i + n <= size; ++i)
    if (std::memcmp(text + i, needle, n) == 0) return i;
  return size;
}

bool StartsWith(const char* text, size_t size, size_t at, const char* prefix) {
  const size_t n = std::strlen(prefix);
  return at + n <= size && std::memcmp(text + at, prefix, n) == 0;
}

}  // namespace

// Follows the tag structure the way TinyXML reads it: comments, CDATA,
// declarations and other "<!" / "<?" nodes do not nest; quoted attribute
// values may hold '<' and '>'; a tag ending in "/>" closes itself. Where the
// scan and the parser could disagree (broken markup) the scan counts a tag
// as opening, so it never reads less nesting than the parser would build.
int ScanElementDepth(const char* text, size_t size, int limit) {
  int depth = 0, deepest = 0;
  size_t i = 0;
  while (i < size) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    if (StartsWith(text, size, i, "<!--")) {
      i = FindText(text, size, i + 4, "-->") + 3;
      continue;
    }
    if (StartsWith(text, size, i, "<![CDATA[")) {
      i = FindText(text, size, i + 9, "]]>") + 3;
      continue;
    }
    if (i + 1 < size && (text[i + 1] == '!' || text[i + 1] == '?')) {
      i = FindText(text, size, i + 2, ">") + 1;
      continue;
    }
    if (i + 1 < size && text[i + 1] == '/') {
      if (depth > 0) --depth;
      i = FindText(text, size, i + 2, ">") + 1;
      continue;
    }
    size_t j = i + 1;
    char quote = 0;
    for (; j < size; ++j) {
      const char c = text[j];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        break;
      }
    }
    const bool selfClosing = j < size && text[j - 1] == '/' && j - 1 > i;
    if (!selfClosing && ++depth > deepest) {
      deepest = depth;
      if (deepest > limit) return limit + 1;
    }
    i = j + 1;
  }
  return deepest;
}

LayoutDocument::LayoutDocument() = default;
LayoutDocument::~LayoutDocument() = default;

bool LayoutDocument::Load(const char* path) {
  doc_.reset();
  if (!path || !*path) return false;
  IFile* file = CreateDiskFile(path, kFileRead | kFileShareRead);
  if (!file) return false;
  const uint64_t length = file->GetLength();
  file->Release();
  if (length > kMaxFileSize) {
    XmlBinderLog("[%s] Layout file of %llu bytes is over the limit of %zu bytes", path,
                 static_cast<unsigned long long>(length), kMaxFileSize);
    return false;
  }
  uint32_t size = 0;
  unsigned char* bytes = LoadFile(path, &size, 1);
  if (!bytes) return false;
  const bool parsed = Parse(reinterpret_cast<const char*>(bytes), size);
  FreeFileBuffer(bytes);
  return parsed;
}

bool LayoutDocument::Parse(const char* bytes, size_t size) {
  doc_.reset();
  if (!bytes) return false;
  if (size > kMaxFileSize) {
    XmlBinderLog("Layout text of %zu bytes is over the limit of %zu bytes", size, kMaxFileSize);
    return false;
  }
  if (size >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0) {
    bytes += 3;
    size -= 3;
  }
  if (ScanElementDepth(bytes, size, kMaxDepth) > kMaxDepth) {
    XmlBinderLog("Layout text nests elements deeper than %d levels", kMaxDepth);
    return false;
  }
  // TinyXML reads a zero-terminated text; the bytes may come from anywhere.
  const std::string text(bytes, size);
  auto doc = std::make_unique<TiXmlDocument>();
  doc->Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY);
  if (doc->Error()) {
    XmlBinderLog("Layout text does not parse: %s (row %d, column %d)", doc->ErrorDesc(), doc->ErrorRow(),
                 doc->ErrorCol());
    return false;
  }
  doc_ = std::move(doc);
  return true;
}

const TiXmlElement* LayoutDocument::Root() const { return doc_ ? doc_->RootElement() : nullptr; }
