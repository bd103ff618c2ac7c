// The action panel: one button per offered action, shown only while the
// hand is played (make-hand stage 10), and the buttons' claims.
#include "tests/table/client/panels/PanelFixture.h"

namespace {

const char* const kButtons[] = {"KW_ACT_BTN_CANCEL", "KW_ACT_BTN_CHOW", "KW_ACT_BTN_PUNG",   "KW_ACT_BTN_HU",
                                "KW_ACT_BTN_KONG",   "KW_ACT_BTN_WAIT", "KW_ACT_BTN_REPLACE"};

class ActionPanelTest : public PanelFixture {
 protected:
    // The shown buttons as a string of 0/1 in kButtons order.
    std::string ButtonsShown()
    {
        std::string out;
        for (const char* b : kButtons)
            out += Shown(b) ? '1' : '0';
        return out;
    }
};

TEST_F(ActionPanelTest, ButtonsFollowTheOwnMask)
{
    static const struct {
        uint32_t mask;
        const char* buttons;   // cancel chow pung hu kong wait replace
        bool panel;
    } kCases[] = {
        {0x2, "0000000", false},      // discard alone
        {0x2 | 0x4, "0100000", true},
        {0x9, "1010000", true},       // pass and pung
        {0x100, "0000010", true},     // wait only
        {0x1, "1000000", true},
        {0x80, "0000100", true},      // added kong, the last of the low bits
        {0x400, "0000010", true},
        {0x800, "0000001", true},
        {0x2000, "0000100", true},    // set-meld addition, the last panel bit
        {0x4000, "0000000", false},   // above the panel's bits
        {0x0, "0000000", false},
    };
    ASSERT_EQ(1, Stage(10));
    for (const auto& c : kCases) {
        host.Control("KW_COMB_LIST")->Show(1);
        ASSERT_EQ(1, Offer(0, c.mask));
        EXPECT_EQ(c.buttons, ButtonsShown()) << std::hex << c.mask;
        EXPECT_EQ(c.panel, Shown("KW_ACT_PANEL")) << std::hex << c.mask;
        if (!c.panel) {
            EXPECT_FALSE(Shown("KW_COMB_LIST")) << std::hex << c.mask;
        }
    }
}

TEST_F(ActionPanelTest, OutsideThePlayStageNoButtonChanges)
{
    ASSERT_EQ(1, Stage(10));
    ASSERT_EQ(1, Offer(0, 0x9));
    ASSERT_EQ(1, Stage(3));
    State().SetOfferedActions(0, 0x4);
    size_t from = host.commands.size();
    client.ShowActionPanel(1);
    EXPECT_TRUE(Keywords(kUiShowControl, from).empty());
    EXPECT_EQ("1010000", ButtonsShown());
    // Hiding works at any stage.
    client.ShowActionPanel(0);
    EXPECT_FALSE(Shown("KW_ACT_PANEL"));
}

TEST_F(ActionPanelTest, AnotherSeatsOfferRedrawsFromTheOwnMask)
{
    ASSERT_EQ(1, Stage(10));
    ASSERT_EQ(1, Offer(0, 0x8));
    size_t from = host.commands.size();
    ASSERT_EQ(1, Offer(2, 0x4));
    EXPECT_EQ("0010000", ButtonsShown());
    EXPECT_TRUE(Shown("KW_ACT_PANEL"));
    EXPECT_FALSE(Keywords(kUiShowControl, from).empty());
}

TEST_F(ActionPanelTest, WaitButtonDeclaresTheFirstOfferedDeclaration)
{
    static const struct {
        uint32_t mask;
        int sent;   // message id, 0 for none
    } kCases[] = {
        {0x200, GM_DECLARE_512},
        {0x100 | 0x400, GM_DECLARE_READY},
        {0x400, GM_DECLARE_1024},
        {0x400 | 0x200, GM_DECLARE_1024},
        {0x2, 0},
    };
    ASSERT_EQ(1, Stage(10));
    for (const auto& c : kCases) {
        ASSERT_EQ(1, Offer(0, c.mask));
        host.sent.clear();
        client.OnWaitClick();
        if (c.sent) {
            ASSERT_EQ(1u, host.sent.size()) << std::hex << c.mask;
            EXPECT_EQ(c.sent, host.sent[0].id);
            EXPECT_EQ(std::vector<uint8_t>{0}, host.sent[0].body);
        } else {
            EXPECT_TRUE(host.sent.empty());
        }
        EXPECT_FALSE(Shown("KW_ACT_PANEL"));
        EXPECT_FALSE(Shown("KW_COMB_LIST"));
    }
}

TEST_F(ActionPanelTest, WinCancelAndReplaceHideThePanelsAndSendWhatIsOffered)
{
    ASSERT_EQ(1, Stage(10));
    // This game's tiles have no flowers: a replacement finds none to send.
    State().SetHand(0, {0x11, 0x62, 0x12});
    ASSERT_EQ(1, Offer(0, 0x800));
    client.OnReplaceClick();
    EXPECT_TRUE(host.sent.empty());
    // A tile set with flowers replaces the first flower of the hand.
    client.GetRuleEngine()->AddStandardKindTiles(6);
    State().SetDrawnTile(0, 0x61);
    ASSERT_EQ(1, Offer(0, 0x1 | 0x10 | 0x800));
    client.OnReplaceClick();
    client.OnWinClick();
    client.OnCancelClick();
    ASSERT_EQ(3u, host.sent.size());
    EXPECT_EQ(GM_FLOWER_REPLACE, host.sent[0].id);
    EXPECT_EQ((std::vector<uint8_t>{0, 0x62}), host.sent[0].body);
    EXPECT_EQ(GM_WIN, host.sent[1].id);
    EXPECT_EQ(GM_PASS, host.sent[2].id);
    EXPECT_FALSE(Shown("KW_ACT_PANEL"));
    // Not offered: hidden all the same, nothing sent.
    ASSERT_EQ(1, Offer(0, 0x8));
    host.sent.clear();
    client.OnWinClick();
    client.OnReplaceClick();
    EXPECT_TRUE(host.sent.empty());
    EXPECT_FALSE(Shown("KW_ACT_PANEL"));
}

}  // namespace
