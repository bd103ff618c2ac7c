// The client as a player runs it: vellmora against the local table server
// playing tests/scenarios/drawn_game.scn, headless. The server sees the
// dice and the deal answered (521 twice); when countdown 18 ends the end
// panel shows the drawn game's headline and the dealer line, both on the
// saved frame and in the client's own dump of its screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/ImageCodecs.h"
#include "table/game/EndPanel.h"
#include "tests/e2e/AutomationClient.h"
#include "tests/framework/protocol/TableServerProcess.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/Deadline.h"
#include "tests/support/TempDir.h"

namespace {

// The dump speaks UTF-8; plain literals here are compiled to GBK.
std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// The texts of the "endpanel X Y TEXT" lines of one dump.
std::vector<std::string> EndPanelTexts(e2e_test::AutomationClient& channel)
{
    std::vector<std::string> texts;
    for (const std::string& line : channel.Ask("dump")) {
        if (line.rfind("endpanel ", 0) != 0)
            continue;
        // Past the keyword and the two coordinates.
        size_t at = line.find(' ');
        for (int n = 0; n < 2 && at != std::string::npos; ++n)
            at = line.find(' ', at + 1);
        if (at != std::string::npos)
            texts.push_back(line.substr(at + 1));
    }
    return texts;
}

TEST(DrawnGameRun, TheEndPanelShowsTheDrawnGameAndTheDealer)
{
    testing_support::TempDir dir;
    protocol_test::TableServerProcess server("drawn_game.scn", dir / "transcript.json",
                                             {"--write-launch", "DRAWN", "--launch-dir", dir / "vellmora"});
    ASSERT_NE(0, server.Port());
    const std::string shot = dir / "end.png";
    const std::string socket = dir / "channel/vm.sock";
    testing_support::ChildProgram client({"VM_BACKEND=headless", "XDG_RUNTIME_DIR=" + dir.Path(),
                                          "VM_SHOT=" + shot, "VM_AUDIO_DEVICE=null", "VM_AUTOMATION=" + socket},
                                         {e2e_test::ProgramPath(), "DRAWN"});
    // The dump lists the panel's texts once countdown 18 has shown it; the
    // dealer is seat 1, "player1" at the table server.
    const testing_support::Deadline deadline(300);
    e2e_test::AutomationClient channel;
    ASSERT_TRUE(channel.Connect(socket, deadline.Left()));
    std::vector<std::string> texts;
    deadline.Until([&] {
        texts = EndPanelTexts(channel);
        return !texts.empty();
    });
    // Top to bottom: the headline, the dealer line, then the score table
    // (all four at 0 in a drawn game).
    EXPECT_EQ((std::vector<std::string>{U8(u8"荒庄"), U8(u8"庄家:player1"), U8(u8"玩家"), U8(u8"得分"), "me", "0",
                                        "player1", "0", "player2", "0", "player3", "0"}),
              texts);
    // Closed once the server awaits it, the program saves the frame it shows.
    deadline.Until([&] {
        return testing_support::TempDir::Read(dir / "transcript.json").find("\"event\": \"awaiting-close\"") !=
               std::string::npos;
    });
    EXPECT_EQ("ok", channel.AskLast("close"));
    EXPECT_EQ(0, client.Wait(deadline.Left()));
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
