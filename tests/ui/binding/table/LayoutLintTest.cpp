// Lint of the data set's table screen (the layout section "KW_GAME_VIEW"):
// every element has a Key, a Caption and a known Type; every attribute is
// one the element's type reads (the loader passes over typos, the lint does
// not); anchors are written as two-letter codes and the common flags as 0
// or 1; each keyword the code looks up has the class the code expects; and
// each image it names is in the data set with the frame count listed for it.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/AnimationData.h"
#include "engine/resources/ResourceManager.h"
#include "tests/ui/binding/table/TableBindingFixture.h"
#include "ui/binding/BindingRegistry.h"
#include "ui/binding/CfgGui.h"
#include "ui/binding/GuiTypeNames.h"
#include "ui/binding/LayoutDocument.h"
#include "ui/controls/DataNames.h"

using table_binding_test::TableBinding;

namespace {

// Checks layout elements against the tables the code itself uses: the attributes their types read,
// the classes expected for keywords and the listed frame counts. LintElement walks a section
// recursively and appends one line per problem, taking common attributes from CfgGui and the rest
// from a record made by the element's registered type. The fixture loads the data set's layout
// file and finds its section before each test. One test lints a faulty text parsed on the spot, so
// the lint itself is tested too. Attribute names are compared exactly, case included.
bool IsCommonAttribute(const char* name) {
  if (std::strcmp(name, "Type") == 0) return true;
  for (const CommonAttribute& a : CfgGui::CommonAttributes())
    if (std::strcmp(a.name, name) == 0) return true;
  return false;
}

bool IsOneOf(const char* name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (std::strcmp(n, name) == 0) return true;
  return false;
}

// The problems of one element and those below it, one line each.
void LintElement(const TiXmlElement* e, std::vector<std::string>* problems) {
  const char* key = e->Attribute("Key");
  // A missing Key becomes a readable label here, because a std::string must not be built from
  // null; an empty Key stays empty and is reported by the next check.
  const std::string where = key ? key : "(no Key)";
  if (!key || !*key) problems->push_back(where + ": no Key");
  const char* caption = e->Attribute("Caption");
  if (!caption || !*caption) problems->push_back(where + ": no Caption");
  const char* typeName = e->Attribute("Type");
  const BindingType* type = typeName ? Bindings().Find(TypeNameToId(typeName)) : nullptr;
  if (!type) problems->push_back(where + ": unknown Type");
  // With an unknown Type the record is null, so every attribute outside the common ones is
  // reported as well. The pointer owns the record made for this one element.
  std::unique_ptr<CfgGui> record(type ? type->makeCfg() : nullptr);
  for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next()) {
    const char* name = a->Name();
    const std::string value = a->Value();
    if (!IsCommonAttribute(name) && !(record && record->ReadsTypeAttribute(name)))
      problems->push_back(where + ": " + name + " is not read by its type");
    if (IsOneOf(name, {"HorAlign", "VerAlign", "EndHorAlign", "EndVerAlign"}) && value.size() != 2)
      problems->push_back(where + ": " + name + " \"" + value + "\" is not a two-letter code");
    if (IsOneOf(name, {"Render", "Capture", "DragDrop", "Filling", "UnfixPos", "SyncWndSize"}) && value != "0" &&
        value != "1")
      problems->push_back(where + ": " + name + " \"" + value + "\" is not 0 or 1");
  }
  // Parents are reported before their children, in document order; the typo test compares the list
  // in exactly this order.
  for (const TiXmlElement* c = e->FirstChildElement("GUI"); c; c = c->NextSiblingElement("GUI"))
    LintElement(c, problems);
}

// Looks only at the root's direct GUI children. The result points into doc, so doc must outlive
// it.
const TiXmlElement* FindSection(const LayoutDocument& doc, const char* key) {
  for (const TiXmlElement* e = doc.Root() ? doc.Root()->FirstChildElement("GUI") : nullptr; e;
       e = e->NextSiblingElement("GUI"))
    if (const char* k = e->Attribute("Key"); k && std::strcmp(k, key) == 0) return e;
  return nullptr;
}

