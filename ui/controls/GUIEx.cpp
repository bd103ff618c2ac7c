/*
 * Plays show and hide effects on a control by filling queues up front and using them up one entry
 * at a time. ShowEffect and PlayEffect start an effect through RunEffect, which clears the alpha,
 * point and size queues and refills those the settings ask for. OnTick then takes one alpha and
 * one point per tick, while OnDraw takes one size per draw; once all three are empty, EndEffect
 * settles the final state and notifies. The glides go through the SteppedMove.h helpers or
 * AddMoveStep instead of the point queue.
 */
#include "ui/controls/GUIEx.h"

#include <cmath>

#include "engine/gui/uiTextCtrl.h"
#include "ui/controls/SteppedMove.h"

const RuntimeClass GUIEx::kRuntimeClass = {"GUIEx", sizeof(GUIEx), &GUI::kRuntimeClass};

namespace {

// Rounds a product of integers, halves away from zero.
std::int32_t RoundRatio(std::int32_t d, std::int32_t i, std::int32_t n)
{
    // The product is taken in double, so it cannot overflow 32 bits; 10 * 1 / 4 gives 3 and -10 *
    // 1 / 4 gives -3.
    return static_cast<std::int32_t>(std::round(double(d) * i / n));
}

} // namespace

GUIEx::~GUIEx() = default;

const RuntimeClass* GUIEx::GetRuntimeClass() const
{
    return &kRuntimeClass;
}

int GUIEx::MoveTo(std::int32_t x, std::int32_t y, std::int32_t steps, int keep)
{
    return QueueSteppedMove(*this, x, y, steps, keep, StepCurve::kLinear, StepCurve::kLinear);
}

int GUIEx::MoveToAccel(std::int32_t x, std::int32_t y, std::int32_t steps, int keep)
{
    return QueueSteppedMove(*this, x, y, steps, keep, StepCurve::kAccel, StepCurve::kAccel);
}

int GUIEx::MoveToDecel(std::int32_t x, std::int32_t y, std::int32_t steps, int keep)
{
    return QueueSteppedMove(*this, x, y, steps, keep, StepCurve::kDecel, StepCurve::kDecel);
}

int GUIEx::MoveParabolic(std::int32_t x, std::int32_t y, std::int32_t count, int keep)
{
    return QueueParabolicMove(*this, x, y, count, keep);
}

int GUIEx::MoveArc(std::int32_t bx, std::int32_t by, std::int32_t n, float length, float angle, std::int32_t)
{
    StopMove();
    n = LimitGlideSteps(n, "GUIEx::MoveArc");
    const auto vx = static_cast<std::int32_t>(length * std::cos(angle));
    const auto vy = static_cast<std::int32_t>(length * std::sin(angle));
    alphas_.clear();
    // The alphas rise to 255 on the last step: n = 4 gives a = 63 and 66, 129, 192, 255, then one
    // more 255 for the closing zero step. As a is rounded down, no value drops below 0.
    const std::int32_t a = n > 0 ? 255 / n : 0;
    for (std::int32_t k = 0; k < n; ++k) {
        AddMoveStep(bx + (n - 1 - k) * vx, (k + 2 - n) * vy - by);
        alphas_.push_back(static_cast<std::uint8_t>(255 - a * (n - 1 - k)));
    }
    AddMoveStep(0, 0);
    alphas_.push_back(255);
    return 1;
}

// Only stores the settings for the next ShowEffect; nothing starts here.
int GUIEx::SetEffect(int move, int fade, std::int32_t rangType, std::int32_t endX, std::int32_t endY,
                     std::int32_t fadeInFrame, std::int32_t fadeOutFrame)
{
    move_ = move;
    fade_ = fade;
    rangType_ = rangType;
    endX_ = endX;
    endY_ = endY;
    fadeInFrame_ = fadeInFrame;
    fadeOutFrame_ = fadeOutFrame;
    return 1;
}

int GUIEx::ShowEffect(int show, int immediate)
{
    if (!show && !IsVisible())
        return 0;
    if (immediate) {
        Show(show);
        shown_ = show;
        return 1;
    }
    // The flag is kept and compared as given, so 2 after 1 counts as a change and starts an
    // effect.
    if (show == shown_)
        return 0;
    // RunEffect keeps the position it starts from as the next end point, so
    // shows and hides go back and forth between the two.
    return RunEffect(move_, fade_, rangType_, endX_, endY_, show ? fadeInFrame_ : fadeOutFrame_, show);
}

