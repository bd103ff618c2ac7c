// The game area on the real game view: creation, seat conversions and the
// view messages of the game stream.
#include <cstring>

#include "mahjong/rules/table/MahTableState.h"
#include "table/client/OutputStream.h"
#include "table/game/EndPanel.h"
#include "table/game/ViewRecords.h"
#include "table/game/uiEmoteView.h"
#include "tests/table/game/GameAreaFixture.h"

namespace {

using ViewMessages = GameAreaFixture;

std::vector<uint8_t> Offer(uint8_t seat, uint32_t mask)
{
    std::vector<uint8_t> b{seat};
    Put(b, mask);
    return b;
}

std::vector<uint8_t> ShowHandRequest(const char* name, uint32_t first, uint32_t second)
{
    std::vector<uint8_t> b;
    Put<uint16_t>(b, 0);
    b.push_back(static_cast<uint8_t>(std::strlen(name)));
    for (const char* c = name; *c != '\0'; ++c)
        b.push_back(static_cast<uint8_t>(*c));
    Put(b, first);
    Put(b, second);
    return b;
}

TEST_F(ViewMessages, SeatsTurnAroundTheOwnSeat)
{
    // Own server seat 2: 2 -> 1, 3 -> 2, 0 -> 3, 1 -> 0; out of range both ways.
    const int views[4] = {3, 0, 1, 2};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(views[s], area->ToViewSeat(s)) << s;
        EXPECT_EQ(s, area->ToServerSeat(views[s])) << s;
    }
    EXPECT_EQ(-1, area->ToViewSeat(-1));
    EXPECT_EQ(4, area->ToViewSeat(4));
    EXPECT_EQ(4, area->ToViewSeat(7));
    EXPECT_EQ(-1, area->ToServerSeat(-1));
    EXPECT_EQ(4, area->ToServerSeat(4));
    EXPECT_EQ(2, area->OwnServerSeat());
    // Without the own player the conversions count its seat as 0.
    host.selfId = 999;
    EXPECT_EQ(-1, area->OwnServerSeat());
    EXPECT_EQ(1, area->ToViewSeat(0));
    EXPECT_EQ(0, area->ToServerSeat(1));
}

TEST_F(ViewMessages, FlashOnlyForTheOwnSeatsOffersInTheBackground)
{
    struct Row {
        std::vector<uint8_t> body;
        bool foreground;
        int32_t flashSetting;
        int flashes;
    };
    const Row rows[] = {
        {Offer(2, 1), false, 1, 0},          // pass only
        {Offer(2, 2), false, 1, 1},          // discard
        {Offer(2, 16), false, 1, 1},         // win
        {Offer(2, 32), false, 1, 0},         // a kong alone is not in the mask
        {Offer(2, 2), true, 1, 0},           // in front already
        {Offer(2, 2), false, 0, 0},          // WNDFLASH off
        {Offer(1, 2), false, 1, 0},          // another seat
        {{2, 2, 0, 0}, false, 1, 0},         // 4 bytes
        {{2, 2, 0, 0, 0, 0}, false, 1, 0},   // 6 bytes
    };
    for (const Row& row : rows) {
        host.flashes = 0;
        host.foreground = row.foreground;
        area->Settings().wndFlash = row.flashSetting;
        View(kViewFlash, row.body);
        EXPECT_EQ(row.flashes, host.flashes) << testing::PrintToString(row.body);
    }
}

TEST_F(ViewMessages, BaseScoreShowsTheKindsSign)
{
    for (uint16_t kind : {1, 2, 3}) {
        std::vector<uint8_t> b;
        Put<int32_t>(b, 100);
        Put<int32_t>(b, 3);
        Put(b, kind);
        ASSERT_EQ(1, View(kViewBaseScore, b));
        EXPECT_EQ(kind == 1, Shown("BaseFen")) << kind;
        EXPECT_EQ(kind == 2, Shown("BaseAg")) << kind;
        EXPECT_EQ("100", Text("BaseText"));
        EXPECT_EQ("3倍", Text("CapTopText"));
        EXPECT_TRUE(Shown("Cap"));
        // The multiple is written centred in its box.
        const Rect box = host.Control("Cap")->GetWindowRect();
        auto* cap = static_cast<uiTextCtrl*>(host.Control("CapTopText"));
        const Rect text = cap->GetWindowRect();
        EXPECT_NEAR(box.left + box.right, text.left + text.right, 1) << kind;
        EXPECT_LE(cap->GetMeasuredWidth(), text.Width()) << kind;
        EXPECT_NE(static_cast<uiTextCtrl*>(host.Control("BaseText"))->GetHorLayout(), cap->GetHorLayout())
            << "laid out like the left-aligned score";
        b.push_back(0);
        EXPECT_EQ(0, View(kViewBaseScore, b)) << "11 bytes";
        b.resize(9);
        EXPECT_EQ(0, View(kViewBaseScore, b)) << "9 bytes";
    }
}

