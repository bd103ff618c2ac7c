// The room's panels on a small layout: user-list columns and rows, the
// seats' faces and signs, the chat view, input and target, and the popups
// (player menu, emotion picker).
#include "engine/gui/uiTextCtrl.h"
#include "framework/browser/RichTextView.h"
#include "framework/browser/ChatColours.h"
#include "framework/room/GuiComponent.h"
#include "tests/framework/room/RoomLayout.h"
#include "tests/framework/room/RoomTestSupport.h"
#include "ui/controls/ListItemContainer.h"
#include "ui/controls/ListRow.h"
#include "ui/controls/PlayerFaceUI.h"
#include "ui/controls/ZoomBackUI.h"
#include "ui/controls/uiEditCtrl.h"
#include "ui/controls/uiListItr.h"
#include "ui/controls/uiListView.h"
#include "ui/controls/uiMenuCtrl.h"
#include "ui/controls/uiRichView.h"

namespace room_test {
namespace {

using protocol_test::Cat;
using protocol_test::U32;

const std::string kOwnKey = std::to_string(PlayerKey(kOwnNid, kOwnBid));
const std::string kBKey = std::to_string(PlayerKey(43, kOwnBid));

class Panels : public RoomFixture {
protected:
    std::string Layout() const override { return RoomLayout(); }

