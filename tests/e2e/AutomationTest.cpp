// The automation channel of the running client: where it listens and with
// what rights, its answers to good and bad requests, and a click that takes
// the real road (the title bar's close button ends the program, which
// leaves the room once).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/ImageCodecs.h"
#include "tests/e2e/AutomationClient.h"
#include "tests/e2e/ProgramEnvironment.h"
#include "tests/framework/shell/ProgramRun.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/Deadline.h"
#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/support/TempDir.h"

namespace {

using e2e_test::AutomationClient;
using testing_support::ChildProgram;
using protocol_test::TableServerProcess;

class AutomationTest : public ::testing::Test {
protected:
    // Starts the server with the scenario and the client with the channel
    // at the socket path.
    void Start(const std::string& socket, const std::string& scenario = "room_idle.scn")
    {
        server = std::make_unique<TableServerProcess>(
            scenario, dir / "transcript.json",
            std::vector<std::string>{"--write-launch", "AUTOKEY", "--launch-dir", dir / "vellmora", "--automation",
                                     socket});
        ASSERT_NE(0, server->Port());
        client = std::make_unique<ChildProgram>(
            e2e_test::ProgramEnvironment(dir.Path(), socket, {"VM_LOG_DIR=" + dir.Path()}),
            std::vector<std::string>{e2e_test::ProgramPath(), "AUTOKEY"});
    }

    // What a test waits for (the program's start, a click's effect, its end)
    // comes within this, however busy the machine.
    const testing_support::Deadline deadline{180};
    testing_support::TempDir dir;
    std::unique_ptr<TableServerProcess> server;
    std::unique_ptr<ChildProgram> client;
};

TEST_F(AutomationTest, AnswersRequestsAndClicksThroughTheInputPath)
{
    const std::string folder = dir / "channel";
    const std::string socket = folder + "/vm.sock";
    Start(socket);
    AutomationClient channel;
    ASSERT_TRUE(channel.Connect(socket, deadline.Left()));
    struct stat st {};
    ASSERT_EQ(0, lstat(folder.c_str(), &st));
    EXPECT_EQ(0700u, st.st_mode & 07777);
    ASSERT_EQ(0, lstat(socket.c_str(), &st));
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(0600u, st.st_mode & 07777);

    // Rectangles on the screen; the headless window's client area starts
    // where the work area centres it.
    const std::vector<std::string> rect = channel.Ask("rect KW_TITLE_BAR_BTN_CLOSE");
    ASSERT_EQ(1u, rect.size());
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_EQ(4, std::sscanf(rect[0].c_str(), "ok %d %d %d %d", &x, &y, &w, &h)) << rect[0];
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);

    // The controls asked for (whether each found takes clicks), then the
    // table's state (the game area's table client is there), then "ok".
    const std::vector<std::string> dump = channel.Ask("dump KW_TITLE_BAR_BTN_CLOSE KW_BTN_START_GAME KW_NO_SUCH_CONTROL");
    ASSERT_GE(dump.size(), 6u);
    EXPECT_EQ((std::vector<std::string>{"visible KW_TITLE_BAR_BTN_CLOSE 1", "enabled KW_TITLE_BAR_BTN_CLOSE 1",
                                        "visible KW_BTN_START_GAME 0", "enabled KW_BTN_START_GAME 1",
                                        "visible KW_NO_SUCH_CONTROL -"}),
              std::vector<std::string>(dump.begin(), dump.begin() + 5));
    EXPECT_EQ("ok", dump.back());

