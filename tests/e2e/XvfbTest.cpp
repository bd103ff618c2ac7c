// The client with its SDL back end on a virtual X display, driven by real X
// input: xdotool clicks at the screen rectangle the automation channel
// reports, and x_screenshot saves what the display shows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/ImageCodecs.h"
#include "tests/e2e/AutomationClient.h"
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

TEST(Xvfb, ARealClickAtTheReportedRectangleClosesTheClient)
{
    if (!OnPath("Xvfb") || !OnPath("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are not installed (scripts/deps.sh installs them)";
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
    const std::string shot = dir / "screen.png";
    ASSERT_EQ(0, RunOnDisplay({std::getenv("VM_X_SCREENSHOT"), shot}, display.Name()));
    const std::string png = testing_support::TempDir::Read(shot);
    const std::unique_ptr<Bitmap> image = ReadPNG(png.data(), png.size());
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

}  // namespace
