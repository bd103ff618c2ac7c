#pragma once
// A game area on the real game view (GameAreaTestHost), added to
// KW_GAME_AREA as the framework adds it, given the whole view, then told
// that the framework is complete. Settings go to the test's own folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "engine/gui/uiTextCtrl.h"
#include "table/game/GameAreaGui.h"
#include "table/game/GameTableClient.h"
#include "tests/support/TempDir.h"
#include "tests/table/game/GameAreaTestHost.h"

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

// The body of a round result (1026): the kind, seat A and the liable seat;
// the scores -3000000000, 10, 0 and 2999999990 by seat, the winners gaining.
inline std::vector<uint8_t> RoundResult(uint8_t kind, uint16_t seatA, uint16_t liable, const std::string& text)
{
    std::vector<uint8_t> b;
    b.push_back(static_cast<uint8_t>(text.size()));
    for (char c : text)
        b.push_back(static_cast<uint8_t>(c));
    b.push_back(kind);
    Put(b, seatA);
    Put(b, liable);
    const int64_t scores[4] = {-3000000000LL, 10, 0, 2999999990LL};
    for (int s = 0; s < 4; ++s) {
        Put(b, scores[s]);
        Put<int32_t>(b, scores[s] > 0 ? 1 : 0);
    }
    return b;
}