TEST_F(ViewMessages, QuickPhraseOnlyForIdsOfTheList)
{
    const int32_t count = static_cast<int32_t>(area->PhraseMenu()->Count());
    ASSERT_EQ(8, count);
    for (int32_t id : {-1, count, count + 100}) {
        std::vector<uint8_t> b;
        Put(b, id);
        Put<int32_t>(b, 1);
        Put<int32_t>(b, 3);
        EXPECT_EQ(1, View(kViewQuickPhrase, b));
        EXPECT_TRUE(host.chat.empty()) << id;
        EXPECT_FALSE(Shown("QP_SPEAK_2")) << id;
    }
    std::vector<uint8_t> b;
    Put<int32_t>(b, count - 1);
    Put<int32_t>(b, 0);
    Put<int32_t>(b, 3);
    EXPECT_EQ(1, View(kViewQuickPhrase, b));
    ASSERT_EQ(1u, host.chat.size());
    EXPECT_EQ("p3说:不好意思，我要离开一会儿 FFF7EB82", host.chat[0]);
    EXPECT_TRUE(Shown("QP_SPEAK_2"));   // seat 3 is view seat 2
    EXPECT_EQ((std::pair<uint32_t, uint32_t>{12, 3}), host.countdowns.back());
    b.push_back(0);
    EXPECT_EQ(0, View(kViewQuickPhrase, b)) << "13 bytes";
}

TEST_F(ViewMessages, SeatRecordsWithASeatOffTheTableChangeNothing)
{
    MahTableState& state = *Client().GetTableState();
    const auto wall = state.GetWallCount();
    EXPECT_EQ(0, View(kViewSeatDraw, {9, 0x11}));
    EXPECT_EQ(0, View(kViewSeatDraw, {4, 0x11}));
    EXPECT_EQ(wall, state.GetWallCount());

    std::vector<uint8_t> scores;
    Put<uint16_t>(scores, 9);
    for (int s = 0; s < 4; ++s) {
        Put<int64_t>(scores, -7 - s);
        Put<int64_t>(scores, (int64_t{1} << 33) + s);
    }
    EXPECT_EQ(0, View(kViewSeatScores, scores));
    EXPECT_EQ("", Text("AllScore2"));
    scores[0] = 3;   // seat 3 is view seat 2
    EXPECT_EQ(1, View(kViewSeatScores, scores));
    EXPECT_EQ("-10", Text("Score2"));
    EXPECT_EQ("8589934595", Text("AllScore2"));
    scores.pop_back();
    EXPECT_EQ(0, View(kViewSeatScores, scores)) << "65 bytes";

    // A relayed piao choice for seat 4, the player count, would reach every
    // seat's sign; 200 and 255 no seat at all.
    for (uint8_t seat : {4, 200, 255}) {
        std::vector<uint8_t> sign{seat};
        Put<int32_t>(sign, 5);
        EXPECT_EQ(0, View(kViewSeatSign, sign)) << int(seat);
    }
    for (int view = 0; view < 4; ++view)
        EXPECT_FALSE(Shown("GOU_SIGN_" + std::to_string(view))) << view;
    std::vector<uint8_t> sign{3};
    Put<int32_t>(sign, 5);
    EXPECT_EQ(1, View(kViewSeatSign, sign));
    EXPECT_TRUE(Shown("GOU_SIGN_2"));
    EXPECT_FALSE(Shown("GOU_SIGN_0"));
}

