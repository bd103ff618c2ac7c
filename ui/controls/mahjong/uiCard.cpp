/*
 * Draws a playing card from five stacked layers and carries it through a flight. OnCreate builds
 * the layers, ApplyGroup binds their image strips, and SetValue picks the surface frame. While a
 * pending value waits, SetValue changes nothing, so a flight can hold back the new face until
 * OnMoveEnd shows it and tells the listener. Selecting here only sets the flag and fades the
 * layer; the hand in uiPlayCards.cpp moves the card.
 */
#include "ui/controls/mahjong/uiCard.h"

#include <cstdio>

#include "ui/controls/SteppedMove.h"
#include "ui/controls/mahjong/AlphaRampLayer.h"
#include "ui/controls/mahjong/CardArtConfig.h"

const RuntimeClass uiCard::kRuntimeClass = {"uiCard", sizeof(uiCard), &GUI::kRuntimeClass};

namespace {

// A layer made with its caption, added at (0, 0) and kept off the mouse;
// destroyed (and false) when it can't be made or added.
template <typename T>
bool MakeLayer(GUI* card, T*& slot, T* layer, const char* caption) {
  // A filled slot comes with a null layer, which delete accepts, so a second OnCreate builds only
  // the layers still absent.
  if (slot) {
    delete layer;
    return true;
  }
  if (layer->Create(caption, 0, 0, nullptr, 0) != 1 || !card->AddChild(layer, 0, 0)) {
    delete layer;
    return false;
  }
  layer->Enable(0);
  // The slot is filled last, so after a failure it stays null and the next OnCreate tries that
  // layer again.
  slot = layer;
  return true;
}

// Binds all frames of the strip with its size; an empty name leaves the
// layer's image as it was.
void Bind(GUI* layer, const std::string& name) {
  if (layer && !name.empty()) layer->SetAnimationDefault(name.c_str(), 1);
}

}  // namespace

uiCard::~uiCard() = default;

const RuntimeClass* uiCard::GetRuntimeClass() const { return &kRuntimeClass; }

int uiCard::MoveTo(int32_t x, int32_t y, int32_t steps, int keep) {
  return QueueSteppedMove(*this, x, y, steps, keep, StepCurve::kLinear, StepCurve::kLinear);
}

int uiCard::MoveToAccel(int32_t x, int32_t y, int32_t steps, int keep) {
  return QueueSteppedMove(*this, x, y, steps, keep, StepCurve::kAccel, StepCurve::kAccel);
}

int uiCard::MoveToDecel(int32_t x, int32_t y, int32_t steps, int keep) {
  return QueueSteppedMove(*this, x, y, steps, keep, StepCurve::kDecel, StepCurve::kDecel);
}

int uiCard::OnCreate(int32_t, int32_t) {
  if (!MakeLayer(this, shadow_, shadow_ ? nullptr : new GUI, "牌面层") ||
      !MakeLayer(this, surface_, surface_ ? nullptr : new GUI, "纸牌层") ||
      !MakeLayer(this, selection_, selection_ ? nullptr : new AlphaRampLayer(128), "选中层") ||
      !MakeLayer(this, overlay_, overlay_ ? nullptr : new AlphaRampLayer(128), "覆盖层") ||
      !MakeLayer(this, glow_, glow_ ? nullptr : new AlphaRampLayer(128), "光晕层"))
    return 0;
  ApplyGroup(1);
  return 1;
}

void uiCard::OnMoveEnd() {
  // The card is settled before the notice goes out, so a listener that reads it finds the final
  // value.
  EndFlight();
  ShowPendingValue();
  SendNotify(kNotifyCardMoveEnd, 0, 0);
}

void uiCard::EndFlight() {
  if (shadow_) shadow_->SetPos(0, 0);
  flySteps_ = kCardFlySteps;
}

void uiCard::OnMouseEnter() {
  if (glow_) glow_->ShowMax(1);
}

void uiCard::OnMouseLeave() {
  if (glow_) glow_->ShowMin(0);
}

void uiCard::OnLButton(int32_t x, int32_t y, int32_t action) {
  GUI::OnLButton(x, y, action);
  if (action == kMouseClick || action == kMouseDoubleClick) NotifyClick(action);
}

void uiCard::ShowSelection(int selected, int immediate) {
  if (!selection_) return;
  if (selected)
    selection_->ShowMax(immediate);
  else
    selection_->ShowMin(immediate);
}

void uiCard::NotifyClick(int32_t action) {
  SendNotify(kNotifyCardClicked, static_cast<uintptr_t>(action), value_);
}

int uiCard::SetValue(uint8_t value) {
  if (pending_) return 1;
  value_ = value;
  // Frames count from 0: value 1 shows frame 0, while 0 and 55 both show frame 54. value_ itself
  // keeps the 0.
  if (surface_) surface_->SetAnimationFrame((value ? value : kCardBackValue) - 1, 1, 0);
  char caption[16];
  std::snprintf(caption, sizeof caption, "CARD[%d]", value);
  SetCaption(caption);
  return 1;
}

int uiCard::SetSelected(int selected, int immediate) {
  const int old = selected_;
  selected_ = selected ? 1 : 0;
  ShowSelection(selected_, immediate);
  return old;
}

int uiCard::ApplyGroup(int immediate) {
  const CardGroupRecord* g = FindCardGroup(group_);
  if (!g) return 0;
  // Until SetPrevGroup records the group, each call binds the strips again, since prevGroup_ is
  // not updated here.
  if (group_ != prevGroup_) {
    Bind(shadow_, g->resShadows);
    Bind(surface_, g->resSurface);
    Bind(selection_, g->resChecked);
    Bind(overlay_, g->resOverlay);
    Bind(glow_, g->resGlowBox);
  }
  // The frame is set again because the surface may just have received a new strip.
  SetValue(value_);
  if (selection_) {
    selection_->SetRange(0, 60);
    selection_->SetSteps(10, -5);
  }
  ShowSelection(selected_, immediate);
  if (overlay_) {
    overlay_->SetRange(0, 60);
    overlay_->SetSteps(10, -5);
    overlay_->SetAlphaNow(0);
  }
  if (glow_) {
    // The glow is matched to the present hover state, as a group change need not come with an
    // enter or leave.
    if (GetHoverGui() == this)
      glow_->ShowMax(immediate);
    else
      glow_->ShowMin(immediate);
  }
  if (!surface_) return 0;
  return SetSize(surface_->GetWidth(), surface_->GetHeight());
}

void uiCard::SetFlightDelay(int32_t n) {
  if (shadow_) shadow_->SetPos(5, 5);
  // Empty steps hold the card in place: n = 3 adds three of them, and n of 0 or less adds none
  // though the shadow still moves.
  for (int32_t i = 0; i < n; ++i) PushMoveStep(0, 0);
}

int32_t uiCard::SetFlySteps(int32_t n) {
  const int32_t old = flySteps_;
  flySteps_ = n;
  return old;
}

void uiCard::SetFlightStart(const int32_t* x, const int32_t* y) {
  hasStart_ = 1;
  start_ = {x ? *x : GetWindowX(), y ? *y : GetWindowY()};
}

int uiCard::TakeFlightStart(GuiPoint* out) {
  if (!hasStart_) return 0;
  // The start is handed out once; the next flight needs its own SetFlightStart.
  hasStart_ = 0;
  *out = start_;
  return 1;
}

int uiCard::ShowPendingValue() {
  if (!pending_) return 0;
  // The flag must drop first, since SetValue ignores calls while it is set.
  pending_ = 0;
  SetValue(pendingValue_);
  return 1;
}
