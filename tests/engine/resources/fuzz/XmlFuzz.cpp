// libFuzzer target: the XML wrapper on arbitrary bytes, walking every
// element it hands out.
#include <cstddef>
#include <cstdint>

#include "engine/resources/XmlParser.h"

namespace {

// Visits the tree depth first, siblings in the loop and children by recursion. The depth limit of
// 64 keeps deeply nested input from using up the stack; elements below that level aren't visited.
void Walk(IXmlParser* xml, XmlHandle node, int depth) {
  for (XmlHandle child = xml->FirstChild(node, nullptr, 0); child && depth < 64;
       child = xml->NextSibling(child, nullptr, 0)) {
    xml->GetName(child);
    xml->GetValue(child);
    xml->GetAttribute(child, "filename", "", 0);
    xml->GetAttributeInt(child, "x", 0, 1);
    xml->GetAttributeFloat(child, "y", 0, 1);
    xml->GetParent(child);
    xml->CountChildren(child, nullptr, 1);
    Walk(xml, child, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  IXmlParser* xml = CreateXmlParser();
  if (!xml) return 0;
  // The result is ignored on purpose of coverage: the walk and GetLastError also run after a
  // failed parse.
  xml->Parse(reinterpret_cast<const char*>(data), static_cast<uint32_t>(size), 0);
  Walk(xml, nullptr, 0);
  xml->GetLastError();
  xml->Release();
  return 0;
}