    uiListView* List() { return framework->Panels().GetUserList(); }
    std::string Cell(const std::string& key, const char* column)
    {
        ListRow* row = List()->GetRow(key.c_str());
        ListCell* cell = row ? List()->GetList()->GetCell(row, List()->GetColumnIndex(column)) : nullptr;
        return cell ? cell->text : "<none>";
    }
    // Framework message 3: the count, then the codes and the widths as
    // texts of bytes.
    void Columns(std::vector<uint8_t> codes)
    {
        std::string codeText(codes.begin(), codes.end()), widthText;
        for (size_t i = 0; i < codes.size(); ++i)
            widthText += static_cast<char>(30 + i);
        Message(3, Cat({{static_cast<uint8_t>(codes.size())}, protocol_test::Short(codeText),
                        protocol_test::Short(widthText)}));
    }
    template <class Control>
    Control* Find(const std::string& keyword)
    {
        return dynamic_cast<Control*>(framework->FindControl("", keyword.c_str()));
    }
    // The chat view's last line as text, pictures written as [NN].
    std::string LastChatLine()
    {
        auto* view = framework->Panels().GetChatView();
        auto* rich = view ? dynamic_cast<RichTextView*>(view->View()) : nullptr;
        if (rich == nullptr || rich->Document().Lines().empty())
            return "<none>";
        std::string text;
        for (const MarkupItem& item : rich->Document().Lines().back().items)
            text += item.kind == MarkupItem::kPicture ? "[" + std::to_string(item.picture) + "]" : item.text;
        return text;
    }
    // The colour of the chat view's last line (of its first text).
    uint32_t LastChatColour()
    {
        auto* view = framework->Panels().GetChatView();
        auto* rich = view ? dynamic_cast<RichTextView*>(view->View()) : nullptr;
        if (rich == nullptr || rich->Document().Lines().empty())
            return 0;
        for (const MarkupItem& item : rich->Document().Lines().back().items)
            if (item.kind == MarkupItem::kText)
                return item.colour;
        return 0;
    }
};

TEST_F(Panels, ColumnsAndRowsFollowTheServer)
{
    ASSERT_NE(nullptr, List());
    AddSelfAndB();
    Columns({2, 5, 99, 15, 4});
    // 99 has no definition: no column; 5 carries the HeadCols name.
    EXPECT_EQ((std::vector<std::string>{"2", "5", "15", "4"}), List()->GetColumnKeys());
    EXPECT_STREQ("新", List()->GetColumnInfo("5")->title);
    EXPECT_EQ(31, List()->GetColumnInfo("5")->width);  // the server's width
    // The rows come back after the columns changed.
    EXPECT_EQ("me", Cell(kOwnKey, "2"));
    EXPECT_EQ("B", Cell(kBKey, "2"));
    // Count 0 keeps the columns.
    Columns({});
    EXPECT_EQ(4u, List()->GetColumnKeys().size());
    // A score above 2^31 in full.
    PlayerSpec b;
    b.nid = 43;
    b.nickname = "B";
    b.seat = 1;
    b.score = 3000000000LL;
    AddPlayer(b);
    EXPECT_EQ("3000000000", Cell(kBKey, "15"));
    // A player leaving takes its row.
    Message(7, Cat({U32(kOwnBid), U32(43), protocol_test::Short("")}));
    EXPECT_EQ(nullptr, List()->GetRow(kBKey.c_str()));
    EXPECT_NE(nullptr, List()->GetRow(kOwnKey.c_str()));
}

TEST_F(Panels, FacesShowTheirPlayersAndRefuseOutsidePictures)
{
    PlayerSpec self;
    self.score = 3000000000LL;
    AddPlayer(self);
    auto* face = Find<PlayerFaceUI>("KW_PLAYER_FACE_0");
    ASSERT_NE(nullptr, face);
    EXPECT_TRUE(face->IsVisible());
    EXPECT_STREQ("昵称：me", face->GetParts().name->GetText());
    EXPECT_STREQ("积分：3000000000", face->GetParts().score->GetText());
    EXPECT_STREQ("等级：", face->GetParts().rank->GetText());
    ZoomBackUI* picture = face->GetParts().face;
    ASSERT_NE(nullptr, picture);
    for (const char* bad : {"../../etc/passwd", "/etc/passwd", "C:\\x.png", "http://x/y.png"}) {
        log.Clear();
        EXPECT_EQ(0, framework->SetFaceImage(kOwnNid, kOwnBid, 4, bad));
        EXPECT_FALSE(picture->IsVisible()) << bad;
        EXPECT_TRUE(log.Has("is not a file beside the program")) << bad;
    }
    EXPECT_EQ(0, framework->SetFaceImage(kOwnNid, kOwnBid, 4, "Faces/malem.jpg"));
    EXPECT_FALSE(picture->IsVisible());
    EXPECT_EQ(1, framework->SetFaceImage(kOwnNid, kOwnBid, 4, "Faces/1.png"));
    EXPECT_TRUE(picture->IsVisible());
    framework->ClearFaceImage(kOwnNid, kOwnBid, 4);
    EXPECT_FALSE(picture->IsVisible());
    // The own player leaving hides the face.
    Message(7, Cat({U32(kOwnBid), U32(kOwnNid), protocol_test::Short("")}));
    EXPECT_FALSE(face->IsVisible());
}

TEST_F(Panels, FriendAndDiamondSigns)
{
    AddSelfAndB();
    PlayerInfo* b = framework->FindPlayerById(43, kOwnBid);
    GUI* sign = Find<GUI>("KW_SIGN_FRIEND_1");
    GUI* button = Find<GUI>("KW_BTN_FRIEND_1");
    ASSERT_NE(nullptr, sign);
    ASSERT_NE(nullptr, button);
    struct Case {
        uint8_t relation;
        bool sign, button;
        int32_t frame;
    };
    const Case cases[] = {{1, true, false, 0}, {3, true, false, 1}, {2, false, true, -1}, {0, false, true, -1}};
    for (const Case& c : cases) {
        b->SetRelation(c.relation);
        EXPECT_EQ(1, framework->ShowFriendSign(43, kOwnBid));
        EXPECT_EQ(c.sign, sign->IsVisible() != 0) << int(c.relation);
        EXPECT_EQ(c.button, button->IsVisible() != 0) << int(c.relation);
        if (c.frame >= 0) {
            EXPECT_EQ(c.frame, sign->GetCurrentFrameIndex()) << int(c.relation);
        }
    }
    // 4 hides the button and leaves the sign.
    b->SetRelation(1);
    framework->ShowFriendSign(43, kOwnBid);
    b->SetRelation(4);
    framework->ShowFriendSign(43, kOwnBid);
    EXPECT_TRUE(sign->IsVisible());
    EXPECT_FALSE(button->IsVisible());
    // The own player's sign is never touched.
    GUI* ownButton = Find<GUI>("KW_BTN_FRIEND_0");
    const int before = ownButton->IsVisible();
    EXPECT_EQ(1, framework->ShowFriendSign(kOwnNid, kOwnBid));
    EXPECT_EQ(before, ownButton->IsVisible());

    // Members: level 1 frame 0, 2 and more frame 1, 0 unchanged.
    GUI* zuan = Find<GUI>("KW_SIGN_ZUAN_1");
    PlayerSpec member;
    member.nid = 43;
    member.seat = 1;
    for (int32_t level : {0, 1, 2, 5}) {
        member.memberLevel = level;
        AddPlayer(member);
        zuan->Show(0);
        framework->ShowDiamondSign(43, kOwnBid);
        EXPECT_EQ(level > 0, zuan->IsVisible() != 0) << level;
        if (level > 0) {
            EXPECT_EQ(level == 1 ? 0 : 1, zuan->GetCurrentFrameIndex()) << level;
        }
    }
}

TEST_F(Panels, ChatLinesInputAndTarget)
{
    AddSelfAndB();
    framework->PrintChatLine(0xFFFF8000, "hello");
    EXPECT_EQ("hello", LastChatLine());
    EXPECT_EQ(0xFFFF8000u, LastChatColour());
    // The column lies on the dark chat page: the chat's colours are written
    // as given, pale ones too; only a colour too dark to read there (its
    // contrast with the page below 3:1) is written in the page's light text.
    struct PaleCase {
        uint32_t colour, shown;
    };
    const PaleCase colours[] = {{0xFFFFFFFF, 0xFFFFFFFF},   // white (a notice, a gift line's -1)
                                {0x00FFFFFF, 0xFFFFFFFF},   // the screenshot line's white (no alpha drawn)
                                {0xFFF7EB82, 0xFFF7EB82},   // a quick phrase
                                {0xFFFF00FF, 0xFFFF00FF},   // the game's system lines
                                {0xFF6A6A6A, 0xFF6A6A6A},   // the darkest grey at 3:1 or more
                                {0xFF696969, chat_colours::kLightText},
                                {0xFF0000FF, chat_colours::kLightText},   // pure blue: 1.9:1
                                {0xFF000000, chat_colours::kLightText}};  // a typed line's black
    for (const PaleCase& c : colours) {
        framework->PrintChatLine(c.colour, "line");
        EXPECT_EQ(c.shown, LastChatColour()) << std::hex << c.colour;
    }
    framework->PrintSystemLine(0xFFFFFFFF, "notice");
    EXPECT_EQ(0xFFFFFFFFu, LastChatColour());
    // The page is dark enough for the colours the chat is given to read
    // well (4.5:1, the ratio for body text): white, pale yellow, magenta,
    // and the light text a dark colour becomes.
    for (uint32_t given : {0xFFFFFFFFu, 0xFFF7EB82u, 0xFFFF00FFu, chat_colours::kLightText})
        EXPECT_GE(chat_colours::Contrast(given, chat_colours::kChatPageColour), 4.5) << std::hex << given;
    framework->LoadEmotionPath("Emotion");
    const Bytes chat = Cat({{1}, U32(0xFF00FF00), U32(kOwnBid), U32(43), protocol_test::Short("hi /05e")});
    framework->OnPacketChatMsg(chat.data(), chat.size());
    EXPECT_EQ("B说:hi [5]", LastChatLine());

    // The input: escaped when read, cleared and refilled.
    framework->uiGameFramework::SetChatInput("a<b>&amp;");
    EXPECT_EQ("a&lt;b&gt;&amp;", framework->uiGameFramework::GetChatInput());
    framework->uiGameFramework::SetChatInput(nullptr);
    EXPECT_EQ("", framework->uiGameFramework::GetChatInput());
    framework->InsertEmotionCode(5);
    framework->InsertEmotionCode(12);
    framework->InsertEmotionCode(123);
    EXPECT_EQ("/05e/12e/123e", framework->uiGameFramework::GetChatInput());

    // The target: another player is named; the own player means everybody.
    auto* to = Find<uiTextCtrl>("KW_CHAT_PANEL_TEXT_CHAT_TO");
    framework->SetChatTarget(43, kOwnBid);
    EXPECT_STREQ("To:B", to->GetText());
    TakeRequests();
    framework->SendChat(0, "psst");
    std::vector<Request> sent = TakeRequests();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(Cat({{0}, U32(0), U32(kOwnBid), U32(43)}), Bytes(sent[0].body.begin(), sent[0].body.begin() + 13));
    framework->SetChatTarget(kOwnNid, kOwnBid);
    EXPECT_STREQ("", to->GetText());
    framework->SendChat(0, "all");
    sent = TakeRequests();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(1, sent[0].body[0]);
}

TEST_F(Panels, ThePlayerMenuHoldsTheEntriesOfItsPlayer)
{
    AddSelfAndB();
    framework->FindPlayerById(43, kOwnBid)->SetRelation(3);
    ASSERT_EQ(1, framework->uiGameFramework::OpenPlayerMenu(43, kOwnBid));
    auto* menu = dynamic_cast<uiMenuCtrl*>(
        framework->Modules().FindControlInModule(framework->Modules().Slot(kModuleMenu), "KW_FWMENU"));
    ASSERT_NE(nullptr, menu);
    // Entries are kept for reuse: the shown ones count.
    auto shown = [menu] {
        int n = 0;
        for (int32_t i = 0; i < menu->GetItemCount(); ++i)
            n += menu->GetItem(i)->IsVisible() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(8, shown());
    ASSERT_EQ(1, framework->uiGameFramework::OpenPlayerMenu(kOwnNid, kOwnBid));
    EXPECT_EQ(1, shown());
    // Unknown players and players away from the table get no menu.
    EXPECT_EQ(0, framework->uiGameFramework::OpenPlayerMenu(99, kOwnBid));
    // The menu opens at the cursor, within the main window.
    auto* module = dynamic_cast<GuiComponent*>(framework->Modules().Slot(kModuleMenu));
    EXPECT_EQ(1, framework->ShowPlayerMenu());
    EXPECT_TRUE(module->Window().IsVisible());
    framework->OnPlayerMenuCommand(1, 7);
    EXPECT_FALSE(module->Window().IsVisible());
}

TEST_F(Panels, TheEmotionPickerOpensAboveItsButton)
{
    ASSERT_EQ(1, framework->uiGameFramework::ShowEmotionPicker(1));
    auto* module = dynamic_cast<GuiComponent*>(framework->Modules().Slot(kModuleEmotion));
    ASSERT_NE(nullptr, module);
    EXPECT_TRUE(module->Window().IsVisible());
    const GUI* root = module->Window().Root();
    GUI* button = framework->FindControl("", "KW_BTN_EMOTION");
    // Above the button (its top at 600), kept inside the window.
    EXPECT_EQ(600 - 150, root->GetY());
    EXPECT_LE(root->GetX() + root->GetWidth(), framework->GetWidth());
    EXPECT_GE(root->GetX(), 0);
    (void)button;
    framework->uiGameFramework::ShowEmotionPicker(0);
    EXPECT_FALSE(module->Window().IsVisible());
}

// The picker lies in the room's column right of the game view's place,
// inside the window's rim (as wide as the view's place lies in from the
// window's left edge): where the column is a little narrower than the
// picker and the rim, the picker lies against the rim, over the edge of the
// view's place, and its right edge never covers the rim, where the window's
// frame would give way to the grid's last column. A column narrower than
// the picker leaves it centred above its button.
TEST_F(Panels, TheEmotionPickerKeepsTheWindowsRimInSight)
{
    ASSERT_EQ(1, framework->uiGameFramework::ShowEmotionPicker(1));
    auto* module = dynamic_cast<GuiComponent*>(framework->Modules().Slot(kModuleEmotion));
    ASSERT_NE(nullptr, module);
    const GUI* root = module->Window().Root();
    GUI* place = framework->FindFrameControl("", "KW_GAME_VIEW");
    GUI* button = framework->FindControl("", "KW_BTN_EMOTION");
    ASSERT_NE(nullptr, place);
    const int32_t rim = place->GetWindowX() - framework->GetWindowX();
    ASSERT_EQ(4, rim);
    const int32_t width = root->GetWidth(), inside = framework->GetWidth() - rim;
    const int32_t centred = button->GetWindowX() - framework->GetWindowX() + button->GetWidth() / 2 - width / 2;
    struct Case {
        int32_t columnLeft;  // the view place's right edge
        int32_t pickerLeft;
    };
    const Case cases[] = {
        {inside - width - 1, inside - width - 1},  // room to spare
        {inside - width, inside - width},          // the last that fits inside the rim
        {inside - width + 1, inside - width},      // the first that would cover it
        {inside - width + rim, inside - width},    // the last the picker is as wide as
        {inside - width + rim + 1, centred},       // a column narrower than the picker
    };
    for (const Case& c : cases) {
        place->SetSize(c.columnLeft - rim, place->GetHeight());
        ASSERT_EQ(1, framework->uiGameFramework::ShowEmotionPicker(1));
        EXPECT_EQ(c.pickerLeft, root->GetX()) << "column from " << c.columnLeft;
        EXPECT_LE(root->GetX() + width, inside) << "column from " << c.columnLeft;
    }
}

} // namespace
} // namespace room_test
