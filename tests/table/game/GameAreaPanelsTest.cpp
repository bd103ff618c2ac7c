// The game area's own screen on the real game view: the settings box and
// the screenshot, the quick-phrase menu, the side panel's tabs, the history
// rows and the speech bubbles.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/graphics/Rect.h"
#include "engine/gui/uiTextCtrl.h"
#include "table/game/uiEmote.h"
#include "table/game/uiEmoteView.h"
#include "tests/support/LogCapture.h"
#include "tests/table/game/GameAreaFixture.h"
#include "ui/controls/uiEditCtrl.h"
#include "ui/controls/uiPushButton.h"
#include "ui/controls/uiScrollBar.h"

namespace {

using GameAreaScreen = GameAreaFixture;

uiPushButton* Push(GameAreaTestHost& host, const char* keyword)
{
    return static_cast<uiPushButton*>(host.Control(keyword));
}

TEST_F(GameAreaScreen, SettingsBoxShowsAnimationInvertedAndSavesWhatItSays)
{
    area->Settings().ani = 1;
    area->Settings().wndTop = 2;
    Click("TitleBarBtnSetup");
    EXPECT_TRUE(Shown("MessageBoxSet"));
    EXPECT_EQ(0, Push(host, "PushBtnAni")->GetChecked());
    EXPECT_EQ(0, Push(host, "PushBtnWndTop")->GetChecked()) << "WNDTOP 2 is not on top";
    Push(host, "PushBtnAni")->SetChecked(1);
    Push(host, "PushBtnSound")->SetChecked(0);
    Click("SetBtnOk");
    EXPECT_FALSE(Shown("MessageBoxSet"));
    EXPECT_EQ(0, area->Settings().ani);
    EXPECT_EQ(0, area->Settings().snd);
    ASSERT_FALSE(host.topmost.empty());
    EXPECT_FALSE(host.topmost.back());
    const std::string saved = testing_support::TempDir::Read(dir / "Config.ini");
    EXPECT_NE(std::string::npos, saved.find("ANI = 0")) << saved;
    EXPECT_NE(std::string::npos, saved.find("SND = 0")) << saved;
    // Cancel changes nothing.
    Click("TitleBarBtnSetup");
    Push(host, "PushBtnSound")->SetChecked(1);
    Click("SetBtnCancel");
    EXPECT_FALSE(Shown("MessageBoxSet"));
    EXPECT_EQ(0, area->Settings().snd);
    // Exactly 1 is on top.
    area->Settings().wndTop = 1;
    area->ApplySettings(false);
    EXPECT_TRUE(host.topmost.back());
}

std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

TEST_F(GameAreaScreen, ScreenshotsAreNamedByTimeAndNeverOverwritten)
{
    host.now = LocalTime(2020, 1, 31, 8, 5, 7);
    host.RunFrames(1);
    const std::string first = area->TakeScreenshot();
    EXPECT_EQ(dir / "2020-01-31-08-05-07.jpg", first);
    ASSERT_TRUE(std::filesystem::exists(first));
    EXPECT_GT(std::filesystem::file_size(first), 1000u);
    const std::string second = area->TakeScreenshot();
    EXPECT_EQ(dir / "2020-01-31-08-05-07-1.jpg", second);
    ASSERT_EQ(2u, host.chat.size());
    EXPECT_EQ("【系统提示】图片已保存在桌面上为:" + first + " 00FFFFFF", host.chat[0]);
    EXPECT_EQ((std::vector<std::string>{first, second}), host.blogPaths);
    // Without a desktop the home folder took the picture: the line says so.
    host.chat.clear();
    host.desktopIsDesktop = false;
    const std::string third = area->TakeScreenshot();
    ASSERT_EQ(1u, host.chat.size());
    EXPECT_EQ("【系统提示】图片已保存在主文件夹中为:" + third + " 00FFFFFF", host.chat[0]);
    // A folder that cannot be written: no file, no "saved" line.
    host.chat.clear();
    host.desktop = dir / "missing";
    EXPECT_EQ("", area->TakeScreenshot());
    ASSERT_EQ(1u, host.chat.size());
    EXPECT_EQ("【系统提示】截图保存失败 00FFFFFF", host.chat[0]);
}

TEST_F(GameAreaScreen, PhraseMenuWaitsThreeSecondsAfterAPhrase)
{
    uiEmoteView* menu = area->PhraseMenu();
    ASSERT_NE(nullptr, menu);
    EXPECT_FALSE(menu->IsVisible());
    EXPECT_EQ(1, Click("SpeakMenu"));
    EXPECT_TRUE(menu->IsVisible());
    area->OnChildNotify(menu, 1596, 2, 3);   // phrase 3 chosen
    ASSERT_EQ(1u, host.sent.size());
    EXPECT_EQ(1031, host.sent[0].id);
    EXPECT_EQ((std::vector<uint8_t>{3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}), host.sent[0].body);
    area->OnChildNotify(menu, 1596, 0, 0);
    EXPECT_FALSE(menu->IsVisible());
    host.tick += 3000;
    Click("SpeakMenu");
    EXPECT_FALSE(menu->IsVisible()) << "3000 ms after the phrase";
    host.tick += 1;
    Click("SpeakMenu");
    EXPECT_TRUE(menu->IsVisible());
    // A press elsewhere hides it.
    area->OnChildNotify(host.Control("KW_GAME_VIEW"), 36, 1, 0);
    EXPECT_FALSE(menu->IsVisible());
}

// The quick-phrase menu opens beside the side panel: what it shows (its
// crop area and scroll bar reach past its own width) ends where the panel
// begins, wherever its parts lie inside it.
TEST_F(GameAreaScreen, ThePhraseMenuEndsWhereTheSidePanelBegins)
{
    uiEmoteView* menu = area->PhraseMenu();
    ASSERT_NE(nullptr, menu);
    GUI* panel = host.Control("VariousPanel");
    ASSERT_NE(nullptr, panel);
    GUI* bar = menu->Bar();
    for (const int32_t shift : {0, 10}) {
        SCOPED_TRACE(shift);
        static_cast<GUI*>(bar)->SetPos(bar->GetX() + shift, bar->GetY());
        Click("SpeakMenu");
        ASSERT_TRUE(menu->IsVisible());
        int32_t right = menu->GetWindowRect().right;
        for (GUI* part = menu->GetNextChild(nullptr); part != nullptr; part = menu->GetNextChild(part))
            right = std::max(right, part->GetWindowRect().right);
        EXPECT_GT(right, menu->GetWindowRect().right) << "no part reaches past the menu";
        EXPECT_EQ(panel->GetWindowRect().left, right);
        Click("SpeakMenu");
        ASSERT_FALSE(menu->IsVisible());
    }
}

// The quick-phrase menu as a person sees it: the phrase under the mouse
// reads through its highlight, and every phrase fits beside the scroll bar
// (the last one too, once the list is scrolled to its end).
TEST_F(GameAreaScreen, ThePhraseUnderTheMouseReadsThroughItsHighlightAndEveryPhraseFits)
{
    Click("BtnChatPanel");
    Click("SpeakMenu");
    uiEmoteView* menu = area->PhraseMenu();
    ASSERT_TRUE(menu->IsVisible());
    ASSERT_EQ(8u, menu->List()->Count());
    host.RunFrames(2);
    // It opens on whole phrases: each lies inside its crop area or wholly
    // below it, none cut by the crop's foot.
    const Rect crop = menu->List()->GetParent()->GetWindowRect();
    size_t shown = 0;
    for (size_t i = 0; i < menu->List()->Count(); ++i) {
        const Rect line = menu->List()->Item(static_cast<int32_t>(i))->GetWindowRect();
        shown += line.bottom <= crop.bottom;
        EXPECT_TRUE(line.bottom <= crop.bottom || line.top >= crop.bottom)
            << "phrase " << i << " from " << line.top << " to " << line.bottom << ", the crop's foot at " << crop.bottom;
    }
    EXPECT_EQ(7u, shown);
    const Rect item = menu->List()->Item(2)->GetWindowRect();
    // What the menu shows before the highlight comes.
    const Rect whole = menu->GetWindowRect();
    std::vector<uint32_t> under;
    for (int32_t y = whole.top; y < whole.bottom; ++y)
        for (int32_t x = whole.left; x < whole.right; ++x)
            under.push_back(host.PixelAt(x, y));
    host.Scene().Move(item.left + 40, (item.top + item.bottom) / 2);
    host.RunFrames(6);   // the highlight glides there in 3 steps
    GUI* bar = menu->List()->Bar();
    ASSERT_TRUE(bar->IsVisible());
    const Rect lit = bar->GetWindowRect();
    EXPECT_LE(lit.top, item.top + 2);
    // The highlight's inside lets most of what lies under it through: at the
    // row's left margin it moves the pixel less than half of the way from
    // what was there to its own colour (a gold between D8B25A and B8923E).
    {
        const int32_t x = lit.left + 2, y = (lit.top + lit.bottom) / 2;
        const uint32_t before = under[static_cast<size_t>(y - whole.top) * whole.Width() + (x - whole.left)];
        const uint32_t now = host.PixelAt(x, y);
        const int gold[] = {0x4C, 0xA2, 0xC8};  // blue, green, red
        int moved = 0, way = 0;
        for (int c = 0; c < 3; ++c) {
            const int from = static_cast<int>((before >> (8 * c)) & 0xFF), to = static_cast<int>((now >> (8 * c)) & 0xFF);
            if (std::abs(gold[c] - from) > std::abs(way)) {
                way = gold[c] - from;
                moved = to - from;
            }
        }
        ASSERT_GT(std::abs(way), 64) << "the menu's ground is too like the highlight to tell";
        EXPECT_LT(2 * moved * (way > 0 ? 1 : -1), std::abs(way))
            << std::hex << "was " << before << ", now " << now << ": the highlight is nearly opaque";
        EXPECT_GT(moved * (way > 0 ? 1 : -1), 0) << "no highlight shows";
    }
    // The highlight alone: its colour at the row's left margin, where no
    // text is. The phrase's strokes differ from it clearly.
    const uint32_t plain = host.PixelAt(lit.left + 2, (lit.top + lit.bottom) / 2);
    int strokes = 0;
    for (int32_t y = lit.top + 2; y < lit.bottom - 2; ++y)
        for (int32_t x = item.left + 2; x < item.left + 120; ++x) {
            const uint32_t p = host.PixelAt(x, y);
            int diff = 0;
            for (int shift : {0, 8, 16})
                diff += std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((plain >> shift) & 0xFF));
            strokes += diff > 120;
        }
    EXPECT_GT(strokes, 40) << "the highlighted phrase's text does not show";
    host.SavePng(dir / "phrase_highlight.png");

