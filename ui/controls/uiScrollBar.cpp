/*
 * Scrolls by a position from 0 to range_, shown by a thumb between two end buttons.
 * CreateFromImage stores the image block, and OnCreateHook builds the parts from it. Position
 * changes from code go through SetPos, which clamps and calls UpdateThumb but sends nothing; line
 * clicks and track presses use SetPos and then NotifyPosition. Dragging works the other way round:
 * OnChildDragging limits the thumb's place and derives the position from it.
 */
#include "ui/controls/uiScrollBar.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/AnimationData.h"
#include "engine/resources/ResourceManager.h"
#include "ui/controls/uiButton.h"

const RuntimeClass uiScrollBar::kRuntimeClass = {"uiScrollBar", sizeof(uiScrollBar), &GUI::kRuntimeClass};

namespace {

// The extent of a size along the bar (width when horizontal, else height).
int32_t Along(int vertical, const GuiPoint& size) { return vertical ? size.y : size.x; }

}  // namespace

uiScrollBar::uiScrollBar() = default;

// The parts are children and go with the tree.
uiScrollBar::~uiScrollBar() = default;

const RuntimeClass* uiScrollBar::GetRuntimeClass() const { return &kRuntimeClass; }

int uiScrollBar::CreateFromImage(const char* caption, const ScrollBarCreateInfo& info, int32_t length,
                                 GUI* listener) {
  // The name is read from our own copy, cut at the block's size, so a name
  // that fills the block without a terminator is never read past its end.
  ScrollBarCreateInfo copy = info;
  copy.image[sizeof copy.image - 1] = '\0';
  AnimationData* image = GetAnimationResource(copy.image);
  if (!image) return 0;
  int32_t w = image->GetFrameWidth(0), h = image->GetFrameHeight(0);
  if (copy.vertical)
    h = std::max(h, length);
  else
    w = std::max(w, length);
  // Stored before Create because OnCreateHook and BuildParts read them. With a 16 x 16 frame and
  // length 200, a vertical bar is made 16 x 200; a length below the frame's size is raised to it.
  info_ = copy;
  hasInfo_ = true;
  return Create(caption, w, h, listener, 0);
}

uiButton* uiScrollBar::MakeButton(const char* caption, int32_t firstFrame) {
  auto* button = new uiButton;
  if (button->CreateFrames(caption, info_.image, firstFrame, nullptr) != 1 || !AddChild(button, 0, 0)) {
    // Until AddChild succeeds the button has no parent, so it must be deleted here; afterwards the
    // tree owns it.
    delete button;
    return nullptr;
  }
  return button;
}

int uiScrollBar::BuildParts() {
  AnimationData* image = GetAnimationResource(info_.image);
  if (!image) return 0;
  const int frames = image->GetFrameCount();
  if (frames < kPartFrames) return 0;
  vertical_ = info_.vertical ? 1 : 0;
  // The parts use consecutive groups of four frames, starting at 0, 4 and 8. A failure leaves the
  // parts already added to the tree.
  if (!(back_ = MakeButton("SBTN_LAST", 0))) return 0;
  back_->SetAutoRepeat(1);
  if (!(thumb_ = MakeButton("SBTN_MOVE", 4))) return 0;
  thumb_->SetDraggable(1);
  if (!(forward_ = MakeButton("SBTN_NEXT", 8))) return 0;
  forward_->SetAutoRepeat(1);
  // An image with no frames beyond those of the buttons gives a bar without a track picture, and
  // trackBack_ is then not set here.
  if (frames > kPartFrames) {
    auto* track = new GUI;
    if (track->CreateAnimatedEx("SBACK", info_.image, kTrackFrame, 1, 0, 0, nullptr, 0) != 1 ||
        !AddChild(track, 0, 0)) {
      delete track;
      return 0;
    }
    track->Enable(0);  // presses on the track reach the bar
    // Added last, so it is moved behind the buttons it would otherwise cover.
    track->SendToBack();
    track->SetStretched(1);
    trackBack_ = track;
  }
  return 1;
}

