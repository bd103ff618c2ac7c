// Reading a section of a layout definition file into records.
#include <tinyxml.h>

#include <cstring>
#include <string_view>

#include "ui/binding/BindingFactories.h"
#include "ui/binding/BindingLog.h"
#include "ui/binding/CfgGui.h"
#include "ui/binding/LayoutDocument.h"
#include "ui/binding/LayoutParsers.h"

namespace {

constexpr const char* kGuiElement = "GUI";

}  // namespace

int CfgGui::LoadXml(const char* file, const char* key) {
  if (!attrs_) return 0;
  // Done before the file is read, so a failed read also leaves no old children behind. LoadSection
  // repeats it because it can be called directly.
  ReleaseChildren();
  LayoutDocument document;
  if (!document.Load(file)) {
    XmlBinderLog("[%s] Load XML Failed ! ", file ? file : "");
    return 0;
  }
  return LoadSection(document, file, key);
}

int CfgGui::LoadSection(const LayoutDocument& document, const char* file, const char* key) {
  if (!attrs_) return 0;
  ReleaseChildren();
  const TiXmlElement* root = document.Root();
  if (!root) {
    XmlBinderLog("[%s] RootNode is Null ! ", file ? file : "");
    return 0;
  }
  // Looks only at the "GUI" elements directly below the root node; the first match is loaded and
  // later duplicates are ignored.
  for (const TiXmlElement* e = root->FirstChildElement(kGuiElement); e; e = e->NextSiblingElement(kGuiElement)) {
    attrs_->element = e;
    const char* name = e->Attribute("Key");
    // An element with Key "a" and Keyword "b" is found only as "a".
    if (!name) name = e->Attribute("Keyword");
    if (!name || !key || std::strcmp(name, key) != 0) continue;
    // Must be set before LoadChildren, because LinkInto copies the root pointer from parent to
    // child all the way down.
    attrs_->root = this;
    attrs_->parent = nullptr;
    if (!Load()) {
      XmlBinderLog("[%s] Load Node Failed ! ", Describe().c_str());
      attrs_->element = nullptr;
      return 0;
    }
    const int loaded = LoadChildren();
    attrs_->element = nullptr;  // the document goes away with this call
    return loaded;
  }
  attrs_->element = nullptr;
  XmlBinderLog("[%s, %s] Can't Find the Key ! ", file ? file : "", key ? key : "");
  return 0;
}

int CfgGui::Load() {
  if (!attrs_) return 0;
  CfgAttributes& a = *attrs_;
  ParseTypeName(GetAttribute("Type"), &a.Type, 0);  // absent or unknown: 0
  const bool hasKey = GetAttribute("Key") != nullptr;
  for (const CommonAttribute& attribute : CommonAttributes()) {
    const std::string_view name = attribute.name;
    // Both names fill the same field and "Keyword" comes later in the table, so without this skip
    // it would overwrite "Key".
    if (name == "Keyword" && hasKey) continue;
    if (name == "Size") a.SizeByEnd = GetAttribute("Size") ? 0 : 1;  // without a size: to the end anchor
    // SizeByEnd was settled at the "Size" entry. With a size given, the end fields are not read
    // and keep the values they had.
    if (name.starts_with("End") && !a.SizeByEnd) continue;
    attribute.Apply(a, GetAttribute(attribute.name));
  }
  LoadTypeAttributes();
  return 1;
}

void CfgGui::LinkInto(CfgGui* parent, const TiXmlElement* element) {
  attrs_->element = element;
  attrs_->root = parent->GetRoot();
  attrs_->parent = parent;
}

int CfgGui::LoadChildren() {
  if (!attrs_) return 0;
  const TiXmlElement* element = attrs_->element;
  if (!element) {
    XmlBinderLog("[%s] pElem is Null ! ", Describe().c_str());
    return 0;
  }
  for (const TiXmlElement* e = element->FirstChildElement(kGuiElement); e; e = e->NextSiblingElement(kGuiElement)) {
    // ParseTypeName accepts null, but the %s in the messages below needs a string.
    const char* typeText = e->Attribute("Type");
    if (!typeText) typeText = "";
    int32_t type = 0;
    // The type is needed before the record exists, since it selects the pool; Load then reads it
    // again into the record.
    if (!ParseTypeName(typeText, &type, 0)) {
      XmlBinderLog("[%s] Child Node With Error Type ! Error Type = \"%s\" !", Describe().c_str(), typeText);
      return 0;
    }
    CfgGui* child = CreateGUICfg(type);
    if (!child) {
      XmlBinderLog("[%s] Child Node CreateGUICfg Failed ! Error Type = \"%s\" ! ", Describe().c_str(), typeText);
      return 0;
    }
    // Load reads through the linked element, so linking comes first.
    child->LinkInto(this, e);
    if (!child->Load()) {
      XmlBinderLog("[%s] Load Node Failed ! ", child->Describe().c_str());
      DestroyGUICfg(child);
      return 0;
    }
    if (!child->LoadChildren()) {
      XmlBinderLog("[%s] Load Child Node Failed ! ", child->Describe().c_str());
      // Also gives back the grandchildren read so far. Earlier siblings stay in children_ until
      // the next ReleaseChildren.
      DestroyGUICfg(child);
      return 0;
    }
    // Cleared only after the child's own children are read, since LoadChildren walks this element.
    child->attrs_->element = nullptr;
    children_.push_back(child);
  }
  return 1;
}

int CfgGui::ReleaseChildren() {
  if (!attrs_) return 0;
  std::vector<CfgGui*> children;
  // Emptied before any child is given back, so children_ never holds a record already returned to
  // its pool. DestroyGUICfg comes back here for each child, which releases the tree from the
  // leaves up.
  children.swap(children_);
  for (CfgGui* child : children)
    if (child) DestroyGUICfg(child);
  return 1;
}
