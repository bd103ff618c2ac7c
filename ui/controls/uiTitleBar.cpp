/*
 * Turns a press on the caption into a drag request and a double click into a maximise toggle,
 * leaving both actions to the derived class.
 */
#include "ui/controls/uiTitleBar.h"

const RuntimeClass uiTitleBar::kRuntimeClass = {"uiTitleBar", sizeof(uiTitleBar), &GUI::kRuntimeClass};

uiTitleBar::~uiTitleBar() = default;

const RuntimeClass* uiTitleBar::GetRuntimeClass() const
{
    return &kRuntimeClass;
}

int uiTitleBar::OnCreate(std::int32_t, std::int32_t)
{
    // A bar that joins a window starts restored.
    if (maximized_) {
        // Cleared before the call, so IsMaximized already answers 0 inside SetMaximized.
        maximized_ = 0;
        SetMaximized(0);
    }
    return 1;
}

void uiTitleBar::OnLButton(std::int32_t, std::int32_t, std::int32_t action)
{
    if (action == kMouseDown) {
        OnTitleDrag();
    } else if (action == kMouseDoubleClick) {
        maximized_ = !maximized_;
        SetMaximized(maximized_);
    }
}
