#pragma once
// The demo's one-line edit box: a small control over the engine's edit
// model. It takes the focus on a click, joins the two character messages of
// a double-byte character, edits at the caret (backspace, delete, arrows,
// home, end), blinks the caret and keeps the input method's composition
// window at the caret.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/gui/EditModel.h"
#include "engine/gui/GUI.h"

class DemoEditBox : public GUI {
 public:
  DemoEditBox();
  ~DemoEditBox() override;
  int OnTick(float elapsed) override;
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;
  void OnLButton(int32_t x, int32_t y, int32_t action) override;
  void OnKeyDown(uintptr_t key, intptr_t lparam) override;
  void OnChar(uintptr_t code, intptr_t lparam) override;
  void OnStateChange(int32_t role, int on) override;

  EditModel& Model() { return model_; }
  // Types GBK text at the caret as if it came from the keyboard.
  void TypeText(const char* gbk);
  // Called when enter is pressed in the box.
  void SetOnEnter(std::function<void()> onEnter) { onEnter_ = std::move(onEnter); }

 private:
  static constexpr int32_t kPadding = 4;
  void MoveCaret(int32_t position);
  void InsertAtCaret(const char* text);
  void ScrollToCaret();
  void PlaceComposition();

  EditModel model_;
  std::function<void()> onEnter_;
};
