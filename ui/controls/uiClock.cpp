/*
 * Counts seconds down on image digits, driven from OnTick. OnCreate builds the three child parts
 * and OnSize places the digits. Start sets the count, the id and the step timer; each due tick
 * takes one second off until zero, when the end is notified and the run state cleared.
 */
#include "ui/controls/uiClock.h"

#include "platform/Clock.h"

namespace {

constexpr uint32_t kStepMs = 1000;

}  // namespace

const RuntimeClass uiClock::kRuntimeClass = {"uiClock", sizeof(uiClock), &GUI::kRuntimeClass};

uiClock::uiClock() = default;

// The parts are children and go with the tree.
uiClock::~uiClock() = default;

const RuntimeClass* uiClock::GetRuntimeClass() const { return &kRuntimeClass; }

GUI* uiClock::MakePart(const char* caption, const std::string& image) {
  auto* part = new GUI;
  if (part->CreateAnimated(caption, image.c_str(), 0, 0, this, 0) != 1 || !AddChild(part, 0, 0)) {
    // A part that failed to attach has no owner yet, so it is deleted here; an attached one
    // belongs to the tree.
    delete part;
    return nullptr;
  }
  part->Enable(0);
  part->Show(1);
  return part;
}

int uiClock::OnCreate(int32_t, int32_t) {
  if (!(background_ = MakePart("时钟背景", style_.Res))) return 0;
  if (!(tens_ = MakePart("时钟数字", style_.ResNum))) return 0;
  if (!(units_ = MakePart("时钟数字", style_.ResNum))) return 0;
  SetSize(background_->GetWidth(), background_->GetHeight());
  return 1;
}

void uiClock::OnSize(int32_t, int32_t) {
  if (tens_) tens_->SetPos(style_.x, style_.y);
  if (tens_ && units_) units_->SetPos(style_.x + tens_->GetWidth() + 1, style_.y);
}

void uiClock::SetDigitFrames(int32_t tens, int32_t units) {
  if (tens_) tens_->SetAnimationFrame(tens, 0, 0);
  if (units_) units_->SetAnimationFrame(units, 0, 0);
}

void uiClock::ShowCount(uint32_t count) {
  // 42 shows frames 4 and 2; 5 is in the warning range and shows frames 10 and 15.
  const int32_t look = count <= kWarningCount ? kWarningFrames : 0;
  SetDigitFrames(static_cast<int32_t>(count / 10) + look, static_cast<int32_t>(count % 10) + look);
}

void uiClock::Start(int32_t id, uint32_t seconds) {
  // The lower bound keeps OnTick's decrement from wrapping below zero; the upper one keeps count /
  // 10 a single digit.
  if (seconds == 0 || seconds > kLongestCount) return;
  // Must come before the assignments, since it clears the count and the id and hides the clock.
  Stop();
  remaining_ = seconds;
  id_ = id;
  step_.Start(platform::TickCount(), kStepMs);
  running_ = 1;
  ShowCount(remaining_);
  Show(1);
}

void uiClock::Stop() {
  remaining_ = 0;
  SetDigitFrames(0, 0);
  running_ = 0;
  id_ = 0;
  Show(0);
}

// The clock's own image and moves are not run; its children tick as usual.
int uiClock::OnTick(float) {
  if (!running_) return 1;
  if (!step_.IsExpired(platform::TickCount())) return 1;
  --remaining_;
  // The comparison is strict: with Time 5 the sound plays at 4, 3, 2, 1 and 0.
  if (remaining_ < style_.Time && !style_.Effect.empty()) PlayEffect(style_.Effect.c_str(), 100, 0, 1.0f, 0);
  // Timed from now, not from the moment the step was due, so a late frame delays the later steps.
  step_.Start(platform::TickCount(), kStepMs);
  ShowCount(remaining_);
  if (remaining_ == 0) {
    SendNotify(kNotifyClockEnd, static_cast<uintptr_t>(id_), 0);
    // Unlike Stop, the natural end does not hide the clock.
    SetDigitFrames(kWarningFrames, kWarningFrames);
    Invalidate(nullptr, 1);
    running_ = 0;
    id_ = 0;
  }
  return 1;
}
