// The deal-arrangement panels: picking tiles between the offered and the
// picked row, the five buttons and the permissions that show them.
#include "tests/table/client/panels/PanelFixture.h"

namespace {

// The order here fixes the digits of ButtonsShown: hand, single, wall, request, end.
const char* const kMakeHandControls[] = {"KW_BTN_SPECF_HAND", "KW_BTN_SPECF_DF", "KW_BTN_SPECF_WALL",
                                         "KW_BTN_SPECF_REQ", "KW_BTN_SPECF_END"};

class MakeHandTest : public PanelFixture {
 protected:
    // These are references to the client's own lists, so a test that assigns to them changes the
    // client's state directly, without a message or a redraw.
    std::vector<uint8_t>& Offered() { return client.Aux().offeredTiles; }
    std::vector<uint8_t>& Picked() { return client.Aux().pickedTiles; }
    // The fields of the last command of that code and keyword.
    std::string LastFields(uint32_t code, const std::string& keyword)
    {
        // Searches from the newest command back. The index is tested before it is decremented, so
        // the unsigned counter stops at zero, and "none" tells a missing command from one with
        // empty fields.
        for (size_t i = host.commands.size(); i-- > 0;)
            if (host.commands[i].code == code && host.commands[i].keyword == keyword)
                return host.commands[i].fields;
        return "none";
    }
    std::vector<std::string> Notices()
    {
        std::vector<std::string> out;
        for (const SentUiCommand& c : host.Commands(kUiAddMovingText))
            out.push_back(c.fields);
        return out;
    }
    std::string ButtonsShown()
    {
        std::string out;
        for (const char* b : kMakeHandControls)
            out += Shown(b) ? '1' : '0';
        return out;
    }
};

// The hand size is 14, but one place belongs to the drawn tile, so 13 picks pass and the 14th is
// refused.
TEST_F(MakeHandTest, AHandKeepsRoomForItsDrawnTile)
{
    ASSERT_EQ(14, State().GetHandSize());
    Offered() = {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26};
    // A picked tile leaves the offered list, so front() names a new tile on each pass.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(1, client.OnPickerTileClicked(Offered().front())) << i;
    EXPECT_EQ(13u, Picked().size());
    EXPECT_TRUE(Notices().empty());
    // Copies taken before the refused click show that it moves nothing in either list.
    auto offered = Offered(), picked = Picked();
    EXPECT_EQ(0, client.OnPickerTileClicked(Offered().front()));
    EXPECT_EQ(std::vector<std::string>{"您选的手牌太多啦...."}, Notices());
    EXPECT_EQ(offered, Offered());
    EXPECT_EQ(picked, Picked());
}

// Tile 0x11 is offered twice but drawn once. After the first pick one copy is left, so the offered
// row still reads "11 12"; the second pick takes the last copy and the row becomes "12".
TEST_F(MakeHandTest, ThePickerShowsEachCodeOnce)
{
    Offered() = {0x12, 0x11, 0x11};
    client.ShowPicker();
    EXPECT_EQ("11 12", LastFields(kUiSetOutTiles, "KW_TO_SPECF_MAH"));
    EXPECT_TRUE(Shown("KW_TO_SPECF_MAH"));
    EXPECT_EQ(1, client.OnPickerTileClicked(0x11));
    EXPECT_EQ("11 12", LastFields(kUiSetOutTiles, "KW_TO_SPECF_MAH"));
    EXPECT_EQ("11", LastFields(kUiSetHandTiles, "KW_SPECF_MAH"));
    EXPECT_EQ(1, client.OnPickerTileClicked(0x11));
    EXPECT_EQ("12", LastFields(kUiSetOutTiles, "KW_TO_SPECF_MAH"));
    EXPECT_EQ("11 11", LastFields(kUiSetHandTiles, "KW_SPECF_MAH"));
    // A code not offered moves nothing; a picked tile goes back.
    EXPECT_EQ(0, client.OnPickerTileClicked(0x11));
    // The returned tile goes to the end of the offered list, giving 0x12, 0x11; only the displayed
    // row is in sorted order.
    client.OnPickedTileClicked(0x11);
    EXPECT_EQ((std::vector<uint8_t>{0x12, 0x11}), Offered());
    EXPECT_EQ(std::vector<uint8_t>{0x11}, Picked());
}

// Each refusal returns 0, shows exactly one notice, keeps the picks for correction and sends
// nothing. Fourteen tiles are one more than a hand may take here.
TEST_F(MakeHandTest, ButtonsRefuseWrongCountsWithTheirNotice)
{
    static const struct {
        int (MahTableClient::*press)();
        std::vector<uint8_t> picked;
        const char* notice;
    } kCases[] = {
        {&MahTableClient::OnMakeHandClick, {}, "请选择要做的手牌...."},
        {&MahTableClient::OnMakeHandClick, std::vector<uint8_t>(14, 0x11), "您选的手牌太多啦...."},
        {&MahTableClient::OnMakeSingleClick, {}, "请选择要做的单放牌...."},
        {&MahTableClient::OnMakeSingleClick, {0x11, 0x12}, "有且只有选择一张麻将子时才能做单放...."},
        {&MahTableClient::OnMakeWallClick, {}, "请选择要做的牌墙...."},
    };
    // A wall is not sent at this stage, yet the empty wall pick still gets its notice.
    ASSERT_EQ(1, Stage(3));
    for (const auto& c : kCases) {
        host.Clear();
        Picked() = c.picked;
        EXPECT_EQ(0, (client.*c.press)());
        EXPECT_EQ(std::vector<std::string>{c.notice}, Notices());
        EXPECT_EQ(c.picked, Picked());
        EXPECT_TRUE(host.sent.empty());
    }
}

TEST_F(MakeHandTest, ButtonsSendThePicksAndEmptyThePickedList)
{
    ASSERT_EQ(1, Stage(3));
    // Thirteen copies of one tile are accepted: the button limits the number of picks, not how
    // often a code repeats.
    Picked() = std::vector<uint8_t>(13, 0x21);
    client.OnMakeHandClick();
    ASSERT_EQ(1u, host.sent.size());
    EXPECT_EQ(GM_MAKE_HAND_SET_HAND, host.sent[0].id);
    EXPECT_TRUE(Picked().empty());
    EXPECT_FALSE(Shown("KW_BTN_SPECF_HAND"));
    Picked() = {0x33};
    client.OnMakeSingleClick();
    ASSERT_EQ(2u, host.sent.size());
    EXPECT_EQ((std::vector<uint8_t>{0, 0x33}), host.sent[1].body);
    // The wall is not made at stage 3: nothing sent, the picks used up.
    Picked() = {0x34, 0x35};
    client.OnMakeWallClick();
    EXPECT_EQ(2u, host.sent.size());
    EXPECT_TRUE(Picked().empty());
    // The same two picks that were dropped at stage 3 are sent at stage 10, so the stage alone
    // makes the difference.
    ASSERT_EQ(1, Stage(10));
    Picked() = {0x34, 0x35};
    client.OnMakeWallClick();
    ASSERT_EQ(3u, host.sent.size());
    EXPECT_EQ(GM_MAKE_HAND_SET_WALL, host.sent[2].id);
}

TEST_F(MakeHandTest, FinishingAtThePlayStageLeavesOnlyTheRequestButton)
{
    ASSERT_EQ(1, Stage(10));
    State().SetPickerTiles({0x11, 0x12});
    // Bits 1, 2 and 4 show the hand, single and wall buttons, and the end button comes with them,
    // which gives "11101".
    ASSERT_EQ(1, Msg(GM_MAKE_HAND_PERMIT, {0, 1 | 2 | 4}));
    ASSERT_EQ("11101", ButtonsShown());
    client.OnMakeEndClick();
    EXPECT_EQ("00010", ButtonsShown());
    for (const char* row : {"KW_TO_SPECF_PANEL", "KW_TO_SPECF_MAH", "KW_SPECF_MAH"})
        EXPECT_FALSE(Shown(row)) << row;
    ASSERT_EQ(1u, host.sent.size());
    EXPECT_EQ(GM_MAKE_HAND_END, host.sent[0].id);
}

TEST_F(MakeHandTest, TheRequestEmptiesBothListsWithoutRedrawing)
{
    ASSERT_EQ(1, Stage(10));
    Offered() = {0x11, 0x12};
    Picked() = {0x13};
    // Drops the commands recorded so far, so the checks below see only what the click itself
    // causes.
    host.Clear();
    client.OnMakeRequestClick();
    EXPECT_TRUE(Offered().empty());
    EXPECT_TRUE(Picked().empty());
    EXPECT_TRUE(host.Commands(kUiSetOutTiles).empty());
    EXPECT_TRUE(host.Commands(kUiSetHandTiles).empty());
    ASSERT_EQ(1u, host.sent.size());
    EXPECT_EQ(GM_MAKE_HAND_REQUEST, host.sent[0].id);
}

// Bits 1, 2 and 4 each show their own button, the tile rows and the end button. Bit 8 shows the
// request button and takes away both wall and end: 12 (4 and 8) leaves "00010", while 15 keeps
// hand and single and gives "11010". The rows depend on the lower three bits, so 8 alone shows
// none.
TEST_F(MakeHandTest, PermitBitsShowTheirButtons)
{
    static const struct {
        uint8_t bits;
        const char* buttons;   // hand single wall request end
        bool rows;
        size_t notices;
    } kCases[] = {
        {0, "00000", false, 0}, {1, "10001", true, 1}, {2, "01001", true, 1},
        {4, "00101", true, 1},  {8, "00010", false, 1}, {12, "00010", true, 1},
        {3, "11001", true, 1},  {15, "11010", true, 1},
    };
    State().SetPickerTiles({0x11, 0x11, 0x12});
    for (const auto& c : kCases) {
        // Hides what the previous case left on the screen, so that a leftover button or row cannot
        // pass for one this permit showed.
        client.HidePicker();
        client.HideHandButtons();
        client.HideWallButtons();
        host.Clear();
        ASSERT_EQ(1, Msg(GM_MAKE_HAND_PERMIT, {0, c.bits}));
        EXPECT_EQ(c.buttons, ButtonsShown()) << int(c.bits);
        EXPECT_EQ(c.rows, Shown("KW_TO_SPECF_MAH")) << int(c.bits);
        EXPECT_EQ(c.notices, Notices().size()) << int(c.bits);
    }
}

}  // namespace
