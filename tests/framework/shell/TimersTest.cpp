// The close countdown, the per-player countdowns, the close request,
// maximising, resizing and the centre advertisement.
#include <iterator>

#include "engine/graphics/GraphicsApi.h"
#include "engine/resources/ResourceManager.h"
#include "framework/FrameworkMain.h"
#include "tests/framework/shell/ShellTestSupport.h"

namespace shell_test {
namespace {

// Drives the framework by hand: the tests call OnTimer, PacketFromServer and OnConnectState
// themselves, so no real time passes and one call stands for one tick. What the framework does is
// read back from the records of the test doubles: commands in link->sent, destroys, chatLines and
// moves on the framework, and countdowns, messages and centerAds on the game. Start has to succeed
// before the framework is used, and the close tests also need the connected state, which
// StartConnected sets up. The records grow over a whole test, so expected counts are running
// totals unless a test clears them.
class Timers : public ShellFixture {
protected:
    // Started with a launch block and a connected link.
    void StartConnected()
    {
        WriteLaunch("KEY", LaunchBlock("127.0.0.1", "4000"));
        ASSERT_TRUE(Start("vellmora KEY"));
        framework->OnConnectState(kConnectStateConnected);
        ASSERT_TRUE(framework->IsConnected());
    }
    int Leaves() const
    {
        // Each comparison adds 0 or 1. The whole send history is scanned, so a test that expects a
        // second leave compares with 2, not 1.
        int count = 0;
        for (const auto& s : link->sent)
            count += s.command == 11101;
        return count;
    }
};

TEST_F(Timers, CloseCountdownPrintsTenLinesAndLeavesOnce)
{
    StartConnected();
    // The leave goes out at once, before the first tick. Ticks 1 to 10 print one line each and
    // must not destroy anything; only the eleventh does.
    framework->CloseClient(10);
    EXPECT_EQ(1, Leaves());
    for (int tick = 1; tick <= 10; ++tick) {
        framework->OnTimer(kCloseTimer);
        EXPECT_EQ(0, framework->destroys) << tick;
    }
    ASSERT_EQ(10u, framework->chatLines.size());
    EXPECT_NE(std::string::npos, framework->chatLines.front().find("10"));
    EXPECT_NE(std::string::npos, framework->chatLines.back().find("1"));
    framework->OnTimer(kCloseTimer);
    EXPECT_EQ(1, framework->destroys);
    // The countdown's own close does not leave a second time.
    EXPECT_EQ(1, Leaves());
    // A new connection may leave again.
    framework->OnConnectState(kConnectStateConnected);
    // A countdown of 0 needs no tick to leave. The total rises to 2 only because the connected
    // state was reported again after the first leave.
    framework->CloseClient(0);
    EXPECT_EQ(2, Leaves());
}

TEST_F(Timers, CountdownsReportEachSecondDownToZero)
{
    StartConnected();
    // SetCountdown answers 1 when it leaves a countdown running and 0 when it is given zero
    // seconds, here with nothing to stop and below after the countdown has run out.
    EXPECT_EQ(0, framework->SetCountdown(5, 0));
    EXPECT_EQ(1, framework->SetCountdown(5, 3));
    uint32_t left = 0;
    EXPECT_EQ(1, framework->GetCountdown(5, &left));
    EXPECT_EQ(3u, left);
    // The out pointer is optional; with null the call still tells whether the countdown runs.
    EXPECT_EQ(1, framework->GetCountdown(5, nullptr));
    // Five ticks give only four reports, 3, 2, 1 and 0. The report of 0 ends the countdown, so the
    // fifth tick finds nothing to report.
    for (int tick = 0; tick < 5; ++tick)
        framework->OnTimer(kCountdownTimer);
    EXPECT_EQ((std::vector<std::pair<uint32_t, uint32_t>>{{5, 3}, {5, 2}, {5, 1}, {5, 0}}), game->countdowns);
    EXPECT_EQ(0, framework->GetCountdown(5, &left));
    EXPECT_EQ(0, framework->SetCountdown(5, 0));
    // A game that answers non-zero stops the countdown at once.
    game->countdowns.clear();
    // Both countdowns are reported once at 9 and then dropped, so the second tick adds nothing.
    // Stopping the first must not make the same tick skip the second.
    game->stopCountdown = 1;
    framework->SetCountdown(1, 9);
    framework->SetCountdown(2, 9);
    framework->OnTimer(kCountdownTimer);
    framework->OnTimer(kCountdownTimer);
    EXPECT_EQ((std::vector<std::pair<uint32_t, uint32_t>>{{1, 9}, {2, 9}}), game->countdowns);
    // Other timers are ignored.
    EXPECT_EQ(0, framework->OnTimer(12345));
}

TEST_F(Timers, StopEndsTheTimersAndTellsTheGame)
{
    StartConnected();
    framework->CloseClient(3);
    // Clears what starting and closing sent to the game, so that the message expected below can
    // only come from Stop.
    game->messages.clear();
    EXPECT_EQ(0, framework->Stop());
    EXPECT_EQ(1, game->stops);
    EXPECT_EQ(std::vector<uint32_t>{2}, game->messages);
    // With the close countdown stopped, a close in a game is refused again.
    const uint8_t body[] = {10, 0, 0, 0};
    framework->PacketFromServer(10, body, sizeof body);
    EXPECT_EQ(0, framework->RequestClose());
    uiGameFramework* current = nullptr;
    // Without a current framework the call answers non-zero and the pointer stays null; zero means
    // success.
    EXPECT_NE(0, GetFramework(&current));
    EXPECT_EQ(nullptr, current);
    SetCurrentFramework(framework);
    EXPECT_EQ(0, GetFramework(&current));
    EXPECT_EQ(framework, current);
    // The current framework is reached through free functions and so outlives the fixture. It is
    // cleared here so that no pointer to this test's framework is left behind.
    SetCurrentFramework(nullptr);
}

// One row of the close request table: the state to set up, whether the game takes the event, and
// the answer RequestClose must give.
struct CloseCase {
    const char* name;
    bool connected;
    bool inGame;
    bool countdown;
    int gameTakesClick;
    int allowed;
};

TEST_F(Timers, RequestCloseTable)
{
    // Two things refuse a close: being connected and in a game with no close countdown running, or
    // the game taking the event. The last row is refused although it is neither connected nor in a
    // game.
    const CloseCase cases[] = {
        {"idle and connected", true, false, false, 0, 1},
        {"in a game, connected", true, true, false, 0, 0},
        {"in a game, countdown running", true, true, true, 0, 1},
        {"in a game, not connected", false, true, false, 0, 1},
        {"the game takes the close", false, false, false, 1, 0},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLaunch("KEY", LaunchBlock("127.0.0.1", "4000"));
        ASSERT_TRUE(Start("vellmora KEY"));
        if (c.connected)
            framework->OnConnectState(kConnectStateConnected);
        if (c.inGame) {
            const uint8_t body[] = {10, 0, 0, 0};  // framework message 10: a game starts
            framework->PacketFromServer(10, body, sizeof body);
        }
        if (c.countdown)
            framework->CloseClient(5);
        game->takeEvents = c.gameTakesClick;
        // Taken after the countdown is started, because CloseClient sends a leave of its own that
        // must not count against the request.
        const size_t sentBefore = link->sent.size();
        EXPECT_EQ(c.allowed, framework->RequestClose());
        if (!c.allowed) {
            EXPECT_EQ(sentBefore, link->sent.size()) << "a refused close sends nothing";
        }
        // RequestClose only answers; whether it allows the close or not, it posts none itself.
        EXPECT_EQ(0, framework->closePosts);
        // Each row needs a framework of its own, so the old one is let go and the pointer cleared
        // before the next Start sets it again.
        delete framework->Detach(0);
        framework = nullptr;
    }
}

TEST_F(Timers, MaximiseAndRestore)
{
    StartConnected();
    framework->SetStartSize(1024, 738);
    // Maximised, the window is the game's area plus the frame around the
    // game view (208 x 38 in this layout), centred on the work area and never
    // larger than it; without an area it fills the work area. Restored, it
    // takes the start size, centred.
    struct Case {
        const char* name;
        int on;
        platform::WindowRect work;
        int32_t area;  // 1: the game's area is 1024 x 738, 0: none
        // Given as x, y, width and height, whereas the work area is left, top, right and bottom.
        TestFramework::Rect window;
    };
    // In the first row the window is 1024 + 208 = 1232 by 738 + 38 = 776, placed at (1280 - 1232)
    // / 2 = 24 and (1024 - 776) / 2 = 124. The restored row adds the work area's origin: 20 + (758
    // - 738) / 2 = 30. In the last row -1 / 2 gives 0, where rounding down would give -1.
    const Case cases[] = {
        {"area and frame, centred", 1, {0, 0, 1280, 1024}, 1, {24, 124, 1232, 776}},
        {"a work area that just holds it", 1, {0, 0, 1232, 776}, 1, {0, 0, 1232, 776}},
        {"one pixel short on each axis: clamped", 1, {0, 0, 1231, 775}, 1, {0, 0, 1231, 775}},
        {"no area: the work area", 1, {0, 0, 1280, 1024}, 0, {0, 0, 1280, 1024}},
        {"restored", 0, {10, 20, 1034, 778}, 1, {10, 30, 1024, 738}},
        {"restored, rounding towards zero", 0, {0, 0, 1023, 737}, 1, {0, 0, 1024, 738}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        framework->work = c.work;
        game->areaWidth = c.area ? 1024 : 0;
        game->areaHeight = c.area ? 738 : 0;
        EXPECT_EQ(1, framework->SetMaximized(c.on));
        EXPECT_EQ(c.window, framework->moves.back());
    }
    // The title bar's double click toggles.
    int32_t value = 0;
    framework->Host().OnEvent(0, 3011, &value, sizeof value);
    // Every SetMaximized call above moved the window exactly once, so the toggle accounts for the
    // one extra move.
    EXPECT_EQ(std::size(cases) + 1, framework->moves.size());
}

TEST_F(Timers, ResizeMovesTheModulesAndTheGame)
{
    ASSERT_TRUE(Start("vellmora KEY REPLAYMODE"));
    const int before = game->resizes;
    framework->SetSize(1200, 800);
    EXPECT_EQ(before + 1, game->resizes);
    EXPECT_EQ(7, framework->Resize(1200, 800)) << "the game's answer after the resize";
    GUI* view = framework->FindControl("FW", "KW_GAME_VIEW");
    ASSERT_NE(nullptr, view);
    // The view loses the 208 x 38 frame, leaving 992 x 762, and the game is given the same size as
    // the view.
    EXPECT_EQ(1200 - 208, view->GetWidth());
    EXPECT_EQ(800 - 38, view->GetHeight());
    EXPECT_EQ(view->GetWidth(), game->GetWidth());
    EXPECT_EQ(view->GetHeight(), game->GetHeight());
    GUI* area = framework->FindControl("GV", "KW_GAME_AREA");
    EXPECT_EQ(4, area->GetWindowX());
    EXPECT_EQ(34, area->GetWindowY());
}

TEST_F(Timers, CentreAdvertisement)
{
    ASSERT_TRUE(Start("vellmora KEY REPLAYMODE"));
    GUI* ad = framework->FindControl("", "KW_GAME_CENTER_AD");
    ASSERT_NE(nullptr, ad);
    // With no picture file the call answers 0 and the control stays hidden.
    EXPECT_EQ(0, framework->ShowCenterAd());
    EXPECT_FALSE(ad->IsVisible());
    // A picture of our own at Ad/Ad.png.
    std::filesystem::create_directories(dir / "Ad");
    // VM_DATA_DIR must be set, since a std::string cannot be built from the null that getenv
    // otherwise returns.
    std::filesystem::copy_file(ResolvePath(std::string(std::getenv("VM_DATA_DIR")) + "/Res/Loading.bmp"),
                               dir / "Ad/Ad.png");
    EXPECT_EQ(1, framework->ShowCenterAd());
    EXPECT_TRUE(ad->IsVisible());
}

// Framework message 18, place 2: the "Ad" folder is made, the game fetches
// the picture into Ad/Ad.png, and the advertisement shows what the file
// holds now, read again each time.
TEST_F(Timers, CentreAdvertisementMessageHasTheGameFetchThePicture)
{
    ASSERT_TRUE(Start("vellmora KEY REPLAYMODE"));
    GUI* ad = framework->FindControl("", "KW_GAME_CENTER_AD");
    ASSERT_NE(nullptr, ad);
    // The body is the place as one byte followed by the address as a Short string.
    const auto advertise = [&](uint8_t place, const std::string& url) {
        const protocol_test::Bytes body = protocol_test::Cat({{place}, protocol_test::Short(url)});
        framework->PacketFromServer(18, body.data(), static_cast<uint16_t>(body.size()));
    };
    // The resource manager hands the texture handle back as a pointer, hence the casts; a missing
    // texture counts as width 0.
    const auto shownWidth = [] {
        const auto texture = static_cast<uint32_t>(
            reinterpret_cast<uintptr_t>(GetResourceManager().GetResourceObject(kResTexture, "Framework.CenterAd")));
        return texture != 0 ? GetTextureWidth(texture, 1) : 0;
    };
    const std::string file = dir / "Ad/Ad.png";
    // The size of the picture the test game writes when asked to fetch. Changing it between
    // messages shows which picture was loaded.
    game->adWidth = 40;
    game->adHeight = 20;
    advertise(2, "http://ads.example/a.png");
    ASSERT_EQ(1u, game->centerAds.size());
    EXPECT_EQ("http://ads.example/a.png", game->centerAds[0].first);
    EXPECT_EQ(file, game->centerAds[0].second);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Ad"));
    EXPECT_TRUE(ad->IsVisible());
    EXPECT_EQ(40, shownWidth());
    // The path stays the same, so a texture kept from the first message would still be 40 wide.
    game->adWidth = 60;
    advertise(2, "http://ads.example/b.png");
    EXPECT_EQ(60, shownWidth()) << "the new picture, not the one read before";
    // A fetch that left no file hides the advertisement.
    std::filesystem::remove(file);
    game->adWidth = 0;
    advertise(2, "http://ads.example/c.png");
    EXPECT_EQ(3u, game->centerAds.size());
    EXPECT_FALSE(ad->IsVisible());
    // Place 3 is no place: nothing happens.
    advertise(3, "http://ads.example/d.png");
    EXPECT_EQ(3u, game->centerAds.size());
}

TEST_F(Timers, CentreAdvertisementMessageWithoutItsControlDoesNothing)
{
    // This layout keeps the game view and its area, with the same 4 + 204 by 34 + 4 frame, but has
    // no KW_GAME_CENTER_AD control.
    UseLayout(R"(<Layout>
  <GUI Key="KW_FRAMEWORK" Type="Gui" Caption="frame" Offset="0,0" EndOffset="0,0">
    <GUI Type="Gui" Keyword="KW_GAME_VIEW" Caption="view place" Offset="4,34" EndOffset="-204,-4"/>
  </GUI>
  <GUI Key="KW_GAME_VIEW" Type="Gui" Caption="view" Offset="0,0" EndOffset="0,0">
    <GUI Type="Gui" Keyword="KW_GAME_AREA" Caption="area" Offset="0,0" EndOffset="0,0"/>
  </GUI>
</Layout>)");
    ASSERT_TRUE(Start("vellmora KEY REPLAYMODE"));
    const protocol_test::Bytes body = protocol_test::Cat({{2}, protocol_test::Short("http://ads.example/a.png")});
    framework->PacketFromServer(18, body.data(), static_cast<uint16_t>(body.size()));
    // The missing control has to be noticed before anything else is done: no fetch is asked for
    // and no folder is made.
    EXPECT_TRUE(game->centerAds.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "Ad"));
}

} // namespace
} // namespace shell_test
