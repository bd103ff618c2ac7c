#pragma once
// A ready game table client on the real game view: four players, the own
// one at server seat 0 (view seat 1) unless a test moves it, a fixed voice
// pick, and a fake game area that hands out the section's own end panel,
// win tag and piao buttons. Effects are mixed into a WAV file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mahjong/rules/table/MahTableState.h"
#include "table/client/GameMessageType.h"
#include "table/client/logic/MahLogicClient.h"
#include "table/game/GameAreaPort.h"
#include "table/game/GameTableClient.h"
#include "tests/support/TempDir.h"
#include "tests/table/client/panels/LayoutTableHost.h"

class FakeGameArea : public GameAreaPort {
 public:
    explicit FakeGameArea(LayoutTableHost& host) : host_(host) {}
    GUI* EndPanel() override { return host_.Control("KW_END_PANEL"); }
    GUI* WinTag() override { return host_.Control("TAGTYPE_MJJ"); }
    GUI* PiaoButton(int index) override
    {
        static const char* const kButtons[] = {"BTN_PIAO_0", "BTN_PIAO_5", "BTN_PIAO_10"};
        return index >= 0 && index < 3 ? host_.Control(kButtons[index]) : nullptr;
    }
    int16_t OwnServerSeat() const override { return seat; }
    void DropPendingSettlement() override { ++settlementsDropped; }
    void OnSeatsChanged() override {}

    int16_t seat = 0;
    int settlementsDropped = 0;

 private:
    LayoutTableHost& host_;
};

class PanelFixture : public ::testing::Test {
 protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Open(dir / "mix.wav")) << host.Error();
        host.SeatFour(0);
        ASSERT_TRUE(client.Init(&host));
        client.SetPlayerCount(4);
        client.Start();
        client.SetGameArea(&area);
        client.Aux().SetRandom([] { return 0u; });
    }
    void TearDown() override { host.Close(); }

    // The own player at another server seat.
    void Own(int seat)
    {
        host.selfId = uint64_t(100 + seat);
        area.seat = static_cast<int16_t>(seat);
    }
    int Msg(uint16_t id, std::vector<uint8_t> body)
    {
        return client.OnGameMessage(id, body.data(), static_cast<uint16_t>(body.size()));
    }
    int Stage(uint8_t stage) { return Msg(GM_MAKE_HAND_STAGE, {stage}); }
    int Offer(uint8_t seat, uint32_t mask)
    {
        return Msg(GM_OFFER_ACTIONS,
                   {seat, uint8_t(mask), uint8_t(mask >> 8), uint8_t(mask >> 16), uint8_t(mask >> 24)});
    }
    MahTableState& State() { return *client.GetTableState(); }
    bool Shown(const std::string& keyword) { return host.IsShown(keyword); }
    // The keywords of the commands of one code sent since `from`.
    std::vector<std::string> Keywords(uint32_t code, size_t from = 0) const
    {
        std::vector<std::string> out;
        for (size_t i = from; i < host.commands.size(); ++i)
            if (host.commands[i].code == code)
                out.push_back(host.commands[i].keyword);
        return out;
    }

    testing_support::TempDir dir;
    LayoutTableHost host;
    FakeGameArea area{host};
    GameTableClient client;
};
