/*
 * Binds five text controls to their layout records. The tables give each attribute its parser,
 * field and default, and each CreateSelf passes BuildSelf a creation step, in most cases with a
 * separate settings step. What goes in ahead of the create call, the HTML style and the rich
 * view's template, is set inside the creation step. Moving text keeps a font handle of its own,
 * made and given back through the OwnedFont helpers.
 */
#include "ui/binding/text/TextViewBindings.h"

#include "platform/TextCodec.h"
#include "ui/binding/BindingRegistry.h"
#include "ui/binding/GuiTypeNames.h"
#include "ui/binding/LayoutParsers.h"
#include "ui/binding/text/OwnedFont.h"

namespace {

const TypeAttribute<CfgHtmlView> kHtmlAttributes[] = {
    {"URL", ParseString, &CfgHtmlView::URL, ""},
    {"HtmlOffset", ParseCoordPoint, &CfgHtmlView::HtmlOffset, "0,0"},
    {"HtmlEndOffset", ParseCoordPoint, &CfgHtmlView::HtmlEndOffset, "0,0"},
    {"HtmlStyle", ParseColor, &CfgHtmlView::HtmlStyle, "0x56000000"},
};
const TypeAttribute<CfgRichView> kRichAttributes[] = {
    {"HtmlFile", ParseString, &CfgRichView::HtmlFile, "ChatView.html"},
};
using A = CfgAngleFont;
const TypeAttribute<CfgAngleFont> kAngleAttributes[] = {
    {"Text", ParseString, &A::Text, ""},          {"TextColor", ParseColor, &A::TextColor, "0xFFFFFFFF"},
    {"FontName", ParseString, &A::FontName, "宋体"}, {"FontSize", ParseInt, &A::FontSize, "12"},
    {"Style", ParseColor, &A::Style, "0"},        {"StyleEx", ParseColor, &A::StyleEx, "0"},
    {"Local", ParseInt, &A::Local, "1"},
};
using B = CfgBorderFont;
const TypeAttribute<CfgBorderFont> kBorderAttributes[] = {
    {"Text", ParseString, &B::Text, ""},          {"TextColor", ParseColor, &B::TextColor, "0xFFFFFFFF"},
    {"BackColor", ParseColor, &B::BackColor, "0"}, {"FontName", ParseString, &B::FontName, "宋体"},
    {"FontSize", ParseInt, &B::FontSize, "12"},   {"Style", ParseColor, &B::Style, "0"},
    {"StyleEx", ParseColor, &B::StyleEx, "0"},
};
using M = CfgMovingText;
// ParseColor also reads plain 32-bit numbers here, such as Style and Freq, and ParseCoord takes
// signed values: the default MoveHeight is -400.
const TypeAttribute<CfgMovingText> kMovingAttributes[] = {
    {"LineLimit", ParseInt, &M::LineLimit, "512"},
    {"TextColor", ParseColor, &M::TextColor, "0xFF0000FF"},
    {"BackColor", ParseColor, &M::BackColor, "0"},
    {"FontName", ParseString, &M::FontName, "宋体"},
    {"FontSize", ParseInt, &M::FontSize, "16"},
    {"Style", ParseColor, &M::Style, "4"},
    {"StyleEx", ParseColor, &M::StyleEx, "0"},
    {"Freq", ParseColor, &M::Freq, "500"},
    {"MoveWidth", ParseCoord, &M::MoveWidth, "0"},
    {"MoveHeight", ParseCoord, &M::MoveHeight, "-400"},
    {"MoveFrame", ParseInt, &M::MoveFrame, "400"},
    {"FadeInFrame", ParseInt, &M::FadeInFrame, "100"},
    {"FadeOutFrame", ParseInt, &M::FadeOutFrame, "100"},
    {"DisX", ParseCoord, &M::DisX, "0"},
    {"DisY", ParseCoord, &M::DisY, "0"},
    {"DisType", ParseByte, &M::DisType, "1"},
};

// The face of a requested font holds at most 31 bytes, cut before a
// double-byte character rather than through it.
constexpr size_t kFaceBytes = 31;

}  // namespace

// The tables are constants with static storage, so the spans returned here stay valid for the
// whole run.
std::span<const TypeAttribute<CfgHtmlView>> CfgHtmlView::Table() { return kHtmlAttributes; }
std::span<const TypeAttribute<CfgRichView>> CfgRichView::Table() { return kRichAttributes; }
std::span<const TypeAttribute<CfgAngleFont>> CfgAngleFont::Table() { return kAngleAttributes; }
std::span<const TypeAttribute<CfgBorderFont>> CfgBorderFont::Table() { return kBorderAttributes; }
std::span<const TypeAttribute<CfgMovingText>> CfgMovingText::Table() { return kMovingAttributes; }

int HtmlViewBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgHtmlView*>(record);
  return BuildSelf(
      record, parent, {},
      [&] {
        // Set before the create call, so the control already holds the style when it is created.
        SetHtmlStyle(static_cast<uint32_t>(cfg->HtmlStyle));
        // With a Res the view has a background of its own, which shows where
        // no page is shown.
        return CreatePlainOrAnimated(record, parent);
      },
      NoSettings,
      [&] {
        // Both offsets are in place before Navigate asks for the page; an empty URL skips that
        // call.
        SetOffset(cfg->HtmlOffset.x, cfg->HtmlOffset.y);
        SetEndOffset(cfg->HtmlEndOffset.x, cfg->HtmlEndOffset.y);
        if (!cfg->URL.empty()) Navigate(cfg->URL.c_str());
      });
}

int RichViewBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgRichView*>(record);
  return BuildSelf(record, parent, {}, [&] {
    SetTemplate(cfg->HtmlFile.c_str());
    return Create(record->GetCaption(), 0, 0, parent, 0);
  });
}

namespace {

// Plain without Res; with Res animated, the control its own listener.
int CreateFontControl(GUI& control, CfgGui* record, GUI* parent) {
  // GetRes must give a non-null string, since its first character decides the branch: empty gives
  // a plain control under the parent, anything else an animated one. The animated call takes no
  // parent, only the control as listener.
  if (!*record->GetRes()) return control.Create(record->GetCaption(), 0, 0, parent, 0);
  return control.CreateAnimated(record->GetCaption(), record->GetRes(), 0, 0, &control, 0);
}

}  // namespace

int AngleFontBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgAngleFont*>(record);
  return BuildSelf(
      record, parent, {.logAppendFailure = true}, [&] { return CreateFontControl(*this, record, parent); },
      NoSettings,
      [&] {
        SetTextColor(static_cast<Color32>(cfg->TextColor));
        SetDirection(cfg->Local);
        SetText(cfg->Text.c_str());
        // Last, so that it draws with the colour, direction and text set above.
        Redraw();
      });
}

// The face is cut by bytes before it reaches SetFontFace. Sixteen double-byte characters take 32
// bytes, one over the limit of 31; cutting at 31 would split the last one, so fifteen characters,
// 30 bytes, are passed on.
int BorderFontBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgBorderFont*>(record);
  return BuildSelf(
      record, parent, {.logAppendFailure = true}, [&] { return CreateFontControl(*this, record, parent); },
      NoSettings,
      [&] {
        // A font that cannot be made leaves the control's current one.
        SetFontFace(platform::GbkTruncate(cfg->FontName, kFaceBytes).c_str(), cfg->FontSize);
        SetColors(static_cast<Color32>(cfg->TextColor), static_cast<Color32>(cfg->BackColor));
        SetText(cfg->Text.c_str(), 36, 0, 0);
      });
}

// Naming uiMovingText makes the helper work on the control class; deduction from *this would pick
// the binder. The control base still exists here, so its font can be cleared before the handle is
// destroyed.
MovingTextBinder::~MovingTextBinder() { ReleaseOwnedFont<uiMovingText>(*this, &font_); }

int MovingTextBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgMovingText*>(record);
  return BuildSelf(
      record, parent, {}, [&] { return Create(record->GetCaption(), 0, 0, parent, 0); }, NoSettings,
      [&] {
        // Releases any earlier font first, so a repeated CreateSelf leaks none; if CreateXFont
        // answers 0, the control is given 0 as well.
        MakeOwnedFont<uiMovingText>(*this, &font_, cfg->FontName.c_str(), cfg->FontSize, cfg->Style, cfg->StyleEx);
        SetLineLimit(cfg->LineLimit);
        SetTextColor(static_cast<Color32>(cfg->TextColor));
        SetBackColor(static_cast<Color32>(cfg->BackColor));
        SetFreq(cfg->Freq);
        SetMoveFrame(cfg->MoveFrame);
        SetFadeInFrame(cfg->FadeInFrame);
        SetFadeOutFrame(cfg->FadeOutFrame);
        SetDisX(cfg->DisX);
        SetDisY(cfg->DisY);
        SetDisType(static_cast<uint8_t>(cfg->DisType));
        SetMoveSize(cfg->MoveWidth, cfg->MoveHeight);
      });
}

int MovingTextBinder::OnRelease() {
  // Zeroes font_, so the destructor's own release then returns at once.
  ReleaseOwnedFont<uiMovingText>(*this, &font_);
  return 1;
}

void RegisterTextViewBindings(BindingRegistry& registry) {
  registry.Add<CfgHtmlView, HtmlViewBinder>(kGuiTypeHtmlView, "HtmlView");
  registry.Add<CfgRichView, RichViewBinder>(kGuiTypeRichView, "RichView");
  registry.Add<CfgAngleFont, AngleFontBinder>(kGuiTypeAngleFont, "AngleFont");
  registry.Add<CfgBorderFont, BorderFontBinder>(kGuiTypeBorderFont, "BorderFont");
  registry.Add<CfgMovingText, MovingTextBinder>(kGuiTypeMovingText, "MovingText");
}
