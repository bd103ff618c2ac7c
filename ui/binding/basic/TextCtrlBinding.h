#pragma once
// Type 4 "TextCtrl": a text label with a font of its own, made from the
// record and freed when the control is given back.
#include <span>
#include <string>

#include "engine/gui/uiTextCtrl.h"
#include "ui/binding/BoundControl.h"
#include "ui/binding/TypeAttributes.h"

class CfgTextCtrl : public CfgTyped<CfgTextCtrl> {
 public:
  CfgTextCtrl() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgTextCtrl>> Table();
  void GetFontName(std::string* out) const { *out = FontName; }

  int32_t LineLimit = 0;
  std::string Text;
  int32_t EndEllipsis = 0;
  int32_t WordBreak = 0;
  int32_t TextColor = 0;
  int32_t BackColor = 0;
  std::string FontName;
  int32_t FontSize = 0;
  int32_t Style = 0;
  int32_t StyleEx = 0;
  int32_t HorLayout = 0;
  int32_t VerLayout = 0;
  int32_t AutoSize = 0;
};

// The label settings of a text record, in the order the label takes them: a
// new font from the record (the previous one in *font freed), line limit,
// ellipsis, word break, colours, font, layout and auto-size.
void ApplyTextSettings(uiTextCtrl& label, const CfgTextCtrl& cfg, FontHandle* font);
// Frees the font in *font after taking it off the label, which must not keep
// drawing with it.
void ReleaseTextFont(uiTextCtrl& label, FontHandle* font);

class TextCtrlBinder : public BoundControl<uiTextCtrl> {
 public:
  ~TextCtrlBinder() override;
  int CreateSelf(CfgGui* record, GUI* parent) override;
  int OnRelease() override;
  FontHandle GetOwnFont() const { return font_; }

 private:
  FontHandle font_ = 0;
};
