#pragma once
// The framework as the game area sees it in tests: the data set's game view
// under a headless window (LayoutTableHost: the player table, what is sent,
// the commands carried out) and a recording fake of the rest (countdowns,
// closes, the framework's own clicks, topmost and flash) with injected
// clocks and a desktop folder of the test's own.

#include <cstdint>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "table/game/GameAreaServices.h"
#include "tests/table/client/panels/LayoutTableHost.h"

class GameAreaTestHost : public LayoutTableHost, public GameAreaServices {
 public:
    int SetCountdown(uint32_t id, uint32_t seconds) override
    {
        countdowns.push_back({id, seconds});
        return 1;
    }
    void CloseClient(int seconds) override { closes.push_back(seconds); }
    int FrameworkClick(const char*, int32_t, const char* keyword) override
    {
        clicks.push_back(keyword);
        return 1;
    }
    GUI* FrameworkGui() override { return frameworkGui; }
    void SetTopmost(bool on) override { topmost.push_back(on); }
    bool IsForeground() override { return foreground; }
    void FlashWindow() override { ++flashes; }
    void ShowBlogEdit(const std::string& path) override { blogPaths.push_back(path); }
    // As the framework: each set bit shows and enables its button.
    void ShowEnterButtons(uint8_t flags) override
    {
        enterButtons.push_back(flags);
        for (const auto& [bit, keyword] : {std::pair{1, "KW_BTN_START_GAME"}, std::pair{2, "KW_BTN_CHANGE_SEAT"}})
            if (GUI* button = (flags & bit) != 0 ? Control(keyword) : nullptr) {
                button->Show(1);
                button->Enable(1);
            }
        LayoutControl("", "KW_BUFFER_ENTER_BTNS");
    }
    void SetChatInput(const char* text) override { chatInputs.push_back(text != nullptr ? text : ""); }
    uint32_t TickCount() override { return tick; }
    std::time_t Now() override { return now; }
    std::string DesktopFolder(bool* onDesktop) override
    {
        *onDesktop = desktopIsDesktop;
        return desktop;
    }

    std::vector<std::pair<uint32_t, uint32_t>> countdowns;
    std::vector<int> closes;
    std::vector<std::string> clicks;
    std::vector<bool> topmost;
    std::vector<std::string> blogPaths;
    std::vector<std::string> chatInputs;
    std::vector<uint8_t> enterButtons;
    GUI* frameworkGui = nullptr;
    bool foreground = true;
    int flashes = 0;
    uint32_t tick = 100000;
    std::time_t now = 0;
    std::string desktop;
    bool desktopIsDesktop = true;
};
