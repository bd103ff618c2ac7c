// Configuration records: attribute block, readers, text properties and
// keyword search.
#include "ui/binding/CfgGui.h"

#include <tinyxml.h>

#include <cstring>

#include "ui/binding/BindingLog.h"
#include "ui/binding/GuiTypeNames.h"
#include "ui/binding/LayoutParsers.h"

namespace {

// Ref, TipText and TipKey return references, so their fallback must outlive the call; a temporary
// would dangle.
const std::string kEmpty;

}  // namespace

void CfgAttributes::Reset() {
  root = nullptr;
  parent = nullptr;
  ID = 0;
  Type = 0;
  Keyword.clear();
  Caption.clear();
  Render = 1;
  Capture = 1;
  DragDrop = 0;
  Filling = 0;
  UnfixPos = 0;
  HorAlign = 0;
  VerAlign = 0;
  Offset = {};
  SizeByEnd = 0;
  Size = {};
  // Both end anchors start at 6, as in the member initialisers; their accessors give 0 only
  // without an attribute block.
  EndHorAlign = 6;
  EndVerAlign = 6;
  EndOffset = {};
  Res.clear();
  SyncWndSize = 0;
  Ref.clear();
  TipText.clear();
  TipKey.clear();
  Over = 0;
  Keep = 0;
  // The element belongs to a parsed document, not to the record. Once it is null, GetAttribute
  // reports every name as missing.
  element = nullptr;
}

CfgGui::CfgGui() : attrs_(std::make_unique<CfgAttributes>()) { ResetAttributes(); }

CfgGui::~CfgGui() = default;

void CfgGui::ResetAttributes() {
  if (attrs_) attrs_->Reset();
}

// The leading :: picks the free function; without it the member would call itself without end.
int32_t CfgGui::TypeNameToId(const char* name) const { return ::TypeNameToId(name); }
const char* CfgGui::TypeIdToName(int32_t id) const { return ::TypeIdToName(id); }

// Writes def first, so out is set on every path and the result only tells whether the name was
// known. With def 7, an unknown name leaves 7 and answers 0. Id 0 counts as unknown.
int CfgGui::ParseTypeName(const char* text, int32_t* out, int32_t def) const {
  *out = def;
  if (!text) return 0;
  const int32_t id = TypeNameToId(text);
  if (id == 0) return 0;
  *out = id;
  return 1;
}

std::string CfgGui::Describe() const {
  std::string text = GetKeyword();
  text += ',';
  text += TypeIdToName(GetType());
  text += ',';
  text += GetCaption();
  text += ',';
  text += GetRes();
  return text;
}

const std::string& CfgGui::Ref() const { return attrs_ ? attrs_->Ref : kEmpty; }
const std::string& CfgGui::TipText() const { return attrs_ ? attrs_->TipText : kEmpty; }
const std::string& CfgGui::TipKey() const { return attrs_ ? attrs_->TipKey : kEmpty; }

// A null source stands for a missing attribute block: the answer is 0 and out stays untouched. A
// null out is allowed and merely asks whether there is a block.
int CfgGui::CopyText(const std::string* text, std::string* out) {
  if (!text) return 0;
  if (out) *out = *text;
  return 1;
}

const char* CfgGui::GetAttribute(const TiXmlElement* element, const char* name) {
  return element && name ? element->Attribute(name) : nullptr;
}

const char* CfgGui::GetAttribute(const char* name) const {
  return attrs_ ? GetAttribute(attrs_->element, name) : nullptr;
}

#define VM_READER(Reader, Parser, T)                                        \
  int CfgGui::Reader(const char* name, T* out, T def) const {               \
    return attrs_ ? Parser(GetAttribute(name), out, def) : 0;               \
  }
// A missing attribute reaches the parser as null text together with def; only a missing attribute
// block skips the parser.
VM_READER(ReadByteAttribute, ParseByte, int32_t)
VM_READER(ReadIntAttribute, ParseInt, int32_t)
VM_READER(ReadCharAttribute, ParseChar, int32_t)
VM_READER(ReadPointAttribute, ParsePoint, GuiPoint)
VM_READER(ReadBoolAttribute, ParseBool, int32_t)
VM_READER(ReadColorAttribute, ParseColor, int32_t)
VM_READER(ReadHorAlignAttribute, ParseHorAlign, int32_t)
VM_READER(ReadVerAlignAttribute, ParseVerAlign, int32_t)
VM_READER(ReadTextLayoutAttribute, ParseTextLayout, int32_t)
#undef VM_READER