int uiScrollBar::OnCreateHook(int32_t width, int32_t height, const void* binding) {
  // A bar of another kind, or one without a stored image block, skips the building; UpdateThumb
  // returns early if its parts are missing.
  if (GetKind() == kGuiKindPlain && hasInfo_ && !BuildParts()) return 0;
  UpdateThumb();
  return GUI::OnCreateHook(width, height, binding);
}

int uiScrollBar::OnSizing(int32_t* width, int32_t* height) {
  if (!back_) return 1;
  // The thickness follows the back button, whatever was asked for; the length stays free.
  if (vertical_)
    *width = back_->GetWidth();
  else
    *height = back_->GetHeight();
  return 1;
}

void uiScrollBar::OnSize(int32_t width, int32_t height) {
  UpdateThumb();
  GUI::OnSize(width, height);
}

// The pixels the thumb can travel: a bar of 200 with three parts of 16 leaves 152. It is zero or
// negative when the bar is too short for its parts, so callers test it. All three parts must
// exist.
int32_t uiScrollBar::TrackLength() const {
  return Along(vertical_, GetSize()) - Along(vertical_, forward_->GetSize()) - Along(vertical_, thumb_->GetSize()) -
         Along(vertical_, back_->GetSize());
}

void uiScrollBar::UpdateThumb() {
  // A bar whose parts were never built has nothing to place; it keeps the
  // visibility its owner gave it.
  if (!back_ || !thumb_ || !forward_) return;
  // A range of 0 would divide by zero. With position 25 of 100, track 152 and a back button of 16,
  // the thumb lands at 16 + 38 = 54.
  const double ratio = range_ > 0 ? static_cast<double>(position_) / range_ : 0.0;
  const int32_t track = TrackLength();
  const int32_t backLength = Along(vertical_, back_->GetSize());
  const int32_t forwardAt = Along(vertical_, GetSize()) - Along(vertical_, forward_->GetSize());
  const int32_t thumbAt = backLength + static_cast<int32_t>(std::trunc(track * ratio));
  back_->SetPos(0, 0);
  if (vertical_) {
    thumb_->SetPos(0, thumbAt);
    forward_->SetPos(0, forwardAt);
  } else {
    thumb_->SetPos(thumbAt, 0);
    forward_->SetPos(forwardAt, 0);
  }
  thumb_->Show(range_ > 0 && track > 0);
  // The bar follows its thumb, so it hides itself when there is nothing to scroll or no room for
  // the thumb to move.
  Show(thumb_->IsVisible());
  if (trackBack_) {
    if (vertical_) {
      trackBack_->SetPos(0, backLength);
      trackBack_->SetSize(trackBack_->GetWidth(), forwardAt - backLength);
    } else {
      trackBack_->SetPos(backLength, 0);
      trackBack_->SetSize(forwardAt - backLength, trackBack_->GetHeight());
    }
  }
}

int uiScrollBar::SetPos(int32_t position) {
  // The range test keeps the clamp's bounds in order and makes 0 the one position of an empty
  // range.
  position_ = range_ > 0 ? std::clamp(position, 0, range_) : 0;
  UpdateThumb();
  return 1;
}

int uiScrollBar::SetRange(int32_t range, int32_t pageStep, int32_t lineStep) {
  if (range > 0) {
    range_ = range;
    // Both steps are at least 1, so a step always moves unless the position is at an end, and at
    // most the range. An empty range leaves the old steps stored.
    pageStep_ = std::clamp(pageStep, 1, range);
    lineStep_ = std::clamp(lineStep, 1, range);
  } else {
    range_ = 0;
  }
  const int on = range_ > 0;
  for (uiButton* part : {back_, thumb_, forward_}) {
    if (!part) continue;
    part->SetEnabled(on);
    part->Show(on);
  }
  if (thumb_) {
    thumb_->SetDraggable(on);
    Show(thumb_->IsVisible());
  }
  // Fits the old position to the new range and places the thumb again: position 80 becomes 50 when
  // the range shrinks to 50. The owner is not notified.
  return SetPos(position_);
}

