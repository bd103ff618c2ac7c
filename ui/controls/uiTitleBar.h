#pragma once

#include <cstdint>

#include "engine/gui/GUI.h"

// The draggable caption area of a window. A press asks for a drag
// (OnTitleDrag), a double click toggles between maximised and restored
// (SetMaximized with the new value); the bound class of the layout supplies
// both. It sends no mouse notifications of its own.
class uiTitleBar : public GUI {
public:
    static const RuntimeClass kRuntimeClass;

    uiTitleBar() = default;
    ~uiTitleBar() override;
    const RuntimeClass* GetRuntimeClass() const override;

    int OnCreate(std::int32_t width, std::int32_t height) override;
    void OnLButton(std::int32_t x, std::int32_t y, std::int32_t action) override;

    // 77-78.
    virtual void OnTitleDrag() = 0;
    virtual void SetMaximized(int on) = 0;

    int IsMaximized() const { return maximized_; }

private:
    std::int32_t maximized_ = 0;
};
