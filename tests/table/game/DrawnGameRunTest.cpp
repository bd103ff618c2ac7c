// The client as a player runs it: vellmora against the local table server
// playing tests/scenarios/drawn_game.scn, headless. The server sees the
// dice and the deal answered (521 twice); when countdown 18 ends the end
// panel shows the drawn game's headline and the dealer line on the saved
// frame.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/ImageCodecs.h"
#include "table/game/EndPanel.h"
#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/support/TempDir.h"

namespace {

int RunClient(const std::vector<std::string>& env, const std::string& key)
{
    const std::string program = std::string(std::getenv("VM_DATA_DIR")) + "/vellmora";
    const pid_t pid = fork();
    if (pid == 0) {
        for (const std::string& e : env)
            putenv(const_cast<char*>(e.c_str()));
        execl(program.c_str(), program.c_str(), key.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

TEST(DrawnGameRun, TheEndPanelShowsTheDrawnGameAndTheDealer)
{
    testing_support::TempDir dir;
    protocol_test::TableServerProcess server("drawn_game.scn", dir / "transcript.json",
                                             {"--write-launch", "DRAWN", "--launch-dir", dir / "vellmora"});
    ASSERT_NE(0, server.Port());
    const std::string shot = dir / "end.png";
    // 10 seconds of frames: the deal, the result and countdown 18's second.
    EXPECT_EQ(0, RunClient({"VM_BACKEND=headless", "XDG_RUNTIME_DIR=" + dir.Path(), "VM_RUN_FRAMES=300",
                            "VM_SHOT=" + shot, "VM_AUDIO_DEVICE=null"},
                           "DRAWN"));
    const std::string transcript = testing_support::TempDir::Read(dir / "transcript.json");
    EXPECT_NE(std::string::npos, transcript.find("\"verdict\": \"pass\"")) << transcript.substr(transcript.size() > 400 ? transcript.size() - 400 : 0);

    const std::string png = testing_support::TempDir::Read(shot);
    const std::unique_ptr<Bitmap> image = ReadPNG(png.data(), png.size());
    ASSERT_NE(nullptr, image);
    // The panel (560 x 350) is centred on the game view (1024 x 738 at 4, 34
    // in the maximised window): its left top at (236, 228); the headline 85
    // below its top, centred; the dealer line under it.
    const auto ink = [&](int32_t left, int32_t top, int32_t right, int32_t bottom) {
        int n = 0;
        for (int32_t y = top; y < bottom; ++y)
            for (int32_t x = left; x < right; ++x)
                n += (image->Row(y)[x] & 0xFFFFFF) == (EndPanel::kTextColour & 0xFFFFFF);
        return n;
    };
    EXPECT_GT(ink(484, 311, 554, 331), 20) << "the headline";
    EXPECT_GT(ink(484, 339, 624, 361), 40) << "the dealer line";
    EXPECT_EQ(0, ink(244, 311, 474, 331)) << "nothing left of the centred headline";
}

}  // namespace
