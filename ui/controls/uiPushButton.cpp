/*
 * Keeps a checked value and shows it as an image frame. A click goes through SetChecked, which for
 * a radio button first clears its group, and then NotifyChange reports the new value. SetChecked
 * called from code changes the state without that report.
 */
#include "ui/controls/uiPushButton.h"

const RuntimeClass uiPushButton::kRuntimeClass = {"uiPushButton", sizeof(uiPushButton), &GUI::kRuntimeClass};

uiPushButton::~uiPushButton() = default;

const RuntimeClass* uiPushButton::GetRuntimeClass() const
{
    return &kRuntimeClass;
}

int uiPushButton::NotifyChange()
{
    return SendNotify(IsRadio() ? kNotifyRadioChange : kNotifyCheckChange, static_cast<uintptr_t>(checked_), 0);
}

void uiPushButton::SetState(std::int32_t state, int mute)
{
    if (state == 0 || state == 1)
        SetAnimationFrame(state, mute, 1);
}

int uiPushButton::Create(const char* caption, const char* image, GUI* listener)
{
    return CreateAnimatedEx(caption, image, 0, 2, 0, 0, listener, 0);
}

void uiPushButton::UncheckGroup()
{
    GUI* scope = GetNotifyTarget();
    // Without a notify target there is no group to search, and other buttons keep their state.
    if (!scope)
        return;
    for (GUI* c = scope->GetNextChild(nullptr); c; c = scope->GetNextChild(c)) {
        if (c == this || !c->IsKindOf(&kRuntimeClass))
            continue;
        auto* other = static_cast<uiPushButton*>(c);
        if (other->groupId_ == groupId_) {
            // Written directly and shown muted: the buttons that lose the check make no sound and
            // send no notification.
            other->checked_ = 0;
            other->SetState(0, 1);
        }
    }
}

int uiPushButton::SetChecked(int on)
{
    if (!IsRadio()) {
        if (on == 0) {
            checked_ = 0;
            SetState(0, 1);
        } else if (on == 1) {
            checked_ = 1;
            SetState(1, IsSoundMuted());
        }
    } else if (on != 0) {
        UncheckGroup();
        checked_ = 1;
        SetState(1, IsSoundMuted());
    }
    return checked_;
}

void uiPushButton::OnLButton(std::int32_t x, std::int32_t y, std::int32_t action)
{
    if (action == kMouseClick) {
        // A radio button that is already checked stays checked, yet the click still sends its
        // notification.
        if (IsRadio() || !checked_)
            SetChecked(1);
        else
            SetChecked(0);
        NotifyChange();
    }
    GUI::OnLButton(x, y, action);
}