    // Scrolled to the end, every phrase's text ends left of the scroll bar,
    // and the last row lies inside the menu.
    const Rect scroll = menu->Bar()->GetWindowRect();
    for (int i = 0; i < 12; ++i)
        host.Scene().Wheel(item.left + 40, item.top, -120);
    host.RunFrames(2);
    for (size_t i = 0; i < menu->List()->Count(); ++i) {
        auto* text = dynamic_cast<uiTextCtrl*>(menu->List()->Item(static_cast<int32_t>(i)));
        ASSERT_NE(nullptr, text);
        EXPECT_LE(text->GetWindowRect().left + text->GetMeasuredWidth(), scroll.left) << "phrase " << i;
    }
    const Rect last = menu->List()->Item(7)->GetWindowRect();
    EXPECT_GE(last.top, whole.top);
    EXPECT_LE(last.top + dynamic_cast<uiTextCtrl*>(menu->List()->Item(7))->GetMeasuredHeight(), whole.bottom);
}

TEST_F(GameAreaScreen, PhraseListVolumesAndVoices)
{
    testing_support::LogCapture log;
    const std::string list = dir.Write(
        "SpeakList.xml",
        "<SpeakList><movie cmdid=\"0\" contents=\"hi\" speakm=\"game.snd_M_Phrase0\" mvol=\"-5\" wvol=\"80\"/>"
        "<movie cmdid=\"5\" contents=\"yo\" speakm=\"game.snd_M_Phrase1\" speakw=\"game.snd_W_Phrase1\"/></SpeakList>");
    ASSERT_EQ(1, area->LoadSpeakListFrom(list));
    uiEmoteView* menu = area->PhraseMenu();
    ASSERT_EQ(2u, menu->Count());
    EXPECT_EQ(0, menu->GetPhraseVolume(0, 1));
    EXPECT_EQ(80, menu->GetPhraseVolume(0, 0));
    EXPECT_EQ(0, menu->GetPhraseVolume(-1, 1));
    EXPECT_EQ(0, menu->GetPhraseVolume(2, 1));
    EXPECT_TRUE(log.Has("phrase 1 has cmdid 5"));
    // A female speaker of a phrase without a female voice: no voice, but the
    // bubble and the chat line.
    const size_t played = host.Scene().PlayedEffects().size();
    std::vector<uint8_t> b;
    Put<int32_t>(b, 0);
    Put<int32_t>(b, 0);
    Put<int32_t>(b, 1);
    EXPECT_EQ(1, View(1031, b));
    EXPECT_EQ(played, host.Scene().PlayedEffects().size());
    EXPECT_TRUE(Shown("QP_SPEAK_0"));   // seat 1 is view seat 0
    ASSERT_EQ(1u, host.chat.size());
    EXPECT_EQ("p1说:hi FFF7EB82", host.chat[0]);
    // From a seat nobody sits at: the phrase alone.
    host.players.erase(1);
    host.chat.clear();
    View(1031, b);
    EXPECT_EQ("hi FFF7EB82", host.chat.at(0));
    // A list that does not parse leaves the menu empty.
    EXPECT_EQ(0, area->LoadSpeakListFrom(dir.Write("bad.xml", "<SpeakList><movie")));
    EXPECT_EQ(0u, menu->Count());
}

