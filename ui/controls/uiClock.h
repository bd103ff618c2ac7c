#pragma once
// A two-digit image countdown of 1 to 99 seconds over a background image.
// The digits switch to their warning look (strip frames 10-19) at 5 seconds
// and below, a warning sound plays while the count is below the threshold,
// and notification 1106 (id, 0) reports the end. Paced by polling the tick
// count in the frame tick: one step per whole second, however late a frame.
#include <cstdint>
#include <string>

#include "engine/gui/GUI.h"
#include "ui/controls/TickTimer.h"

constexpr uint32_t kNotifyClockEnd = 1106;

// The setup of a clock, copied in before the clock is first added to a parent.
struct ClockStyle {
  std::string Res;     // background animation
  std::string ResNum;  // digit strip: 0-9 normal, 10-19 warning look
  int32_t x = 0, y = 0;  // where the tens digit sits
  std::string Effect;  // warning sound
  uint32_t Time = 0;   // warning threshold in seconds
};

class uiClock : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;
  static constexpr int32_t kWarningFrames = 10;  // first frame of the warning look
  static constexpr uint32_t kWarningCount = 5;   // counts at or below it warn
  static constexpr uint32_t kLongestCount = 99;

  uiClock();
  ~uiClock() override;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnCreate(int32_t width, int32_t height) override;
  int OnTick(float elapsed) override;
  void OnSize(int32_t width, int32_t height) override;

  void SetConfig(const ClockStyle& style) { style_ = style; }
  const ClockStyle& GetConfig() const { return style_; }
  // Counts outside 1..99 are ignored, also while a count runs.
  void Start(int32_t id, uint32_t seconds);
  void Stop();

  uint32_t GetRemaining() const { return remaining_; }
  int32_t GetId() const { return id_; }
  int IsRunning() const { return running_; }
  GUI* GetBackground() const { return background_; }
  GUI* GetTensDigit() const { return tens_; }
  GUI* GetUnitsDigit() const { return units_; }

 private:
  GUI* MakePart(const char* caption, const std::string& image);
  void ShowCount(uint32_t count);
  void SetDigitFrames(int32_t tens, int32_t units);

  GUI* background_ = nullptr;
  GUI* tens_ = nullptr;
  GUI* units_ = nullptr;
  uint32_t remaining_ = 0;
  int32_t id_ = 0;
  TickTimer step_;  // a step is due one second after the last one
  int running_ = 0;
  ClockStyle style_;
};
