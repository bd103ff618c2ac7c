// The data set's own room (the layout section KW_FRAMEWORK of the built
// FrameworkConfig.xml): every control the room looks up is there with its
// class, and a room with six players and thirty chat lines is drawn and
// saved ($VM_SHOT_DIR/room.png when set, for a look at it).
#include <cstdlib>
#include <filesystem>

#include "engine/gui/uiTextCtrl.h"
#include "framework/browser/RichTextView.h"
#include "framework/protocol/CommandTable.h"
#include "framework/room/GuiComponent.h"
#include "tests/framework/room/RoomTestSupport.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/EmotionSelectUI.h"
#include "ui/controls/ListItemContainer.h"
#include "ui/controls/PlayerFaceUI.h"
#include "ui/controls/ZoomBackUI.h"
#include "ui/controls/uiBlogEdit.h"
#include "ui/controls/uiNumber.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiEditCtrl.h"
#include "ui/controls/uiListItr.h"
#include "ui/controls/uiListView.h"
#include "ui/controls/uiMenuCtrl.h"
#include "ui/controls/uiRichView.h"

namespace room_test {
namespace {

class RoomScreen : public RoomFixture {
protected:
    std::string Layout() const override
    {
        return testing_support::TempDir::Read(std::string(std::getenv("VM_DATA_DIR")) + "/FrameworkConfig.xml");
    }
};

// Whether a control is of the class a keyword's row names.
bool HasClass(GUI* control, const char* type)
{
    const std::string t = type;
    if (t == "ListView")
        return dynamic_cast<uiListView*>(control) != nullptr;
    if (t == "RichView")
        return dynamic_cast<uiRichView*>(control) != nullptr;
    if (t == "EditCtrl")
        return dynamic_cast<uiEditCtrl*>(control) != nullptr;
    if (t == "TextCtrl")
        return dynamic_cast<uiTextCtrl*>(control) != nullptr;
    if (t == "Button")
        return dynamic_cast<uiButton*>(control) != nullptr;
    if (t == "PlayerFace")
        return dynamic_cast<PlayerFaceUI*>(control) != nullptr;
    if (t == "ZoomBack")
        return dynamic_cast<ZoomBackUI*>(control) != nullptr;
    return control != nullptr;
}

TEST_F(RoomScreen, EveryRoomControlIsThereWithItsClass)
{
    for (const KeywordClass& k : kRoomControls) {
        std::vector<std::string> names;
        if (k.seats == 0)
            names.push_back(k.keyword);
        for (int v = 0; v < k.seats; ++v)
            names.push_back(k.keyword + std::to_string(v));
        for (const std::string& name : names) {
            GUI* control = framework->FindControl("FW", name.c_str());
            ASSERT_NE(nullptr, control) << name;
            EXPECT_TRUE(HasClass(control, k.type)) << name << " is not a " << k.type;
        }
    }
}

TEST_F(RoomScreen, SixPlayersAndThirtyChatLines)
{
    framework->LoadEmotionPath((std::string(std::getenv("VM_DATA_DIR")) + "/Emotion").c_str());
    // Columns: nickname, sex and member, score, score level, game state,
    // relation (codes and widths as texts of bytes).
    const std::string codes = {2, 4, 15, 33, 36, 37};
    const std::string widths = {64, 20, 48, 40, 20, 20};
    Message(3, protocol_test::Cat({{6}, protocol_test::Short(codes), protocol_test::Short(widths)}));
    const char* names[] = {"我自己", "东风", "南风", "西风", "旁观甲", "旁观乙"};
    for (uint32_t i = 0; i < 6; ++i) {
        PlayerSpec p;
        p.nid = kOwnNid + i;
        p.nickname = names[i];
        p.ptnumid = std::to_string(900 + i);
        p.sex = i % 2 == 0 ? '1' : '2';
        p.memberLevel = static_cast<int32_t>(i % 3);
        p.score = 1000 * i;
        p.seat = static_cast<int16_t>(i < 4 ? i : 5);
        p.state = i < 4 ? 1 : 5;
        AddPlayer(p);
    }
    for (int line = 1; line <= 30; ++line) {
        const std::string text = "第" + std::to_string(line) + "句 /0" + std::to_string(line % 10) + "e";
        const Bytes chat = protocol_test::Cat({{1}, protocol_test::U32(0xFF203040), protocol_test::U32(kOwnBid),
                                               protocol_test::U32(kOwnNid + line % 6), protocol_test::Short(text)});
        framework->OnPacketChatMsg(chat.data(), chat.size());
    }
    host.RunFrames(3);
    if (const char* shots = std::getenv("VM_SHOT_DIR"))
        host.SavePng(std::string(shots) + "/room.png");

    uiListView* list = framework->Panels().GetUserList();
    ASSERT_NE(nullptr, list);
    int rows = 0;
    for (uint32_t i = 0; i < 6; ++i)
        rows += list->GetRow(std::to_string(PlayerKey(kOwnNid + i, kOwnBid)).c_str()) != nullptr;
    EXPECT_EQ(6, rows);
    EXPECT_EQ(std::vector<std::string>({"2", "4", "15", "33", "36", "37"}), list->GetColumnKeys());

    auto* rich = dynamic_cast<RichTextView*>(framework->Panels().GetChatView()->View());
    ASSERT_NE(nullptr, rich);
    const auto& last = rich->Document().Lines().back().items;
    ASSERT_EQ(2u, last.size());
    EXPECT_EQ("我自己说:第30句 ", last[0].text);  // line 30 comes from nid 42 + 30 % 6
    EXPECT_EQ(MarkupItem::kPicture, last[1].kind);
    EXPECT_EQ(0, last[1].picture);
}

TEST_F(RoomScreen, TheTournamentListTakesThePlayerListsPlaceWhileTheTournamentHasUsers)
{
    GUI* players = framework->FindControl("FW", "KW_USER_LIST");
    auto* matchList = dynamic_cast<uiListView*>(framework->FindControl("FW", "KW_MATCH_USER_LIST"));
    ASSERT_NE(nullptr, players);
    ASSERT_NE(nullptr, matchList);
    EXPECT_TRUE(players->IsVisible());
    EXPECT_FALSE(matchList->IsVisible()) << "no tournament yet";
    EXPECT_EQ((std::vector<std::string>{"PM", "NC", "JF", "SX", "JY", "SR", "WN", "LS", "PC", "ES", "CT"}),
              matchList->GetColumnKeys());

    // One user of the tournament (nid 5, rank 3) arrives.
    using protocol_test::Cat;
    using protocol_test::U16;
    using protocol_test::U32;
    const Bytes user = Cat({U32(0), U32(5), protocol_test::Short("选手"), protocol_test::Short(""), {'1'}, U32(1),
                            U32(2), U32(3), U16(4), U16(5), U16(6), U16(7), {0}, U32(0), U32(3), U32(0), U32(0),
                            U16(1), U16(0)});
    framework->OnPacketMatchPlayerInfo(user.data(), user.size());
    framework->FlushMatchUserList();
    EXPECT_NE(nullptr, matchList->GetRow("5"));
    EXPECT_TRUE(matchList->IsVisible());
    EXPECT_FALSE(players->IsVisible());
    host.RunFrames(2);
    if (const char* shots = std::getenv("VM_SHOT_DIR"))
        host.SavePng(std::string(shots) + "/room_match.png");

    // A new batch of the list empties the tournament: the player list is back.
    const Bytes start = Cat({{0}, U16(CMDT_MATCHPLAYERINFO), U16(0)});
    framework->OnBatchProtocol(start.data(), start.size());
    EXPECT_FALSE(matchList->IsVisible());
    EXPECT_TRUE(players->IsVisible());
}

// In the restored window (1024 x 738) the tournament list shows a table's
// four players whole, under its header and above its horizontal bar:
// nothing to scroll.
TEST_F(RoomScreen, TheTournamentListShowsATablesFourPlayersInTheRestoredWindow)
{
    auto* matchList = dynamic_cast<uiListView*>(framework->FindControl("FW", "KW_MATCH_USER_LIST"));
    ASSERT_NE(nullptr, matchList);
    ASSERT_EQ(738, framework->GetHeight());
    using protocol_test::Cat;
    using protocol_test::U16;
    using protocol_test::U32;
    for (uint32_t nid = 1; nid <= 4; ++nid) {
        const Bytes user = Cat({U32(0), U32(nid), protocol_test::Short("选手" + std::to_string(nid)),
                                protocol_test::Short(""), {'1'}, U32(1), U32(2), U32(3), U16(4), U16(5), U16(6),
                                U16(7), {0}, U32(0), U32(nid), U32(0), U32(0), U16(1), U16(0)});
        framework->OnPacketMatchPlayerInfo(user.data(), user.size());
    }
    framework->FlushMatchUserList();
    host.RunFrames(2);
    ASSERT_TRUE(matchList->IsVisible());
    ListItemContainer* rows = matchList->GetList();
    ASSERT_EQ(4, rows->GetRowCount());
    EXPECT_EQ(0, rows->GetScrollRange().y) << "rows area " << rows->GetHeight() << ", header "
                                           << rows->GetHeaderHeight() << ", rows " << rows->GetRowsHeight();
}

TEST_F(RoomScreen, TournamentBannersAndTableNoticesShareTheMovingTextInTheGameView)
{
    GUI* place = framework->FindControl("FW", "KW_GAME_VIEW");
    GUI* banner = framework->FindControl("", "KW_MATCH_MOVING_TEXT");
    ASSERT_NE(nullptr, place);
    ASSERT_NE(nullptr, banner);
    EXPECT_EQ(nullptr, framework->FindControl("FW", "KW_MATCH_MOVING_TEXT")) << "none in the title strip";
    const Rect view = place->GetWindowRect();
    const Rect r = banner->GetWindowRect();
    EXPECT_TRUE(r.left >= view.left && r.top >= view.top && r.right <= view.right && r.bottom <= view.bottom)
        << r.left << "," << r.top << " " << r.right << "," << r.bottom;
    EXPECT_EQ(1, framework->AddMatchMovingText("本局淘汰分为100！"));
}

// Luminance of a colour, 0 to 255.
int Brightness(Color32 c)
{
    return static_cast<int>((299 * ((c >> 16) & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * (c & 0xFF)) / 1000);
}

TEST_F(RoomScreen, ThePlayerMenuReadsItsWorkingEntriesAndHighlightsTheOneUnderTheMouse)
{
    AddSelfAndB();
    testing_support::LogCapture log;
    ASSERT_EQ(1, framework->uiGameFramework::OpenPlayerMenu(43, kOwnBid));
    auto* menu = dynamic_cast<uiMenuCtrl*>(
        framework->Modules().FindControlInModule(framework->Modules().Slot(kModuleMenu), "KW_FWMENU"));
    ASSERT_NE(nullptr, menu);
    int enabled = 0, disabled = 0;
    for (int32_t i = 0; i < menu->GetItemCount(); ++i) {
        uiListItr* entry = menu->GetItem(i);
        ASSERT_NE(nullptr, entry);
        SCOPED_TRACE(entry->GetText());
        const int light = Brightness(entry->GetTextColor());
        // The menu's skin is light: working entries are dark, dead ones a
        // faded grey between the two.
        if (entry->IsEnabled()) {
            ++enabled;
            EXPECT_LE(light, 100);
        } else {
            ++disabled;
            EXPECT_GE(light, 130);
            EXPECT_LE(light, 200);
        }
        ASSERT_NE(nullptr, entry->GetHighlight());
        EXPECT_FALSE(entry->GetHighlight()->IsVisible());
    }
    EXPECT_EQ(8, enabled + disabled);
    EXPECT_GT(disabled, 0);
    EXPECT_EQ(std::string::npos, log.Text().find("创建UI失败")) << log.Text();
    uiListItr* first = menu->GetItem(0);
    first->OnMouseEnter();
    EXPECT_TRUE(first->GetHighlight()->IsVisible());
    EXPECT_GT(first->GetHighlight()->GetWidth(), 0);
    first->OnMouseLeave();
    EXPECT_FALSE(first->GetHighlight()->IsVisible());
}

// The blog editor in its window keeps the layout of the background it
// shows: the section's layout pass leaves its size alone, so the send
// button stays right of the red warning's text and the counter on the
// panel.
TEST_F(RoomScreen, TheBlogEditorKeepsItsBackgroundsSizeInItsWindow)
{
    ASSERT_EQ(1, framework->uiGameFramework::ShowBlogEdit("", 0, 1));
    host.RunFrames(2);
    auto* editor = dynamic_cast<uiBlogEdit*>(
        framework->Modules().FindControlInModule(framework->Modules().Slot(kModuleBlogEdit), "BlogEdit"));
    ASSERT_NE(nullptr, editor);
    const GUI* back = editor->GetSmallBack();
    ASSERT_TRUE(back->IsVisible());
    EXPECT_EQ(back->GetWidth(), editor->GetWidth());
    EXPECT_EQ(back->GetHeight(), editor->GetHeight());
    const Rect send = editor->GetSendButton()->GetWindowRect();
    const Rect warning = editor->GetWarning()->GetWindowRect();
    ASSERT_TRUE(editor->GetWarning()->IsVisible());
    EXPECT_GT(editor->GetWarning()->GetMeasuredWidth(), 100);
    EXPECT_GE(send.left, warning.left + editor->GetWarning()->GetMeasuredWidth());
    const Rect panel = editor->GetWindowRect();
    EXPECT_LE(send.right, panel.right);
    const Rect counter = editor->GetCounter()->GetWindowRect();
    EXPECT_GE(counter.top, panel.top + 36) << "below the title band";
    EXPECT_LE(counter.right, panel.right);
}

// A press anywhere on a prop case reaches the case (its icon, count corner
// and count let the mouse through), so a click uses the prop and a rest
// shows its tip.
TEST_F(RoomScreen, ThePropCasesTakeTheMouseOverTheirIconAndCount)
{
    for (int i = 0; i < 3; ++i) {
        GUI* prop = framework->FindControl("FW", ("KW_PROP_CASE_" + std::to_string(i)).c_str());
        ASSERT_NE(nullptr, prop) << i;
        const Rect r = prop->GetWindowRect();
        for (const auto& [x, y] : {std::pair{(r.left + r.right) / 2, (r.top + r.bottom) / 2},
                                   std::pair{(r.left + r.right) / 2, r.bottom - 6}}) {
            host.Move(x, y);
            EXPECT_EQ(prop, host.Root()->HitTest(x, y, 1)) << i << " at " << x << "," << y;
        }
    }
}

// The title bar's advertisement strip lies over the title bar: a press on
// it reaches the title bar, which drags the window.
TEST_F(RoomScreen, TheTitleBarsAdvertisementLetsThePressThroughToTheTitleBar)
{
    GUI* ad = framework->FindControl("FW", "KW_TITLE_BAR_AD");
    GUI* bar = framework->FindControl("FW", "KW_TITLE_BAR");
    ASSERT_NE(nullptr, ad);
    ASSERT_NE(nullptr, bar);
    ASSERT_TRUE(ad->IsVisible());
    const Rect r = ad->GetWindowRect();
    const int32_t x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    host.Move(x, y);
    EXPECT_EQ(bar, host.Root()->HitTest(x, y, 1));
}

// The room's column and the chat page each have a 表情 button, under one
// keyword: either opens the picker over the room's column, clear of the
// table's tiles inside the game view's place (over at most the place's own
// 4-pixel rim, the panel skin's), and the face picked goes into the input
// box beside the button pressed.
TEST_F(RoomScreen, EachEmotionButtonOpensThePickerOffTheTableForItsOwnBox)
{
    auto* room = dynamic_cast<uiEditCtrl*>(framework->FindControl("FW", "KW_CHAT_PANEL_EDIT_CTRL"));
    auto* page = dynamic_cast<uiEditCtrl*>(framework->FindControl("GV", "ChatBox"));
    ASSERT_NE(nullptr, room);
    ASSERT_NE(nullptr, page);
    const Rect view = framework->FindControl("FW", "KW_GAME_VIEW")->GetWindowRect();
    framework->openEmotionPicker = true;
    struct Case {
        ModuleSlot from;
        uiEditCtrl* box;
        uiEditCtrl* other;
    };
    for (const Case& c : {Case{kModuleFrame, room, page}, Case{kModuleGameView, page, room}}) {
        SCOPED_TRACE(c.from);
        room->Clear();
        page->Clear();
        Notify(c.from, "KW_BTN_EMOTION");
        auto* picker = dynamic_cast<GuiComponent*>(framework->Modules().Slot(kModuleEmotion));
        ASSERT_NE(nullptr, picker);
        ASSERT_TRUE(picker->Window().IsVisible());
        EXPECT_GE(picker->Window().Root()->GetX(), view.right - 4);
        Notify(kModuleEmotion, "KW_EMOTION", 36, 5);
        EXPECT_STREQ("/05e", c.box->GetText());
        EXPECT_STREQ("", c.other->GetText());
        EXPECT_FALSE(picker->Window().IsVisible());
    }
}

// The room's chat input writes inside its frame, clear of the frame's
// 4-pixel rim (the panel skin's).
TEST_F(RoomScreen, TheChatInputWritesInsideItsFramesRim)
{
    const Rect box = framework->FindControl("FW", "KW_CHAT_PANEL_EDIT_CTRL")->GetWindowRect();
    const Rect frame = framework->FindControl("FW", "KW_CHAT_INPUT_BACK")->GetWindowRect();
    EXPECT_TRUE(box.left >= frame.left + 4 && box.top >= frame.top + 4 && box.right <= frame.right - 4 &&
                box.bottom <= frame.bottom - 4)
        << box.left << "," << box.top << " " << box.right << "," << box.bottom << " in the frame " << frame.left << ","
        << frame.top << " " << frame.right << "," << frame.bottom;
}

// The diploma's date reads as it is written, 2026年12月6日, on one line:
// each number set against its right end, its character right after it.
TEST_F(RoomScreen, TheDiplomasDateReadsEachNumberBeforeItsCharacter)
{
    ASSERT_EQ(1, framework->ShowMatchDiploma("YEAR=2026;MONTH=12;DAY=6"));
    const char* const order[] = {"KW_MATCH_DIPLOMA_YEAR",  "KW_MATCH_DIPLOMA_YEAR_LABEL", "KW_MATCH_DIPLOMA_MONTH",
                                 "KW_MATCH_DIPLOMA_MONTH_LABEL", "KW_MATCH_DIPLOMA_DAY", "KW_MATCH_DIPLOMA_DAY_LABEL"};
    std::string date;
    int32_t end = 0, top = 0;
    for (const char* keyword : order) {
        SCOPED_TRACE(keyword);
        auto* text = dynamic_cast<uiTextCtrl*>(framework->FindControl("", keyword));
        ASSERT_NE(nullptr, text);
        ASSERT_TRUE(text->IsVisible());
        // The ink lies against the control's left end, or its right end
        // when laid out to the right.
        const Rect r = text->GetWindowRect();
        const int32_t right = text->GetHorLayout() == 1 ? r.right : r.left + text->GetMeasuredWidth();
        const int32_t left = right - text->GetMeasuredWidth();
        if (!date.empty()) {
            EXPECT_GE(left, end);
            EXPECT_EQ(top, r.top);
            if (std::string(keyword).ends_with("_LABEL")) {
                EXPECT_LE(left - end, 4) << "the character stands apart from its number";
            }
        }
        end = right;
        top = r.top;
        date += text->GetText();
    }
    EXPECT_EQ("2026年12月6日", date);
}

} // namespace
} // namespace room_test