TEST_F(GameAreaScreen, SidePanelTabsRaiseAndLower)
{
    GUI* panel = host.Control("VariousPanel");
    // The trust button (30 high) at its layout place, 144 above the area's
    // foot, above the lowered panel; above the raised one it keeps a gap of
    // 4 from the panel's top (a panel over it took trust from a player on
    // the chat page).
    GUI* trust = host.Control("KW_BTN_TRUST");
    ASSERT_EQ(30, trust->GetHeight());
    EXPECT_EQ(656, panel->GetY());
    EXPECT_EQ(738 - 144, trust->GetY());
    EXPECT_TRUE(Shown("BtnUp"));
    Click("BtnChatPanel");
    // Raised as high as the right seat's longest tile column (from y 100,
    // four kongs and the tiles left: 478) and the settlement centred on the
    // area (its foot at 544, and a gap) leave room: to the area's foot, with
    // the chat input strip along the panel's own foot.
    EXPECT_EQ(548, panel->GetY());
    EXPECT_EQ(548 - 4 - 30, trust->GetY());
    EXPECT_EQ(738 - 548, panel->GetHeight());
    EXPECT_EQ(panel->GetHeight() - 36, host.Control("BaseDi")->GetY());
    EXPECT_EQ(panel->GetHeight() - 36 - 36, host.Control("ChatPanel")->GetHeight());
    EXPECT_TRUE(Shown("ChatPanel"));
    EXPECT_TRUE(Shown("KW_CHAT_PANEL_RICH_VIEW"));
    EXPECT_FALSE(Shown("UserPanel"));
    EXPECT_FALSE(Shown("BtnUp"));
    EXPECT_TRUE(Shown("BtnDrop"));
    Click("BtnHistoryPanel");
    EXPECT_TRUE(Shown("HistoryPanel"));
    EXPECT_FALSE(Shown("ChatPanel"));
    Click("BtnDrop");
    EXPECT_EQ(656, panel->GetY());
    EXPECT_EQ(738 - 144, trust->GetY());
    EXPECT_TRUE(Shown("HistoryPanel")) << "the current tab's page stays";
    EXPECT_TRUE(Shown("BtnUp"));
    Click("BtnUp");
    EXPECT_EQ(548, panel->GetY());
    EXPECT_EQ(548 - 4 - 30, trust->GetY());
    EXPECT_TRUE(Shown("HistoryPanel"));
    EXPECT_FALSE(Shown("UserPanel"));
}

