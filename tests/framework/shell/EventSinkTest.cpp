// The event sink's record checks and routing, and the click handler's
// tables by code, keyword and sender.
#include <cstring>

#include "framework/protocol/CommandTable.h"
#include "framework/room/FrameworkHost.h"
#include "framework/room/GuiComponent.h"
#include "framework/room/MainView.h"
#include "platform/WindowMessageCodes.h"
#include "tests/framework/shell/ShellTestSupport.h"

namespace shell_test {
namespace {

class Events : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        ASSERT_TRUE(Start("vellmora KEY REPLAYMODE"));
        frame = reinterpret_cast<intptr_t>(framework->Modules().Slot(kModuleFrame));
        gameView = reinterpret_cast<intptr_t>(framework->Modules().Slot(kModuleGameView));
    }
    int Click(intptr_t sender, const char* keyword, int32_t code = 544, int32_t a = 0, int32_t b = 0)
    {
        return NotifyFrom(sender, keyword, code, a, b);
    }
    intptr_t frame = 0, gameView = 0;
};

TEST_F(Events, RecordSizesPerCode)
{
    alignas(8) char record[2048] = {};
    struct SizeCase {
        uint32_t code;
        uint32_t size;
    };
    const SizeCase sizes[] = {{11, 64}, {12, 80}, {13, 129}, {16, 1280}, {3010, 1}, {3011, 4}, {3012, 76}};
    for (const SizeCase& c : sizes) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(-1, framework->Host().OnEvent(frame, c.code, record, c.size - 1));
        EXPECT_EQ(-1, framework->Host().OnEvent(frame, c.code, record, c.size + 1));
        EXPECT_EQ(-1, framework->Host().OnEvent(frame, c.code, nullptr, c.size));
        EXPECT_NE(-2, framework->Host().OnEvent(gameView, c.code, record, c.size));
    }
    EXPECT_EQ(-1, framework->Host().OnEvent(frame, 14, record, 64));
    // A blog text that runs to the end of its field is refused.
    std::memset(record, 'a', 1280);
    EXPECT_EQ(-1, framework->Host().OnEvent(frame, 16, record, 1280));
    void* out = nullptr;
    EXPECT_EQ(-4, framework->Host().QueryInterface(kUiEventSinkIid, nullptr));
    EXPECT_EQ(-3, framework->Host().QueryInterface(kFrameworkModuleIid, &out));
    EXPECT_EQ(0, framework->Host().QueryInterface(kFrameworkBaseIid, &out));
}

TEST_F(Events, AGameThatTakesTheClickSuppressesEveryAction)
{
    game->takeEvents = 1;
    for (const char* keyword : {"KW_TITLE_BAR_BTN_CLOSE", "KW_TITLE_BAR_BTN_MAXIMIZE", "KW_BTN_FRIEND_2"})
        EXPECT_EQ(0, Click(frame, keyword));
    EXPECT_EQ(0, Click(frame, "KW_ANY", 531));
    EXPECT_EQ(0, framework->closePosts);
    EXPECT_TRUE(framework->moves.empty());
    EXPECT_TRUE(framework->friendOps.empty());
    EXPECT_EQ(4u, game->events.size());
    EXPECT_EQ(0, framework->OnControlEvent(544, 0, 0, "", 0, "KW_TITLE_BAR_BTN_CLOSE"));
    EXPECT_EQ(0, framework->closePosts);
}

