/*
 * Passes the tip's text on to a text child set beforehand, and answers 0 while there is none.
 */
#include "ui/controls/uiTip.h"

#include "engine/gui/uiTextCtrl.h"

const RuntimeClass uiTip::kRuntimeClass = {"uiTip", sizeof(uiTip), &GUI::kRuntimeClass};

uiTip::~uiTip() = default;

const RuntimeClass* uiTip::GetRuntimeClass() const
{
    return &kRuntimeClass;
}

int uiTip::SetText(const char* text)
{
    if (!text_)
        return 0;
    text_->SetText(text, 0);
    return 1;
}
