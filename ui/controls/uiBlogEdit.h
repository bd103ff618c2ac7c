#pragma once
#include <cstdint>
#include <string>

#include "engine/graphics/GraphicsApi.h"
#include "engine/gui/GUI.h"

class uiBlogInput;
class uiButton;
class uiNumber;
class uiPushButton;
class uiTextCtrl;
class ZoomBackUI;

// The micro-blog post editor: a one-line input of at most 140 characters,
// a counter of the characters left, send and close buttons, and optionally
// a screenshot check box with a warning line and, when a screenshot goes
// with the post, a preview of it on a taller background. It builds its
// children in OnCreate, drags the whole window when pressed near its top,
// and hands a finished post to Send, which the layout binding implements.
//
// Notifications (wparam 0): 1125 the screenshot option changed, 1126 the
// editor was sent or closed.
class uiBlogEdit : public GUI {
public:
    static const RuntimeClass kRuntimeClass;
    static constexpr std::uint32_t kNotifyOptionChanged = 1125;
    static constexpr std::uint32_t kNotifyDone = 1126;
    static constexpr std::int32_t kMaxChars = 140;
    static constexpr std::int32_t kDragBand = 60;  // presses above this y drag the window
    static constexpr std::int32_t kPreviewW = 230, kPreviewH = 170;

    uiBlogEdit() = default;
    ~uiBlogEdit() override;
    const RuntimeClass* GetRuntimeClass() const override;
    int OnCreate(std::int32_t width, std::int32_t height) override;
    int OnTick(float elapsed) override;
    void OnSize(std::int32_t width, std::int32_t height) override;
    void OnLButton(std::int32_t x, std::int32_t y, std::int32_t action) override;
    int OnChildNotify(GUI* sender, std::uint32_t code, uintptr_t wparam, intptr_t lparam) override;

    // The finished post: the screenshot's path (empty without one) and the text.
    virtual void Send(const char* screenshotPath, const char* text) = 0;

    // Fills the editor for one post and lays it out; answers 1.
    int Open(const char* screenshotPath, int attach, int offerScreenshot);

    // The layout shown: with the preview, or without it.
    bool HasPreviewLayout() const;

    uiBlogInput* GetInput() const { return input_; }
    uiButton* GetSendButton() const { return send_; }
    uiButton* GetCloseButton() const { return close_; }
    uiNumber* GetCounter() const { return counter_; }
    uiPushButton* GetScreenshotBox() const { return box_; }
    uiTextCtrl* GetLabel() const { return label_; }
    uiTextCtrl* GetWarning() const { return warning_; }
    ZoomBackUI* GetPreview() const { return preview_; }
    GUI* GetLargeBack() const { return largeBack_; }
    GUI* GetSmallBack() const { return smallBack_; }
    const std::string& GetScreenshotPath() const { return path_; }
    int GetAttach() const { return attach_; }

private:
    int Refresh();
    // Gives the input the keyboard focus.
    void FocusInput();
    // The editor and all its ancestors are shown.
    bool IsShownOnScreen() const;

    GUI* largeBack_ = nullptr;
    GUI* smallBack_ = nullptr;
    uiTextCtrl* label_ = nullptr;
    uiTextCtrl* warning_ = nullptr;
    uiButton* send_ = nullptr;
    uiButton* close_ = nullptr;
    uiBlogInput* input_ = nullptr;
    ZoomBackUI* preview_ = nullptr;
    uiNumber* counter_ = nullptr;
    uiPushButton* box_ = nullptr;
    std::string path_;
    int offer_ = 0;
    int attach_ = 0;
    FontHandle font_ = 0;
    bool built_ = false;     // every child was made (a failed OnCreate leaves some out)
    bool wasShown_ = false;  // shown on screen at the last tick
    bool pressed_ = false;   // the editor or a child was pressed since the last tick
};