TEST_F(Events, ClickTable)
{
    // Close in the frame posts the window's close; in a popup it hides only
    // that popup.
    EXPECT_EQ(-1, Click(frame, "KW_TITLE_BAR_BTN_CLOSE"));
    EXPECT_EQ(1, framework->closePosts);
    ASSERT_EQ(1, framework->Modules().CreateFixed(kModuleMenu, 80, 60, framework, dir.Path().c_str()));
    auto* menu = dynamic_cast<GuiComponent*>(framework->Modules().Slot(kModuleMenu));
    ASSERT_NE(nullptr, menu);
    menu->Window().Show(1);
    EXPECT_TRUE(menu->Window().IsVisible());
    Click(reinterpret_cast<intptr_t>(menu), "KW_TITLE_BAR_BTN_CLOSE");
    EXPECT_FALSE(menu->Window().IsVisible());
    EXPECT_EQ(1, framework->closePosts);

    Click(frame, "KW_TITLE_BAR_BTN_MINIMIZE");
    EXPECT_EQ(1, framework->minimizes);
    Click(gameView, "KW_BTN_EMOTION");
    EXPECT_EQ(std::vector<int>{1}, framework->emotionPicker);
    Click(gameView, "KW_EMOTION", 36, 5);
    EXPECT_EQ((std::vector<int>{1, 0}), framework->emotionPicker);

    // Friend buttons: the digit is a view seat, turned into a server seat.
    game->serverSeatShift = 0;
    Click(gameView, "KW_BTN_FRIEND_2");
    ASSERT_EQ(1u, framework->friendOps.size());
    EXPECT_EQ((std::pair<int32_t, uint64_t>{0, (2ull << 32) | 1}), framework->friendOps[0]);
    game->serverSeatShift = 1;
    Click(gameView, "KW_BTN_END_FRIEND_1");
    EXPECT_EQ(2u, framework->friendOps.size());
    Click(gameView, "KW_BTN_FRIEND_3");  // seat 4: nobody there
    EXPECT_EQ(2u, framework->friendOps.size());
    framework->seatsAsked.clear();
    for (const char* keyword : {"KW_BTN_FRIEND_", "KW_BTN_FRIEND_x", "KW_BTN_FRIEND_12", "KW_BTN_FRIEND"})
        Click(gameView, keyword);
    EXPECT_TRUE(framework->seatsAsked.empty());
    EXPECT_EQ(2u, framework->friendOps.size());

    // A right click on a face opens the menu for the player on that seat.
    game->serverSeatShift = 0;
    Click(gameView, "KW_PLAYER_FACE_2", 37, 2);
    Click(gameView, "KW_PLAYER_FACE_2", 37, 1);  // a press is not a click
    Click(gameView, "KW_PLAYER_FACE_2", 36, 2);  // nor is the left button
    EXPECT_EQ((std::vector<std::pair<uint32_t, uint32_t>>{{1, 2}}), framework->menus);

    // Room buttons reported by the server go to the room, then on.
    EXPECT_EQ(-1, Click(frame, "KW_ROOM_X"));
    EXPECT_TRUE(framework->roomButtons.empty());
}

// Clicks that turn into requests, with a link to send them on: each row's
// keyword sends its one request, and a keyword the server listed is also
// reported to it.
class ConnectedEvents : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        WriteLaunch("KEY", LaunchBlock("127.0.0.1", "4000"));
        ASSERT_TRUE(Start("vellmora KEY"));
        frame = reinterpret_cast<intptr_t>(framework->Modules().Slot(kModuleFrame));
    }
    void Click(const char* keyword)
    {
        UiChildNotify event{};
        CopyEventKeyword(event.Keyword, keyword);
        event.code = 544;
        framework->Host().OnEvent(frame, kUiEventChildNotify, &event, sizeof event);
    }
    intptr_t frame = 0;
};

TEST_F(ConnectedEvents, ButtonRowsSendTheirRequests)
{
    using protocol_test::Bytes;
    using protocol_test::Cat;
    using protocol_test::U16;
    using protocol_test::U32;
    struct Row {
        const char* keyword;
        uint16_t command;
        Bytes body;
    };
    const Row rows[] = {
        // Framework message 8 on the game stream: the own id (bid 7, nid 42).
        {"KW_BTN_START_GAME", CMDT_GAME_TOSERVER, Cat({U16(8), U16(12), U32(7), U32(42), U32(0)})},
        {"KW_BTN_CHANGE_SEAT", CMDT_GAME_REQSIGNUP, {}},
        {"KW_BTN_MATCH_SIGN_UP", CMDT_GAME_REQMATCHSIGNUP, U32(0)},
    };
    for (const Row& row : rows) {
        link->sent.clear();
        Click(row.keyword);
        ASSERT_EQ(1u, link->sent.size()) << row.keyword;
        EXPECT_EQ(row.command, link->sent[0].command) << row.keyword;
        EXPECT_EQ(row.body, Sent(row.command).at(0)) << row.keyword;
    }
    // A keyword of no row sends nothing until the server lists it.
    link->sent.clear();
    Click("KW_ROOM_X");
    EXPECT_TRUE(link->sent.empty());
    const Bytes listed = protocol_test::Short("KW_ROOM_X,KW_BTN_CHANGE_SEAT");
    framework->PacketFromServer(19, listed.data(), static_cast<uint16_t>(listed.size()));
    Click("KW_ROOM_X");
    Click("KW_BTN_CHANGE_SEAT");
    EXPECT_EQ((std::vector<std::string>{"KW_ROOM_X", "KW_BTN_CHANGE_SEAT"}), framework->roomButtons);
    EXPECT_EQ(1u, Sent(CMDT_GAME_REQSIGNUP).size()) << "the listed button still does its own request";
}

