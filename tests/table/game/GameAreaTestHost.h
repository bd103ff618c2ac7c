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
    GUI* frameworkGui = nullptr;
    bool foreground = true;
    int flashes = 0;
    uint32_t tick = 100000;
    std::time_t now = 0;
    std::string desktop;
    bool desktopIsDesktop = true;
};
