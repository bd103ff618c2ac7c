#pragma once

#include <cstdint>

#include "engine/gui/GUI.h"

// A check box, or with a group id a radio button, shown with two frames of
// its image (0 unchecked, 1 checked). A click toggles a check box and checks
// a radio button, then sends 545 (check box) or 546 (radio) with the checked
// value. Radio groups are scoped by the notify target: only buttons among its
// children with the same group id uncheck each other.
class uiPushButton : public GUI {
public:
    static const RuntimeClass kRuntimeClass;
    static constexpr std::int32_t kNoGroup = -1;

    uiPushButton() = default;
    ~uiPushButton() override;
    const RuntimeClass* GetRuntimeClass() const override;

    void OnLButton(std::int32_t x, std::int32_t y, std::int32_t action) override;

    // 77-78.
    virtual int NotifyChange();
    // 0 shows the unchecked frame, 1 the checked one; others are ignored.
    virtual void SetState(std::int32_t state, int mute);

    // Creation over the first two frames of an image, at the frame's size.
    int Create(const char* caption, const char* image, GUI* listener);

    void SetGroupId(std::int32_t id) { groupId_ = id; }
    std::int32_t GetGroupId() const { return groupId_; }
    int IsRadio() const { return groupId_ != kNoGroup; }
    int GetChecked() const { return checked_; }
    // Check box: 0 unchecks, 1 checks, other values change nothing. Radio:
    // 0 changes nothing, any other value unchecks the group and checks this
    // one. Sends nothing; answers the checked value.
    int SetChecked(int on);

private:
    void UncheckGroup();

    std::int32_t checked_ = 0;
    std::int32_t groupId_ = kNoGroup;
};
