#pragma once
// A static text label: lays out and draws a narrow text with one font,
// placed left, centred or right and top, centred or bottom in the control,
// on one line cut with "..." or wrapped at a line width. With auto-size on,
// the control always has the size of its laid-out text.
#include <cstdint>

#include "engine/gui/GUI.h"
#include "engine/gui/TextBlock.h"

class uiTextCtrl : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  uiTextCtrl();
  ~uiTextCtrl() override;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;

  // Answers the characters set; 0 for a null or empty text (which empties
  // the label without laying it out again).
  int32_t SetText(const char* text, int32_t n);
  int32_t SetTextFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void ClearText();
  const char* GetText() const { return block_.text.Data(); }
  int32_t GetTextLength() const { return block_.text.GetCount(); }
  Color32 GetTextColor() const { return block_.TextColor; }
  Color32 SetTextColor(Color32 colour);
  Color32 GetBackColor() const { return block_.BackColor; }
  Color32 SetBackColor(Color32 colour);
  int GetEndEllipsis() const { return block_.EndEllipsis; }
  int SetEndEllipsis(int on);
  int GetAutoSize() const { return block_.AutoSize; }
  void SetAutoSize(int on);
  void FitToText();
  FontHandle GetFont() const { return block_.font; }
  // 0 = the window surface's default font (stays 0 without a window).
  FontHandle SetFont(FontHandle font);
  // Each value reduced to -1, 0 or 1 by its sign.
  void SetLayout(int32_t horizontal, int32_t vertical);
  int32_t GetHorLayout() const { return block_.HorLayout; }
  int32_t GetVerLayout() const { return block_.VerLayout; }
  int32_t GetLineLimit() const { return block_.LineLimit; }
  int32_t SetLineLimit(int32_t pixels);
  int GetWordBreak() const { return block_.WordBreak; }
  int SetWordBreak(int on);
  int32_t GetMeasuredWidth() const { return block_.measuredWidth; }
  int32_t GetMeasuredHeight() const { return block_.measuredHeight; }

 private:
  void InvalidateAll() { Invalidate(nullptr, 1); }
  void Relayout() { SetAutoSize(block_.AutoSize); }

  TextBlock block_;
};
