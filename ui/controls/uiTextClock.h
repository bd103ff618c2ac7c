#pragma once
// A text label showing a prefix and a time as "%s%02d:%02d:%02d", counting
// up without end, or down to 00:00:00 where it stops and sends 1105 (0, 0)
// one second after that time was shown. Its visibility is the owner's.
#include <cstdint>
#include <string>

#include "engine/gui/uiTextCtrl.h"
#include "ui/controls/TickTimer.h"

constexpr uint32_t kNotifyTextClockEnd = 1105;

class uiTextClock : public uiTextCtrl {
 public:
  // Kind tests see a GUI, not a text control.
  static const RuntimeClass kRuntimeClass;
  // The longest prefix in bytes: with the longest time it still fits the
  // shared format buffer, so the time itself is never cut off.
  static constexpr size_t kPrefixLimit = 2000;

  uiTextClock();
  ~uiTextClock() override;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnTick(float elapsed) override;

  virtual void Start(int32_t hours, int32_t minutes, int32_t seconds);
  void Stop();
  // Cut at a character boundary to kPrefixLimit bytes.
  void SetPrefix(const char* text);
  void SetCountUp(int up) { countUp_ = up; }
  int GetCountUp() const { return countUp_; }
  int IsRunning() const { return running_; }
  int32_t GetHours() const { return hours_; }
  int32_t GetMinutes() const { return minutes_; }
  int32_t GetSeconds() const { return seconds_; }

 private:
  void Step();
  void ShowTime();

  int32_t hours_ = 0, minutes_ = 0, seconds_ = 0;
  int countUp_ = 1;
  TickTimer step_;  // a step is due one second after the last one
  int running_ = 0;
  std::string prefix_;
};
