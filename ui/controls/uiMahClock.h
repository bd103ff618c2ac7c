#pragma once
// The table's turn clock: counts whole seconds down, warns at and below a
// threshold with notification 1108 (id, remaining), reports the end with
// 1106 (id, 0) and can be paused. Drawing the count and the seat to play is
// left to the bound subclass.
#include <cstdint>
#include <string>

#include "engine/gui/GUI.h"
#include "ui/controls/TickTimer.h"
#include "ui/controls/uiClock.h"

constexpr uint32_t kNotifyClockWarning = 1108;

class uiMahClock : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;
  static constexpr uint32_t kDefaultThreshold = 5;

  uiMahClock();
  ~uiMahClock() override;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnTick(float elapsed) override;

  virtual void Reset();
  // No range check; a count of 0 ends at the first step.
  virtual void Start(uint32_t seconds, int32_t id);
  virtual void Stop();
  virtual void SetPaused(int paused) { paused_ = paused; }
  virtual void SetTurn(int32_t seat) = 0;
  virtual void ShowSeconds(uint32_t seconds) = 0;

  uint32_t GetStartSeconds() const { return startSeconds_; }
  uint32_t GetRemaining() const { return remaining_; }
  int32_t GetId() const { return id_; }
  int IsRunning() const { return running_; }
  int IsPaused() const { return paused_; }
  const std::string& GetWarningSound() const { return warningSound_; }
  uint32_t GetThreshold() const { return threshold_; }

 protected:
  // Set by the bound subclass from its layout; Reset clears them.
  void SetWarningSound(const std::string& name) { warningSound_ = name; }
  void SetThreshold(uint32_t seconds) { threshold_ = seconds; }

 private:
  void Step();

  uint32_t startSeconds_ = 0;
  uint32_t remaining_ = 0;
  int32_t id_ = 0;
  std::string warningSound_;
  uint32_t threshold_ = kDefaultThreshold;
  int running_ = 0;
  int paused_ = 0;
  TickTimer step_;  // a step is due one second after the last one
};
