#pragma once
// A box with up to three buttons (OK, cancel, close) that hides itself when
// one is clicked, and an optional auto-close countdown shown as "%d秒后关闭"
// that ends with notification 1107 (id, 0) and hides the box. The buttons
// and the countdown text are layout children handed in by the binding; the
// box owns none of them.
#include <cstdint>

#include "engine/gui/GUI.h"
#include "ui/controls/TickTimer.h"

class uiTextCtrl;

constexpr uint32_t kNotifyAutoClose = 1107;

class uiMessageBox : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  uiMessageBox();
  ~uiMessageBox() override;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnTick(float elapsed) override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

  // Starts (seconds != 0) or cancels (0) the countdown; answers the end in
  // whole seconds of the tick count, 0 when cancelled. The text gets its
  // first value at the next tick.
  uint32_t StartAutoClose(uint32_t seconds, int32_t id);
  int IsCountingDown() const { return timer_.IsActive(); }

  void SetReverseCenter(int on) { reverseCenter_ = on; }
  int GetReverseCenter() const { return reverseCenter_; }
  void SetOkButton(GUI* button) { ok_ = button; }
  void SetCancelButton(GUI* button) { cancel_ = button; }
  void SetCloseButton(GUI* button) { close_ = button; }
  void SetCountdownText(uiTextCtrl* text) { countdown_ = text; }
  GUI* GetOkButton() const { return ok_; }
  GUI* GetCancelButton() const { return cancel_; }
  GUI* GetCloseButton() const { return close_; }
  uiTextCtrl* GetCountdownText() const { return countdown_; }

 private:
  int reverseCenter_ = 0;
  GUI* ok_ = nullptr;
  GUI* cancel_ = nullptr;
  GUI* close_ = nullptr;
  uint32_t seconds_ = 0;
  // The start is kept in milliseconds and the time passed is taken modulo
  // 2^32, so a countdown running across the wrap of the tick count still ends.
  TickTimer timer_;
  int32_t id_ = 0;
  uiTextCtrl* countdown_ = nullptr;
  uint32_t shownValue_ = 0;  // last value written to the text (none after a start)
  bool textFresh_ = false;
};
