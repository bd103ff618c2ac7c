#pragma once
// One header item of a list: a button drawn as a three-piece skin per state
// (left, middle stretched, right) with an outlined title on it. Its skin has
// nine frames: normal, hover and pressed, each as left, middle and right
// pieces; with fewer frames only the title is drawn. A header item sends no
// click notification (its list reacts to the button's 36 notes instead).
#include <cstdint>

#include "engine/graphics/Color32.h"
#include "ui/controls/uiButton.h"

class ListHeadCaption;

class ListHeadButton : public uiButton {
 public:
  static constexpr int32_t kSkinFrames = 9;
  static constexpr size_t kTitleBytes = 256;  // with the terminator

  ListHeadButton();
  ~ListHeadButton() override;
  int OnCreate(int32_t width, int32_t height) override;
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;
  void OnSize(int32_t width, int32_t height) override;
  int Click() override;
  // 0 normal, 1 hover, 2 pressed; any other value (the disabled state)
  // shows as normal.
  void SetState(int32_t state, int mute) override;

  void SetCaptionColors(Color32 text, Color32 border);
  int32_t GetState() const { return state_; }
  ListHeadCaption* GetCaptionCtrl() const { return caption_; }

 private:
  uint8_t state_ = 0;
  ListHeadCaption* caption_ = nullptr;
};
