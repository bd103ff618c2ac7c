// The client with its SDL back end on a virtual X display, driven by real X
// input: xdotool clicks at the screen rectangle the automation channel
// reports, and x_screenshot saves what the display shows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/ImageCodecs.h"
#include "tests/e2e/AutomationClient.h"
#include "tests/e2e/ScenarioTranscript.h"
#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/TempDir.h"

namespace {

using e2e_test::AutomationClient;
using testing_support::ChildProgram;

bool OnPath(const std::string& program)
{
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// An Xvfb display of its own: the first free number from one picked by the
// process id, so parallel tests do not meet.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        for (int n = 100 + getpid() % 300, tries = 0; tries < 50; ++n, ++tries) {
            if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
                std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            name_ = ":" + std::to_string(n);
            server_ = std::make_unique<ChildProgram>(
                std::vector<std::string>{},
                std::vector<std::string>{"/usr/bin/Xvfb", name_, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
            for (int i = 0; i < 100 && !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)); ++i)
                usleep(50000);
            return;
        }
    }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    std::unique_ptr<ChildProgram> server_;
};

int RunOnDisplay(const std::vector<std::string>& args, const std::string& display)
{
    ChildProgram program({"DISPLAY=" + display}, args);
    return program.Wait(30);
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

TEST(Xvfb, ARealClickAtTheReportedRectangleClosesTheClient)
{
    SKIP_WITHOUT_X();
    testing_support::TempDir dir;
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty());
    protocol_test::TableServerProcess server(
        "room_idle.scn", dir / "transcript.json", {"--write-launch", "XKEY", "--launch-dir", dir / "vellmora"});
    ASSERT_NE(0, server.Port());
    const std::string socket = dir / "channel/vm.sock";
    ChildProgram client({"VM_BACKEND=sdl", "DISPLAY=" + display.Name(), "XDG_RUNTIME_DIR=" + dir.Path(),
                         "VM_AUDIO_DEVICE=null", "VM_AUTOMATION=" + socket},
                        {e2e_test::ProgramPath(), "XKEY"});
    AutomationClient channel;
    ASSERT_TRUE(channel.Connect(socket, 30));
    int x = 0, y = 0, w = 0, h = 0;
    const std::string rect = channel.AskLast("rect KW_TITLE_BAR_BTN_CLOSE");
    ASSERT_EQ(4, std::sscanf(rect.c_str(), "ok %d %d %d %d", &x, &y, &w, &h)) << rect;

    // What the display shows: the window inside the screen, the button's
    // place drawn (not the black of the empty screen).
    const std::unique_ptr<Bitmap> image = ScreenPicture(dir / "screen.png", display.Name());
    ASSERT_NE(nullptr, image);
    ASSERT_EQ(1280, image->Width());
    EXPECT_NE(0u, image->Row(y + h / 2)[x + w / 2] & 0xFFFFFF);

    ASSERT_EQ(0, RunOnDisplay({"/usr/bin/xdotool", "mousemove", std::to_string(x + w / 2), std::to_string(y + h / 2),
                      "click", "1"},
                     display.Name()));
    EXPECT_EQ(0, client.Wait(20));
    const std::string transcript = testing_support::TempDir::Read(dir / "transcript.json");
    EXPECT_NE(std::string::npos, transcript.find("\"name\": \"CMDT_PLAYERLEAVE\""));
}

// A whole hand with real X input: the server's table verbs click by
// xdotool at the rectangles the channel reports (the own tile, the pung and
// win buttons), and a picture of the display shows the end panel's headline
// where the channel says it stands.
TEST(Xvfb, AFullHandPlayedWithRealClicksShowsTheEndPanel)
{
    SKIP_WITHOUT_X();
    testing_support::TempDir dir;
    VirtualDisplay display;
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
    ChildProgram client({"VM_BACKEND=sdl", "XDG_RUNTIME_DIR=" + dir.Path(), "VM_AUDIO_DEVICE=null",
                         "VM_AUTOMATION=" + socket},
                        {e2e_test::ProgramPath(), "XKEY"});

    // The server leaves once the end panel showed all it expects; the panel
    // stays up through the client's closing countdown.
    const auto serverLeft = [&] {
        return !e2e_test::LastTranscriptLine(testing_support::TempDir::Read(transcript), "\"cmd\": 11104").empty();
    };
    for (int i = 0; i < 1200 && !serverLeft() && server.Poll() < 0; ++i)
        usleep(50000);
    ASSERT_TRUE(serverLeft()) << testing_support::TempDir::Read(transcript);
    const std::string seen =
        e2e_test::LastTranscriptLine(testing_support::TempDir::Read(transcript), "\"event\": \"end-panel\"");
    const std::vector<int> panel = Numbers(e2e_test::TranscriptField(seen, "rect"));
    const std::vector<int> headline = Numbers(e2e_test::TranscriptField(seen, "headline"));
    ASSERT_EQ(4u, panel.size()) << seen;
    ASSERT_EQ(2u, headline.size()) << seen;
    const std::unique_ptr<Bitmap> image = ScreenPicture(dir / "screen.png", display.Name());
    ASSERT_NE(nullptr, image);

    // The headline's glyphs are drawn in the panel's text colour; the rest
    // of its line is the panel's background.
    int glyph = 0;
    const int left = panel[0] + headline[0], top = panel[1] + headline[1];
    for (int y = top; y < top + 16 && y < image->Height(); ++y)
        for (int x = left; x < left + 48 && x < image->Width(); ++x)
            glyph += (image->Row(y)[x] & 0xFFFFFF) == 0xFFCC88;
    EXPECT_GE(glyph, 20) << "no headline at " << left << "," << top;
    int above = 0;
    for (int x = left; x < left + 48; ++x)
        above += (image->Row(top - 4)[x] & 0xFFFFFF) == 0xFFCC88;
    EXPECT_EQ(0, above);

    EXPECT_EQ(0, client.Wait(30));
    for (int i = 0; i < 200 && server.Poll() < 0; ++i)
        usleep(50000);
    EXPECT_EQ(0, server.Poll()) << testing_support::TempDir::Read(transcript);
    e2e_test::ExpectExactTraffic(scenario, testing_support::TempDir::Read(transcript));
    EXPECT_NE(std::string::npos, testing_support::TempDir::Read(transcript).find("xdotool mousemove"));
}

}  // namespace
