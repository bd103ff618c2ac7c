// The client with its SDL back end on a virtual X display, driven by real X
// input: xdotool clicks at the screen rectangle the automation channel
// reports, and x_screenshot saves what the display shows.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/ImageCodecs.h"
#include "tests/e2e/AutomationClient.h"
#include "tests/e2e/ProgramEnvironment.h"
#include "tests/e2e/ScenarioTranscript.h"
#include "tests/e2e/ScreenDump.h"
#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/Deadline.h"
#include "tests/support/TempDir.h"
// Last: Xlib's macros (None, Status, True...) stay out of the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using e2e_test::AutomationClient;
using testing_support::ChildProgram;

bool OnPath(const std::string& program)
{
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// An Xvfb display of its own: the server picks a free number and writes it
// on a pipe once it takes clients (-displayfd).
class VirtualDisplay {
public:
    explicit VirtualDisplay(const testing_support::Deadline& deadline)
    {
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0)
            return;
        // The server's end stays open across its exec.
        const int serverEnd = fcntl(ready[1], F_DUPFD, 3);
        close(ready[1]);
        server_ = std::make_unique<ChildProgram>(
            std::vector<std::string>{},
            std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", std::to_string(serverEnd), "-screen", "0",
                                     "1280x1024x24", "-nolisten", "tcp", "-noreset"});
        close(serverEnd);
        std::string number;
        pollfd in{ready[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos && poll(&in, 1, static_cast<int>(deadline.Left() * 1000)) > 0) {
            char chunk[16];
            const ssize_t n = read(ready[0], chunk, sizeof chunk);
            if (n <= 0)
                break;
            number.append(chunk, static_cast<size_t>(n));
        }
        close(ready[0]);
        if (number.find('\n') != std::string::npos)
            name_ = ":" + number.substr(0, number.find('\n'));
    }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    std::unique_ptr<ChildProgram> server_;
};

int RunOnDisplay(const std::vector<std::string>& args, const std::string& display)
{
    ChildProgram program({"DISPLAY=" + display}, args);
    return program.Wait(testing_support::Scaled(60));
}

// The picture of the display, read back; null when it could not be taken.
std::unique_ptr<Bitmap> ScreenPicture(const std::string& file, const std::string& display)
{
    if (RunOnDisplay({std::getenv("VM_X_SCREENSHOT"), file}, display) != 0)
        return nullptr;
    const std::string png = testing_support::TempDir::Read(file);
    return ReadPNG(png.data(), png.size());
}

// The numbers of a transcript list such as [12, 34].
std::vector<int> Numbers(const std::string& list)
{
    std::vector<int> out;
    for (size_t at = list.find_first_of("-0123456789"); at != std::string::npos;
         at = list.find_first_of("-0123456789", list.find_first_not_of("-0123456789", at)))
        out.push_back(std::atoi(list.c_str() + at));
    return out;
}

#define SKIP_WITHOUT_X()                                                                    \
    if (!OnPath("Xvfb") || !OnPath("xdotool"))                                                \
        GTEST_SKIP() << "Xvfb and xdotool are not installed (scripts/deps.sh installs them)"

// The client on a display of its own, logged in to an idle room, with its
// automation channel connected.
class IdleClientOnDisplay : public testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_X();
        display = std::make_unique<VirtualDisplay>(deadline);
        ASSERT_FALSE(display->Name().empty());
        server = std::make_unique<protocol_test::TableServerProcess>(
            "room_idle.scn", dir / "transcript.json",
            std::vector<std::string>{"--write-launch", "XKEY", "--launch-dir", dir / "vellmora"});
        ASSERT_NE(0, server->Port());
        const std::string socket = dir / "channel/vm.sock";
        client = std::make_unique<ChildProgram>(
            e2e_test::ProgramEnvironment(dir.Path(), socket, {"VM_BACKEND=sdl", "DISPLAY=" + display->Name()}),
            std::vector<std::string>{e2e_test::ProgramPath(), "XKEY"});
        ASSERT_TRUE(channel.Connect(socket, deadline.Left()));
    }

    const testing_support::Deadline deadline{180};
    testing_support::TempDir dir;
    std::unique_ptr<VirtualDisplay> display;
    std::unique_ptr<protocol_test::TableServerProcess> server;
    std::unique_ptr<ChildProgram> client;
    AutomationClient channel;
};

