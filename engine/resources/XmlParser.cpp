/*
 * Parses XML with rapidxml and lets callers walk the tree through opaque handles instead of node
 * pointers. Parse copies the text into a buffer that the tree points into, so returned names,
 * values and attributes last only until Clear, which also runs at the start of a new parse.
 * Queries turn a handle into a node with Known, pick an element with FirstMatch, and give it a
 * handle with Hand. A null or outdated handle is simply not found.
 */
#include "engine/resources/XmlParser.h"

#include <rapidxml.hpp>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <map>
#include <string>
#include <vector>

#include "engine/resources/FileAccess.h"

namespace {

using Node = rapidxml::xml_node<char>;

// Only elements match, so comments and text between tags are passed over. A null name accepts any
// element.
bool NameMatches(const Node* node, const char* name, int caseSensitive) {
  if (node->type() != rapidxml::node_element) return false;
  if (!name) return true;
  size_t length = std::strlen(name);
  if (node->name_size() != length) return false;
  return rapidxml::internal::compare(node->name(), node->name_size(), name, length, caseSensitive != 0);
}

class XmlParser : public IXmlParser {
 public:
  void Release() override { delete this; }

  // nextId_ is left running, which keeps handles unique across documents: if one document used 1
  // to 5, the next starts at 6.
  void Clear() override {
    handles_.clear();
    ids_.clear();
    document_.clear();
    text_.clear();
    error_.clear();
  }

  int Parse(const char* text, uint32_t length, int encoding) override {
    if (encoding != 0 && encoding != 1) return 0;
    Clear();
    if (!text && length) return 0;
    text_.assign(text ? text : "", text ? text + length : nullptr);
    // rapidxml needs text that ends in a zero. It is added before data() is taken because
    // push_back may move the buffer.
    text_.push_back('\0');
    char* start = text_.data();
    if (length >= 3 && std::memcmp(start, "\xEF\xBB\xBF", 3) == 0) start += 3;
    try {
      // With flags 0 rapidxml writes terminators and expanded entities into the buffer itself, so
      // names and values can be returned as C strings without a copy.
      document_.parse<0>(start);
    } catch (const rapidxml::parse_error& e) {
      error_ = e.what();
      return 0;
    } catch (const std::exception& e) {
      error_ = e.what();
      return 0;
    }
    return 1;
  }

  int LoadFile(const char* path, int encoding) override {
    if (encoding != 0 && encoding != 1) return 0;
    uint32_t size = 0;
    // The leading colons are needed: without them the name would find this method instead of the
    // file function.
    unsigned char* data = path && *path ? ::LoadFile(path, &size) : nullptr;
    if (!data) {
      Clear();
      error_ = std::string("cannot open file ") + (path ? path : "");
      return 0;
    }
    int parsed = Parse(reinterpret_cast<const char*>(data), size, encoding);
    // Parse works on its own copy, so the file buffer can go even though the document lives on.
    FreeFileBuffer(data);
    return parsed;
  }

  XmlHandle FirstElement(const char* name, int caseSensitive) override {
    return Hand(FirstMatch(document_.first_node(), name, caseSensitive));
  }

  XmlHandle FirstChild(XmlHandle parent, const char* name, int caseSensitive) override {
    const Node* from = Known(parent);
    // A null or unknown parent means the document itself, so the search then runs over the
    // top-level elements.
    if (!from) from = &document_;
    return Hand(FirstMatch(from->first_node(), name, caseSensitive));
  }

  XmlHandle NextSibling(XmlHandle node, const char* name, int caseSensitive) override {
    const Node* from = Known(node);
    // GetParent of a top-level element hands out the document, which has no siblings, and rapidxml
    // does not allow asking a node without a parent for them.
    if (!from || from == &document_) return nullptr;
    return Hand(FirstMatch(from->next_sibling(), name, caseSensitive));
  }

  XmlHandle GetParent(XmlHandle node) override {
    const Node* from = Known(node);
    return from ? Hand(from->parent()) : nullptr;
  }

