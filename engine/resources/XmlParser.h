#pragma once
// The engine's read-only XML document (resource indexes, animation scripts,
// the level table, the item list), parsed in place with rapidxml. Elements
// are handed out as opaque handles (never 0, never reused) that are checked
// before every use: a stale or foreign handle gives a default answer, never
// a fault. Every new parse forgets the handles of the previous document.
//
// Name arguments: null matches any element. Case: 0 compares names without
// regard to ASCII case, non-zero exactly. Relative paths are resolved
// against the engine's base folder; reading looks on disk first and then in
// the attached packs.

#include <cstdint>

using XmlHandle = const void*;

class IXmlParser {
 public:
  virtual ~IXmlParser() = default;
  virtual void Release() = 0;
  virtual void Clear() = 0;
  // encoding 0 or 1 (anything else is refused and changes nothing); the text
  // is parsed as single bytes either way.
  virtual int Parse(const char* text, uint32_t length, int encoding) = 0;
  virtual int LoadFile(const char* path, int encoding) = 0;
  virtual XmlHandle FirstElement(const char* name, int caseSensitive) = 0;
  // A parent of 0 or an unknown handle means the document.
  virtual XmlHandle FirstChild(XmlHandle parent, const char* name, int caseSensitive) = 0;
  virtual XmlHandle NextSibling(XmlHandle node, const char* name, int caseSensitive) = 0;
  // For a top-level element, the document itself.
  virtual XmlHandle GetParent(XmlHandle node) = 0;
  virtual const char* GetName(XmlHandle node) = 0;
  virtual const char* GetValue(XmlHandle node) = 0;
  virtual const char* GetAttribute(XmlHandle node, const char* name, const char* defaultValue, int caseSensitive) = 0;
  virtual float GetAttributeFloat(XmlHandle node, const char* name, float defaultValue, int caseSensitive) = 0;
  virtual int32_t GetAttributeInt(XmlHandle node, const char* name, int32_t defaultValue, int caseSensitive) = 0;
  // The number of children with the name (from the node, else from the first
  // top-level element with the name); 0 when there is no start node.
  virtual int CountChildren(XmlHandle node, const char* name, int caseSensitive) = 0;
  virtual const char* GetLastError() = 0;
};

// A new, empty parser; null when memory runs out.
IXmlParser* CreateXmlParser();