// The normal paths of 1030 (table mode), 1032 (a seat draws from the wall)
// and 1033/1034 (a seat declares ready: the own one with its locked tiles).
TEST_F(ViewMessages, TableModeSeatDrawAndReadyDeclarations)
{
    MahTableState& state = *Client().GetTableState();
    EXPECT_EQ(1, View(kViewTableMode, {3}));
    EXPECT_EQ(3u, Client().GetTableMode());

    state.SetWall(TileList(136, 0x72));
    state.PushPhase(kPhaseDraw);
    state.SetHand(3, TileList(13, 0x11));
    const auto wall = state.GetWallCount();
    ASSERT_EQ(1, View(kViewSeatDraw, {3, 0x15}));
    EXPECT_EQ(wall - 1, state.GetWallCount());
    TileList drawn;
    state.GetDrawnTile(3, drawn);
    EXPECT_EQ(TileList{0x15}, drawn);

    // The own seat (2, view 1) holds 13m 456s 789s 555p 99p and draws 2m: a
    // discard of 2m, 5s or 8s leaves a wait inside a run; one copy of each
    // stays free, the rest is locked.
    state.SetHand(2, TileList{0x11, 0x13, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x35, 0x35, 0x35, 0x39, 0x39});
    state.SetDrawnTile(2, 0x12);
    ASSERT_EQ(1, View(kViewDeclareFirst, {2}));
    EXPECT_EQ(1, state.GetReadyDeclared(2));
    TileList locked;
    state.GetReadyHandTiles(2, locked);
    EXPECT_EQ(11u, locked.size());
    EXPECT_TRUE(Shown("KW_WAIT_SIGN_1"));
    // Another seat (0, view 3) declares without showing its tiles.
    ASSERT_EQ(1, View(kViewDeclareSecond, {0}));
    EXPECT_EQ(1, state.GetReadyDeclared(0));
    state.GetReadyHandTiles(0, locked);
    EXPECT_TRUE(locked.empty());
    EXPECT_TRUE(Shown("KW_WAIT_SIGN_3"));
    EXPECT_FALSE(Shown("KW_WAIT_SIGN_0"));
}

// Framework message 8 for the own player clears the table for the next
// hand (the end panel, the last hand's dice and base-score plaque with it);
// for anybody else it changes nothing. Message 9 starts the turn clock at
// the player's seat.
TEST_F(ViewMessages, FrameworkMessagesEightAndNine)
{
    ::EndPanel* panel = area->GetEndPanel();
    ASSERT_NE(nullptr, panel);
    panel->Show(1);
    std::vector<uint8_t> plaque;
    Put<int32_t>(plaque, 10);
    Put<int32_t>(plaque, 1);
    Put<uint16_t>(plaque, 1);
    ASSERT_EQ(1, View(kViewBaseScore, plaque));
    Client().ShowDice({3, 5});
    const char* const lastHand[] = {"KW_CHIP_0", "KW_CHIP_1", "Cap", "CapTopText", "BaseText", "BaseFen"};
    for (const char* keyword : lastHand)
        ASSERT_TRUE(Shown(keyword)) << keyword;
    area->OnPlayerValue(101, 0, 1);
    EXPECT_TRUE(panel->IsVisible()) << "another player";
    EXPECT_TRUE(Shown("CapTopText")) << "another player";
    area->OnPlayerValue(102, 0, 1);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(Shown("KW_JOKER_MAH"));
    for (const char* keyword : lastHand)
        EXPECT_FALSE(Shown(keyword)) << keyword;

    EXPECT_FALSE(Shown("KW_MAH_CLOCK"));
    area->OnFrameworkMessage9(555, 0, 0, 15);  // nobody at the table
    EXPECT_FALSE(Shown("KW_MAH_CLOCK"));
    area->OnFrameworkMessage9(103, 0, 0, 15);
    EXPECT_TRUE(Shown("KW_MAH_CLOCK"));
}

