/*
 * Hides the box when one of its buttons is clicked or when a countdown runs out. StartAutoClose
 * arms the timer, and OnTick turns the time passed into the number shown, until it stops the
 * timer, notifies and hides the box.
 */
#include "ui/controls/uiMessageBox.h"

#include "engine/gui/uiTextCtrl.h"
#include "platform/Clock.h"

const RuntimeClass uiMessageBox::kRuntimeClass = {"uiMessageBox", sizeof(uiMessageBox), &GUI::kRuntimeClass};

uiMessageBox::uiMessageBox() = default;
uiMessageBox::~uiMessageBox() = default;

const RuntimeClass* uiMessageBox::GetRuntimeClass() const { return &kRuntimeClass; }

uint32_t uiMessageBox::StartAutoClose(uint32_t seconds, int32_t id) {
  if (countdown_) countdown_->Show(seconds != 0);
  if (seconds == 0) {
    seconds_ = 0;
    timer_.Stop();
    return 0;
  }
  const uint32_t now = platform::TickCount();
  id_ = id;
  seconds_ = seconds;
  // The end is judged in whole seconds in OnTick; only the elapsed time is read.
  timer_.Start(now, seconds * 1000u);
  // Forces the text to be written at the next tick, even if the new countdown begins with the
  // number shown last.
  textFresh_ = false;
  const uint32_t deadline = now / 1000 + seconds;
  return deadline ? deadline : 1;  // 0 means "cancelled" to callers
}

int uiMessageBox::OnTick(float elapsed) {
  if (timer_.IsActive()) {
    const uint32_t passed = timer_.Elapsed(platform::TickCount()) / 1000;
    // The test is > and not >=, so 0 is shown for a second too: a countdown of 3 reads 3, 2, 1, 0
    // and ends once 4000 ms have passed.
    if (passed > seconds_) {
      timer_.Stop();
      seconds_ = 0;
      SendNotify(kNotifyAutoClose, static_cast<uintptr_t>(id_), 0);
      Show(0);
    } else if (countdown_ && (!textFresh_ || shownValue_ != seconds_ - passed)) {
      // The text is laid out again only when the number changes.
      shownValue_ = seconds_ - passed;
      textFresh_ = true;
      countdown_->SetTextFormat("%d秒后关闭", static_cast<int>(shownValue_));
    }
  }
  return GUI::OnTick(elapsed);
}

int uiMessageBox::OnChildNotify(GUI* sender, uint32_t code, uintptr_t, intptr_t) {
  if (code != kNotifyClick || !sender) return 0;
  if (sender != ok_ && sender != cancel_ && sender != close_) return 0;
  if (reverseCenter_) CenterIn(GetParent(), 0, 0);
  Show(0);
  return 0;
}