int CfgGui::ReadStringAttribute(const char* name, std::string* out, const std::string& def) const {
  return attrs_ ? ParseString(GetAttribute(name), out, def) : 0;
}

namespace {

using A = CfgAttributes;
// In the order a load reads them; "Type" is read apart.
const CommonAttribute kCommon[] = {
    {"ID", ParseInt, &A::ID, nullptr},
    {"Key", ParseString, &A::Keyword, nullptr},
    {"Keyword", ParseString, &A::Keyword, nullptr},
    {"Caption", ParseString, &A::Caption, nullptr},
    {"Render", ParseBool, &A::Render, nullptr},
    {"Capture", ParseBool, &A::Capture, nullptr},
    {"DragDrop", ParseBool, &A::DragDrop, nullptr},
    {"Filling", ParseBool, &A::Filling, nullptr},
    {"UnfixPos", ParseBool, &A::UnfixPos, nullptr},
    {"HorAlign", ParseHorAlign, &A::HorAlign, nullptr},
    {"VerAlign", ParseVerAlign, &A::VerAlign, nullptr},
    {"Offset", ParsePoint, &A::Offset, nullptr},
    {"SyncWndSize", ParseBool, &A::SyncWndSize, nullptr},
    {"Size", ParsePoint, &A::Size, nullptr},
    {"EndHorAlign", ParseHorAlign, &A::EndHorAlign, nullptr},
    {"EndVerAlign", ParseVerAlign, &A::EndVerAlign, nullptr},
    {"EndOffset", ParsePoint, &A::EndOffset, nullptr},
    {"Res", ParseString, &A::Res, nullptr},
    {"Ref", ParseString, &A::Ref, nullptr},
    {"TipText", ParseString, &A::TipText, nullptr},
    {"TipKey", ParseString, &A::TipKey, nullptr},
    {"Over", ParseBool, &A::Over, nullptr},
    {"Keep", ParseBool, &A::Keep, nullptr},
    {"Hides", ParseBool, &A::Hides, nullptr},
};

}  // namespace

// Load depends on the order of this table: "Key" before "Keyword", and "Size" before the names
// starting with "End".
std::span<const CommonAttribute> CfgGui::CommonAttributes() { return kCommon; }

// Names must match exactly, including case. "Key" and "Keyword" write the same field, so here the
// later call wins, whereas Load prefers "Key".
int CfgGui::SetProperty(const char* name, const char* text) {
  if (!attrs_ || !name) return 0;
  if (std::strcmp(name, "Type") == 0) {
    // The current type is passed by value as the default, so an unknown or null name leaves it
    // unchanged, and the answer is still 1.
    ParseTypeName(text, &attrs_->Type, attrs_->Type);
    return 1;
  }
  for (const CommonAttribute& attribute : kCommon)
    if (std::strcmp(name, attribute.name) == 0) {
      attribute.Apply(*attrs_, text);
      return 1;
    }
  SetTypeProperty(name, text);
  return 0;
}

// Searches depth first, the record itself before its children in file order, and the first match
// wins. If A holds B and then C, and B holds another C, a search from A for "C" finds the one
// inside B.
CfgGui* CfgGui::FindCfg(const char* keyword) {
  if (!attrs_ || !keyword) return nullptr;
  if (attrs_->Keyword == keyword) return this;
  for (size_t i = 0; i < children_.size(); ++i) {
    CfgGui* child = children_[i];
    // An empty slot is logged and passed over, so the siblings after it are still searched.
    if (!child) {
      XmlBinderLog("[%s], Children[%d] is Null ! ", Describe().c_str(), static_cast<int>(i));
      continue;
    }
    if (CfgGui* found = child->FindCfg(keyword)) return found;
  }
  return nullptr;
}

CfgGui* CfgGui::FindCfgFromRoot(const char* keyword) {
  if (!attrs_) return nullptr;
  // A record not yet linked has no root and searches from itself. Otherwise the result may lie
  // outside this record's own subtree.
  CfgGui* root = attrs_->root ? attrs_->root : this;
  return root->FindCfg(keyword);
}