  const char* GetName(XmlHandle node) override {
    const Node* n = Known(node);
    return n ? n->name() : nullptr;
  }

  const char* GetValue(XmlHandle node) override {
    const Node* n = Known(node);
    return n ? n->value() : nullptr;
  }

  const char* GetAttribute(XmlHandle node, const char* name, const char* defaultValue, int caseSensitive) override {
    const rapidxml::xml_attribute<char>* a = Attribute(node, name, caseSensitive);
    return a ? a->value() : defaultValue;
  }

  // The default stands in only for a missing attribute; one whose text is no number, such as
  // "abc", gives 0.
  float GetAttributeFloat(XmlHandle node, const char* name, float defaultValue, int caseSensitive) override {
    const rapidxml::xml_attribute<char>* a = Attribute(node, name, caseSensitive);
    return a ? static_cast<float>(std::strtod(a->value(), nullptr)) : defaultValue;
  }

  int32_t GetAttributeInt(XmlHandle node, const char* name, int32_t defaultValue, int caseSensitive) override {
    const rapidxml::xml_attribute<char>* a = Attribute(node, name, caseSensitive);
    if (!a) return defaultValue;
    long long value = std::strtoll(a->value(), nullptr, 10);
    // Clamped to the 32-bit range rather than wrapped.
    if (value < INT32_MIN) return INT32_MIN;
    // "3000000000" fits in the long long and comes back as 2147483647.
    if (value > INT32_MAX) return INT32_MAX;
    return static_cast<int32_t>(value);
  }

  int CountChildren(XmlHandle node, const char* name, int caseSensitive) override {
    const Node* start = Known(node);
    // Without a known node, counting starts at the first top-level element that matches the name,
    // and the same name then filters its children. With a null name, <a><b/><c/></a> gives 2.
    if (!start) start = FirstMatch(document_.first_node(), name, caseSensitive);
    if (!start) return 0;
    int count = 0;
    for (const Node* c = FirstMatch(start->first_node(), name, caseSensitive); c;
         c = FirstMatch(c->next_sibling(), name, caseSensitive)) {
      ++count;
    }
    return count;
  }

  const char* GetLastError() override { return error_.c_str(); }

 private:
  // The given node is tested too, so a caller that wants the next match must pass next_sibling().
  static const Node* FirstMatch(const Node* node, const char* name, int caseSensitive) {
    while (node && !NameMatches(node, name, caseSensitive)) node = node->next_sibling();
    return node;
  }

  // Handles are numbers that are never reused, not node addresses: a new
  // document's nodes may lie where an old one's did, and a stale handle
  // must not reach them.
  XmlHandle Hand(const Node* node) {
    if (!node) return nullptr;
    auto found = ids_.find(node);
    // A node keeps one handle for the life of its document, so two equal handles mean the same
    // node.
    if (found != ids_.end()) return found->second;
    XmlHandle handle = reinterpret_cast<XmlHandle>(nextId_++);
    ids_.emplace(node, handle);
    handles_.emplace(handle, node);
    return handle;
  }

  const Node* Known(XmlHandle handle) const {
    auto found = handle ? handles_.find(handle) : handles_.end();
    return found == handles_.end() ? nullptr : found->second;
  }

  const rapidxml::xml_attribute<char>* Attribute(XmlHandle handle, const char* name, int caseSensitive) const {
    const Node* node = Known(handle);
    if (!node || !name) return nullptr;
    return node->first_attribute(name, 0, caseSensitive != 0);
  }

  rapidxml::xml_document<char> document_;  // its first 64 KB pool lives here
  std::vector<char> text_;                 // the parsed copy the nodes point into
  std::map<XmlHandle, const Node*> handles_;
  std::map<const Node*, XmlHandle> ids_;
  uintptr_t nextId_ = 1;
  std::string error_;
};

}  // namespace

// The result is null when memory runs out, which Init reports as 0. The caller ends the parser
// with Release.
IXmlParser* CreateXmlParser() { return new (std::nothrow) XmlParser(); }
