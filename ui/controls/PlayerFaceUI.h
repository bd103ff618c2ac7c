#pragma once
// A player's face box: a default face picture, the player's own face (a
// zoom-back image scaled to its part's size), four texts and an information
// panel that shows when the mouse has rested on the box for the hover delay
// and hides when it has been away for the same delay. The parts are
// children of the box that its owner (the layout binding) hands over; any
// may be missing.
#include <cstdint>

#include "engine/gui/GUI.h"
#include "ui/controls/TickTimer.h"

class uiTextCtrl;
class ZoomBackUI;

struct PlayerFaceParts {
  GUI* defaultFace = nullptr;  // two frames: 0 with a face, 1 without
  ZoomBackUI* face = nullptr;
  GUI* info = nullptr;
  uiTextCtrl* name = nullptr;
  uiTextCtrl* score = nullptr;
  uiTextCtrl* rank = nullptr;
  uiTextCtrl* blog = nullptr;
};

class PlayerFaceUI : public GUI {
 public:
  PlayerFaceUI();
  ~PlayerFaceUI() override;
  // Replace the defaults: the box sends no 33 and 35 of its own.
  void OnMouseEnter() override;
  void OnMouseLeave() override;
  int OnTick(float elapsed) override;

  void SetParts(const PlayerFaceParts& parts) { parts_ = parts; }
  const PlayerFaceParts& GetParts() const { return parts_; }
  void SetHoverDelay(uint32_t millis) { hoverDelay_ = millis; }
  uint32_t GetHoverDelay() const { return hoverDelay_; }

  // 0 for an empty name or without a face part; else the face scales the
  // file to its own size and the answer is 1 (whatever the face answered).
  int SetFaceImage(const char* file);
  // Frame 0 of the default face for a non-zero flag, frame 1 for 0.
  void SetDefaultFace(int flag);
  void ShowFace(int on);
  // The text part's answer to SetText, 0 without the part.
  int32_t SetNameText(const char* text);
  int32_t SetScoreText(const char* text);
  int32_t SetRankText(const char* text);
  int32_t SetBlogText(const char* text);

  int IsShowPending() const { return showPending_; }
  int IsHidePending() const { return hidePending_; }

 private:
  static int32_t SetPartText(uiTextCtrl* part, const char* text);

  int showPending_ = 0;
  int hidePending_ = 0;
  TickTimer hoverTimer_;
  uint32_t hoverDelay_ = 0;
  PlayerFaceParts parts_;
};
