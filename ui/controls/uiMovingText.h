#pragma once
// Queued short messages shown one after another: each starts in the middle
// of the control, glides MoveWidth x MoveHeight in MoveFrame frames while it
// fades in, holds and fades out, and is then recycled. Message starts are at
// least Freq ms apart, and a new one starts only once the latest has moved
// DisX / DisY away (DisType 1: edge to edge along the travel, 0: between
// positions, other values: no distance).
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/graphics/Color32.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/gui/GUI.h"
#include "ui/controls/TickTimer.h"

class uiTextCtrlEx;

class uiMovingText : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  uiMovingText();
  ~uiMovingText() override;
  const RuntimeClass* GetRuntimeClass() const override;
  // Notices are only shown: the control and its messages never take the
  // mouse, so a notice gliding over the table leaves the tiles under it
  // clickable.
  int OnCreate(int32_t width, int32_t height) override;
  GUI* GetHitTarget(int32_t x, int32_t y) override;
  int OnTick(float elapsed) override;
  // Recycles a message that finished its glide (240); answers 0.
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

  // A pooled text control, else a new one; null when none can be made.
  virtual uiTextCtrlEx* TakeTextCtrl();
  // Fills in the next message (or retries the waiting one) and starts it
  // when it may; 1 when a message was handled.
  virtual int ShowNext();
  virtual int CanStart(const uiTextCtrlEx* text) const;
  virtual int AddText(const char* text);
  // Drops every message, queued, waiting or under way (the controls go back
  // to the pool); answers 1.
  int RemoveAll();

  void SetFont(FontHandle font) { font_ = font; }
  void SetLineLimit(int32_t pixels) { lineLimit_ = pixels; }
  void SetTextColor(Color32 colour) { textColor_ = colour; }
  void SetBackColor(Color32 colour) { backColor_ = colour; }
  void SetFreq(int32_t ms) { freq_ = ms; }
  void SetMoveSize(int32_t width, int32_t height) {
    moveWidth_ = width;
    moveHeight_ = height;
  }
  // The message controls cut frame counts to the longest glide.
  void SetMoveFrame(int32_t frames) { moveFrame_ = frames; }
  void SetFadeInFrame(int32_t frames) { fadeInFrame_ = frames; }
  void SetFadeOutFrame(int32_t frames) { fadeOutFrame_ = frames; }
  void SetDisX(int32_t pixels) { disX_ = pixels; }
  void SetDisY(int32_t pixels) { disY_ = pixels; }
  void SetDisType(uint8_t type) { disType_ = type; }

  size_t GetQueueLength() const { return queue_.size(); }
  size_t GetPoolSize() const { return pool_.size(); }
  uiTextCtrlEx* GetLatest() const { return latest_; }
  uiTextCtrlEx* GetWaiting() const { return waiting_; }

 private:
  std::deque<std::string> queue_;
  std::vector<uiTextCtrlEx*> pool_;
  TickTimer spacing_;  // time until the next message may start
  FontHandle font_ = 0;
  uiTextCtrlEx* latest_ = nullptr;
  uiTextCtrlEx* waiting_ = nullptr;
  int32_t lineLimit_ = 512;
  Color32 textColor_ = 0xFFFFFFFFu;
  Color32 backColor_ = 0;
  int32_t freq_ = 500;
  int32_t moveWidth_ = 0;
  int32_t moveHeight_ = -400;
  int32_t moveFrame_ = 400;
  int32_t fadeInFrame_ = 100;
  int32_t fadeOutFrame_ = 100;
  int32_t disX_ = 0;
  int32_t disY_ = 0;
  uint8_t disType_ = 1;
};
