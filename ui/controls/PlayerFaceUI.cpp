/*
 * Passes pictures and texts on to whichever parts are present and runs the delayed showing and
 * hiding of the information panel. Entering or leaving the box starts the one shared timer and
 * sets a pending flag; OnTick carries the change out once the time is up. Each flag is set only
 * while the other is clear, so at most one is pending.
 */
#include "ui/controls/PlayerFaceUI.h"

#include "engine/gui/uiTextCtrl.h"
#include "platform/Clock.h"
#include "ui/controls/ZoomBackUI.h"

PlayerFaceUI::PlayerFaceUI() = default;
// The parts are children in the layout tree: not owned here.
PlayerFaceUI::~PlayerFaceUI() = default;

int PlayerFaceUI::SetFaceImage(const char* file) {
  if (!file || !*file || !parts_.face) return 0;
  parts_.face->SetImage(file, parts_.face->GetWidth(), parts_.face->GetHeight());
  return 1;
}

void PlayerFaceUI::SetDefaultFace(int flag) {
  if (parts_.defaultFace) parts_.defaultFace->SetAnimationFrame(flag ? 0 : 1, 1, 0);
}

void PlayerFaceUI::ShowFace(int on) {
  if (parts_.face) parts_.face->Show(on);
}

int32_t PlayerFaceUI::SetPartText(uiTextCtrl* part, const char* text) { return part ? part->SetText(text, 0) : 0; }
int32_t PlayerFaceUI::SetNameText(const char* text) { return SetPartText(parts_.name, text); }
int32_t PlayerFaceUI::SetScoreText(const char* text) { return SetPartText(parts_.score, text); }
int32_t PlayerFaceUI::SetRankText(const char* text) { return SetPartText(parts_.rank, text); }
int32_t PlayerFaceUI::SetBlogText(const char* text) { return SetPartText(parts_.blog, text); }

void PlayerFaceUI::OnMouseEnter() {
  if (hidePending_) {
    // Back before the hide delay ran out: the panel stays.
    hoverTimer_.Stop();
    hidePending_ = 0;
  } else if (parts_.info && !parts_.info->IsVisible()) {
    hoverTimer_.Start(platform::TickCount(), hoverDelay_);
    showPending_ = 1;
  }
}

void PlayerFaceUI::OnMouseLeave() {
  // Left before the panel appeared: with a delay of 500, entering at 1000 and leaving at 1300
  // cancels the show, and no hide is needed.
  if (showPending_) {
    hoverTimer_.Stop();
    showPending_ = 0;
  } else if (parts_.info && parts_.info->IsVisible()) {
    hoverTimer_.Start(platform::TickCount(), hoverDelay_);
    hidePending_ = 1;
  }
}

int PlayerFaceUI::OnTick(float elapsed) {
  const bool due = hoverTimer_.IsActive() && hoverTimer_.IsExpired(platform::TickCount());
  // The flags differ exactly when one change is pending.
  if (due && showPending_ != hidePending_) {
    hoverTimer_.Stop();
    // showPending_ doubles as the argument: 1 for a pending show, 0 when the hide is the pending
    // one.
    if (parts_.info) parts_.info->Show(showPending_);
    showPending_ = hidePending_ = 0;
  }
  return GUI::OnTick(elapsed);
}