// Every element below (and with) e, by Key.
void Collect(const TiXmlElement* e, std::map<std::string, const TiXmlElement*>* out) {
  // A repeated Key overwrites the earlier entry, so the map holds the last such element in
  // document order.
  if (const char* k = e->Attribute("Key")) (*out)[k] = e;
  for (const TiXmlElement* c = e->FirstChildElement("GUI"); c; c = c->NextSiblingElement("GUI")) Collect(c, out);
}

class LayoutLint : public TableBinding {
 protected:
  void SetUp() override {
    TableBinding::SetUp();
    const std::string path = std::string(std::getenv("VM_DATA_DIR")) + "/" + kLayoutFile;
    // A failed assertion here ends the set-up and the test body is not run, so the tests may use
    // section_ without a check.
    ASSERT_TRUE(doc_.Load(path.c_str())) << path;
    section_ = FindSection(doc_, "KW_GAME_VIEW");
    ASSERT_NE(nullptr, section_);
  }
  LayoutDocument doc_;
  const TiXmlElement* section_ = nullptr;
};

TEST_F(LayoutLint, TheTableScreenIsClean) {
  std::vector<std::string> problems;
  LintElement(section_, &problems);
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST_F(LayoutLint, ATypoIsCaughtThoughTheLoaderPassesOverIt) {
  LayoutDocument doc;
  const std::string text =
      "<Layout><GUI Key='S' Type='Gui' Caption='s'>"
      "<GUI Type='HandMah' Key='K' Caption='c' Size='0,0' VerAr='1' HorAlign='CENTER' Render='yes'/>"
      "<GUI Type='PlayerMah' Key='P' Caption='p' Size='0,0' CGatherID='3' SBackOrder='1'/>"
      "<GUI Type='TextClock' Key='T' Caption='t' Size='0,0' Asc='0' Text='x'/>"
      "<GUI Type='Mahh' Key='M' Caption=''/></GUI></Layout>";
  ASSERT_TRUE(doc.Parse(text.data(), text.size()));
  std::vector<std::string> problems;
  LintElement(FindSection(doc, "S"), &problems);
  // K's problems follow the order its attributes are written in; M's Caption comes before its Type
  // because LintElement checks them in that order. P and T add nothing, as the attributes they
  // carry are common or read by their type.
  EXPECT_EQ((std::vector<std::string>{"K: VerAr is not read by its type",
                                      "K: HorAlign \"CENTER\" is not a two-letter code",
                                      "K: Render \"yes\" is not 0 or 1", "M: no Caption", "M: unknown Type"}),
            problems);
}

TEST_F(LayoutLint, KeywordsHaveTheirClassesAndImagesTheirFrames) {
  std::map<std::string, const TiXmlElement*> byKey;
  Collect(section_, &byKey);
  for (const KeywordClass& k : kTableControls) {
    std::vector<std::string> names;
    // With seats 0 the keyword stands alone; with seats 4 it gets the endings 0 to 3, giving four
    // names to look up.
    if (k.seats == 0) names.push_back(k.keyword);
    for (int v = 0; v < k.seats; ++v) names.push_back(k.keyword + std::to_string(v));
    for (const std::string& name : names) {
      auto it = byKey.find(name);
      if (it == byKey.end()) {
        ADD_FAILURE() << name << " is missing";
        continue;
      }
      EXPECT_STREQ(k.type, it->second->Attribute("Type")) << name;
    }
  }
  std::map<std::string, int32_t> listed;
  for (const DataName& n : kDataNames)
    if (n.kind == DataKind::kAnimation) listed[n.name] = n.frames;
  ResourceManager& rm = GetResourceManager();
  for (const auto& [key, e] : byKey) {
    const char* res = e->Attribute("Res");
    if (!res) continue;
    SCOPED_TRACE(key + " " + res);
    // This must come before listed[res] below, which would insert a count of 0 for an unlisted
    // name. Being an assertion, it also ends the test at the first failure.
    ASSERT_TRUE(listed.count(res)) << "not listed in DataNames.h";
    AnimationData* data = rm.GetAnimationResource(res);
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(listed[res], data->GetFrameCount());
  }
}

}  // namespace
