/*
 * Builds an item slot from four child layers and keeps their sizes, places and background frame in
 * step. OnCreate must have made the layers before the animation setters can work. Setting an item
 * or an animation may change layer sizes, so each ends in Layout; mouse events only switch the
 * background frame through SetStateFrame.
 */
#include "ui/controls/PropCaseEx.h"

#include "engine/LogFile.h"
#include "engine/gui/uiTextCtrl.h"
#include "engine/resources/AnimationData.h"
#include "engine/resources/ResourceManager.h"

PropCaseEx::PropCaseEx() = default;
// The layers are children: they go with the base.
PropCaseEx::~PropCaseEx() = default;

namespace {

// A 1 x 1 disabled child at (0, 0), or null.
template <typename T>
T* MakeLayer(GUI* owner, const char* caption) {
  auto* layer = new T;
  // Until AddChild succeeds the layer belongs to this function, so either failure deletes it here.
  if (!layer->Create(caption, 1, 1, nullptr, 0) || !owner->AddChild(layer, 0, 0)) {
    delete layer;
    return nullptr;
  }
  layer->Enable(0);
  return layer;
}

}  // namespace

int PropCaseEx::OnCreate(int32_t, int32_t) {
  if (!(back_ = MakeLayer<GUI>(this, "背景"))) return 0;
  if (!(picture_ = MakeLayer<GUI>(this, "图片"))) return 0;
  if (!(corner_ = MakeLayer<GUI>(this, "图片"))) return 0;
  if (!(countText_ = MakeLayer<uiTextCtrl>(this, "个数"))) return 0;
  // The count is laid out by its own size, so the text sizes itself.
  countText_->SetAutoSize(1);
  return 1;
}

int PropCaseEx::SetItem(int32_t slot, int32_t itemId, uint32_t count) {
  const int answer = uiPropCase::SetItem(slot, itemId, count);
  if (answer && backAnimation_.empty() && picture_) SetSize(picture_->GetWidth(), picture_->GetHeight());
  // Runs whatever the answer was, and after SetSize, since the layers may have changed size.
  Layout();
  return answer;
}

int PropCaseEx::SetAnimation(const char* name) {
  if (!back_) return 0;
  back_->RemoveAnimation();
  AnimationData* animation = name ? GetAnimationResource(name) : nullptr;
  if (!animation) return 0;
  // The states 0 to 2 are used directly as frame numbers, so a shorter animation could not show
  // them all.
  if (animation->GetFrameCount() < kBackFrames) {
    WriteLog(kLogToFile, "PropCaseEx:%s FrameCount < %d ", name, kBackFrames);
    return 0;
  }
  backAnimation_ = name;
  back_->SetAnimationDefault(name, 1);
  SetSize(back_->GetWidth(), back_->GetHeight());
  Layout();
  return 1;
}

int PropCaseEx::SetCornerAnimation(const char* name) {
  if (!corner_) return 0;
  corner_->RemoveAnimation();
  if (!name || !ResourceExists(kResAnimate, name)) return 0;
  cornerAnimation_ = name;
  corner_->SetAnimationDefault(name, 1);
  Layout();
  return 1;
}

int PropCaseEx::SetStateFrame(int32_t frame) {
  // Without a background the state is left alone too, so it stays kNormal and the mouse handlers
  // have no effect on it.
  if (backAnimation_.empty() || !back_) return 0;
  state_ = static_cast<uint8_t>(frame);
  back_->SetAnimationFrame(frame, 0, 0);
  return 1;
}

int PropCaseEx::SetCountOffset(int32_t dx, int32_t dy) {
  countOffset_ = {dx, dy};
  return 1;
}

int PropCaseEx::SetCornerOffset(int32_t dx, int32_t dy) {
  cornerOffset_ = {dx, dy};
  return 1;
}

// With a 60 x 60 background, a picture 40 wide goes to (10, 5) and a 24 x 16 corner to (36, 52),
// half of it below the edge. The bottom-centre place of the count stands only without a corner.
void PropCaseEx::Layout() {
  if (!back_) return;
  const int32_t bw = back_->GetWidth(), bh = back_->GetHeight();
  if (picture_) picture_->SetPos((bw - picture_->GetWidth()) / 2, 5);
  if (!countText_) return;
  const int32_t tw = countText_->GetWidth(), th = countText_->GetHeight();
  countText_->SetPos((bw - tw) / 2 + countOffset_.x, countOffset_.y + bh - th);
  if (!corner_) return;
  const int32_t cw = corner_->GetWidth(), ch = corner_->GetHeight();
  corner_->SetPos(cornerOffset_.x + bw - cw, cornerOffset_.y + bh - ch / 2);
  // Measured from the corner's window position, so the corner's offset moves the count as well,
  // and the count's own offset is added on top.
  countText_->SetWindowPos(corner_->GetWindowX() + (cw - tw) / 2 + countOffset_.x,
                           corner_->GetWindowY() + (ch - th) / 2 + countOffset_.y);
}

void PropCaseEx::OnMouseEnter() {
  uiPropCase::OnMouseEnter();
  // Pressed is kept through entering and leaving; it ends only when SetStateFrame is called with
  // another frame.
  if (state_ != kPressed) SetStateFrame(kHover);
}

void PropCaseEx::OnMouseLeave() {
  uiPropCase::OnMouseLeave();
  if (state_ != kPressed) SetStateFrame(kNormal);
}

void PropCaseEx::OnLButton(int32_t x, int32_t y, int32_t action) {
  uiPropCase::OnLButton(x, y, action);
  if (action == 2) SetStateFrame(kPressed);
}
