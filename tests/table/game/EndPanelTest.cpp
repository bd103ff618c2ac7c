// The end panel: what each end kind shows and where, the round result that
// fills it from the message and the table, and countdown 18 that shows it.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/gui/uiTextCtrl.h"
#include "mahjong/rules/table/MahTableState.h"
#include "platform/TextCodec.h"
#include "table/client/GameMessageType.h"
#include "table/game/EndPanel.h"
#include "table/game/ViewRecords.h"
#include "tests/table/game/GameAreaFixture.h"
#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/MahTileUI.h"
#include "ui/controls/mahjong/PlayerMahUI.h"

namespace {

using EndPanelTest = GameAreaFixture;

EndResult Result(uint8_t kind)
{
    EndResult r;
    r.kind = kind;
    r.names = {"p0", "p1", "p2", "p3"};
    r.winner = 1;
    r.winSource = 3;
    r.dealer = 2;
    r.liable = 4;
    r.scores = {0, 48, -8589934592LL, -16};
    r.values = {0, 1, 0, 0};
    return r;
}

std::string TextOf(uiTextCtrl* t) { return t != nullptr && t->GetText() != nullptr ? t->GetText() : ""; }

TEST_F(EndPanelTest, EachKindFillsItsLines)
{
    struct Row {
        uint8_t kind;
        int16_t liable, dealer, source;
        const char* line0;
        const char* line1;   // "" hidden
        const char* line2;
        const char* line4;
    };
    const Row rows[] = {
        {5, 4, 2, 3, "荒庄", "", "庄家:p2", ""},
        {5, 4, 7, 3, "荒庄", "", "庄家:", ""},         // a dealer off the table has no name
        {1, 2, 2, 3, "胡牌:p1", "", "", "承包:p2"},
        {2, 3, 2, 3, "胡牌:p1", "放炮:p3", "", "承包:p3"},
        {2, 4, 2, 7, "胡牌:p1", "放炮:", "", ""},       // a win source off the table
        {3, -1, 2, 0, "胡牌:p1", "抢杠:p0", "", ""},
        {0, 0, 2, 3, "runner:逃跑了", "", "", ""},
        {4, 0, 2, 3, "", "", "", ""},                   // other kinds: the table only
    };
    ::EndPanel* panel = area->GetEndPanel();
    ASSERT_NE(nullptr, panel);
    for (const Row& row : rows) {
        EndResult r = Result(row.kind);
        r.liable = row.liable;
        r.dealer = row.dealer;
        r.winSource = row.source;
        r.specialSeat = 1;
        r.specialText = "runner";
        area->ShowEndPanel(r);
        SCOPED_TRACE(testing::Message() << "kind " << int(row.kind) << " dealer " << row.dealer);
        const auto shown = [&](int line) { return panel->Line(line)->IsVisible() ? TextOf(panel->Line(line)) : ""; };
        EXPECT_EQ(row.line0, shown(0));
        EXPECT_EQ(row.line1, shown(1));
        EXPECT_EQ(row.line2, shown(2));
        EXPECT_EQ(row.line4, shown(4));
        // The table: the special text on the runner's row, the gain sign, "0".
        EXPECT_EQ(row.kind == 0 ? "runner" : "p1", TextOf(panel->Cell(1, 0)));
        EXPECT_EQ("<增>", TextOf(panel->Cell(1, 1)));
        EXPECT_EQ("", TextOf(panel->Cell(0, 1)));
        EXPECT_EQ("0", TextOf(panel->Cell(0, 2)));
        EXPECT_EQ("-8589934592", TextOf(panel->Cell(2, 2)));
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(215 + 18 * s, panel->Cell(s, 0)->GetY());
            EXPECT_EQ(13, panel->Cell(s, 0)->GetX());
            EXPECT_EQ(450, panel->Cell(s, 2)->GetX());
        }
        EXPECT_EQ(panel->Cell(1, 0)->GetX() + panel->Cell(1, 0)->GetWidth() + 3, panel->Cell(1, 1)->GetX());
        EXPECT_FALSE(panel->IsVisible()) << "shown only when countdown 18 ends";
    }
}

