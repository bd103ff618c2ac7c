#pragma once

#include <cstdint>

#include "engine/gui/GUI.h"

class uiTextCtrl;

// The tooltip: a GUI holding one text child (the layout's "KW_TIP_TEXT") and
// the delay between the mouse entering a control and its tip appearing. The
// binder base shows it over the hovered control; its text changes on every
// hover.
class uiTip : public GUI {
public:
    static const RuntimeClass kRuntimeClass;

    uiTip() = default;
    ~uiTip() override;
    const RuntimeClass* GetRuntimeClass() const override;

    // 0 when the tip has no text child; else the child's text := text, 1.
    int SetText(const char* text);

    void SetTextChild(uiTextCtrl* child) { text_ = child; }
    uiTextCtrl* GetTextChild() const { return text_; }
    void SetElapseTime(std::uint32_t millis) { elapseTime_ = millis; }
    std::uint32_t GetElapseTime() const { return elapseTime_; }

private:
    uiTextCtrl* text_ = nullptr;
    std::uint32_t elapseTime_ = 0;
};