TEST_F(IdleClientOnDisplay, ARealClickAtTheReportedRectangleClosesTheClient)
{
    int x = 0, y = 0, w = 0, h = 0;
    const std::string rect = channel.AskLast("rect KW_TITLE_BAR_BTN_CLOSE");
    ASSERT_EQ(4, std::sscanf(rect.c_str(), "ok %d %d %d %d", &x, &y, &w, &h)) << rect;

    // What the display shows once the window is up: the window inside the
    // screen, the button's place drawn (not the black of the empty screen).
    std::unique_ptr<Bitmap> image;
    const auto buttonDrawn = [&] {
        image = ScreenPicture(dir / "screen.png", display->Name());
        return image && image->Width() == 1280 && (image->Row(y + h / 2)[x + w / 2] & 0xFFFFFF) != 0;
    };
    ASSERT_TRUE(deadline.Until(buttonDrawn)) << "the close button at " << x << "," << y << " was never drawn";

    ASSERT_EQ(0, RunOnDisplay({"/usr/bin/xdotool", "mousemove", std::to_string(x + w / 2), std::to_string(y + h / 2),
                      "click", "1"},
                     display->Name()));
    EXPECT_EQ(0, client->Wait(deadline.Left()));
    // The server has read the leave once it has seen the close and ended.
    EXPECT_EQ(0, server->Wait(deadline.Left()));
    const std::string transcript = testing_support::TempDir::Read(dir / "transcript.json");
    EXPECT_NE(std::string::npos, transcript.find("\"name\": \"CMDT_PLAYERLEAVE\""));
}

// A press the title bar takes after the button was already released (the
// press travels through the message queue; a quick click's release can
// overtake it) must not leave a window drag running: the window stays put
// and the mouse goes on reaching the controls under it. The channel's click
// is such a press: it reaches the window with no button held on the display.
TEST_F(IdleClientOnDisplay, ATitleBarPressHandledAfterItsReleaseLeavesTheWindowWhereItIs)
{
    const std::string before = channel.AskLast("rect KW_FW_BACK");
    ASSERT_EQ(0u, before.rfind("ok ", 0)) << before;
    ASSERT_EQ(0u, channel.AskLast("click KW_TITLE_BAR").rfind("ok ", 0));
    // The mouse rests on one button, then on another: the tip shows the
    // second button's text only when the mouse moved over the window, not
    // with it. The tip's text ("" while hidden).
    std::string tipText;
    const auto restOn = [&](const std::string& button) {
        int x = 0, y = 0, w = 0, h = 0;
        const std::string rect = channel.AskLast("rect " + button);
        if (std::sscanf(rect.c_str(), "ok %d %d %d %d", &x, &y, &w, &h) != 4)
            return std::string();
        if (RunOnDisplay({"/usr/bin/xdotool", "mousemove", std::to_string(x + w / 2), std::to_string(y + h / 2)},
                         display->Name()) != 0)
            return std::string();
        const std::string previous = tipText;
        const testing_support::Deadline shown{30};
        shown.Until([&] {
            const bool running = client->Running();
            const e2e_test::ScreenDump dump = e2e_test::ReadDump(channel.Ask("dump KW_FW_TIP KW_TIP_TEXT"));
            tipText = dump.Shown("KW_FW_TIP") ? dump.Text("KW_TIP_TEXT") : std::string();
            return (!tipText.empty() && tipText != previous) || !running;
        });
        return tipText;
    };
    const std::string more = restOn("KW_PROP_VIEW_BTN_MORE");
    EXPECT_FALSE(more.empty()) << "no tip on the first button";
    const std::string prev = restOn("KW_PROP_VIEW_BTN_PREV");
    EXPECT_FALSE(prev.empty()) << "no tip on the second button";
    EXPECT_NE(more, prev);
    EXPECT_EQ(before, channel.AskLast("rect KW_FW_BACK"));
    channel.Ask("close");
}

// A taskbar that reads the window's legacy name (WM_NAME, typed STRING or
// COMPOUND_TEXT) finds the title the window gives in UTF-8 (_NET_WM_NAME),
// not its UTF-8 bytes read as Latin-1.
TEST_F(IdleClientOnDisplay, TheWindowsLegacyNameReadsAsItsTitle)
{
    std::string windows;
    if (FILE* search = popen(("DISPLAY=" + display->Name() + " /usr/bin/xdotool search --pid " +
                              std::to_string(client->Pid()) + " --name .")
                                 .c_str(),
                             "r")) {
        char line[64];
        while (std::fgets(line, sizeof line, search) != nullptr)
            windows += line;
        pclose(search);
    }
    ASSERT_FALSE(windows.empty()) << "no named window of the client";
    Display* x = XOpenDisplay(display->Name().c_str());
    ASSERT_NE(nullptr, x);
    const Window window = std::strtoul(windows.c_str(), nullptr, 10);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* utf8 = nullptr;
    XGetWindowProperty(x, window, XInternAtom(x, "_NET_WM_NAME", False), 0, 1024, False,
                       XInternAtom(x, "UTF8_STRING", False), &type, &format, &count, &after, &utf8);
    const std::string title = utf8 != nullptr ? reinterpret_cast<const char*>(utf8) : "";
    XFree(utf8);
    XTextProperty legacy{};
    ASSERT_NE(0, XGetWMName(x, window, &legacy));
    char** texts = nullptr;
    int pieces = 0;
    const int converted = Xutf8TextPropertyToTextList(x, &legacy, &texts, &pieces);
    const std::string read = converted >= 0 && pieces > 0 ? texts[0] : "";
    char* typeName = XGetAtomName(x, legacy.encoding);
    const std::string encoding = typeName;
    XFree(typeName);
    if (texts != nullptr)
        XFreeStringList(texts);
    XFree(legacy.value);
    XCloseDisplay(x);
    EXPECT_EQ(e2e_test::U(u8"Vellmora麻将"), title);
    EXPECT_EQ(title, read) << "WM_NAME typed " << encoding;
    channel.Ask("close");
}