void uiScrollBar::NotifyPosition() {
  SendNotify(vertical_ ? kNotifyScrollV : kNotifyScrollH, static_cast<uintptr_t>(position_), 0);
}

void uiScrollBar::OnLButton(int32_t x, int32_t y, int32_t action) {
  if (action == kMouseDown && range_ > 0 && thumb_) {
    const int32_t at = vertical_ ? y : x;
    const int32_t thumbAt = vertical_ ? thumb_->GetY() : thumb_->GetX();
    int32_t p = position_;
    // A press before the thumb goes back a page and one beyond its start goes forward; a press
    // exactly at its start moves nothing. With position 40 and page step 10 that gives 30, 50 or
    // 40, and SetPos cuts what passes an end.
    if (at < thumbAt)
      p -= pageStep_;
    else if (at > thumbAt)
      p += pageStep_;
    SetPos(p);
    NotifyPosition();  // also when the position did not change
  }
  GUI::OnLButton(x, y, action);
}

int uiScrollBar::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t) {
  switch (code) {
    case kNotifyLButton:
      // Remembers where the thumb was when pressed; OnChildDragging uses it to hold the thumb on
      // its line across the bar.
      if (wparam == kMouseDown && sender && sender == thumb_) pressOrigin_ = thumb_->GetWindowPos();
      break;
    case kNotifyMouseEnter:
      // The parts lie over the bar, so the mouse entering or leaving one is treated as entering or
      // leaving the bar.
      GUI::OnMouseEnter();
      break;
    case kNotifyMouseLeave:
      GUI::OnMouseLeave();
      break;
    case kNotifyClick:
      if (range_ <= 0 || !sender) break;
      if (sender == back_) {
        SetPos(position_ - lineStep_);
        NotifyPosition();
      } else if (sender == forward_) {
        SetPos(position_ + lineStep_);
        NotifyPosition();
      }
      break;
    default:
      break;
  }
  return 0;
}

void uiScrollBar::OnChildDragging(GUI* child, GuiPoint* position) {
  if (!child || child != thumb_ || !back_ || !forward_ || !position) return;
  const int32_t track = TrackLength();
  if (track <= 0) {
    // No room to move in: the thumb stays where it is.
    *position = thumb_->GetWindowPos();
    return;
  }
  const Rect bar = GetWindowRect();
  const int32_t backLength = Along(vertical_, back_->GetSize());
  const int32_t low = (vertical_ ? bar.top : bar.left) + backLength;
  const int32_t high =
      (vertical_ ? bar.bottom : bar.right) - Along(vertical_, forward_->GetSize()) - Along(vertical_, thumb_->GetSize());
  int32_t& along = vertical_ ? position->y : position->x;
  // The position is in window coordinates and is changed in place, which is what confines the
  // drag. The bounds lie one track length apart, and the early return above keeps them in order.
  along = std::clamp(along, low, high);
  if (vertical_)
    position->x = pressOrigin_.x;
  else
    position->y = pressOrigin_.y;
  const int32_t offset = along - backLength - (vertical_ ? GetWindowY() : GetWindowX());
  // The reverse of UpdateThumb: offset 38 on a track of 152 with range 100 gives 25. Truncation
  // means several pixels can share one position, and those moves send nothing.
  const auto moved = static_cast<int32_t>(std::trunc(static_cast<double>(offset) / track * range_));
  if (moved == position_) return;
  // Set without SetPos, whose UpdateThumb would pull the thumb back to the pixel of the truncated
  // position: with range 10 and track 152, a thumb dragged to offset 20 would jump to 15.
  position_ = moved;
  NotifyPosition();
}
