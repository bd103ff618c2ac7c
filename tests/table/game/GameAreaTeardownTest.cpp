// The game area's end: the tiles and melds the table's rows handed to the
// pools for reuse are freed with it, while the view's resources still stand
// (left in the pools they were lost when the program ended).
#include "tests/table/game/GameAreaFixture.h"
#include "ui/controls/mahjong/CombMahUI.h"
#include "ui/controls/mahjong/MahTileUI.h"

namespace {

class GameAreaTeardown : public GameAreaFixture {};

TEST_F(GameAreaTeardown, ClosingTheViewFreesTheIdleTilesAndMelds)
{
    // As rows do when they show fewer tiles or melds than before; more than
    // the view's own teardown takes again.
    std::vector<MahTileUI*> tiles;
    std::vector<CombMahUI*> melds;
    for (int i = 0; i < 64; ++i)
        tiles.push_back(AcquireMahTileUI(nullptr));
    for (int i = 0; i < 8; ++i)
        melds.push_back(AcquireCombMahUI(nullptr));
    for (MahTileUI* tile : tiles)
        ReleaseMahTileUI(tile);
    for (CombMahUI* meld : melds)
        ReleaseCombMahUI(meld);
    ASSERT_GE(MahTilePoolSize(), 64u);
    ASSERT_GE(CombMahPoolSize(), 8u);
    // The game area leaves the view and goes, the view's resources still
    // standing.
    ASSERT_EQ(area, area->Detach(0));
    delete area;
    area = nullptr;
    EXPECT_EQ(0u, MahTilePoolSize());
    EXPECT_EQ(0u, CombMahPoolSize());
}

}  // namespace
