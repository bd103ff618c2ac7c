#include "ui/binding/basic/TextCtrlBinding.h"

#include "engine/graphics/GraphicsApi.h"
#include "ui/binding/LayoutParsers.h"

namespace {

using T = CfgTextCtrl;
const TypeAttribute<CfgTextCtrl> kAttributes[] = {
    {"LineLimit", ParseInt, &T::LineLimit, "512"},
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

TextCtrlBinder::~TextCtrlBinder() { OnRelease(); }

int TextCtrlBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgTextCtrl*>(record);
  return BuildSelf(
      record, parent, {}, [&] { return Create(record->GetCaption(), 0, 0, parent, 0); }, NoSettings,
      [&] {
        if (font_) DestroyXFont(font_);
        font_ = CreateXFont(cfg->FontName.c_str(), cfg->FontSize, static_cast<uint32_t>(cfg->Style),
                            static_cast<uint32_t>(cfg->StyleEx));
        SetLineLimit(cfg->LineLimit);
        SetEndEllipsis(cfg->EndEllipsis);
        SetWordBreak(cfg->WordBreak);
        SetTextColor(static_cast<Color32>(cfg->TextColor));
        SetBackColor(static_cast<Color32>(cfg->BackColor));
        SetFont(font_);
        SetLayout(cfg->HorLayout, cfg->VerLayout);
        SetAutoSize(cfg->AutoSize);
        SetText(cfg->Text.c_str(), 0);
      });
}

int TextCtrlBinder::OnRelease() {
  if (font_) {
    // The label must not keep drawing with a freed font.
    SetFont(0);
    DestroyXFont(font_);
  }
  font_ = 0;
  return 1;
}
