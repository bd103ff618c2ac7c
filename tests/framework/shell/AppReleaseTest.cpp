// The application's release: tiles and melds that left their trees wait in
// process-wide pools, and the release empties them while the engine's
// resources they hold are still there (else every run that moved a tile
// out of a row ends with them leaked).
#include <gtest/gtest.h>

#include "framework/FrameworkApp.h"
#include "tests/ui/controls/mahjong/TileFixture.h"

namespace {

class AppRelease : public testing_support::TileFixture {};

TEST_F(AppRelease, EmptiesTheTileAndMeldPools)
{
    MahTileUI* tile = AcquireMahTileUI(nullptr);
    ASSERT_NE(nullptr, tile);
    tile->SetTile(testing_support::Tile(0x11), 1);
    ReleaseMahTileUI(tile);
    CombMahUI* meld = AcquireCombMahUI(nullptr);
    ASSERT_NE(nullptr, meld);
    ReleaseCombMahUI(meld);
    ASSERT_EQ(1u, MahTilePoolSize());

    FrameworkApp app(nullptr, nullptr);
    app.OnRelease();
    EXPECT_EQ(0u, MahTilePoolSize());
    // A second release finds nothing left.
    app.OnRelease();
    EXPECT_EQ(0u, MahTilePoolSize());
}

}  // namespace
