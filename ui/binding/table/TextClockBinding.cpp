/*
 * Adds a counting direction to the text label's record and builds the clock from it. The record
 * methods handle Asc themselves and leave the other attributes to CfgTextCtrl; CreateSelf then
 * applies font, text and direction, and OnRelease gives the font back.
 */
#include "ui/binding/table/TextClockBinding.h"

#include <cstring>

#include "ui/binding/LayoutParsers.h"

namespace {

constexpr const char* kAsc = "Asc";

}  // namespace

int CfgTextClock::LoadTypeAttributes() {
  CfgTextCtrl::LoadTypeAttributes();
  ReadBoolAttribute(kAsc, &Asc, Asc);
  return 1;
}

int CfgTextClock::SetTypeProperty(const char* name, const char* text) {
  if (name && std::strcmp(name, kAsc) == 0) ParseBool(text, &Asc, Asc);
  return CfgTextCtrl::SetTypeProperty(name, text);
}

void CfgTextClock::ResetTypeFields() {
  CfgTextCtrl::ResetTypeFields();
  Asc = 1;
}

bool CfgTextClock::ReadsTypeAttribute(const char* name) const {
  return (name && std::strcmp(name, kAsc) == 0) || CfgTextCtrl::ReadsTypeAttribute(name);
}

// Inside a destructor this call resolves to this class's own OnRelease, while the control base
// still exists for ReleaseTextFont to work on.
TextClockBinder::~TextClockBinder() { OnRelease(); }

int TextClockBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgTextClock*>(record);
  return BuildSelf(
      record, parent, {}, [&] { return Create(record->GetCaption(), 0, 0, parent, 0); }, NoSettings,
      [&] {
        ApplyTextSettings(*this, *cfg, &font_);
        SetPrefix(cfg->Text.c_str());
        SetText(cfg->Text.c_str(), 0);
        SetCountUp(cfg->Asc);
      });
}

int TextClockBinder::OnRelease() {
  ReleaseTextFont(*this, &font_);
  return 1;
}
