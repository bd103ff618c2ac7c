/*
 * Shows queued texts one after another as gliding child controls. OnTick paces the starts and
 * calls ShowNext, which fills a control from the head of the queue and either starts it or, when
 * CanStart finds it too close to the latest one, parks it as the waiting one. A finished glide
 * comes back through OnChildNotify, which returns the control to the pool. Pooled controls are
 * detached and owned by this class, while attached ones belong to the tree.
 */
#include "ui/controls/uiMovingText.h"

#include <cstdlib>

#include "platform/Clock.h"
#include "ui/controls/uiTextCtrlEx.h"

const RuntimeClass uiMovingText::kRuntimeClass = {"uiMovingText", sizeof(uiMovingText), &GUI::kRuntimeClass};

uiMovingText::uiMovingText() = default;

// Messages still moving or waiting are children and go with the tree.
uiMovingText::~uiMovingText() {
  for (uiTextCtrlEx* text : pool_) delete text;
}

const RuntimeClass* uiMovingText::GetRuntimeClass() const { return &kRuntimeClass; }

int uiMovingText::OnCreate(int32_t width, int32_t height) {
  SetIgnoreChildren(1);
  return GUI::OnCreate(width, height);
}

GUI* uiMovingText::GetHitTarget(int32_t, int32_t) { return nullptr; }

int uiMovingText::AddText(const char* text) {
  queue_.emplace_back(text ? text : "");
  return 1;
}

int uiMovingText::RemoveAll() {
  queue_.clear();
  std::vector<uiTextCtrlEx*> shown;
  // The controls are gathered first, because detaching them during the walk would change the child
  // list being walked.
  ForEachChild([&shown](GUI* child) {
    if (child->IsKindOf(&uiTextCtrlEx::kRuntimeClass)) shown.push_back(static_cast<uiTextCtrlEx*>(child));
  });
  for (uiTextCtrlEx* text : shown) {
    text->StopMove();
    text->Show(0);
    text->Detach(0);
    pool_.push_back(text);
  }
  // Both may point to controls that have just gone into the pool, so they must not outlive this
  // call.
  latest_ = waiting_ = nullptr;
  spacing_.Stop();
  return 1;
}

uiTextCtrlEx* uiMovingText::TakeTextCtrl() {
  if (!pool_.empty()) {
    uiTextCtrlEx* text = pool_.back();
    pool_.pop_back();
    return text;
  }
  auto* text = new uiTextCtrlEx;
  if (text->Create("MovingText", 0, 0, nullptr, 0) != 1) {
    delete text;
    return nullptr;
  }
  return text;
}

int uiMovingText::CanStart(const uiTextCtrlEx* text) const {
  const uiTextCtrlEx* latest = latest_;
  if (!latest) return 1;
  if (!text) return 0;
  // Widened to 64 bits so that the differences below cannot overflow.
  const int64_t nx = text->GetX(), ny = text->GetY(), lx = latest->GetX(), ly = latest->GetY();
  if (disType_ == 1) {
    if (moveWidth_ > 0 && lx - nx - text->GetWidth() < disX_) return 0;
    if (moveWidth_ < 0 && nx - lx - latest->GetWidth() < disX_) return 0;
    if (moveHeight_ > 0 && ly - ny - text->GetHeight() < disY_) return 0;
    // The gap is taken behind the latest text. Moving up with disY_ 10, a new text at y 100 and a
    // latest one 20 high: at y 75 the gap is 5 and the new one waits, at y 70 it is 10 and it may
    // start.
    if (moveHeight_ < 0 && ny - ly - latest->GetHeight() < disY_) return 0;
  } else if (disType_ == 0) {
    if (moveWidth_ != 0 && std::llabs(lx - nx) < disX_) return 0;
    if (moveHeight_ != 0 && std::llabs(ly - ny) < disY_) return 0;
  }
  return 1;
}

int uiMovingText::ShowNext() {
  if (queue_.empty() && !waiting_) return 0;
  // A waiting text is retried before the queue is touched, so no more than one message is held
  // outside the queue without moving.
  uiTextCtrlEx* text = waiting_;
  if (!text) {
    if (!(text = TakeTextCtrl())) return 0;
    if (!AddChild(text, 0, 0)) {
      pool_.push_back(text);  // the message stays queued for the next tick
      return 0;
    }
    if (font_) text->SetFont(font_);
    text->SetLineLimit(lineLimit_);
    text->SetTextColor(textColor_);
    text->SetBackColor(backColor_);
    text->SetText(queue_.front().c_str(), 0);
    queue_.pop_front();
    // Placed even if it then has to wait, since CanStart measures the distance from this position.
    text->CenterIn(this, 0, 0);
  }
  if (CanStart(text)) {
    text->SetAlphaRamp(moveFrame_, fadeInFrame_, fadeOutFrame_);
    text->MoveTo(text->GetX() + moveWidth_, text->GetY() + moveHeight_, moveFrame_, 0);
    text->Show(1);
    latest_ = text;
    waiting_ = nullptr;
  } else {
    text->Show(0);
    waiting_ = text;
  }
  return 1;
}

int uiMovingText::OnTick(float elapsed) {
  const uint32_t now = platform::TickCount();
  // A negative setting counts as 0; cast directly it would become a huge interval.
  const auto freq = static_cast<uint32_t>(freq_ < 0 ? 0 : freq_);
  if (waiting_ && CanStart(waiting_)) {
    // A message held back by the distance rule is retried every tick, also
    // when nothing else is queued; the next start is spaced from it.
    ShowNext();
    spacing_.Start(now, freq);
  } else if (spacing_.IsActive() && spacing_.IsExpired(now)) {
    if (queue_.empty()) {
      // With the timer idle, the next message added starts at the following tick instead of
      // waiting out another interval.
      spacing_.Stop();
    } else {
      ShowNext();
      spacing_.Start(now, freq);
    }
  }
  if (!spacing_.IsActive() && !queue_.empty()) {
    spacing_.Start(now, freq);
    ShowNext();
  }
  return GUI::OnTick(elapsed);
}

int uiMovingText::OnChildNotify(GUI* sender, uint32_t code, uintptr_t, intptr_t) {
  // Only our own message controls are recycled into the pool.
  if (code != kNotifyMoveEnd || !sender || sender->GetParent() != this ||
      !sender->IsKindOf(&uiTextCtrlEx::kRuntimeClass))
    return 0;
  auto* text = static_cast<uiTextCtrlEx*>(sender);
  text->Show(0);
  text->Detach(0);
  pool_.push_back(text);
  // Without a latest text CanStart always agrees, and the pointer must not follow a control that
  // will be reused for another message.
  if (latest_ == text) latest_ = nullptr;
  return 0;
}
