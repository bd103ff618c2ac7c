/*
 * Turns mouse events into one of four image frames and a click notification. The enter, leave and
 * button handlers pick a state while enabled_ is set, and OnTick repeats Click, timed from the
 * tick stored at the press. The base handlers run whether or not the button is enabled.
 */
#include "ui/controls/uiButton.h"

#include "platform/Clock.h"

const RuntimeClass uiButton::kRuntimeClass = {"uiButton", sizeof(uiButton), &GUI::kRuntimeClass};

uiButton::~uiButton() = default;

const RuntimeClass* uiButton::GetRuntimeClass() const
{
    return &kRuntimeClass;
}

int uiButton::Click()
{
    return SendNotify(kNotifyClick, static_cast<uintptr_t>(enabled_), 0);
}

void uiButton::SetState(std::int32_t state, int mute)
{
    if (state >= kNormal && state <= kDisabled)
        SetAnimationFrame(state, mute, 1);
}

int uiButton::Create(const char* caption, const char* image, GUI* listener)
{
    return CreateFrames(caption, image, 0, listener);
}

int uiButton::CreateFrames(const char* caption, const char* image, std::int32_t firstFrame, GUI* listener)
{
    return CreateAnimatedEx(caption, image, firstFrame, 4, 0, 0, listener, 0);
}

std::int32_t uiButton::MouseState(std::int32_t away) const
{
    // A press wins over hover; away is the answer when the mouse does neither.
    if (GetPressedGui() == this)
        return kPressed;
    return GetHoverGui() == this ? kHover : away;
}

void uiButton::SetEnabled(int on)
{
    enabled_ = on;
    // Enabling picks the frame from where the mouse is now, so a button already under it shows
    // kHover without waiting for another enter event.
    SetState(on ? MouseState(kNormal) : kDisabled, 1);
}

void uiButton::OnLButton(std::int32_t x, std::int32_t y, std::int32_t action)
{
    if (enabled_) {
        switch (action) {
        case kMouseClick:
            Click();
            break;
        case kMouseDown:
            SetState(kPressed, IsSoundMuted());
            // Each press restarts the hold that OnTick measures: at 500 ms nothing repeats yet, at
            // 501 it does.
            pressTick_ = platform::TickCount();
            break;
        case kMouseUp:
            SetState(kHover, 1);
            break;
        case kMouseCancelled:
            SetState(kNormal, 1);
            break;
        case kMouseDoubleClick:
            SetState(GetHoverGui() == this ? kHover : kNormal, 1);
            break;
        default:
            break;
        }
    }
    // On a click, the listener has been told through Click before the base class handles the
    // action.
    GUI::OnLButton(x, y, action);
}

void uiButton::OnMouseEnter()
{
    if (enabled_) {
        // The mouse can return while this button still holds the press; the pressed look then
        // comes back muted.
        if (GetPressedGui() == this)
            SetState(kPressed, 1);
        else
            SetState(kHover, IsSoundMuted());
    }
    GUI::OnMouseEnter();
}

void uiButton::OnMouseLeave()
{
    GUI::OnMouseLeave();
    // A held button keeps its pressed look outside, while OnTick's hover test pauses the repeat.
    if (enabled_)
        SetState(GetPressedGui() == this ? kPressed : kNormal, 1);
}

int uiButton::OnTick(float elapsed)
{
    // The held time is an unsigned difference, so the repeat also starts
    // when the tick count wraps while the button is held.
    if (enabled_ && autoRepeat_ && GetPressedGui() == this && GetHoverGui() == this &&
        platform::TickCount() - pressTick_ > kRepeatDelay)
        Click();
    return GUI::OnTick(elapsed);
}
