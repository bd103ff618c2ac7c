#pragma once
// The configuration record of one layout element: the common attribute
// block and the ordered child records. Each control type derives its own
// record class that adds the type's fields (see TypeAttributes.h). Records
// are made and taken back by the configuration factory, which owns them;
// a record given back takes its child records back with it.
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ui/binding/AttributeField.h"
#include "ui/binding/CfgAttributes.h"

class LayoutDocument;
// One common attribute: its name, parser and field in the attribute block.
using CommonAttribute = AttributeField<CfgAttributes>;

class CfgGui {
 public:
  CfgGui();
  virtual ~CfgGui();
  CfgGui(const CfgGui&) = delete;
  CfgGui& operator=(const CfgGui&) = delete;

  // Reads the common attributes of the element, then LoadTypeAttributes.
  virtual int Load();
  // One child record per child "GUI" element; 0 on the first failure.
  virtual int LoadChildren();
  virtual int LoadTypeAttributes() { return 1; }
  // Sets one common attribute from a text; any other name goes to
  // SetTypeProperty and answers 0.
  virtual int SetProperty(const char* name, const char* text);
  virtual int SetTypeProperty(const char*, const char*) { return 1; }
  virtual int32_t TypeNameToId(const char* name) const;
  virtual const char* TypeIdToName(int32_t id) const;
  virtual CfgGui* FindCfg(const char* keyword);
  virtual CfgGui* FindCfgFromRoot(const char* keyword);
  // Puts the type's own fields back to their defaults.
  virtual void ResetTypeFields() {}
  // Whether the type reads this attribute of its own (layout lint: a name
  // neither common nor the type's is a typo the loader passes over).
  virtual bool ReadsTypeAttribute(const char*) const { return false; }

  // Loads the section named by key (its "Key", else "Keyword") into this
  // record and records below it.
  int LoadXml(const char* file, const char* key);
  int LoadSection(const LayoutDocument& document, const char* file, const char* key);
  // Gives every child record back to the factory (with their own children).
  int ReleaseChildren();
  void ResetAttributes();
  // "Keyword,type name,Caption,Res" for log lines.
  std::string Describe() const;
  static std::string Describe(const CfgGui* record) { return record ? record->Describe() : std::string(); }

  // The element attribute, null when it or the element is missing.
  static const char* GetAttribute(const TiXmlElement* element, const char* name);
  const char* GetAttribute(const char* name) const;
  int ParseTypeName(const char* text, int32_t* out, int32_t def) const;

  // Attribute readers: the parser of the form over the element's attribute;
  // 0 and out untouched without attribute block.
  int ReadByteAttribute(const char* name, int32_t* out, int32_t def) const;
  int ReadIntAttribute(const char* name, int32_t* out, int32_t def) const;
  int ReadCharAttribute(const char* name, int32_t* out, int32_t def) const;
  int ReadPointAttribute(const char* name, GuiPoint* out, GuiPoint def) const;
  int ReadStringAttribute(const char* name, std::string* out, const std::string& def) const;
  int ReadBoolAttribute(const char* name, int32_t* out, int32_t def) const;
  int ReadColorAttribute(const char* name, int32_t* out, int32_t def) const;
  int ReadHorAlignAttribute(const char* name, int32_t* out, int32_t def) const;
  int ReadVerAlignAttribute(const char* name, int32_t* out, int32_t def) const;
  int ReadTextLayoutAttribute(const char* name, int32_t* out, int32_t def) const;

  // Accessors (0 or empty without attribute block).
  int HasAttributes() const { return attrs_ != nullptr; }
  CfgAttributes* Attributes() const { return attrs_.get(); }
  const char* GetKeyword() const { return attrs_ ? attrs_->Keyword.c_str() : ""; }
  const char* GetCaption() const { return attrs_ ? attrs_->Caption.c_str() : ""; }
  const char* GetRes() const { return attrs_ ? attrs_->Res.c_str() : ""; }
  int32_t GetType() const { return attrs_ ? attrs_->Type : 0; }
  int32_t GetID() const { return attrs_ ? attrs_->ID : 0; }
  CfgGui* GetRoot() const { return attrs_ ? attrs_->root : nullptr; }
  CfgGui* GetParent() const { return attrs_ ? attrs_->parent : nullptr; }
  int32_t GetRender() const { return attrs_ ? attrs_->Render : 0; }
  int32_t GetCapture() const { return attrs_ ? attrs_->Capture : 0; }
  int32_t GetDragDrop() const { return attrs_ ? attrs_->DragDrop : 0; }
  int32_t GetFilling() const { return attrs_ ? attrs_->Filling : 0; }
  int32_t GetUnfixPos() const { return attrs_ ? attrs_->UnfixPos : 0; }
  int32_t GetHorAlign() const { return attrs_ ? attrs_->HorAlign : 0; }
  int32_t GetVerAlign() const { return attrs_ ? attrs_->VerAlign : 0; }
  GuiPoint GetOffset() const { return attrs_ ? attrs_->Offset : GuiPoint{}; }
  int32_t IsSizeByEnd() const { return attrs_ ? attrs_->SizeByEnd : 0; }
  int32_t GetSizeWidth() const { return attrs_ ? attrs_->Size.x : 0; }
  int32_t GetSizeHeight() const { return attrs_ ? attrs_->Size.y : 0; }
  int32_t GetEndHorAlign() const { return attrs_ ? attrs_->EndHorAlign : 0; }
  int32_t GetEndVerAlign() const { return attrs_ ? attrs_->EndVerAlign : 0; }
  GuiPoint GetEndOffset() const { return attrs_ ? attrs_->EndOffset : GuiPoint{}; }
  int32_t GetSyncWndSize() const { return attrs_ ? attrs_->SyncWndSize : 0; }
  const std::string& Ref() const;
  const std::string& TipText() const;
  const std::string& TipKey() const;
  int GetRef(std::string* out) const { return CopyText(attrs_ ? &attrs_->Ref : nullptr, out); }
  int GetTipText(std::string* out) const { return CopyText(attrs_ ? &attrs_->TipText : nullptr, out); }
  int GetTipKey(std::string* out) const { return CopyText(attrs_ ? &attrs_->TipKey : nullptr, out); }
  void SetRef(const char* text) {
    if (attrs_) attrs_->Ref = text ? text : "";
  }
  const std::vector<CfgGui*>& GetChildren() const { return children_; }
  // The type id the factory made this record for (its pool).
  int32_t GetMadeType() const { return madeType_; }

  // The common attributes other than "Type", in the order a load reads them.
  static std::span<const CommonAttribute> CommonAttributes();

 private:
  friend class CfgFactory;
  static int CopyText(const std::string* text, std::string* out);
  void LinkInto(CfgGui* parent, const TiXmlElement* element);

  std::unique_ptr<CfgAttributes> attrs_;
  std::vector<CfgGui*> children_;
  // Factory bookkeeping: the pool the record belongs to and its place in
  // that pool's in-use list while handed out.
  int32_t madeType_ = 0;
  bool inUse_ = false;
  std::list<CfgGui*>::iterator inUsePos_;
};