// The chat line of a gift: roses and diamonds only, for a receiver at the
// table; an unknown sender is named by number.
TEST_F(ViewMessages, GiftLinesNameSenderAndReceiver)
{
    struct Case {
        intptr_t senderNid, receiverNid, kind, count;
        const char* line;  // empty: no line
    };
    const Case cases[] = {
        {101, 103, 50, 9, "p1(101)送p3(103)玫瑰9朵 FFFFFFFF"},
        {101, 103, 51, 2, "p1(101)送p3(103)钻石2颗 FFFFFFFF"},
        {555, 100, 50, 1, "玩家(555)送p0(100)玫瑰1朵 FFFFFFFF"},
        {101, 555, 50, 1, ""},
        {101, 103, 49, 1, ""},
        {101, 103, 52, 1, ""},
    };
    for (const Case& c : cases) {
        host.chat.clear();
        EXPECT_EQ(0, area->FormatGiftText(0, c.senderNid, 0, c.receiverNid, c.kind, c.count, 0));
        if (*c.line == '\0')
            EXPECT_TRUE(host.chat.empty()) << c.kind << " " << c.receiverNid;
        else
            EXPECT_EQ(std::vector<std::string>{c.line}, host.chat);
    }
}

TEST_F(ViewMessages, ShowHandRequestsAreAskedOneAtATime)
{
    ASSERT_EQ(1, View(kViewShowHandRequest, ShowHandRequest("a", 100, 0)));
    ASSERT_EQ(1, View(kViewShowHandRequest, ShowHandRequest("b", 101, 0)));
    EXPECT_EQ(1, View(kViewShowHandRequest, ShowHandRequest("", 103, 0)));   // no name: not asked
    EXPECT_EQ(0, View(kViewShowHandRequest, ShowHandRequest(std::string(32, 'x').c_str(), 103, 0)));
    area->OnTick(0.f);
    EXPECT_TRUE(Shown("MSGBOX2"));
    EXPECT_EQ("p0 请求看牌？", Text("MGTEXT2"));
    area->OnTick(0.f);
    area->OnTick(0.f);
    EXPECT_EQ("p0 请求看牌？", Text("MGTEXT2")) << "the second waits for the answer";
    Click("MG_AG");
    EXPECT_FALSE(Shown("MSGBOX2"));
    ASSERT_EQ(1u, host.sent.size());
    EXPECT_EQ(kViewShowHandAnswer, host.sent[0].id);
    EXPECT_EQ((std::vector<uint8_t>{1, 100, 0, 0, 0, 0, 0, 0, 0}), host.sent[0].body);
    area->OnTick(0.f);
    EXPECT_EQ("p1 请求看牌？", Text("MGTEXT2"));
    Click("MG_RJ");
    EXPECT_EQ((std::vector<uint8_t>{0, 101, 0, 0, 0, 0, 0, 0, 0}), host.sent.back().body);
}

TEST_F(ViewMessages, RefusalShowsWhateverTheAgreeByte)
{
    std::vector<uint8_t> b{1};
    Put<uint32_t>(b, 101);
    Put<uint32_t>(b, 0);
    EXPECT_EQ(1, View(kViewShowHandAnswer, b));
    EXPECT_TRUE(Shown("MSGBOX3"));
    EXPECT_EQ("p1 不同意看牌", Text("MGTEXT3"));
    Click("MG_SURE");
    EXPECT_FALSE(Shown("MSGBOX3"));
    b.pop_back();
    EXPECT_EQ(0, View(kViewShowHandAnswer, b)) << "8 bytes";
}

TEST_F(ViewMessages, ShowHandButtonSendsAnEmptyRequest)
{
    Click("KW_BTN_AGREE");
    ASSERT_EQ(1u, host.sent.size());
    EXPECT_EQ(kViewShowHandRequest, host.sent[0].id);
    EXPECT_EQ(11u, host.sent[0].body.size());
    EXPECT_EQ(11u, area->LastSendLength());
    EXPECT_FALSE(Shown("KW_BTN_AGREE"));
}

TEST_F(ViewMessages, EveryRecordStillReachesTheTableClient)
{
    // A type the view does not know answers 0 and changes nothing on screen.
    EXPECT_EQ(0, area->OnGameStream(1037, nullptr, 0));
    EXPECT_EQ(0, View(2000, {1, 2, 3}));
    // The table client had the hand start before the view.
    EXPECT_EQ(0, area->OnGameStream(0x201, std::vector<uint8_t>{0}.data(), 1));
}

}  // namespace
