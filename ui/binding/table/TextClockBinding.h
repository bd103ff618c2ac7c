#pragma once
// Type 19 "TextClock": a text label that shows its Text as the prefix of a
// running time, counting up (Asc, the default) or down. It takes the text
// label's attributes and makes its own font like one, freed when the
// control is given back. It shows its tooltip and keeps its place when
// marked UnfixPos.
#include "ui/binding/BoundControl.h"
#include "ui/binding/basic/TextCtrlBinding.h"
#include "ui/controls/uiTextClock.h"

class CfgTextClock : public CfgTextCtrl {
 public:
  CfgTextClock() { Asc = 1; }
  int LoadTypeAttributes() override;
  int SetTypeProperty(const char* name, const char* text) override;
  void ResetTypeFields() override;
  bool ReadsTypeAttribute(const char* name) const override;

  int32_t Asc = 1;  // 1 counts up, 0 counts down
};

class TextClockBinder : public BoundControl<uiTextClock> {
 public:
  ~TextClockBinder() override;
  int CreateSelf(CfgGui* record, GUI* parent) override;
  int OnRelease() override;
  FontHandle GetOwnFont() const { return font_; }

 private:
  FontHandle font_ = 0;
};