// The chat page's box takes what is typed into it with the mouse and the
// keyboard, and its line goes to the framework's chat input on Enter or on
// a send button, which the framework then sends.
TEST_F(GameAreaScreen, TheChatPageBoxTakesTypingAndHandsItsLineOn)
{
    Click("BtnChatPanel");
    host.RunFrames(1);
    auto* box = dynamic_cast<uiEditCtrl*>(host.Control("ChatBox"));
    ASSERT_NE(nullptr, box) << "the chat page's input box is no edit box";
    ASSERT_TRUE(Shown("ChatBox"));
    const Rect place = box->GetWindowRect();
    // It writes inside its frame, clear of the frame's 4-pixel rim.
    const Rect frame = host.Control("ChatBoxBack")->GetWindowRect();
    EXPECT_TRUE(place.left >= frame.left + 4 && place.top >= frame.top + 4 && place.right <= frame.right - 4 &&
                place.bottom <= frame.bottom - 4)
        << place.left << "," << place.top << " " << place.right << "," << place.bottom << " in the frame "
        << frame.left << "," << frame.top << " " << frame.right << "," << frame.bottom;
    host.Scene().Click((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    host.Scene().Type(u8"你好 ab");
    host.RunFrames(1);
    EXPECT_STREQ("你好 ab", box->GetText());
    EXPECT_EQ(0, area->OnControlEvent(531, 0, 0, "EditCtrl", 0, "ChatBox"));
    ASSERT_EQ(1u, host.chatInputs.size());
    EXPECT_EQ("你好 ab", host.chatInputs[0]);
    EXPECT_STREQ("", box->GetText());
    // The send button hands on a line the same way; an empty box hands
    // nothing (the framework then sends its own column's line).
    box->SetText("again", 0, 0);
    EXPECT_EQ(0, Click("KW_CHAT_PANEL_BTN_SEND"));
    EXPECT_EQ(0, Click("KW_CHAT_PANEL_BTN_SEND"));
    ASSERT_EQ(2u, host.chatInputs.size());
    EXPECT_EQ("again", host.chatInputs[1]);
    // A hidden page's box keeps its line.
    box->SetText("later", 0, 0);
    Click("BtnUserList");
    EXPECT_EQ(0, Click("KW_CHAT_PANEL_BTN_SEND"));
    EXPECT_EQ(2u, host.chatInputs.size());
}

// The own bubble keeps clear of the buttons over the own row, the claim
// buttons and, in trust, 取消托管 (a phrase over 碰 hid it, and the press
// went through the bubble): while they show and it reaches across their
// place it lies a gap above them, and it goes back beside the own name when
// they go (clear of the settlement's place), or where it ends short of
// their place.
TEST_F(GameAreaScreen, TheOwnBubbleKeepsClearOfTheButtonsOverTheOwnRow)
{
    area->ShowPhraseBubble(1, "各位，不好意思，我要离开一会儿");
    GUI* bubble = host.Control("QP_SPEAK_1");
    GUI* name = host.Control("KW_PLAYER_NAME_1");
    const auto foot = [bubble] { return bubble->GetY() + bubble->GetHeight(); };
    const int32_t besideName = name->GetY() + name->GetHeight() + 6;
    for (const char* keyword : {"KW_ACT_PANEL", "KW_BTN_NOT_TRUST"}) {
        SCOPED_TRACE(keyword);
        GUI* buttons = host.Control(keyword);
        ASSERT_FALSE(buttons->IsVisible());
        EXPECT_EQ(besideName, foot());
        ASSERT_TRUE(RectsOverlap(bubble->GetWindowRect(), buttons->GetWindowRect())) << "nothing to keep clear of";
        buttons->Show(1);
        host.RunFrames(1);
        EXPECT_FALSE(RectsOverlap(bubble->GetWindowRect(), buttons->GetWindowRect()));
        EXPECT_EQ(buttons->GetY() - 4, foot());
        EXPECT_FALSE(RectsOverlap(bubble->GetWindowRect(), name->GetWindowRect()));
        // The place moved to end at the bubble's right edge, then one pixel
        // further, under it.
        struct Case {
            int32_t under;
            bool lifted;
        };
        const int32_t placeX = buttons->GetX();
        for (const Case c : {Case{0, false}, Case{1, true}}) {
            SCOPED_TRACE(c.under);
            buttons->SetPos(bubble->GetX() + bubble->GetWidth() - c.under, buttons->GetY());
            area->PlacePhraseBubbles();
            EXPECT_EQ(c.lifted ? buttons->GetY() - 4 : besideName, foot());
        }
        buttons->SetPos(placeX, buttons->GetY());
        buttons->Show(0);
        host.RunFrames(1);
        EXPECT_EQ(besideName, foot());
    }
}

TEST_F(GameAreaScreen, HistoryRowsStackInTheOrderPlayersSit)
{
    // Own seat 2 first, then view seats 2, 0 and 3 (server 3, 1, 0).
    for (int seat : {2, 3, 1, 0})
        area->OnPlayerFlag(static_cast<uint32_t>(100 + seat), 0, 0);
    GUI* row1 = host.Control("History1");
    const int32_t h = row1->GetHeight();
    const auto line = [&](const char* k) { return (host.Control(k)->GetY() - row1->GetY()) / (h + 8); };
    EXPECT_EQ(5, row1->GetX());
    EXPECT_EQ(20, row1->GetY());
    EXPECT_EQ(90, host.Control("Score1")->GetX());
    EXPECT_EQ(1, line("History2"));
    EXPECT_EQ(2, line("History0"));
    EXPECT_EQ(3, line("History3"));
    EXPECT_EQ(line("History0"), (host.Control("AllScore0")->GetY() - host.Control("AllScore1")->GetY()) / (h + 8));
    EXPECT_EQ("p3", Text("History2"));
    EXPECT_EQ("0", Text("Score2"));
    EXPECT_TRUE(Shown("NameField0"));
    // Row 2 leaves: row 0 moves up to line 1, row 3 to line 2.
    area->OnPlayerLeave(103, 0, "");
    EXPECT_EQ("", Text("History2"));
    EXPECT_EQ(1, line("History0"));
    EXPECT_EQ(2, line("History3"));
    EXPECT_FALSE(Shown("NameField2"));
}

// The history tab's header stands one line above the own row, as each row
// stands a line above the next, in every column: as high as a row, and as
// far above the own row as a row's height and the gap between rows.
TEST_F(GameAreaScreen, TheHistoryHeaderIsALineAboveTheOwnRow)
{
    for (int seat : {2, 3})
        area->OnPlayerFlag(static_cast<uint32_t>(100 + seat), 0, 0);
    const char* columns[][3] = {{"HistoryHeadName", "History1", "History2"},
                                {"HistoryHeadScore", "Score1", "Score2"},
                                {"HistoryHeadTotal", "AllScore1", "AllScore2"}};
    for (const auto& column : columns) {
        GUI* head = host.Control(column[0]);
        GUI* own = host.Control(column[1]);
        GUI* next = host.Control(column[2]);
        ASSERT_NE(nullptr, head);
        EXPECT_EQ(own->GetHeight(), head->GetHeight()) << column[0];
        EXPECT_EQ(next->GetY() - own->GetY(), own->GetY() - head->GetY()) << column[0];
    }
}

// The players tab lists every seated player, the own seat first, with the
// room's score, follows a changed score while it shows and drops a player
// who left.
TEST_F(GameAreaScreen, ThePlayersTabListsTheSeatedPlayersWithTheirScores)
{
    host.players[3].score = 1200;
    for (int seat : {2, 3, 1, 0})
        area->OnPlayerFlag(static_cast<uint32_t>(100 + seat), 0, 0);
    ASSERT_TRUE(Shown("UserPanel"));
    EXPECT_EQ("本家", Text("UserSeat1"));
    EXPECT_EQ("p2", Text("UserName1"));
    EXPECT_EQ("下家", Text("UserSeat2"));
    EXPECT_EQ("p3", Text("UserName2"));
    EXPECT_EQ("1200", Text("UserScore2"));
    EXPECT_EQ("p0", Text("UserName3"));
    EXPECT_EQ("p1", Text("UserName0"));
    EXPECT_LT(host.Control("UserName1")->GetY(), host.Control("UserName2")->GetY()) << "the own seat first";
    host.players[3].score = -35;
    host.RunFrames(1);
    EXPECT_EQ("-35", Text("UserScore2"));
    area->OnPlayerLeave(103, 0, "");
    EXPECT_EQ("", Text("UserName2"));
    EXPECT_EQ("", Text("UserSeat2"));
}

// The bubbles keep clear of the seats' names and winds and of each other:
// the left one after the left seat's wind, the right one before the right
// seat's, the top one centred, all three in a row above the settlement's
// place; the own one beside the own name. A long phrase wraps at the
// text's line limit; the bubble is its text and a margin of 12.
TEST_F(GameAreaScreen, BubblesSitBesideTheirSeatsClearOfEachOther)
{
    for (int view = 0; view < 4; ++view)
        area->ShowPhraseBubble(view, view == 2 ? "各位，不好意思，我要离开一会儿" : "hello");
    std::vector<Rect> kept, bubbles;
    for (int view = 0; view < 4; ++view) {
        for (const char* stem : {"KW_PLAYER_NAME_", "KW_MEN_FENG_"})
            kept.push_back(host.Control(stem + std::to_string(view))->GetWindowRect());
        GUI* bubble = host.Control("QP_SPEAK_" + std::to_string(view));
        GUI* text = host.Control("SP_TEXT_" + std::to_string(view));
        SCOPED_TRACE(view);
        EXPECT_TRUE(bubble->IsVisible());
        EXPECT_EQ(text->GetWidth() + 24, bubble->GetWidth());
        EXPECT_EQ(text->GetHeight() + 24, bubble->GetHeight());
        EXPECT_LE(text->GetWidth(), 96);
        EXPECT_EQ(bubble->GetX() + (bubble->GetWidth() - text->GetWidth()) / 2, text->GetX());
        bubbles.push_back(bubble->GetWindowRect());
    }
    EXPECT_GT(bubbles[2].Height(), bubbles[0].Height()) << "the long phrase takes two lines";
    const Rect wind0 = host.Control("KW_MEN_FENG_0")->GetWindowRect();
    const Rect wind2 = host.Control("KW_MEN_FENG_2")->GetWindowRect();
    EXPECT_EQ(wind0.right + 4, bubbles[0].left);
    EXPECT_EQ(wind2.left - 4, bubbles[2].right);
    EXPECT_EQ(bubbles[0].bottom, bubbles[2].bottom);
    EXPECT_EQ(bubbles[0].bottom, bubbles[3].bottom);
    const Rect view = host.Control("KW_GAME_VIEW")->GetWindowRect();
    EXPECT_NEAR(view.left + view.Width() / 2, bubbles[3].left + bubbles[3].Width() / 2, 1);
    for (size_t i = 0; i < bubbles.size(); ++i) {
        for (const Rect& k : kept)
            EXPECT_FALSE(RectsOverlap(bubbles[i], k)) << "bubble " << i;
        for (size_t j = i + 1; j < bubbles.size(); ++j)
            EXPECT_FALSE(RectsOverlap(bubbles[i], bubbles[j])) << i << " " << j;
    }
    EXPECT_EQ((std::pair<uint32_t, uint32_t>{13, 3}), host.countdowns.back());
    area->OnCountdown(13u, 0u);
    EXPECT_FALSE(Shown("QP_SPEAK_3"));
    area->ShowPhraseBubble(4, "x");
    area->ShowPhraseBubble(0, "");
    EXPECT_EQ(4u, host.countdowns.size());
}

}  // namespace