// Starts even when the control is already in the wanted state, and its settings stay behind for
// the next ShowEffect.
int GUIEx::PlayEffect(int show, int move, int fade, std::int32_t rangType, std::int32_t x, std::int32_t y,
                      std::int32_t frames)
{
    return RunEffect(move, fade, rangType, x, y, frames, show);
}

// Records the size reveals work with and a finished hide restores; the control is not resized
// here. After a later resize this must be called again, or the next hide puts the old size back.
int GUIEx::SetFullSize(std::int32_t width, std::int32_t height)
{
    fullWidth_ = width;
    fullHeight_ = height;
    return 1;
}

int GUIEx::OnCreate(std::int32_t width, std::int32_t height)
{
    return SetFullSize(width, height);
}

int GUIEx::Reserved(std::intptr_t, std::intptr_t)
{
    return 1;
}

// Replaces the reveal sizes with steps of the caller's choice. It has to come after RunEffect,
// which empties the queue. Growing to 100 x 40 by 10 and 4 in 3 steps queues 1 x 1, 11 x 5, 21 x
// 9, then 100 x 40.
int GUIEx::SetRangeSteps(std::int32_t widthStep, std::int32_t heightStep, std::int32_t count, int grow)
{
    if (!IsReveal(rangType_))
        return 1;
    sizes_.clear();
    count = LimitGlideSteps(count, "GUIEx::SetRangeSteps");
    const std::int32_t w = fullWidth_, h = fullHeight_;
    for (std::int32_t i = 0; i < count; ++i) {
        sizes_.push_back(grow ? GuiPoint{1 + i * widthStep, 1 + i * heightStep}
                              : GuiPoint{w - 1 - i * widthStep, h - 1 - i * heightStep});
    }
    sizes_.push_back(grow ? GuiPoint{w, h} : GuiPoint{0, 0});
    return 1;
}

int GUIEx::IsEffectRunning() const
{
    return active_;
}

int GUIEx::GetShownTarget() const
{
    return shown_;
}

// Drops the effect where it stands: position, alpha and shown_ keep their present values and no
// end notification is sent.
int GUIEx::StopEffect()
{
    active_ = 0;
    alphas_.clear();
    points_.clear();
    sizes_.clear();
    return 1;
}

// Queues absolute points. From 0 to 10 in 4 frames gives 3, 5, 8, 10 and a second 10, so a move
// has frames + 1 entries like a fade and both finish on the same tick. With 0 frames the control
// jumps.
void GUIEx::QueueMove(std::int32_t x, std::int32_t y, std::int32_t frames)
{
    const GuiPoint base = GetPos();
    if (GuiPoint{x, y} == base)
        return;
    for (std::int32_t i = 1; i <= frames; ++i)
        points_.push_back({base.x + RoundRatio(x - base.x, i, frames), base.y + RoundRatio(y - base.y, i, frames)});
    points_.push_back({x, y});
}

// With 4 frames a show queues 0, 63, 127, 191, 255 and a hide 255, 192, 128, 64, 0. The last value
// is pushed apart because the loop stops short of it.
void GUIEx::QueueFade(std::int32_t frames, int show)
{
    for (std::int32_t k = 0; k < frames; ++k) {
        const auto step = static_cast<std::int32_t>(static_cast<std::int64_t>(k) * 255 / frames);
        alphas_.push_back(static_cast<std::uint8_t>(show ? step : 255 - step));
    }
    alphas_.push_back(show ? 255 : 0);
}

// For 100 x 40 in 4 frames a show queues 1 x 1, 26 x 11, 51 x 21, 76 x 31 and the full size; a
// hide queues 99 x 39 down to 24 x 9. Sizes with an empty side are left out, since OnDraw could
// not clip to them.
void GUIEx::QueueReveal(std::int32_t frames, int show)
{
    const std::int32_t w = fullWidth_, h = fullHeight_;
    if (frames > 0) {
        const std::int32_t sw = w / frames, sh = h / frames;
        for (std::int32_t k = 0; k < frames; ++k) {
            const GuiPoint size = show ? GuiPoint{1 + k * sw, 1 + k * sh} : GuiPoint{w - 1 - k * sw, h - 1 - k * sh};
            if (size.x > 0 && size.y > 0)
                sizes_.push_back(size);
        }
    }
    if (show)
        sizes_.push_back({w, h});
}

