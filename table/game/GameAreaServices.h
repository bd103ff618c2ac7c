#pragma once
// What the game area needs of the framework beyond the table client's
// TableHost: countdowns, closing, the framework's own click handling, the
// window's always-on-top and flash, the blog editor, and the clocks and
// folders the phrase cooldown and the screenshot read. The framework adapter
// (FrameworkTableHost) implements it over the running framework; tests
// implement it with a recording fake and injected clocks.

#include <cstdint>
#include <ctime>
#include <string>

class GUI;

class GameAreaServices {
 public:
    virtual ~GameAreaServices() = default;

    // Starts (seconds > 0) or stops (0) one of the framework's countdowns.
    virtual int SetCountdown(uint32_t id, uint32_t seconds) = 0;
    virtual void CloseClient(int seconds) = 0;
    // Lets the framework handle a click of one of its own controls.
    virtual int FrameworkClick(const char* type, int32_t value, const char* keyword) = 0;
    // The framework's root GUI (its width, its sound switch); null when none.
    virtual GUI* FrameworkGui() = 0;
    // The main window: always on top, flashing, whether it has the focus.
    virtual void SetTopmost(bool on) = 0;
    virtual bool IsForeground() = 0;
    virtual void FlashWindow() = 0;
    // Opens the framework's blog editor with a screenshot's path.
    virtual void ShowBlogEdit(const std::string& path) = 0;
    // The room's enter buttons as the framework shows them for its message
    // 17 (bit 0 the start button, bit 1 the change-seat button).
    virtual void ShowEnterButtons(uint8_t flags) = 0;
    // Puts a line into the framework's chat input, which its send takes.
    virtual void SetChatInput(const char* text) = 0;
    // Milliseconds since some fixed start (wraps), and the wall clock.
    virtual uint32_t TickCount() = 0;
    virtual std::time_t Now() = 0;
    // The folder desktop screenshots go to (GBK); empty when there is none.
    // onDesktop says whether it is the desktop (false: the home folder
    // stands in for a desktop the session does not have).
    virtual std::string DesktopFolder(bool* onDesktop) = 0;
};
