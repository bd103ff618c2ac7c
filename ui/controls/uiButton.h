#pragma once

#include <cstdint>

#include "engine/gui/GUI.h"

// A push button whose look follows four frames of its image (0 normal,
// 1 hover, 2 pressed, 3 disabled) and which sends 544 (click, wparam its
// enabled state) to its listener, else its parent. With auto-repeat on, a
// button held under the mouse for more than 500 ms clicks on every frame.
//
// Its enabled state is its own (SetEnabled), not the GUI enable flag: a
// disabled button shows frame 3, ignores presses and clicks, yet still sends
// 36 for every mouse action.
class uiButton : public GUI {
public:
    static const RuntimeClass kRuntimeClass;
    static constexpr std::uint32_t kRepeatDelay = 500;  // ms held before repeating

    enum State : std::int32_t { kNormal = 0, kHover = 1, kPressed = 2, kDisabled = 3 };

    uiButton() = default;
    ~uiButton() override;
    const RuntimeClass* GetRuntimeClass() const override;

    int OnTick(float elapsed) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnLButton(std::int32_t x, std::int32_t y, std::int32_t action) override;

    // 77-78.
    virtual int Click();
    // Shows the state's frame (0-3; others ignored), with its sound unless mute.
    virtual void SetState(std::int32_t state, int mute);

    // Creation over the four frames of an image from its first frame (0), or
    // from a given frame (the parts of a scroll bar share one image). The
    // button takes the frame's size.
    int Create(const char* caption, const char* image, GUI* listener);
    int CreateFrames(const char* caption, const char* image, std::int32_t firstFrame, GUI* listener);

    void SetEnabled(int on);
    int GetEnabled() const { return enabled_; }
    void SetAutoRepeat(int on) { autoRepeat_ = on; }
    int GetAutoRepeat() const { return autoRepeat_; }

private:
    // The state a live button shows for where the mouse is.
    std::int32_t MouseState(std::int32_t away) const;

    std::int32_t enabled_ = 1;
    std::int32_t autoRepeat_ = 0;
    std::uint32_t pressTick_ = 0;
};