TEST_F(EndPanelTest, PlacesTheHeadlineFansAndSeatNames)
{
    ::EndPanel* panel = area->GetEndPanel();
    EndResult r = Result(2);
    r.fanNames = {"平和", "门前清"};
    area->ShowEndPanel(r);
    uiTextCtrl* line0 = panel->Line(0);
    EXPECT_EQ(33, line0->GetX());
    EXPECT_EQ(75, line0->GetY());
    EXPECT_EQ(33, panel->Line(1)->GetX());
    EXPECT_EQ(120, panel->Line(1)->GetY());
    EXPECT_EQ(138, panel->Line(4)->GetY());
    ASSERT_TRUE(panel->FanLine(0)->IsVisible());
    EXPECT_EQ(line0->GetX() + line0->GetWidth() + 5, panel->FanLine(0)->GetX());
    EXPECT_EQ(panel->FanLine(0)->GetX() + panel->FanLine(0)->GetWidth() + 10, panel->FanLine(1)->GetX());
    EXPECT_FALSE(panel->FanLine(2)->IsVisible());
    // The three other seats' names below the headline, 20 pixels apart.
    int k = 0;
    for (int s : {0, 2, 3}) {
        EXPECT_EQ(53, panel->SeatName(s)->GetX());
        EXPECT_EQ(75 + line0->GetHeight() + 10 + 20 * k++, panel->SeatName(s)->GetY());
    }
    // A drawn game centres its headline on the background.
    area->ShowEndPanel(Result(5));
    const int32_t x = (panel->DetailedBack()->GetWidth() - line0->GetWidth()) / 2;
    EXPECT_EQ(x, line0->GetX());
    EXPECT_EQ(85, line0->GetY());
    EXPECT_EQ(x, panel->Line(2)->GetX());
    EXPECT_EQ(line0->GetHeight() + 100, panel->Line(2)->GetY());
    EXPECT_FALSE(panel->FanLine(0)->IsVisible());
}

TEST_F(EndPanelTest, RoundResultComposesTheSettlementAndTheChatLines)
{
    MahTableState& state = *Client().GetTableState();
    state.SetDealer(3);
    state.SetFinishOrder(1, 1);
    state.SetSeatCounter(1, 0);
    EXPECT_EQ(0, View(kViewRoundResult, RoundResult(2, 0, 9, "")));
    const EndResult& r = area->GetEndPanel()->Result();
    EXPECT_EQ(2, r.kind);
    EXPECT_EQ(1, r.winner);
    EXPECT_EQ(0, r.winSource);
    EXPECT_EQ(3, r.dealer);
    EXPECT_EQ(9, r.liable);
    EXPECT_EQ("p3", r.names[3]);
    EXPECT_EQ(-3000000000LL, r.scores[0]);
    EXPECT_EQ(1, r.values[3]);
    const std::vector<std::string> chat = {
        "-------------------- 00FF00FF", "本局输赢: 00FF00FF", "p0 : -3000000000  00FF00FF", "p1 : 10  00FF00FF",
        "p2 : 0  00FF00FF", "p3 : 2999999990  00FF00FF", "-------------------- 00FF00FF", " 00FF00FF"};
    EXPECT_EQ(chat, host.chat);
    EXPECT_EQ((std::pair<uint32_t, uint32_t>{18, 1}), host.countdowns.front());

    // Countdown 18 shows the panel (and the win tag for a win) at 0 only;
    // a win animation a busy machine still plays goes with it.
    ASSERT_NE(nullptr, host.Control("ANITYPE_MJJ"));
    host.Control("ANITYPE_MJJ")->Show(1);
    area->OnCountdown(18u, 1u);
    EXPECT_FALSE(area->GetEndPanel()->IsVisible());
    EXPECT_TRUE(Shown("ANITYPE_MJJ"));
    area->OnCountdown(18u, 0u);
    EXPECT_TRUE(area->GetEndPanel()->IsVisible());
    EXPECT_TRUE(Shown("TAGTYPE_MJJ"));
    EXPECT_FALSE(Shown("ANITYPE_MJJ")) << "the win animation lies under the settlement";

    // Kind 0: the runner's text and line; kind 4 writes no chat lines.
    host.chat.clear();
    EXPECT_EQ(0, View(kViewRoundResult, RoundResult(0, 1, 9, "runner")));
    EXPECT_EQ("runner", area->GetEndPanel()->Result().specialText);
    EXPECT_EQ("runner : 10 00FF00FF", host.chat[2]);
    host.chat.clear();
    EXPECT_EQ(0, View(kViewRoundResult, RoundResult(4, 0, 9, "")));
    EXPECT_TRUE(host.chat.empty());
    EXPECT_EQ(4, area->GetEndPanel()->Result().kind);

    // A text of 64 bytes does not read: the record is dropped.
    const uint8_t before = area->GetEndPanel()->Result().kind;
    EXPECT_EQ(0, View(kViewRoundResult, RoundResult(5, 0, 9, std::string(64, 'x'))));
    EXPECT_EQ(before, area->GetEndPanel()->Result().kind);
    auto shortBody = RoundResult(5, 0, 9, "");
    shortBody.pop_back();
    EXPECT_EQ(0, View(kViewRoundResult, shortBody));
}