int GUIEx::RunEffect(int move, int fade, std::int32_t rangType, std::int32_t x, std::int32_t y,
                     std::int32_t frames, int show)
{
    frames = frames < 0 ? 0 : LimitGlideSteps(frames, "GUIEx::RunEffect");
    shown_ = show;
    active_ = 1;
    // A show must be visible before its first frame; a hide stays visible until EndEffect.
    if (show)
        Show(1);
    alphas_.clear();
    points_.clear();
    sizes_.clear();
    const GuiPoint base = GetPos();
    // x and y are copies, so ShowEffect can pass endX_ and endY_ although they are overwritten
    // here.
    endX_ = base.x;
    endY_ = base.y;
    (show ? fadeInFrame_ : fadeOutFrame_) = frames;
    move_ = move;
    fade_ = fade;
    rangType_ = rangType;
    if (move_ == 1)
        QueueMove(x, y, frames);
    if (fade_ == 1)
        QueueFade(frames, show);
    if (IsReveal(rangType_))
        QueueReveal(frames, show);
    return 1;
}

void GUIEx::EndEffect()
{
    active_ = 0;
    if (shown_) {
        Show(1);
    } else {
        // The hidden control gets its full alpha and size back, so a later show without a fade or
        // reveal does not start from the faded or shrunken state.
        SetAlphaTree(255, this);
        SetSize(fullWidth_, fullHeight_);
        Show(0);
    }
    // Sent last, with active_ already cleared, so an effect started by the receiver is not undone
    // here.
    SendNotify(kNotifyEffectEnd, static_cast<uintptr_t>(shown_), 0);
}

int GUIEx::OnTick(float elapsed)
{
    if (active_) {
        // Taken before this tick's entries are removed, so the end comes one tick after the last
        // entry was applied. Sizes count too: a reveal holds the effect open until OnDraw has used
        // them up.
        const bool allEmpty = alphas_.empty() && points_.empty() && sizes_.empty();
        if (fade_ == 1) {
            if (!alphas_.empty()) {
                SetAlphaTree(alphas_.front(), this);
                alphas_.pop_front();
            }
            Invalidate(nullptr, 1);
        }
        if (move_ == 1 && !points_.empty()) {
            const GuiPoint p = points_.front();
            points_.pop_front();
            SetPos(p.x, p.y);
        }
        if (allEmpty)
            EndEffect();
    }
    return GUI::OnTick(elapsed);
}

// For a full size of 100 x 40 and a rectangle of 20 x 10, the bottom right anchor gives (80, 30)
// and the centre (40, 15).
GuiPoint GUIEx::RevealOffset(std::int32_t cw, std::int32_t ch) const
{
    const std::int32_t w = fullWidth_, h = fullHeight_;
    switch (rangType_) {
    case kTopLeft: return {0, 0};
    case kLeft: return {0, h / 2 - ch / 2};
    case kBottomLeft: return {0, h - ch};
    case kBottom: return {w / 2 - cw / 2, h - ch};
    case kBottomRight: return {w - cw, h - ch};
    case kTopRight: return {w - cw, 0};
    case kTop: return {w / 2 - cw / 2, 0};
    default: return {w / 2 - cw / 2, h / 2 - ch / 2};  // the centre (6 and 9)
    }
}

int GUIEx::OnDraw(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    if (!IsReveal(rangType_) || !active_)
        return GUI::OnDraw(x, y, width, height);
    // A hide reveal queues no final size while its move or fade may still
    // run a frame: an empty queue then draws nothing rather than the whole
    // control (a 0 x 0 clip would be no clip at all); a show draws it whole.
    if (sizes_.empty()) {
        if (!shown_)
            return 0;
        return GUI::OnDraw(x, y, width, height);
    }
    const GuiPoint size = sizes_.front();
    // One size goes per draw, not per tick, so extra redraws speed a reveal up.
    sizes_.pop_front();
    const GuiPoint offset = RevealOffset(size.x, size.y);
    const std::int32_t rx = x + offset.x, ry = y + offset.y;
    SetClip(rx, ry, size.x, size.y);
    GUI::OnDraw(rx, ry, size.x, size.y);
    DrawChildren();
    SetClipRect(nullptr, nullptr);
    // The children are drawn already.
    return 0;
}

void GUIEx::SetAlphaTree(std::int32_t alpha, GUI* gui)
{
    if (!gui)
        return;
    gui->SetAnimationAlpha(alpha, 0, -1);
    if (gui->IsKindOf(&uiTextCtrl::kRuntimeClass)) {
        auto* text = static_cast<uiTextCtrl*>(gui);
        const Color32 colour = text->GetTextColor();
        // Only the top byte changes: alpha 128 turns 0xFFFFAA00 into 0x80FFAA00. The text's own
        // earlier alpha is lost.
        text->SetTextColor((static_cast<Color32>(alpha & 0xFF) << 24) | (colour & 0x00FFFFFFu));
    }
    for (GUI* c = gui->GetNextChild(nullptr); c; c = gui->GetNextChild(c))
        SetAlphaTree(alpha, c);
}
