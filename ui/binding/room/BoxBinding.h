#pragma once
// Types 14 "ZoomBack", 32 "Buffer" and 34 "MessageBox": the scaled image,
// the flowing strip and the self-closing message box. All three show their
// tooltip (BoundControl's hover and tick).
#include <span>
#include <string>

#include "ui/binding/BoundControl.h"
#include "ui/binding/TypeAttributes.h"
#include "ui/controls/ZoomBackUI.h"
#include "ui/controls/uiBuffer.h"
#include "ui/controls/uiMessageBox.h"

class CfgZoomBack : public CfgTyped<CfgZoomBack> {
 public:
  CfgZoomBack() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgZoomBack>> Table();
  std::string ResPath;  // image file, scaled to the record's Size when it has one
};

class CfgBuffer : public CfgTyped<CfgBuffer> {
 public:
  CfgBuffer() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgBuffer>> Table();
  int32_t DisX = 0;
  int32_t DisY = 0;
};

class CfgMessageBox : public CfgTyped<CfgMessageBox> {
 public:
  CfgMessageBox() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgMessageBox>> Table();
  int32_t ReverseCenter = 0;
  int32_t OutTime = 0;  // seconds until the box closes itself; 0 never
};

class ZoomBackBinder : public BoundControl<ZoomBackUI> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};

// One Layout serves the buffer and its binder: the visible children flow
// first, then the buffer itself is placed, so every layout of the section
// closes the gap a hidden child leaves.
class BufferBinder : public BoundControl<uiBuffer> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
  int Layout() override {
    uiBuffer::Layout();
    GuiBinder::Layout();
    return 1;
  }
};

class MessageBoxBinder : public BoundControl<uiMessageBox> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
  int CreateChildren() override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override {
    GuiBinder::OnChildNotify(sender, code, wparam, lparam);
    return uiMessageBox::OnChildNotify(sender, code, wparam, lparam);
  }
};