TEST_F(Events, EnterInAnyEditSendsTheChat)
{
    framework->chatInput = "hello";
    Click(gameView, "KW_SOME_EDIT", 531);
    EXPECT_EQ(std::vector<std::string>{"hello"}, game->chatSends);
    EXPECT_EQ("", framework->chatInput);
    // The game may take the line: nothing is sent, the input is cleared.
    framework->chatInput = "again";
    game->takeChat = 1;
    Click(frame, "KW_CHAT_PANEL_BTN_SEND");
    EXPECT_EQ(2u, game->chatSends.size());
    EXPECT_EQ("", framework->chatInput);
    // An empty input sends nothing.
    game->takeChat = 0;
    Click(frame, "KW_OTHER_EDIT", 531);
    EXPECT_EQ(2u, game->chatSends.size());
}

TEST_F(Events, ListRowsOpenTheMenuOnARightClickInTheFrame)
{
    ListRowEvent row{};
    CopyEventKeyword(row.Keyword, "KW_USER_LIST");
    std::strcpy(row.RowKey, "4294967298");
    row.button = 1;
    EXPECT_EQ(0, framework->Host().OnEvent(frame, 13, &row, sizeof row));
    row.button = 0;
    framework->Host().OnEvent(frame, 13, &row, sizeof row);
    row.button = 1;
    framework->Host().OnEvent(gameView, 13, &row, sizeof row);
    std::strcpy(row.RowKey, "");
    framework->Host().OnEvent(frame, 13, &row, sizeof row);
    std::strcpy(row.RowKey, "12x");
    framework->Host().OnEvent(frame, 13, &row, sizeof row);
    std::strcpy(row.RowKey, "-1");
    framework->Host().OnEvent(frame, 13, &row, sizeof row);
    EXPECT_EQ((std::vector<std::pair<uint32_t, uint32_t>>{{2, 1}, {0, 0}, {0xFFFFFFFF, 0xFFFFFFFF}}),
              framework->menus);
}

TEST_F(Events, PopupLosesFocusOnAPressOutsideIt)
{
    ASSERT_EQ(1, framework->Modules().CreateFixed(kModuleMenu, 80, 60, framework, dir.Path().c_str()));
    auto* menu = dynamic_cast<GuiComponent*>(framework->Modules().Slot(kModuleMenu));
    menu->Window().Move(100, 100, 80, 60, 1);
    menu->Window().Show(1);
    int handled = 0;
    framework->OnWindowMessage(platform::WM_LBUTTONDOWN, 0, platform::MakeMouseLparam(120, 120), &handled);
    EXPECT_TRUE(menu->Window().IsVisible());
    framework->OnWindowMessage(platform::WM_LBUTTONDOWN, 0, platform::MakeMouseLparam(500, 500), &handled);
    EXPECT_FALSE(menu->Window().IsVisible());
    // A hidden popup gives up the keyboard focus.
    menu->Window().Show(1);
    menu->Window().View()->SetShellRole(kRoleFocus);
    menu->Window().Show(0);
    EXPECT_EQ(nullptr, framework->GetShellRole(kRoleFocus));
    // A popup is kept inside the framework's window.
    menu->Window().Move(5000, -50, 80, 60, 1);
    EXPECT_EQ(1024 - 80, menu->Window().Root()->GetX());
    EXPECT_EQ(0, menu->Window().Root()->GetY());
}

} // namespace
} // namespace shell_test
