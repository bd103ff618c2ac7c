// The chow, pung and kong buttons and the meld-choice list: previews in the
// own hand row, the list of several choices, and the claims they send.
#include "tests/table/client/panels/PanelFixture.h"

#include <algorithm>

#include "engine/graphics/Rect.h"
#include "tests/support/WavBuilder.h"
#include "ui/controls/mahjong/CombMahListUI.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/PlayerMahUI.h"

namespace {

class MeldChoiceTest : public PanelFixture {
 protected:
    // Seat 3 (view 0, on the own seat's left) has just discarded `tile`;
    // the own seat holds `hand` and is offered `mask`.
    void Claimable(const TileList& hand, uint8_t tile, uint32_t mask)
    {
        ASSERT_EQ(1, Stage(10));
        State().SetHand(0, hand);
        State().SetLastDiscard(tile);
        State().SetLastDiscarder(3);
        ASSERT_EQ(1, Offer(0, mask));
        client.ShowPlayerTiles(1, 1);
    }
    PlayerMahUI* OwnArea() { return dynamic_cast<PlayerMahUI*>(host.Control("KW_PLAYER_MAH_1")); }
    CombMahListUI* List() { return dynamic_cast<CombMahListUI*>(host.Control("KW_COMB_LIST")); }
    // The alternate-set flags of the own main group, as 0/1 text.
    std::string MainLook()
    {
        MahTileEntry tiles[22];
        uint8_t count = 0;
        OwnArea()->GetMainHand()->GetMainTiles(tiles, 22, &count);
        std::string out;
        for (uint8_t i = 0; i < count; ++i)
            out += tiles[i].alternate ? '1' : '0';
        return out;
    }
    // A chow of `tiles` whose first tile was claimed.
    static MahMeld Chow(const TileList& tiles)
    {
        MahMeld meld;
        meld.type = 1;
        meld.tiles = tiles;
        meld.claimed = {tiles.front()};
        return meld;
    }
    MeldList Choices(ActionMask bit)
    {
        MeldList melds;
        client.GetLogicClient()->ListChoices(0, bit, melds);
        return melds;
    }
};

TEST_F(MeldChoiceTest, TwoChowsOpenTheListAndThePressSendsThatChow)
{
    Claimable({0x21, 0x22, 0x24, 0x31, 0x35, 0x41}, 0x23, 0x4 | 0x1);
    MeldList chows = Choices(kActChow);
    ASSERT_EQ(2u, chows.size());
    EXPECT_EQ(0, client.OnChowClick());
    ASSERT_NE(List(), nullptr);
    EXPECT_TRUE(Shown("KW_COMB_LIST"));
    EXPECT_FALSE(Shown("KW_ACT_PANEL"));
    ASSERT_EQ(2u, List()->Items().size());
    EXPECT_TRUE(host.sent.empty());

    // Entering the second choice (0x22 0x23 0x24) keeps 0x22 and 0x24 normal.
    CombMahData second = *List()->Record(1);
    client.OnMeldChoiceEvent(33, second);
    EXPECT_EQ("100111", MainLook());   // 21 22 24 31 35 41; 1 = alternate set
    client.OnMeldChoiceEvent(35, second);
    EXPECT_EQ("000000", MainLook());

    client.OnMeldChoiceEvent(36, second);
    ASSERT_EQ(1u, host.sent.size());
    EXPECT_FALSE(Shown("KW_COMB_LIST"));
    EXPECT_FALSE(Shown("KW_ACT_PANEL"));
    client.SendMeld(chows[1]);
    ASSERT_EQ(2u, host.sent.size());
    EXPECT_EQ(GM_MELD, host.sent[0].id);
    EXPECT_EQ(host.sent[1].body, host.sent[0].body);
    EXPECT_NE(host.sent[0].body.end(), std::search(host.sent[0].body.begin(), host.sent[0].body.end(),
                                                   chows[1].tiles.begin(), chows[1].tiles.end()));
}

// Three chows of the left seat's discard (the list at its tallest): the
// list opens above the claim buttons while the pointer rests on 吃, its foot
// 4 above them and its right end past 吃's left, left of the claimed tile shown
// large and of the clock, so the hand, the buttons, the trust button, the
// clock and that tile stay in sight, and it lies inside the view.
TEST_F(MeldChoiceTest, TheListOpensByTheClaimButtonsAndCoversNothingThePlayerNeeds)
{
    Claimable({0x11, 0x13, 0x17, 0x19, 0x21, 0x22, 0x24, 0x25, 0x31, 0x35, 0x39, 0x41, 0x43}, 0x23, 0x4 | 0x1);
    ASSERT_EQ(3u, Choices(kActChow).size());
    client.ShowLastDiscard(1, 0);
    client.StartTurnClock(1, 15);
    ASSERT_EQ(1, client.ShowTrustPanel(0));
    client.OnChowEnter();
    ASSERT_TRUE(Shown("KW_COMB_LIST"));
    ASSERT_EQ(3u, List()->Items().size());
    const Rect list = List()->GetWindowRect();
    const Rect chow = host.Control("KW_ACT_BTN_CHOW")->GetWindowRect();
    EXPECT_EQ(chow.top - 4, list.bottom);
    EXPECT_GT(list.right, chow.left);
    const Rect view = host.Control("KW_GAME_VIEW")->GetWindowRect();
    EXPECT_EQ(view, UnionRect(view, list)) << "the list reaches out of the view";
    for (const char* keyword : {"KW_PLAYER_MAH_1", "KW_ACT_BTN_CHOW", "KW_ACT_BTN_CANCEL", "KW_BTN_TRUST",
                                "KW_MAH_CLOCK", "KW_SHOWING_MAH_0"}) {
        SCOPED_TRACE(keyword);
        ASSERT_TRUE(Shown(keyword));
        const Rect kept = host.Control(keyword)->GetWindowRect();
        ASSERT_FALSE(kept.IsEmpty());
        EXPECT_FALSE(RectsOverlap(list, kept));
    }
}

TEST_F(MeldChoiceTest, AListPressIsIgnoredWhileHiddenOrOutsideTheHand)
{
    Claimable({0x21, 0x22, 0x24, 0x31}, 0x23, 0x4);
    client.OnChowEnter();   // several: the list opens while the pointer rests
    ASSERT_TRUE(Shown("KW_COMB_LIST"));
    CombMahData choice = *List()->Record(0);
    List()->Show(0);
    EXPECT_EQ(0, client.OnMeldChoiceEvent(36, choice));
    EXPECT_TRUE(host.sent.empty());
    List()->Show(1);
    ASSERT_EQ(1, Stage(0));
    EXPECT_EQ(0, client.OnMeldChoiceEvent(36, choice));
    client.OnChowClick();
    client.OnChowEnter();
    EXPECT_TRUE(host.sent.empty());
    // Back in the hand the same press is a claim.
    ASSERT_EQ(1, Stage(10));
    client.OnMeldChoiceEvent(36, choice);
    EXPECT_EQ(1u, host.sent.size());
}

TEST_F(MeldChoiceTest, PreviewKeepsOnlyTheMeldsOwnTilesNormal)
{
    ASSERT_EQ(1, Stage(10));
    State().SetHand(0, {0x23, 0x23, 0x24, 0x31});
    client.ShowPlayerTiles(1, 1);
    client.PreviewMeld(Chow({0x22, 0x23, 0x24}));
    EXPECT_EQ("1001", MainLook());
}

TEST_F(MeldChoiceTest, PreviewWithTheDrawnTileMarksItByMembership)
{
    ASSERT_EQ(1, Stage(10));
    State().SetHand(0, {0x23, 0x31, 0x32});
    State().SetDrawnTile(0, 0x24);
    client.ShowPlayerTiles(1, 1);
    client.PreviewMeld(Chow({0x22, 0x23, 0x24}));
    EXPECT_EQ("011", MainLook());
    MahTileEntry single[22];
    uint8_t count = 0;
    OwnArea()->GetSecondHand()->GetAllTiles(single, 22, &count);
    ASSERT_EQ(1, count);
    EXPECT_EQ(0x24, single[0].code);
    EXPECT_EQ(0, single[0].alternate);
    client.PreviewMeld(Chow({0x33, 0x31, 0x32}));
    OwnArea()->GetSecondHand()->GetAllTiles(single, 22, &count);
    EXPECT_EQ(1, single[0].alternate);
}

TEST_F(MeldChoiceTest, ASinglePungPreviewsRestoresAndIsSentOnClick)
{
    Claimable({0x12, 0x31, 0x31, 0x45}, 0x31, 0x8 | 0x1);
    ASSERT_EQ(1u, Choices(kActPung).size());
    client.OnPungEnter();
    EXPECT_FALSE(Shown("KW_COMB_LIST"));
    EXPECT_EQ("1001", MainLook());
    client.OnPungLeave();
    EXPECT_EQ("0000", MainLook());
    client.OnPungClick();
    ASSERT_EQ(1u, host.sent.size());
    EXPECT_EQ(GM_MELD, host.sent[0].id);
    EXPECT_EQ(0, host.sent[0].body[0]);
    EXPECT_EQ(2, host.sent[0].body[1]);   // pung
    EXPECT_FALSE(Shown("KW_ACT_PANEL"));
}

TEST_F(MeldChoiceTest, AnotherSeatsConcealedKongIsHeardShownAndFaceDown)
{
    Own(0);
    ASSERT_EQ(1, Stage(10));
    State().SetHand(1, {0x35, 0x35, 0x35, 0x11, 0x12});
    State().SetDrawnTile(1, 0x35);
    State().SetCurrentSeat(1);
    ASSERT_EQ(1, Msg(GM_MELD, {0x01, 0x04, 0xff, 0x04, 0x35, 0x35, 0x35, 0x35, 0x00}));
    EXPECT_EQ(std::vector<std::string>{"game.snd_M_Kong"}, host.effects);
    EXPECT_TRUE(Shown("ANITYPE_KONG"));
    auto* area = dynamic_cast<PlayerMahUI*>(host.Control("KW_PLAYER_MAH_2"));
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->IsVisible());
    std::string melds;
    State().GetMeldsText(1, melds, 0);
    EXPECT_EQ(0u, melds.find("114'114'114'53")) << melds;
    // The voice was mixed into the WAV file.
    host.AdvanceAudio(400);
    host.Close();
    testwav::Recording mix;
    ASSERT_TRUE(testwav::ReadRecording(dir / "mix.wav", &mix));
    EXPECT_GT(mix.SoundingFrames(), 1000u);
}

TEST_F(MeldChoiceTest, ARefusedMeldPlaysNothingAndStillRedraws)
{
    ASSERT_EQ(1, Stage(10));
    size_t layouts = host.layouts.size();
    // A pung without a discard to claim.
    ASSERT_EQ(1, Msg(GM_MELD, {0x01, 0x02, 0x00, 0x03, 0x29, 0x29, 0x29, 0x01, 0x29}));
    EXPECT_TRUE(host.effects.empty());
    EXPECT_FALSE(Shown("ANITYPE_PUNG"));
    std::vector<std::string> redrawn(host.layouts.begin() + layouts, host.layouts.end());
    EXPECT_NE(redrawn.end(), std::find(redrawn.begin(), redrawn.end(), "KW_PLAYER_MAH_2"));
    // A record one byte short is not a meld.
    uint8_t record[48] = {0x01, 0x04, 0xff, 0x04, 0x35, 0x35, 0x35, 0x35};
    host.commands.clear();
    EXPECT_EQ(0, client.OnMeld(record, sizeof record));
    EXPECT_TRUE(host.commands.empty());
}

}  // namespace
