// The game's own table parts: the piao choice with its buttons, clock and
// GOU signs, the ready seats, the hand start's hides, the trust panel and
// the proxy through which the game area owns its table client.
#include "tests/table/client/panels/PanelFixture.h"

#include "engine/resources/ResourceManager.h"
#include "engine/resources/ResourceName.h"
#include "table/game/TargetProxy.h"

namespace {

class GamePanelTest : public PanelFixture {
 protected:
    std::string PiaoShown()
    {
        std::string out;
        for (const char* b : {"BTN_PIAO_0", "BTN_PIAO_5", "BTN_PIAO_10"})
            out += Shown(b) ? '1' : '0';
        return out;
    }
    void ShowAllPiao()
    {
        for (int i = 0; i < 3; ++i)
            area.PiaoButton(i)->Show(1);
    }
};

TEST_F(GamePanelTest, PiaoStageOffersTheChoiceToAllButTheDealer)
{
    static const struct {
        int16_t dealer;
        bool away;
        const char* shown;   // 0, 5, 10
    } kCases[] = {
        {0, false, "000"},   // the own seat deals
        {1, false, "101"},
        {3, false, "101"},
        {1, true, "000"},    // away from the table
    };
    for (const auto& c : kCases) {
        ShowAllPiao();
        State().SetDealer(c.dealer);
        host.players[0].state = c.away ? kPlayerAway : 0;
        ASSERT_EQ(1, Stage(101));
        EXPECT_EQ(c.shown, PiaoShown()) << c.dealer << c.away;
    }
    host.players[0].state = 0;
    // The piao clock runs without the seat's pointer; stage 4 ends it all.
    ASSERT_EQ(1, Msg(GM_TURN_CLOCK, {2, 15}));
    EXPECT_TRUE(Shown("KW_MAH_CLOCK"));
    EXPECT_FALSE(Shown("KW_ASPECT_3"));
    ShowAllPiao();
    ASSERT_EQ(1, Stage(4));
    EXPECT_EQ("000", PiaoShown());
    EXPECT_FALSE(Shown("KW_MAH_CLOCK"));
    // In play the clock points at the seat again.
    ASSERT_EQ(1, Stage(10));
    ASSERT_EQ(1, Msg(GM_TURN_CLOCK, {2, 15}));
    EXPECT_TRUE(Shown("KW_ASPECT_3"));
    // Once the client counts down to its close nothing is sent any more:
    // the choice on the screen goes, and a piao stage that comes after
    // offers none (its buttons would send nothing).
    ASSERT_EQ(1, Stage(101));
    ASSERT_EQ("101", PiaoShown());
    client.EndPlay();
    EXPECT_EQ("000", PiaoShown()) << "piao buttons left up in the close countdown";
    ASSERT_EQ(1, Stage(101));
    EXPECT_EQ("000", PiaoShown()) << "piao buttons in the close countdown";
}

TEST_F(GamePanelTest, GouSignFramesFollowThePiaoValue)
{
    static const struct {
        int32_t value;
        int frame;
    } kCases[] = {{0, 2}, {5, 0}, {1, 1}, {4, 1}, {6, 1}, {10, 1}};
    for (const auto& c : kCases) {
        host.Clear();
        ASSERT_EQ(1, client.ShowGouSign(2, c.value, 1));   // seat 2 is view seat 3
        auto frames = host.Commands(kUiSetAnimationFrame);
        ASSERT_EQ(1u, frames.size());
        EXPECT_EQ("GOU_SIGN_3", frames[0].keyword);
        EXPECT_EQ(c.frame, frames[0].Int(64)) << c.value;
        EXPECT_TRUE(Shown("GOU_SIGN_3"));
    }
    // An empty seat's sign stays hidden; the player count hides them all.
    host.players.erase(1);
    client.ShowGouSign(1, 5, 1);
    EXPECT_FALSE(Shown("GOU_SIGN_2"));
    client.ShowGouSign(4, -1, 0);
    for (int v = 0; v < 4; ++v)
        EXPECT_FALSE(Shown("GOU_SIGN_" + std::to_string(v))) << v;
}

TEST_F(GamePanelTest, TheGamesSendsCarryTheOwnSeat)
{
    Own(2);
    EXPECT_EQ(0, client.SendReadySeats());
    EXPECT_EQ(0, client.SendPiao(1));
    ASSERT_EQ(2u, host.sent.size());
    EXPECT_EQ(GM_READY_SEATS, host.sent[0].id);
    EXPECT_EQ((std::vector<uint8_t>{0x02, 0x00, 0x00, 0x00, 0x01, 0x00}), host.sent[0].body);
    EXPECT_EQ(GM_PIAO, host.sent[1].id);
    EXPECT_EQ((std::vector<uint8_t>{0x02, 0x01, 0x00, 0x00, 0x00}), host.sent[1].body);
    // Away from the table nothing goes out; an unknown seat sends nothing.
    host.players[2].state = kPlayerAway;
    EXPECT_EQ(1, client.SendReadySeats());
    EXPECT_EQ(1, client.SendPiao(0));
    host.players[2].state = 0;
    host.selfId = 999;
    EXPECT_EQ(0, client.SendReadySeats());
    EXPECT_EQ(2u, host.sent.size());
}

TEST_F(GamePanelTest, HandStartHidesTheSettlementAndTheTrustPanel)
{
    area.EndPanel()->Show(1);
    area.WinTag()->Show(1);
    ASSERT_EQ(1, Stage(10));
    ASSERT_EQ(1, client.ShowTrustPanel(1));
    EXPECT_TRUE(Shown("KW_TRUST_PANEL"));
    EXPECT_TRUE(Shown("KW_BTN_NOT_TRUST"));
    EXPECT_FALSE(Shown("KW_BTN_TRUST"));
    ASSERT_EQ(1, Msg(GM_HAND_START, {0}));
    EXPECT_FALSE(Shown("KW_END_PANEL"));
    EXPECT_FALSE(Shown("TAGTYPE_MJJ"));
    EXPECT_FALSE(Shown("KW_TRUST_PANEL"));
}

TEST_F(GamePanelTest, EveryVoiceAndAnimationTheGameNamesIsInTheDataSet)
{
    size_t voices = 0;
    for (bool male : {true, false}) {
        for (int tile = 0; tile < 256; ++tile) {
            const auto* names = client.Aux().Entries(MahTableAux::kTileVoices, uint8_t(tile), male);
            for (size_t i = 0; names && i < names->size(); ++i, ++voices)
                EXPECT_TRUE(ResourceExists(kResEffect, (*names)[i].c_str())) << (*names)[i];
            const auto* actions = client.Aux().Entries(MahTableAux::kActionVoices, uint8_t(tile), male);
            for (size_t i = 0; actions && i < actions->size(); ++i, ++voices)
                EXPECT_TRUE(ResourceExists(kResEffect, (*actions)[i].c_str())) << (*actions)[i];
            const auto* animations = client.Aux().Entries(MahTableAux::kActionAnimations, uint8_t(tile), male);
            for (size_t i = 0; animations && i < animations->size(); ++i)
                EXPECT_NE(nullptr, host.Control((*animations)[i])) << (*animations)[i];
        }
    }
    EXPECT_EQ(2u * (34 + 6), voices);
}

class ProxyOnHost : public TargetProxy {
 public:
    explicit ProxyOnHost(TableHost* host) : host_(host) {}
    uint16_t PlayerCount() const override { return 4; }
    TableHost* Framework() override { return host_; }

