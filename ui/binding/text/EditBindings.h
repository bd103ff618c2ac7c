#pragma once
// Types 5 "EditCtrl" and 16 "BlogEdit": the one-line text input, which owns
// the font it makes until it is given back and may take the keyboard focus
// when its section loads, and the blog post editor, whose finished post
// becomes UI event 16.
#include <span>
#include <string>

#include "engine/graphics/GraphicsApi.h"
#include "ui/binding/BoundControl.h"
#include "ui/binding/TypeAttributes.h"
#include "ui/controls/uiBlogEdit.h"
#include "ui/controls/uiEditCtrl.h"

class BindingRegistry;

class CfgEditCtrl : public CfgTyped<CfgEditCtrl> {
 public:
  CfgEditCtrl() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgEditCtrl>> Table();
  std::string Text;
  int32_t LineLimit = 512;
  int32_t PasswordChar = '*';
  int32_t Encrypt = 0;
  int32_t Modified = 0;
  int32_t NoHideSel = 1;
  int32_t ReadOnly = 0;
  int32_t CaretColor = static_cast<int32_t>(0xFF000000u);
  int32_t TextColor = static_cast<int32_t>(0xFF000000u);
  int32_t SelectColor = static_cast<int32_t>(0xFF00FF00u);
  int32_t SelBackColor = static_cast<int32_t>(0xFF000000u);
  std::string FontName;
  int32_t FontSize = 12;
  int32_t Style = 0;
  int32_t StyleEx = 0;
  int32_t FocusActive = 0;
};

class CfgBlogEdit : public CfgTyped<CfgBlogEdit> {
 public:
  CfgBlogEdit() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgBlogEdit>> Table();
  int32_t Vertical = 0;  // read only
  int32_t TextColor = static_cast<int32_t>(0xFFFF0000u);
};

// Owns the font it made from creation until it is given back.
class EditCtrlBinder : public BoundControl<uiEditCtrl> {
 public:
  ~EditCtrlBinder() override;
  int CreateSelf(CfgGui* record, GUI* parent) override;
  int OnRelease() override;
  FontHandle GetOwnFont() const { return font_; }

 private:
  void ReleaseFont();
  FontHandle font_ = 0;
};

class BlogEditBinder : public BoundControl<uiBlogEdit> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override {
    GuiBinder::OnChildNotify(sender, code, wparam, lparam);
    return uiBlogEdit::OnChildNotify(sender, code, wparam, lparam);
  }
  // Each new background size places the editor again by its anchors.
  void OnSize(int32_t width, int32_t height) override {
    GuiBinder::Layout();
    uiBlogEdit::OnSize(width, height);
  }
  // Event 16 with the path cut to 255 bytes and the text to 1023, never
  // through a double-byte character; nothing without a sink.
  void Send(const char* screenshotPath, const char* text) override;
  // What the last Send answered: 1 sent, 0 not fully bound.
  int GetLastSendResult() const { return lastSend_; }

 private:
  int lastSend_ = 0;
};

void RegisterEditBindings(BindingRegistry& registry);
