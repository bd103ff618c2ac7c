// A scenario of the table client played on the real game view ends in a
// picture: table.png (in the test's folder) shows the own fourteen tiles
// and the action panel with its two buttons. The control-state dump and a
// few pixels of the picture are checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "tests/support/TempDir.h"
#include "tests/table/client/panels/LayoutTableHost.h"
#include "tests/table/client/table/AreaRows.h"
#include "tests/table/client/table/TableScenario.h"

namespace {

// "visible" of a dump line ("depth keyword type class l,t,r,b visible enabled").
struct DumpLine {
    std::string keyword, type, klass;
    int left = 0, top = 0, right = 0, bottom = 0;
    int visible = -1;
};

DumpLine Parse(const std::string& line)
{
    DumpLine d;
    std::istringstream in(line);
    std::string depth, box;
    in >> depth >> d.keyword >> d.type >> d.klass >> box >> d.visible;
    std::sscanf(box.c_str(), "%d,%d,%d,%d", &d.left, &d.top, &d.right, &d.bottom);
    return d;
}

class TableShotTest : public ::testing::Test {
 protected:
    void SetUp() override { ASSERT_TRUE(host.Open(dir / "mix.wav")) << host.Error(); }
    void TearDown() override { host.Close(); }

    testing_support::TempDir dir;
    LayoutTableHost host;
};

TEST_F(TableShotTest, ScenarioEndsInTheTablePicture)
{
    const char* source = std::getenv("VM_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    ScenarioResult result = RunTableScenario(std::string(source) + "/tests/scenarios/table_panels.scn", host);
    EXPECT_GT(result.lines, 0);
    for (const std::string& failure : result.failures)
        ADD_FAILURE() << failure;
    host.RunFrames(40);
    ASSERT_TRUE(host.SavePng("table.png"));

    // The dump: the panel and exactly its two buttons, the own hand.
    EXPECT_EQ(1, Parse(host.DumpLine("KW_ACT_PANEL")).visible);
    for (const char* b : {"KW_ACT_BTN_HU", "KW_ACT_BTN_KONG"})
        EXPECT_EQ(1, Parse(host.DumpLine(b)).visible) << b;
    for (const char* b :
         {"KW_ACT_BTN_CHOW", "KW_ACT_BTN_PUNG", "KW_ACT_BTN_WAIT", "KW_ACT_BTN_REPLACE", "KW_ACT_BTN_CANCEL"})
        EXPECT_EQ(0, Parse(host.DumpLine(b)).visible) << b;
    PlayerMahUI* own = host.Area(1);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(13u, RowEntries(own->GetMainHand()).size());
    EXPECT_EQ(1u, RowEntries(own->GetSecondHand()).size());

    // Pixels: the ground at the corner, art over the buttons and the hand.
    const uint32_t ground = SceneHost::kGround & 0xFFFFFF;
    EXPECT_EQ(ground, host.PixelAt(2, 2) & 0xFFFFFF);
    for (const char* keyword : {"KW_ACT_BTN_HU", "KW_ACT_BTN_KONG"}) {
        DumpLine b = Parse(host.DumpLine(keyword));
        EXPECT_NE(ground, host.PixelAt((b.left + b.right) / 2, (b.top + b.bottom) / 2) & 0xFFFFFF) << keyword;
    }
    GUI* hand = own->GetMainHand();
    GuiPoint p = hand->GetWindowPos();
    EXPECT_NE(ground, host.PixelAt(p.x + hand->GetWidth() / 2, p.y + hand->GetHeight() / 2) & 0xFFFFFF);
}

// The luminance of the picture's pixels in the rectangle, but for those in
// `skip`: their spread (standard deviation), what tells tile faces from a
// plain fill.
double LuminanceSpread(const LayoutTableHost& host, const Rect& area, const Rect& skip)
{
    double sum = 0, squares = 0;
    int count = 0;
    for (int32_t y = area.top; y < area.bottom; ++y)
        for (int32_t x = area.left; x < area.right; ++x) {
            if (x >= skip.left && x < skip.right && y >= skip.top && y < skip.bottom)
                continue;
            const uint32_t p = host.PixelAt(x, y);
            const double l = 0.299 * ((p >> 16) & 0xFF) + 0.587 * ((p >> 8) & 0xFF) + 0.114 * (p & 0xFF);
            sum += l;
            squares += l * l;
            ++count;
        }
    const double mean = count > 0 ? sum / count : 0;
    return count > 0 ? std::sqrt(std::max(0.0, squares / count - mean * mean)) : 0;
}

// Trust on (the claim buttons gone, the trust panel and its button brought
// to the front, as the table client shows them): the panel lies over the
// own hand's row and the tiles stay in sight under it, their faces as
// distinct as without it but for a veil; its button lies clear of the row.
TEST_F(TableShotTest, TheOwnTilesStayInSightUnderTheTrustPanel)
{
    const char* source = std::getenv("VM_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    ScenarioResult result = RunTableScenario(std::string(source) + "/tests/scenarios/table_panels.scn", host);
    ASSERT_TRUE(result.failures.empty()) << result.failures.front();
    host.Control("KW_ACT_PANEL")->Show(0);
    host.RunFrames(2);
    GUI* hand = host.Area(1)->GetMainHand();
    const Rect row = hand->GetWindowRect();
    GUI* panel = host.Control("KW_TRUST_PANEL");
    GUI* button = host.Control("KW_BTN_NOT_TRUST");
    ASSERT_TRUE(panel != nullptr && button != nullptr);
    for (GUI* control : {panel, button}) {
        control->Show(1);
        control->BringToFront();
    }
    host.RunFrames(1);
    const Rect stop = button->GetWindowRect();
    panel->Show(0);
    button->Show(0);
    host.RunFrames(1);
    const double bare = LuminanceSpread(host, row, stop);
    ASSERT_GT(bare, 20) << "the row shows its tiles";
    for (GUI* control : {panel, button})
        control->Show(1);
    host.RunFrames(1);
    const Rect veil = panel->GetWindowRect();
    EXPECT_TRUE(veil.left <= row.left && veil.top <= row.top && veil.right >= row.right && veil.bottom >= row.bottom)
        << "the panel lies over the whole row: a click on it ends trust";
    EXPECT_GT(LuminanceSpread(host, row, stop), bare / 2) << "the tiles are hidden under the trust panel";
    EXPECT_TRUE(IntersectRect(stop, row).IsEmpty()) << "the button covers tiles";
    ASSERT_TRUE(host.SavePng("trust.png"));
}

// The table client's own scenario files run unchanged on the real screen.
class ScenarioOnScreenTest : public TableShotTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ScenarioOnScreenTest, TranscriptMatches)
{
    const char* source = std::getenv("VM_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    ScenarioResult result =
        RunTableScenario(std::string(source) + "/tests/scenarios/" + GetParam() + ".scn", host);
    EXPECT_GT(result.lines, 0);
    for (const std::string& failure : result.failures)
        ADD_FAILURE() << GetParam() << " " << failure;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioOnScreenTest,
                         ::testing::Values("deal_and_discard", "self_draw_kong", "hostile_table"));

}  // namespace
