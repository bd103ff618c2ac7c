#pragma once
// A game area on the real game view: the data set's KW_GAME_VIEW section
// under a headless window (LayoutTableHost, which also keeps the player
// table and records what is sent), a fake framework for the rest (recorded
// countdowns, closes, clicks, topmost and flash; injected clocks; a desktop
// folder of the test's own), and the game area added to KW_GAME_AREA as the
// framework adds it, then told that the framework is complete.

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "engine/gui/uiTextCtrl.h"
#include "table/game/GameAreaGui.h"
#include "table/game/GameAreaServices.h"
#include "table/game/GameTableClient.h"
#include "tests/support/TempDir.h"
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
    uint32_t TickCount() override { return tick; }
    std::time_t Now() override { return now; }
    std::string DesktopFolder() override { return desktop; }

    std::vector<std::pair<uint32_t, uint32_t>> countdowns;
    std::vector<int> closes;
    std::vector<std::string> clicks;
    std::vector<bool> topmost;
    std::vector<std::string> blogPaths;
    GUI* frameworkGui = nullptr;
    bool foreground = true;
    int flashes = 0;
    uint32_t tick = 100000;
    std::time_t now = 0;
    std::string desktop;
};

class GameAreaFixture : public ::testing::Test {
 protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Open()) << host.Error();
        host.SeatFour(2);
        host.desktop = dir.Path();
        area = new GameAreaGui(&host, &host);
        ASSERT_EQ(1, area->Create("GameArea", 0, 0, nullptr, 0));
        GUI* place = host.Control("KW_GAME_AREA");
        ASSERT_NE(nullptr, place);
        ASSERT_EQ(1, place->AddChild(area, 0, 0));
        ASSERT_EQ(1, area->IsCreated());
        // The framework gives the game area the whole view.
        area->SetSize(place->GetWidth(), place->GetHeight());
        area->UseSettingsFiles({dir / "Config.ini"}, dir / "Config.ini");
        area->OnFrameworkCreated();
        ASSERT_NE(nullptr, area->GetTableClient());
        host.Clear();
    }
    void TearDown() override { host.Close(); }

    GameTableClient& Client() { return *area->GetTableClient(); }
    int View(uint16_t type, std::vector<uint8_t> body)
    {
        return area->OnViewMessage(type, body.data(), body.size());
    }
    int Table(uint16_t id, std::vector<uint8_t> body)
    {
        return Client().OnGameMessage(id, body.data(), static_cast<uint16_t>(body.size()));
    }
    int Click(const char* keyword) { return area->OnControlEvent(544, 0, 0, "Button", 0, keyword); }
    bool Shown(const std::string& keyword) { return host.IsShown(keyword); }
    std::string Text(const std::string& keyword)
    {
        GUI* control = host.Control(keyword);
        if (control == nullptr || !control->IsKindOf(&uiTextCtrl::kRuntimeClass))
            return "<none>";
        const char* text = static_cast<uiTextCtrl*>(control)->GetText();
        return text != nullptr ? text : "";
    }

    testing_support::TempDir dir;
    GameAreaTestHost host;
    GameAreaGui* area = nullptr;   // owned by the screen's tree
};

// Little-endian bytes of a value.
template <class T>
void Put(std::vector<uint8_t>& out, T value)
{
    for (size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
}