// SIGTERM stops the client on a real display, as it stops any program: the
// toolkit under the window layer must not swallow it.
TEST_F(IdleClientOnDisplay, SigtermStopsTheClient)
{
    ASSERT_EQ(0u, channel.AskLast("rect KW_TITLE_BAR_BTN_CLOSE").rfind("ok ", 0));
    ASSERT_EQ(0, kill(client->Pid(), SIGTERM));
    EXPECT_EQ(128 + SIGTERM, client->Wait(deadline.Left()));
}

// The headline's glyphs in the panel's text colour within its first 48x16
// pixels at (left, top); none on the line just above.
int HeadlineGlyphs(const Bitmap& image, int left, int top)
{
    int glyph = 0;
    for (int y = top; y < top + 16 && y < image.Height(); ++y)
        for (int x = left; x < left + 48 && x < image.Width(); ++x)
            glyph += (image.Row(y)[x] & 0xFFFFFF) == 0xFFCC88;
    return glyph;
}

// A whole hand with real X input: the server's table verbs click by
// xdotool at the rectangles the channel reports (the own tile, the pung and
// win buttons), and a picture of the display shows the end panel's headline
// where the channel says it stands.
TEST(Xvfb, AFullHandPlayedWithRealClicksShowsTheEndPanel)
{
    SKIP_WITHOUT_X();
    const testing_support::Deadline deadline(300);
    testing_support::TempDir dir;
    VirtualDisplay display(deadline);
    ASSERT_FALSE(display.Name().empty());
    // The server runs xdotool on this display.
    setenv("DISPLAY", display.Name().c_str(), 1);
    const std::string scenario = "full_hand_discard_win.scn";
    const std::string socket = dir / "channel/vm.sock";
    const std::string transcript = dir / "transcript.json";
    protocol_test::TableServerProcess server(
        scenario, transcript,
        {"--write-launch", "XKEY", "--launch-dir", dir / "vellmora", "--automation", socket, "--x-clicks"});
    ASSERT_NE(0, server.Port());
    ChildProgram client(e2e_test::ProgramEnvironment(dir.Path(), socket, {"VM_BACKEND=sdl"}),
                        {e2e_test::ProgramPath(), "XKEY"});

    // The server leaves once the end panel showed all it expects; the panel
    // stays up through the client's closing countdown.
    const auto serverLeft = [&] {
        return !e2e_test::LastTranscriptLine(testing_support::TempDir::Read(transcript), "\"cmd\": 11104").empty();
    };
    deadline.Until([&] { return serverLeft() || server.Poll() >= 0; });
    ASSERT_TRUE(serverLeft()) << testing_support::TempDir::Read(transcript);
    const std::string seen =
        e2e_test::LastTranscriptLine(testing_support::TempDir::Read(transcript), "\"event\": \"end-panel\"");
    const std::vector<int> panel = Numbers(e2e_test::TranscriptField(seen, "rect"));
    const std::vector<int> headline = Numbers(e2e_test::TranscriptField(seen, "headline"));
    ASSERT_EQ(4u, panel.size()) << seen;
    ASSERT_EQ(2u, headline.size()) << seen;

    // The display catches up with what the channel saw within a frame or so.
    const int left = panel[0] + headline[0], top = panel[1] + headline[1];
    std::unique_ptr<Bitmap> image;
    const auto headlineShown = [&] {
        image = ScreenPicture(dir / "screen.png", display.Name());
        return image && HeadlineGlyphs(*image, left, top) >= 20;
    };
    EXPECT_TRUE(deadline.Until(headlineShown)) << "no headline at " << left << "," << top;
    ASSERT_NE(nullptr, image);
    int above = 0;
    for (int x = left; x < left + 48; ++x)
        above += (image->Row(top - 4)[x] & 0xFFFFFF) == 0xFFCC88;
    EXPECT_EQ(0, above);

    EXPECT_EQ(0, client.Wait(deadline.Left()));
    deadline.Until([&] { return server.Poll() >= 0; });
    EXPECT_EQ(0, server.Poll()) << testing_support::TempDir::Read(transcript);
    e2e_test::ExpectExactTraffic(scenario, testing_support::TempDir::Read(transcript));
    EXPECT_NE(std::string::npos, testing_support::TempDir::Read(transcript).find("xdotool mousemove"));
}

}  // namespace
