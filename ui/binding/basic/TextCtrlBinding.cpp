/*
 * Turns a text record into a label that draws with its own font. BuildSelf gets the creation call
 * and a settings step that makes the font, applies the record's fields and sets the text. The
 * binder keeps the font handle in font_, and both OnRelease and the destructor give it up through
 * ReleaseTextFont.
 */
#include "ui/binding/basic/TextCtrlBinding.h"

#include "engine/graphics/GraphicsApi.h"
#include "ui/binding/LayoutParsers.h"

namespace {

using T = CfgTextCtrl;
const TypeAttribute<CfgTextCtrl> kAttributes[] = {
    {"LineLimit", ParseCoord, &T::LineLimit, "512"},  // a width in pixels
    {"Text", ParseString, &T::Text, ""},
    {"EndEllipsis", ParseBool, &T::EndEllipsis, "0"},
    {"WordBreak", ParseBool, &T::WordBreak, "0"},
    {"TextColor", ParseColor, &T::TextColor, "0xFFFFFFFF"},
    {"BackColor", ParseColor, &T::BackColor, "0"},
    {"FontName", ParseString, &T::FontName, "宋体"},
    {"FontSize", ParseInt, &T::FontSize, "12"},
    {"Style", ParseColor, &T::Style, "0"},
    {"StyleEx", ParseColor, &T::StyleEx, "0"},
    {"HorLayout", ParseTextLayout, &T::HorLayout, "-1"},
    {"VerLayout", ParseTextLayout, &T::VerLayout, "0"},
    {"AutoSize", ParseBool, &T::AutoSize, "1"},
};

}  // namespace

std::span<const TypeAttribute<CfgTextCtrl>> CfgTextCtrl::Table() { return kAttributes; }

// Inside a destructor the virtual call resolves to this class's own OnRelease. After an earlier
// release font_ is already 0, so the second run does nothing.
TextCtrlBinder::~TextCtrlBinder() { OnRelease(); }

void ApplyTextSettings(uiTextCtrl& label, const CfgTextCtrl& cfg, FontHandle* font) {
  if (*font) DestroyXFont(*font);
  *font = CreateXFont(cfg.FontName.c_str(), cfg.FontSize, static_cast<uint32_t>(cfg.Style),
                      static_cast<uint32_t>(cfg.StyleEx));
  label.SetLineLimit(cfg.LineLimit);
  label.SetEndEllipsis(cfg.EndEllipsis);
  label.SetWordBreak(cfg.WordBreak);
  label.SetTextColor(static_cast<Color32>(cfg.TextColor));
  label.SetBackColor(static_cast<Color32>(cfg.BackColor));
  label.SetFont(*font);
  label.SetLayout(cfg.HorLayout, cfg.VerLayout);
  label.SetAutoSize(cfg.AutoSize);
}

void ReleaseTextFont(uiTextCtrl& label, FontHandle* font) {
  if (*font) {
    label.SetFont(0);
    DestroyXFont(*font);
  }
  *font = 0;
}

int TextCtrlBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgTextCtrl*>(record);
  return BuildSelf(
      record, parent, {}, [&] { return Create(record->GetCaption(), 0, 0, parent, 0); }, NoSettings,
      [&] {
        ApplyTextSettings(*this, *cfg, &font_);
        // The text goes in last, on a label that already has its font, line limit and layout.
        SetText(cfg->Text.c_str(), 0);
      });
}

int TextCtrlBinder::OnRelease() {
  ReleaseTextFont(*this, &font_);
  return 1;
}