// The settlement comes up a second after the hand's end, when countdown 18
// runs out, and the room's start and change-seat buttons (framework message
// 17, sent with the hand's end) wait to come up on it. The own player ready
// for the next hand (framework message 8), or the next hand begun, before
// then takes both away for good: the countdown is stopped, and a call of it
// that comes all the same shows nothing. With neither, the countdown shows
// them. Without a settlement to wait for, the framework shows the buttons.
// The buttons held for a settlement taken away go with it: the next
// settlement shows only those sent for it (开始 alone, not 换座).
TEST_F(EndPanelTest, ASettlementTakenAwayBeforeItsCountdownStaysAway)
{
    EXPECT_EQ(0, area->OnEnterButtons(3)) << "no settlement waits: the framework's to show";
    struct Row {
        const char* name;
        std::function<void()> before;
        std::vector<uint8_t> sent;  // the enter buttons' flags, in order
        bool shows;
    } rows[] = {
        {"nothing in between", {}, {1, 2}, true},
        {"another player ready", [this] { area->OnPlayerValue(101, 0, 1); }, {1, 2}, true},
        {"the own player ready", [this] { area->OnPlayerValue(102, 0, 1); }, {1, 2}, false},
        {"the next after one taken away, 开始 alone", {}, {1}, true},
        {"the next hand begun", [this] { EXPECT_EQ(1, Table(GM_HAND_START, {0})); }, {1, 2}, false},
        {"the next after that, 开始 alone", {}, {1}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.countdowns.clear();
        host.enterButtons.clear();
        ASSERT_EQ(0, View(kViewRoundResult, RoundResult(2, 0, 9, "")));
        ASSERT_FALSE(area->GetEndPanel()->IsVisible());
        uint8_t flags = 0;
        for (uint8_t sent : row.sent) {
            EXPECT_EQ(1, area->OnEnterButtons(sent));
            flags |= sent;
        }
        EXPECT_FALSE(Shown("KW_BTN_START_GAME")) << "开始 before the settlement";
        if (row.before)
            row.before();
        const bool stopped = !host.countdowns.empty() &&
                             host.countdowns.back() == std::pair<uint32_t, uint32_t>{18, 0};
        EXPECT_EQ(!row.shows, stopped) << "countdown 18 stopped";
        area->OnCountdown(18u, 0u);
        EXPECT_EQ(row.shows, area->GetEndPanel()->IsVisible());
        EXPECT_EQ(row.shows, Shown("TAGTYPE_MJJ"));
        EXPECT_EQ(row.shows ? std::vector<uint8_t>{flags} : std::vector<uint8_t>{}, host.enterButtons);
        EXPECT_EQ(row.shows, Shown("KW_BTN_START_GAME"));
        EXPECT_EQ(row.shows && (flags & 2) != 0, Shown("KW_BTN_CHANGE_SEAT")) << "换座";
        area->OnCountdown(18u, 0u);
        EXPECT_LE(host.enterButtons.size(), 1u) << "the buttons come once";
        for (const char* keyword : {"TAGTYPE_MJJ", "KW_BTN_START_GAME", "KW_BTN_CHANGE_SEAT"})
            host.Control(keyword)->Show(0);
        area->GetEndPanel()->Show(0);
    }
}

}  // namespace

