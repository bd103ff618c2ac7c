#pragma once
// An item slot that owns its four layers and places them: the background
// (an animation of at least three frames: normal, hover, pressed), the item
// picture, the count's corner background and the count text. The layers
// are disabled children, so the mouse goes to the case. The item panel
// makes all its slots of this kind.
#include <cstdint>
#include <string>

#include "engine/gui/GuiTypes.h"
#include "ui/controls/uiPropCase.h"

class PropCaseEx : public uiPropCase {
 public:
  static constexpr int32_t kBackFrames = 3;
  enum State : uint8_t { kNormal = 0, kHover = 1, kPressed = 2 };

  PropCaseEx();
  ~PropCaseEx() override;
  // Makes the layers when the case joins a window; 0 when one cannot be made.
  int OnCreate(int32_t width, int32_t height) override;
  void OnMouseEnter() override;
  void OnMouseLeave() override;
  void OnLButton(int32_t x, int32_t y, int32_t action) override;

  // Without a background animation the case takes the picture's size.
  int SetItem(int32_t slot, int32_t itemId, uint32_t count) override;
  GUI* GetIcon() override { return picture_; }
  GUI* GetCountBack() override { return corner_; }
  uiTextCtrl* GetCountText() override { return countText_; }

  // The background's animation (at least three frames); the case takes its
  // size. 0 when it is not listed or too short (the earlier one is removed).
  int SetAnimation(const char* name);
  int SetCornerAnimation(const char* name);
  // Shows frame 0, 1 or 2 of the background; 0 without one.
  int SetStateFrame(int32_t frame);
  // Shifts of the count text and of the corner, used by the next Layout.
  int SetCountOffset(int32_t dx, int32_t dy);
  int SetCornerOffset(int32_t dx, int32_t dy);
  // Picture at the top centre, count at the bottom centre or, with a
  // corner, centred on the corner, which straddles the bottom right edge.
  void Layout();

  GUI* GetBack() const { return back_; }
  uint8_t GetState() const { return state_; }

 private:
  GUI* back_ = nullptr;
  GUI* picture_ = nullptr;
  GUI* corner_ = nullptr;
  uiTextCtrl* countText_ = nullptr;
  GuiPoint countOffset_;
  GuiPoint cornerOffset_;
  std::string backAnimation_;
  std::string cornerAnimation_;
  uint8_t state_ = kNormal;
};
