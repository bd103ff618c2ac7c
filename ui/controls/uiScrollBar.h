#pragma once
// The skinned scroll bar, horizontal or vertical: a position in 0..range
// moved by a back and a forward button (a line step each, repeating while
// held), by presses on the track beside the thumb (a page step) and by
// dragging the thumb. Moves made by the user are notified with 560
// (horizontal) or 561 (vertical) and the new position; positions and ranges
// set by the program are not. The bar hides itself while there is nothing to
// scroll or no room for the thumb.
//
// The image has at least 12 frames: back button (4 states), thumb (4),
// forward button (4); a 13th frame is the track background.
#include <cstdint>

#include "engine/gui/GUI.h"

class uiButton;

constexpr uint32_t kNotifyScrollH = 560;
constexpr uint32_t kNotifyScrollV = 561;

struct ScrollBarCreateInfo {
  int32_t vertical = 0;  // 0 horizontal, non-zero vertical
  char image[260] = {};  // animation resource name
};

class uiScrollBar : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;
  static constexpr int32_t kPartFrames = 12;  // three buttons of 4 frames
  static constexpr int32_t kTrackFrame = 12;

  uiScrollBar();
  ~uiScrollBar() override;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnCreateHook(int32_t width, int32_t height, const void* binding) override;
  int OnSizing(int32_t* width, int32_t* height) override;
  void OnSize(int32_t width, int32_t height) override;
  void OnLButton(int32_t x, int32_t y, int32_t action) override;
  void OnChildDragging(GUI* child, GuiPoint* position) override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

  // Creates the bar sized from its image's first frame, stretched along the
  // bar to at least length. The bar keeps its own copy of the block; the
  // parts are built from it when the bar joins a window.
  int CreateFromImage(const char* caption, const ScrollBarCreateInfo& info, int32_t length, GUI* listener);
  int SetPos(int32_t position);
  int SetRange(int32_t range, int32_t pageStep, int32_t lineStep);
  void UpdateThumb();
  int32_t GetPos() const { return position_; }
  int32_t GetLineStep() const { return lineStep_; }
  int32_t GetPageStep() const { return pageStep_; }
  int32_t GetRange() const { return range_; }
  int IsVertical() const { return vertical_; }

  // The parts (null until the bar has joined a window).
  GUI* GetTrackBack() const { return trackBack_; }
  uiButton* GetBackButton() const { return back_; }
  uiButton* GetThumb() const { return thumb_; }
  uiButton* GetForwardButton() const { return forward_; }

 private:
  int BuildParts();
  uiButton* MakeButton(const char* caption, int32_t firstFrame);
  // Track length: the bar's length less the three parts along it.
  int32_t TrackLength() const;
  void NotifyPosition();

  int32_t position_ = 0;
  int32_t lineStep_ = 1;
  int32_t pageStep_ = 10;
  int32_t range_ = 100;
  int vertical_ = 1;
  GUI* trackBack_ = nullptr;
  uiButton* back_ = nullptr;
  uiButton* thumb_ = nullptr;
  uiButton* forward_ = nullptr;
  GuiPoint pressOrigin_;
  ScrollBarCreateInfo info_;
  bool hasInfo_ = false;
};
