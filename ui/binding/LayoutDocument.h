#pragma once
// A parsed layout definition file. The file is read from disk only (never
// from the packs) and parsed by TinyXML as single bytes, so GBK attribute
// texts pass unchanged whatever the declaration says; a leading UTF-8 byte
// order mark is skipped. Before parsing, a byte scan refuses files that are
// too large or nest elements too deeply (TinyXML recurses once per level).
#include <cstddef>
#include <cstdint>
#include <memory>

class TiXmlDocument;
class TiXmlElement;

class LayoutDocument {
 public:
  static constexpr size_t kMaxFileSize = 8u << 20;
  static constexpr int kMaxDepth = 64;

  LayoutDocument();
  ~LayoutDocument();
  LayoutDocument(const LayoutDocument&) = delete;
  LayoutDocument& operator=(const LayoutDocument&) = delete;

  // Reads and parses the file; false (with a log line naming the reason)
  // when it cannot be read, is refused by the scan or does not parse.
  bool Load(const char* path);
  // Parses bytes held in memory (they need not end with a zero byte).
  bool Parse(const char* bytes, size_t size);
  // The document's root element, null without one.
  const TiXmlElement* Root() const;

 private:
  std::unique_ptr<TiXmlDocument> doc_;
};

// The deepest element nesting of an XML text, as far as the scan needs to
// read; it stops early and answers limit + 1 once the nesting passes limit.
int ScanElementDepth(const char* text, size_t size, int limit);