namespace {

// The panel on screen after a drawn game: the headline's pixels are the
// panel's text colour over the dark board.
TEST_F(EndPanelTest, TheScreenShowsTheDrawnGame)
{
    Client().GetTableState()->SetDealer(2);
    View(kViewRoundResult, RoundResult(5, 0, 9, ""));
    area->OnCountdown(18u, 0u);
    host.RunFrames(2);
    const std::string png = dir / "end.png";
    ASSERT_TRUE(host.SavePng(png));
    if (const char* keep = std::getenv("VM_KEEP_PNG"))
        std::filesystem::copy_file(png, keep, std::filesystem::copy_options::overwrite_existing);
    ::EndPanel* panel = area->GetEndPanel();
    uiTextCtrl* line0 = panel->Line(0);
    const Rect head = line0->GetWindowRect();
    int textPixels = 0;
    for (int32_t y = head.top; y < head.bottom; ++y)
        for (int32_t x = head.left; x < head.right; ++x)
            if ((host.PixelAt(x, y) & 0xFFFFFF) == (EndPanel::kTextColour & 0xFFFFFF))
                ++textPixels;
    EXPECT_GT(textPixels, 10) << "the headline is drawn";
    const Rect board = panel->DetailedBack()->GetWindowRect();
    EXPECT_EQ(560, board.Width());
    EXPECT_EQ(board.left + (board.Width() - line0->GetWidth()) / 2, head.left);
}

// The room's start and change-seat buttons (the enter buttons, sent with
// the hand's end and shown with the settlement) sit over the settlement: a
// click at the centre of each reaches the button, not the panel brought to
// the front.
TEST_F(EndPanelTest, TheEnterButtonsStayAboveTheSettlement)
{
    GUI* view = host.Control("KW_GAME_VIEW");
    ASSERT_NE(nullptr, view);
    const char* const keywords[] = {"KW_BTN_START_GAME", "KW_BTN_CHANGE_SEAT"};
    View(kViewRoundResult, RoundResult(2, 0, 9, ""));
    ASSERT_EQ(1, area->OnEnterButtons(3));
    area->OnCountdown(18u, 0u);
    host.RunFrames(1);
    for (const char* keyword : keywords) {
        GUI* button = host.Control(keyword);
        const Rect place = button->GetWindowRect();
        SCOPED_TRACE(keyword);
        ASSERT_TRUE(button->IsVisible() && button->IsEnabled());
        ASSERT_TRUE(RectsOverlap(area->GetEndPanel()->GetWindowRect(), place)) << "the panel lies over the button";
        const int32_t x = (place.left + place.right) / 2, y = (place.top + place.bottom) / 2;
        host.Scene().Move(x, y);
        EXPECT_EQ(button, view->HitTest(x, y, 1));
    }
}

// A box the player opens (the settings, the close confirmation, the
// quick-phrase menu) lies in front of the settlement, the tournament's
// panels and the trust panel, whether the panel was up first or comes up
// while the box is open: a click at the box's middle, laid over the
// panel's, reaches the box.
TEST_F(EndPanelTest, TheBoxesAPlayerOpensLieInFrontOfThePanels)
{
    GUI* view = host.Control("KW_GAME_VIEW");
    ASSERT_NE(nullptr, view);
    // A hand in play (the settlement's result ends it): the close asks.
    const auto inPlay = [this] { Client().GetTableState()->SetMakeHandStage(10); };
    const struct {
        const char* name;
        const char* open;
        const char* close;
        std::function<GUI*()> box;
    } boxes[] = {
        {"settings", "TitleBarBtnSetup", "SetBtnCancel", [this] { return host.Control("MessageBoxSet"); }},
        {"close confirmation", "KW_TITLE_BAR_BTN_CLOSE", "MG_CL", [this] { return host.Control("MSGBOX"); }},
        {"phrase menu", "SpeakMenu", "SpeakMenu", [this] { return static_cast<GUI*>(area->PhraseMenu()); }},
    };
    const auto raise = [this](const char* keyword) {
        GUI* panel = host.Control(keyword);
        panel->Show(1);
        panel->BringToFront();
        return panel;
    };
    const struct {
        const char* name;
        std::function<GUI*()> show;
    } panels[] = {
        {"settlement",
         [this] {
             View(kViewRoundResult, RoundResult(2, 0, 9, ""));
             area->OnCountdown(18u, 0u);
             return static_cast<GUI*>(area->GetEndPanel());
         }},
        {"diploma", [&] { return raise("KW_MATCH_DIPLOMA"); }},
        {"failure panel", [&] { return raise("KW_MATCH_FAILURE"); }},
        {"tournament notice", [&] { return raise("KW_MATCH_NORMAL"); }},
        {"trust panel",
         [&] {
             inPlay();
             Client().ShowTrustPanel(1);
             return host.Control("KW_TRUST_PANEL");
         }},
    };
    for (const auto& box : boxes)
        for (const auto& panel : panels)
            for (const bool boxFirst : {false, true}) {
                SCOPED_TRACE(std::string(box.name) + " over the " + panel.name + (boxFirst ? ", box first" : ""));
                GUI* up = boxFirst ? nullptr : panel.show();
                inPlay();
                Click(box.open);
                if (boxFirst)
                    up = panel.show();
                GUI* opened = box.box();
                ASSERT_TRUE(up != nullptr && up->IsVisible() && opened != nullptr && opened->IsVisible());
                // The player drags the box over the panel's middle.
                const Rect p = up->GetWindowRect(), b = opened->GetWindowRect();
                opened->SetWindowPos((p.left + p.right - b.Width()) / 2, (p.top + p.bottom - b.Height()) / 2);
                host.RunFrames(1);
                const Rect at = opened->GetWindowRect();
                const int32_t x = (at.left + at.right) / 2, y = (at.top + at.bottom) / 2;
                host.Scene().Move(x, y);
                GUI* hit = view->HitTest(x, y, 1);
                EXPECT_TRUE(hit != nullptr && (hit == opened || hit->IsDescendantOf(opened)))
                    << "the click reaches " << platform::GbkToUtf8(hit != nullptr ? hit->GetCaption() : "nothing");
                Click(box.close);
                EXPECT_FALSE(opened->IsVisible());
                up->Show(0);
                Client().ShowTrustPanel(0);
            }
}

// The settlement's add-friend buttons (the framework shows a seat's pair
// by its player's relation) lie on the panel at the right end of their
// seat's row - the row of the view seat's server seat - and take the click;
// they follow the panel when it is dragged and go with it.
TEST_F(EndPanelTest, TheFriendButtonsLieOnTheirSeatsRowsOfTheSettlement)
{
    GUI* view = host.Control("KW_GAME_VIEW");
    ASSERT_NE(nullptr, view);
    const int others[] = {0, 2, 3};  // view seat 1 is the own seat
    for (int v : others) {
        GUI* button = host.Control("KW_BTN_END_FRIEND_" + std::to_string(v));
        ASSERT_NE(nullptr, button) << v;
        button->Show(1);
    }
    View(kViewRoundResult, RoundResult(2, 0, 9, ""));
    area->OnCountdown(18u, 0u);
    host.RunFrames(1);
    ::EndPanel* panel = area->GetEndPanel();
    ASSERT_TRUE(panel->IsVisible());
    const auto onTheirRows = [&](const char* when) {
        const Rect p = panel->GetWindowRect();
        for (int v : others) {
            GUI* button = host.Control("KW_BTN_END_FRIEND_" + std::to_string(v));
            const Rect r = button->GetWindowRect();
            const int seat = area->ToServerSeat(v);
            EXPECT_EQ(p.top + ::EndPanel::kTableY + ::EndPanel::kRowStep * seat, r.top) << when << " view " << v;
            EXPECT_TRUE(r.left >= p.left && r.right <= p.right && r.bottom <= p.bottom) << when << " view " << v;
            const int32_t x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
            host.Scene().Move(x, y);
            EXPECT_EQ(button, view->HitTest(x, y, 1)) << when << " view " << v;
        }
    };
    onTheirRows("shown");
    panel->SetWindowPos(panel->GetWindowX() - 30, panel->GetWindowY() + 20);
    host.RunFrames(1);
    onTheirRows("dragged");
    GUI* first = host.Control("KW_BTN_END_FRIEND_0");
    const Rect r = first->GetWindowRect();
    panel->Show(0);
    host.RunFrames(1);
    host.Scene().Move((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_NE(first, view->HitTest((r.left + r.right) / 2, (r.top + r.bottom) / 2, 1)) << "hidden with the panel";
}

// A tile of the own hand rises under the mouse while the hand is on. Once
// the settlement shows the hand is over: the tile that was up goes down and
// no tile rises under the mouse (it would stand out of its row with the
// row's shadow in the place it left); once the settlement has gone the hand
// takes the mouse again.
TEST_F(EndPanelTest, TheOwnHandLiesStillUnderTheSettlement)
{
    auto* own = dynamic_cast<PlayerMahUI*>(host.Control("KW_PLAYER_MAH_1"));
    ASSERT_NE(nullptr, own);
    MahTileList tiles;
    for (uint8_t code : {0x11, 0x12, 0x13, 0x14, 0x15}) {
        MahTileEntry tile;
        tile.code = code;
        tiles.push_back(tile);
    }
    own->SetAll({}, tiles, {});
    own->Show(1);
    // Where a deal lays the row: above the window's foot, below the settlement.
    own->SetPos(120, 640);
    HandMahUI* hand = own->GetMainHand();
    ASSERT_EQ(5u, hand->MainTiles().size());
    const auto mouseOn = [&](size_t i) {
        MahTileUI* tile = hand->MainTiles().at(i);
        const Rect r = tile->GetWindowRect();
        host.Scene().Move((r.left + r.right) / 2, r.bottom - 4);
        host.RunFrames(1);
        return tile;
    };
    MahTileUI* up = mouseOn(1);
    ASSERT_TRUE(up->IsSelected()) << "the tile under the mouse rises while the hand is on";
    View(kViewRoundResult, RoundResult(2, 0, 9, ""));
    area->OnCountdown(18u, 0u);
    host.RunFrames(1);
    ASSERT_TRUE(area->GetEndPanel()->IsVisible());
    EXPECT_FALSE(up->IsSelected()) << "the raised tile went down";
    EXPECT_FALSE(mouseOn(3)->IsSelected()) << "no tile rises under the settlement";
    area->GetEndPanel()->Show(0);
    host.RunFrames(1);
    EXPECT_TRUE(mouseOn(2)->IsSelected()) << "the next hand's tiles rise again";
}

// A banner (the table's notices, the tournament's messages) that rose
// before the settlement came up stays in front of it and of its friend
// strip, and lets the press through to the friend buttons under it (it is
// moved over the first of them: its own place lies above the rows).
TEST_F(EndPanelTest, ABannerStaysInFrontOfTheSettlementAndLetsThePressThrough)
{
    GUI* view = host.Control("KW_GAME_VIEW");
    GUI* banner = host.Control("KW_MATCH_MOVING_TEXT");
    GUI* friends = host.Control("KW_END_PANEL");
    GUI* button = host.Control("KW_BTN_END_FRIEND_0");
    ASSERT_TRUE(view != nullptr && banner != nullptr && friends != nullptr && button != nullptr);
    button->Show(1);
    ASSERT_TRUE(Client().ShowNotice("第一轮结束"));
    View(kViewRoundResult, RoundResult(2, 0, 9, ""));
    area->OnCountdown(18u, 0u);
    host.RunFrames(1);
    ASSERT_TRUE(area->GetEndPanel()->IsVisible());
    ASSERT_TRUE(friends->IsVisible());
    ASSERT_EQ(view, area->GetEndPanel()->GetParent());
    EXPECT_GT(view->GetChildIndex(banner), view->GetChildIndex(area->GetEndPanel()));
    EXPECT_GT(view->GetChildIndex(banner), view->GetChildIndex(friends));
    const Rect r = button->GetWindowRect();
    banner->SetWindowPos(r.left - 10, r.top - 10);
    ASSERT_TRUE(RectsOverlap(banner->GetWindowRect(), r)) << "the banner lies over the button";
    const int32_t x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    host.Scene().Move(x, y);
    EXPECT_EQ(button, view->HitTest(x, y, 1));
}

// A resize while the settlement shows (restore, maximise) keeps the panel
// whole inside the area: a centred one stays centred, one dragged to a
// corner stays in that corner.
TEST_F(EndPanelTest, AResizeKeepsTheSettlementInsideTheArea)
{
    View(kViewRoundResult, RoundResult(2, 0, 9, ""));
    area->OnCountdown(18u, 0u);
    ::EndPanel* panel = area->GetEndPanel();
    ASSERT_TRUE(panel->IsVisible());
    const int32_t width = area->GetWidth(), height = area->GetHeight();
    const auto inside = [&] {
        const Rect a = area->GetWindowRect(), p = panel->GetWindowRect();
        return p.left >= a.left && p.top >= a.top && p.right <= a.right && p.bottom <= a.bottom;
    };
    const auto offCentre = [&] {
        const Rect a = area->GetWindowRect(), p = panel->GetWindowRect();
        return std::abs((p.left + p.right) - (a.left + a.right)) / 2 + std::abs((p.top + p.bottom) - (a.top + a.bottom)) / 2;
    };
    ASSERT_LE(offCentre(), 1);
    area->SetSize(width + 584, height + 300);
    EXPECT_TRUE(inside());
    EXPECT_LE(offCentre(), 1) << "grown";
    area->SetSize(panel->GetWidth() + 40, panel->GetHeight() + 10);
    EXPECT_TRUE(inside());
    EXPECT_LE(offCentre(), 1) << "shrunk";
    // Dragged against the bottom right corner of the grown area, then shrunk.
    area->SetSize(width + 584, height + 300);
    const Rect grown = area->GetWindowRect();
    panel->SetWindowPos(grown.right - panel->GetWidth(), grown.bottom - panel->GetHeight());
    area->SetSize(width, height);
    EXPECT_TRUE(inside());
    EXPECT_EQ(area->GetWindowRect().right, panel->GetWindowRect().right);
    EXPECT_EQ(area->GetWindowRect().bottom, panel->GetWindowRect().bottom);
}

}  // namespace

namespace {

// The gallery's scene of the panel: the headline and the first fan line
// are drawn where the panel placed them.
TEST(EndPanelScene, ShowsTheHeadlineAndTheFirstFanLine)
{
    const GalleryScene* scene = FindGalleryScene("endpanel");
    ASSERT_NE(nullptr, scene);
    SceneHost host;
    ASSERT_TRUE(host.Open(scene->width, scene->height)) << host.Error();
    ASSERT_TRUE(scene->build(host));
    host.RunFrames(2);
    ::EndPanel* panel = nullptr;
    for (GUI* c = host.Root()->GetNextChild(nullptr); c != nullptr; c = host.Root()->GetNextChild(c))
        if (c->IsKindOf(&EndPanel::kRuntimeClass))
            panel = static_cast<::EndPanel*>(c);
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ("胡牌:南家", TextOf(panel->Line(0)));
    EXPECT_EQ("平和", TextOf(panel->FanLine(0)));
    for (uiTextCtrl* text : {panel->Line(0), panel->FanLine(0)}) {
        const Rect r = text->GetWindowRect();
        int ink = 0;
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x)
                ink += (host.PixelAt(x, y) & 0xFFFFFF) == (EndPanel::kTextColour & 0xFFFFFF);
        EXPECT_GT(ink, 10) << TextOf(text);
    }
    EXPECT_EQ(panel->Line(0)->GetWindowRect().right + 5, panel->FanLine(0)->GetWindowRect().left);
    host.Close();
}

}  // namespace