    // Bad requests get a reason and leave the channel working.
    struct Case {
        const char* request;
        const char* answer;
    };
    const Case cases[] = {
        {"jump KW_X", "error: unknown request jump"},
        {"click", "error: expected KEYWORD [tile 0xNN]"},
        {"click ../etc", "error: not a keyword: ../etc"},
        {"click KW_NO_SUCH_CONTROL", "error: no control KW_NO_SUCH_CONTROL"},
        {"click KW_BTN_START_GAME", "error: KW_BTN_START_GAME is hidden or disabled"},
        {"point KW_BTN_START_GAME", "error: KW_BTN_START_GAME is hidden or disabled"},
        {"point KW_NO_SUCH_CONTROL tile 0x11", "error: no control KW_NO_SUCH_CONTROL"},
        {"rect KW_TITLE_BAR_BTN_CLOSE tile 0x7f", "error: no tile 0x7f shown in KW_TITLE_BAR_BTN_CLOSE"},
        {"rect KW_TITLE_BAR_BTN_CLOSE tile 0x80", "error: expected tile 0xNN with a tile code of 0x01 to 0x7f"},
        {"rect KW_TITLE_BAR_BTN_CLOSE tile 0x00", "error: expected tile 0xNN with a tile code of 0x01 to 0x7f"},
        {"rect KW_TITLE_BAR_BTN_CLOSE tile 11", "error: expected tile 0xNN with a tile code of 0x01 to 0x7f"},
        {"shot /tmp/picture.bmp", "error: expected shot FILE.png"},
        {"", "error: an empty request"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.answer, channel.AskLast(c.request)) << c.request;

    const std::string shot = dir / "window.png";
    EXPECT_EQ("ok", channel.AskLast("shot " + shot));
    const std::string png = testing_support::TempDir::Read(shot);
    const std::unique_ptr<Bitmap> image = ReadPNG(png.data(), png.size());
    ASSERT_NE(nullptr, image);
    // The game's 1024 x 738 area plus the frame around the game view.
    EXPECT_EQ(1232, image->Width());
    EXPECT_EQ(776, image->Height());

    // The close button, clicked through the input queue, closes the client.
    const std::string click = channel.AskLast("click KW_TITLE_BAR_BTN_CLOSE");
    EXPECT_EQ(0u, click.rfind("ok ", 0)) << click;
    EXPECT_EQ(0, client->Wait(deadline.Left()));
    EXPECT_FALSE(std::filesystem::exists(socket)) << "the socket goes with the program";
    // The server has read the leave and the close once it has ended.
    EXPECT_EQ(0, server->Wait(deadline.Left()));
    const std::string transcript = testing_support::TempDir::Read(dir / "transcript.json");
    const size_t leave = transcript.find("\"name\": \"CMDT_PLAYERLEAVE\"");
    EXPECT_NE(std::string::npos, leave);
    EXPECT_EQ(std::string::npos, transcript.find("\"name\": \"CMDT_PLAYERLEAVE\"", leave + 1));
}

TEST_F(AutomationTest, AFolderOthersCanEnterIsRefused)
{
    const std::string folder = dir / "open";
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    chmod(folder.c_str(), 0755);
    const std::string socket = folder + "/vm.sock";
    Start(socket);
    // Once the program has said it does not listen, nothing is there.
    EXPECT_TRUE(deadline.Until([&] {
        return program_run::RunLog(dir.Path()).find("Automation => not listening") != std::string::npos;
    }));
    AutomationClient channel;
    EXPECT_FALSE(channel.Connect(socket, 0));
    EXPECT_FALSE(std::filesystem::exists(socket));
}

TEST_F(AutomationTest, AnOverlongRequestDropsThePeerAndTheNextOneIsServed)
{
    const std::string socket = dir / "channel/vm.sock";
    Start(socket);
    {
        AutomationClient channel;
        ASSERT_TRUE(channel.Connect(socket, deadline.Left()));
        EXPECT_TRUE(channel.Ask(std::string(5000, 'x')).empty());
    }
    AutomationClient again;
    ASSERT_TRUE(again.Connect(socket, deadline.Left()));
    EXPECT_EQ("ok", again.AskLast("dump"));
}

TEST_F(AutomationTest, TheServerRunsTableVerbsOnTheClientsScreen)
{
    Start(dir / "channel/vm.sock", "e2e_room_channel.scn");
    EXPECT_EQ(0, client->Wait(deadline.Left()));
    EXPECT_EQ(0, server->Wait(deadline.Left())) << testing_support::TempDir::Read(dir / "transcript.json");
}

}  // namespace
