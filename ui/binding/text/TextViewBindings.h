#pragma once
// Types 7 "HtmlView", 8 "RichView", 10 "AngleFont", 11 "BorderFont" and 17
// "MovingText". The two web views show their pages on the web engine
// (framework/browser/WebView.h). AngleFont draws in its own font whatever
// the record says, and shows no tooltip.
#include <span>
#include <string>

#include "engine/graphics/GraphicsApi.h"
#include "ui/binding/BoundControl.h"
#include "ui/binding/TypeAttributes.h"
#include "ui/controls/uiAngleFontDraw.h"
#include "ui/controls/uiBorderFontDraw.h"
#include "ui/controls/uiHtmlView.h"
#include "ui/controls/uiMovingText.h"
#include "ui/controls/uiRichView.h"

class BindingRegistry;

class CfgHtmlView : public CfgTyped<CfgHtmlView> {
 public:
  CfgHtmlView() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgHtmlView>> Table();
  std::string URL;
  GuiPoint HtmlOffset;
  GuiPoint HtmlEndOffset;
  int32_t HtmlStyle = 0x56000000;  // kept for the record; a view in a rectangle of the window has no child window styles
};

class CfgRichView : public CfgTyped<CfgRichView> {
 public:
  CfgRichView() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgRichView>> Table();
  std::string HtmlFile;
};

class CfgAngleFont : public CfgTyped<CfgAngleFont> {
 public:
  CfgAngleFont() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgAngleFont>> Table();
  std::string Text;
  int32_t TextColor = static_cast<int32_t>(0xFFFFFFFFu);
  std::string FontName;  // read only: the control keeps its own font
  int32_t FontSize = 12;
  int32_t Style = 0;
  int32_t StyleEx = 0;
  int32_t Local = 1;
};

class CfgBorderFont : public CfgTyped<CfgBorderFont> {
 public:
  CfgBorderFont() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgBorderFont>> Table();
  std::string Text;
  int32_t TextColor = static_cast<int32_t>(0xFFFFFFFFu);
  int32_t BackColor = 0;
  std::string FontName;
  int32_t FontSize = 12;
  int32_t Style = 0;
  int32_t StyleEx = 0;
};

class CfgMovingText : public CfgTyped<CfgMovingText> {
 public:
  CfgMovingText() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgMovingText>> Table();
  int32_t LineLimit = 512;
  int32_t TextColor = static_cast<int32_t>(0xFF0000FFu);
  int32_t BackColor = 0;
  std::string FontName;
  int32_t FontSize = 16;
  int32_t Style = 4;
  int32_t StyleEx = 0;
  int32_t Freq = 500;
  int32_t MoveWidth = 0;
  int32_t MoveHeight = -400;
  int32_t MoveFrame = 400;
  int32_t FadeInFrame = 100;
  int32_t FadeOutFrame = 100;
  int32_t DisX = 0;
  int32_t DisY = 0;
  int32_t DisType = 1;
};

class HtmlViewBinder : public BoundControl<uiHtmlView> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};

class RichViewBinder : public BoundControl<uiRichView> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};

// Hover, tick and child notifications stay the control's own, and the
// binder part keeps GuiBinder's.
class AngleFontBinder : public uiAngleFontDraw, public GuiBinder {
 public:
  GUI* GetControl() override { return this; }
  int CreateSelf(CfgGui* record, GUI* parent) override;
  void OnRemoved(int destroying) override {
    GuiBinder::OnControlRemoved();
    uiAngleFontDraw::OnRemoved(destroying);
  }
};

class BorderFontBinder : public BoundControl<uiBorderFontDraw> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};

// Owns the messages' font from creation until it is given back.
class MovingTextBinder : public BoundControl<uiMovingText> {
 public:
  ~MovingTextBinder() override;
  int CreateSelf(CfgGui* record, GUI* parent) override;
  int OnRelease() override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override {
    GuiBinder::OnChildNotify(sender, code, wparam, lparam);
    return uiMovingText::OnChildNotify(sender, code, wparam, lparam);
  }
  FontHandle GetOwnFont() const { return font_; }

 private:
  FontHandle font_ = 0;
};

void RegisterTextViewBindings(BindingRegistry& registry);