 private:
    TableHost* host_;
};

TEST(TargetProxyTest, MakesOneTableClientAndForwardsToIt)
{
    FakeHost host;
    host.SeatFour(1);
    ProxyOnHost proxy(&host);
    uint8_t notice = 0;
    EXPECT_EQ(0, proxy.OnGameStream(GM_HAND_START, &notice, 1));
    EXPECT_EQ(nullptr, proxy.GetLogicClient());
    EXPECT_EQ(0, proxy.OnCountdown(1, 5));
    ASSERT_EQ(1, proxy.CreateTableClient());
    GameTableClient* first = proxy.GetTableClient();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsReady());
    EXPECT_EQ(4, first->GetPlayerCount());
    EXPECT_EQ(14, first->GetTableState()->GetHandSize());   // the game's rules ran
    EXPECT_EQ(1, proxy.CreateTableClient());
    EXPECT_EQ(first, proxy.GetTableClient());
    EXPECT_EQ(first->GetRuleEngine(), proxy.GetRuleEngine());
    EXPECT_EQ(1, proxy.OnGameStream(GM_HAND_START, &notice, 1));
}

TEST(TargetProxyTest, WithoutAHostTheClientIsNotReady)
{
    ProxyOnHost proxy(nullptr);
    ASSERT_EQ(1, proxy.CreateTableClient());
    EXPECT_FALSE(proxy.GetTableClient()->IsReady());
    uint8_t notice = 0;
    EXPECT_EQ(0, proxy.OnGameStream(GM_HAND_START, &notice, 1));
}

}  // namespace
