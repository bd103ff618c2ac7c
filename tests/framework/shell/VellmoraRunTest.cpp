// The vellmora program as a user starts it: against the local table server
// with a launch block, headless, until it is told to close, or for a fixed
// number of frames; and a start that fails for want of a launch key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/ImageCodecs.h"
#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/framework/shell/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace {

using program_run::RunLog;
using program_run::Program;
using program_run::RunProgram;

TEST(Vellmora, LogsInShowsTheFrameAndLeavesOnClose)
{
    testing_support::TempDir dir;
    protocol_test::TableServerProcess server("room_idle.scn", dir / "transcript.json",
                                             {"--write-launch", "RUNKEY", "--launch-dir", dir / "vellmora"});
    ASSERT_NE(0, server.Port());
    const std::string shot = dir / "fw.png";
    const int status = program_run::RunUntilTheServerAwaitsTheClose(
        {"VM_BACKEND=headless", "XDG_RUNTIME_DIR=" + dir.Path(), "VM_SHOT=" + shot, "VM_AUDIO_DEVICE=null",
         "VM_LOG_DIR=" + dir.Path()},
        {Program(), "RUNKEY"}, dir.Path(), dir / "transcript.json");
    EXPECT_EQ(0, status);
    // The server writes the leave, the close and its verdict once it has
    // read them, which may be after the program has ended.
    EXPECT_EQ(0, server.Wait(300));
    const std::string transcript = testing_support::TempDir::Read(dir / "transcript.json");
    EXPECT_NE(std::string::npos, transcript.find("\"name\": \"CMDT_PLAYERCONNECT\"")) << transcript;
    EXPECT_NE(std::string::npos, transcript.find("\"name\": \"CMDT_CHECKACT\""));
    // The close leaves the room once, then the server sees the connection
    // end.
    const size_t leave = transcript.find("\"name\": \"CMDT_PLAYERLEAVE\"");
    EXPECT_NE(std::string::npos, leave);
    EXPECT_EQ(std::string::npos, transcript.find("\"name\": \"CMDT_PLAYERLEAVE\"", leave + 1));
    EXPECT_NE(std::string::npos, transcript.find("\"verdict\": \"pass\""));
    const std::string log = RunLog(dir.Path());
    EXPECT_NE(std::string::npos, log.find("FrameworkVersion: 1.05.0307.00"));
    EXPECT_NE(std::string::npos, log.find("FrameworkProcotolVersion: 1.05.0224.00"));

    // The saved frame: the title bar's caption band across the top, and the
    // game view's panel framed inside the outer frame, left of the side
    // column.
    const std::string png = testing_support::TempDir::Read(shot);
    const std::unique_ptr<Bitmap> image = ReadPNG(png.data(), png.size());
    ASSERT_NE(nullptr, image) << shot;
    // The window is maximised to the game's 1024 x 738 area plus the frame
    // around the game view.
    ASSERT_EQ(1232, image->Width());
    ASSERT_EQ(776, image->Height());
    auto at = [&](int32_t x, int32_t y) { return image->Row(y)[x] & 0xFFFFFF; };
    // The title bar's border line runs along y 29 from one side to the other.
    EXPECT_EQ(at(100, 29), at(1100, 29));
    EXPECT_NE(at(100, 29), at(100, 20));
    // The game view's panel border: x 4 and x 1027 at mid height, y 34 and
    // y 771 across; the panel's inside between them.
    const uint32_t border = at(4, 400);
    const uint32_t inside = at(400, 400);
    EXPECT_NE(border, inside);
    EXPECT_EQ(border, at(1027, 400));
    EXPECT_EQ(border, at(400, 34));
    EXPECT_EQ(border, at(400, 771));
    EXPECT_EQ(inside, at(10, 40));
    EXPECT_EQ(inside, at(1020, 764));
    EXPECT_NE(border, at(1030, 400)) << "the side column lies right of the game view";
}

// VM_RUN_FRAMES counts frames, not time: after them the program saves
// VM_SHOT's frame and ends as a close does, however far the login came.
TEST(Vellmora, EndsAfterItsFrames)
{
    testing_support::TempDir dir;
    protocol_test::TableServerProcess server("room_idle.scn", dir / "transcript.json",
                                             {"--write-launch", "FRAMEKEY", "--launch-dir", dir / "vellmora"});
    ASSERT_NE(0, server.Port());
    const std::string shot = dir / "few.png";
    EXPECT_EQ(0, RunProgram({"VM_BACKEND=headless", "XDG_RUNTIME_DIR=" + dir.Path(), "VM_RUN_FRAMES=5",
                             "VM_SHOT=" + shot, "VM_AUDIO_DEVICE=null", "VM_LOG_DIR=" + dir.Path()},
                            {Program(), "FRAMEKEY"}));
    const std::string png = testing_support::TempDir::Read(shot);
    EXPECT_NE(nullptr, ReadPNG(png.data(), png.size())) << shot;
}

TEST(Vellmora, AStartWithoutALaunchKeyFails)
{
    testing_support::TempDir dir;
    const int status = RunProgram({"VM_BACKEND=headless", "XDG_RUNTIME_DIR=" + dir.Path(), "VM_RUN_FRAMES=5",
                            "VM_AUDIO_DEVICE=null", "VM_LOG_DIR=" + dir.Path()},
                           {Program()});
    EXPECT_NE(0, status);
    EXPECT_NE(std::string::npos, RunLog(dir.Path()).find("命令行数据不完整"));
}

} // namespace
