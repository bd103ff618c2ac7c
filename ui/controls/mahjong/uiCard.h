#pragma once
// One playing card: five stacked image layers (shadow, surface, selection,
// drag overlay, hover glow) bound to the animate resources of its card
// group (CardArtConfig.h). Value v shows frame v - 1 of the surface strip;
// 0 shows like 55 (the back). A card in flight can hold a pending value
// that it shows when its move path ends.
//
// Notifications: 2024 (wparam the mouse action, 2 click or 3 double click;
// lparam the value) when clicked, 2025 (0, 0) when its move path ended.
// Idle cards wait in a process-wide pool (TakeCard, ReleaseCard) and keep
// their value, selection and group there.
#include <cstdint>

#include "engine/gui/GUI.h"

class AlphaRampLayer;

constexpr uint32_t kNotifyCardClicked = 2024;
constexpr uint32_t kNotifyCardMoveEnd = 2025;
// The value a new card holds, and the one value 0 shows like (the back).
constexpr uint8_t kCardBackValue = 55;
// Frames of a flight unless a deal sets another count.
constexpr int32_t kCardFlySteps = 10;

class uiCard : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  uiCard() = default;
  ~uiCard() override;
  const RuntimeClass* GetRuntimeClass() const override;

  // The stepped glides that end exactly on their target.
  int MoveTo(int32_t x, int32_t y, int32_t steps, int keep) override;
  int MoveToAccel(int32_t x, int32_t y, int32_t steps, int keep) override;
  int MoveToDecel(int32_t x, int32_t y, int32_t steps, int keep) override;
  // Builds the layers (those that exist stay), then ApplyGroup(1).
  int OnCreate(int32_t width, int32_t height) override;
  // The layers are not told.
  void OnSize(int32_t, int32_t) override {}
  // Shadow back, pending value shown, fly steps back to 10, then 2025.
  void OnMoveEnd() override;
  // The glow: up at once on entering, fading on leaving; no 33 or 35.
  void OnMouseEnter() override;
  void OnMouseLeave() override;
  // 36 as every GUI sends it, then 2024 for a click or double click.
  void OnLButton(int32_t x, int32_t y, int32_t action) override;
  // The wheel is not passed to the parent.
  void OnMouseWheel(int32_t, int32_t, int) override {}

  // 77-78.
  virtual void ShowSelection(int selected, int immediate);
  virtual void NotifyClick(int32_t action);

  // Ignored (still 1) while a pending value waits.
  int SetValue(uint8_t value);
  uint8_t GetValue() const { return value_; }
  // Answers the previous flag; the card does not move.
  int SetSelected(int selected, int immediate);
  int IsSelected() const { return selected_; }
  // Binds the group's images when the group changed since the last
  // change, shows the value, sets the layers' ramps and takes the surface
  // size. 0 when the group is not configured (nothing changes).
  int ApplyGroup(int immediate);
  void SetGroup(uint8_t group) { group_ = group; }
  void SetPrevGroup(uint8_t group) { prevGroup_ = group; }
  uint8_t GetGroup() const { return group_; }
  uint8_t GetPrevGroup() const { return prevGroup_; }

  // Shadow to (5, 5), then n empty steps in front of the move path.
  void SetFlightDelay(int32_t n);
  int32_t SetFlySteps(int32_t n);
  int32_t GetFlySteps() const { return flySteps_; }
  // Where the next flight begins (window coordinates); a null pointer takes
  // the card's present coordinate.
  void SetFlightStart(const int32_t* x, const int32_t* y);
  // Takes the recorded start position: 1 and the position when one was set.
  int TakeFlightStart(GuiPoint* out);
  void SetPending(uint8_t value) {
    pendingValue_ = value;
    pending_ = 1;
  }
  // Clears the pending flag; 1 when one was set (its value is then shown).
  int ShowPendingValue();
  void ClearPending() { pending_ = 0; }
  // Shadow back to (0, 0) and fly steps back to 10, as at a flight's end.
  void EndFlight();
  int HasPending() const { return pending_; }
  uint8_t GetPendingValue() const { return pendingValue_; }

  GUI* ShadowLayer() const { return shadow_; }
  GUI* SurfaceLayer() const { return surface_; }
  AlphaRampLayer* SelectionLayer() const { return selection_; }
  AlphaRampLayer* OverlayLayer() const { return overlay_; }
  AlphaRampLayer* GlowLayer() const { return glow_; }

  // Pool bookkeeping (CardPool.cpp).
  int IsPooled() const { return pooled_; }
  void SetPooled(int on) { pooled_ = on ? 1 : 0; }

 private:
  GUI* shadow_ = nullptr;
  GUI* surface_ = nullptr;
  AlphaRampLayer* selection_ = nullptr;
  AlphaRampLayer* overlay_ = nullptr;
  AlphaRampLayer* glow_ = nullptr;
  uint8_t value_ = kCardBackValue;
  uint8_t selected_ = 0;
  uint8_t hasStart_ = 0;
  GuiPoint start_{0, 0};
  uint8_t prevGroup_ = 255;
  uint8_t group_ = 0;
  int32_t flySteps_ = kCardFlySteps;
  uint8_t pendingValue_ = kCardBackValue;
  uint8_t pending_ = 0;
  uint8_t pooled_ = 0;
};
