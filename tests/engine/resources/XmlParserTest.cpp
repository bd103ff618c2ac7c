/*
 * Checks the XML parser through its interface: text is parsed into a document, elements are
 * reached as handles, and names, values and attributes are read from those handles. The last
 * argument of the lookups decides whether case must match (1) or not (0). Most tests share one
 * index text whose spellings differ in case on purpose. The later tests cover how long handles
 * live, what a failed parse leaves behind, and how file names are resolved against the base
 * folder.
 */
#include "engine/resources/XmlParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineStartup.h"
#include "tests/support/TempDir.h"

namespace {

// The parser is given back through Release, so unique_ptr must not use its default delete.
struct Releaser {
  void operator()(IXmlParser* xml) const { xml->Release(); }
};
using XmlPtr = std::unique_ptr<IXmlParser, Releaser>;

// Holds the awkward cases in one text: a byte order mark, two top-level elements, a comment
// between siblings, FileName beside filename, Texture beside texture, and a number with a unit.
const std::string kIndex =
    "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n"
    "<resources name=\"ui\">\n"
    "  <texture resname=\"bg\" FileName=\"img/bg.png\" x=\"12px\" scale=\"1.5\"/>\n"
    "  <!-- a comment -->\n"
    "  <Texture resname=\"fg\" filename=\"img/fg.png\"/>\n"
    "  <animate resname=\"run\">frames</animate>\n"
    "</resources>\n"
    "<other/>\n";

XmlPtr Parsed(const std::string& text) {
  // The check below is an EXPECT because a fatal ASSERT cannot be used in a function that returns
  // a value.
  XmlPtr xml(CreateXmlParser());
  EXPECT_EQ(xml->Parse(text.data(), static_cast<uint32_t>(text.size()), 0), 1) << xml->GetLastError();
  return xml;
}

TEST(XmlParser, WalksElementsByNameWithOrWithoutCase) {
  XmlPtr xml = Parsed(kIndex);
  XmlHandle resources = xml->FirstElement("resources", 1);
  ASSERT_NE(resources, nullptr);
  // A null parent stands for the top level here, so this finds the same element as the line above.
  EXPECT_EQ(xml->FirstChild(nullptr, "resources", 1), resources);
  EXPECT_STREQ(xml->GetAttribute(resources, "name", "", 1), "ui");

  XmlHandle first = xml->FirstChild(resources, "texture", 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(xml->NextSibling(first, "texture", 1), nullptr);  // "Texture" differs in case
  XmlHandle second = xml->NextSibling(first, "texture", 0);
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(xml->GetName(second), "Texture");
  XmlHandle any = xml->NextSibling(second, nullptr, 1);  // comments are skipped
  EXPECT_STREQ(xml->GetName(any), "animate");
  EXPECT_STREQ(xml->GetValue(any), "frames");
  EXPECT_EQ(xml->GetParent(first), resources);
  EXPECT_NE(xml->GetParent(resources), nullptr);  // the document
  EXPECT_STREQ(xml->GetName(xml->FirstElement("other", 1)), "other");
  EXPECT_EQ(xml->CountChildren(resources, "texture", 0), 2);
  EXPECT_EQ(xml->CountChildren(nullptr, "resources", 1), 0);  // no <resources> inside <resources>
  EXPECT_EQ(xml->CountChildren(nullptr, "missing", 1), 0);
}

TEST(XmlParser, ReadsAttributesAsTextAndNumbers) {
  XmlPtr xml = Parsed(kIndex);
  XmlHandle bg = xml->FirstChild(xml->FirstElement("resources", 1), "texture", 1);
  EXPECT_STREQ(xml->GetAttribute(bg, "filename", "none", 0), "img/bg.png");
  EXPECT_STREQ(xml->GetAttribute(bg, "filename", "none", 1), "none");
  // The leading digits count and the rest is ignored, so "12px" reads as 12. The default of -1 is
  // for an absent attribute, as with y below.
  EXPECT_EQ(xml->GetAttributeInt(bg, "x", -1, 1), 12);
  EXPECT_EQ(xml->GetAttributeInt(bg, "y", -1, 1), -1);
  EXPECT_FLOAT_EQ(xml->GetAttributeFloat(bg, "scale", 0, 1), 1.5f);
  EXPECT_FLOAT_EQ(xml->GetAttributeFloat(bg, "resname", 9, 1), 0.0f);  // no leading number
}

TEST(XmlParser, HandlesOfAnEarlierDocumentAreDeadAfterAReparse) {
  XmlPtr xml = Parsed(kIndex);
  XmlHandle old = xml->FirstChild(xml->FirstElement("resources", 1), "texture", 1);
  ASSERT_NE(old, nullptr);
  // The same text again: its nodes lie where the old ones did.
  ASSERT_EQ(xml->Parse(kIndex.data(), static_cast<uint32_t>(kIndex.size()), 1), 1);
  XmlHandle fresh = xml->FirstChild(xml->FirstElement("resources", 1), "texture", 1);
  ASSERT_NE(fresh, nullptr);
  // Were a handle just the node's address, the two would be equal here and an old handle would
  // quietly reach the new document.
  EXPECT_NE(fresh, old);
  EXPECT_EQ(xml->GetName(old), nullptr);
  EXPECT_STREQ(xml->GetAttribute(old, "resname", "dflt", 1), "dflt");
  EXPECT_EQ(xml->NextSibling(old, nullptr, 1), nullptr);
  EXPECT_EQ(xml->GetParent(old), nullptr);
  // A value that was never a handle is answered with null, so handles are checked before they are
  // followed.
  EXPECT_EQ(xml->GetName(reinterpret_cast<XmlHandle>(0x1234)), nullptr);
}

TEST(XmlParser, BadInputKeepsOrReportsState) {
  XmlPtr xml = Parsed(kIndex);
  XmlHandle kept = xml->FirstElement("resources", 1);
  EXPECT_EQ(xml->Parse("<a/>", 4, 2), 0);  // encoding 2: refused, nothing changes
  EXPECT_STREQ(xml->GetName(kept), "resources");

  // Unlike the refused encoding above, text that fails to parse has already replaced the old
  // document, so the kept handle is dead.
  EXPECT_EQ(xml->Parse("  hello", 7, 0), 0);
  EXPECT_STREQ(xml->GetLastError(), "expected <");
  EXPECT_EQ(xml->GetName(kept), nullptr);

  std::string partial = "<first/><second><unclosed>";
  EXPECT_EQ(xml->Parse(partial.data(), static_cast<uint32_t>(partial.size()), 0), 0);
  EXPECT_NE(xml->FirstElement("first", 1), nullptr);  // completed before the error
  // An element still open at the error is dropped along with its children.
  EXPECT_EQ(xml->FirstElement("second", 1), nullptr);

  EXPECT_EQ(xml->LoadFile("/nonexistent/x.xml", 0), 0);
  EXPECT_STREQ(xml->GetLastError(), "cannot open file /nonexistent/x.xml");
  xml->Clear();
  EXPECT_STREQ(xml->GetLastError(), "");
}

TEST(XmlParser, LoadsFilesRelativeToTheBaseFolder) {
  testing_support::TempDir dir;
  ASSERT_EQ(SetBaseDir(dir.Path().c_str()), 1);
  dir.Write("config/Levels.xml", "<levels><level exp=\"100\"/></levels>");
  XmlPtr xml(CreateXmlParser());
  // The file was written as config/Levels.xml, so the lookup has to bridge both the case and the
  // backslash.
  ASSERT_EQ(xml->LoadFile("CONFIG\\levels.xml", 0), 1);
  XmlHandle level = xml->FirstChild(xml->FirstElement("levels", 1), "level", 1);
  EXPECT_EQ(xml->GetAttributeInt(level, "exp", 0, 1), 100);
  // The base folder is set for the whole process and would otherwise carry over into later tests.
  SetBaseDir(nullptr);
}

}  // namespace
