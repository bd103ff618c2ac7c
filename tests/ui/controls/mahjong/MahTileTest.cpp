// One tile over the data set's tile art: what its layers show for an entry,
// its raised size, image reuse and the tile pool.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/LogCapture.h"
#include "tests/ui/controls/mahjong/TileFixture.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/mahjong/CardPool.h"
#include "ui/controls/mahjong/uiCard.h"
#include "ui/controls/mahjong/MahArtConfig.h"
#include "ui/controls/mahjong/WidgetPools.h"

namespace {

class MahTile : public testing_support::TileFixture {
 protected:
  MahTileUI* Place(int gather, const MahTileEntry& e, int32_t x = 10, int32_t y = 10) {
    MahTileUI* t = AcquireMahTileUI(host.Root());
    EXPECT_NE(nullptr, t);
    EXPECT_EQ(1, host.Root()->AddChild(t, x, y));
    t->SetGroupId(1, 0);
    t->SetGatherId(gather, 0);
    t->SetTile(e, 1);
    return t;
  }
};

using testing_support::Tile;

size_t CountOf(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

constexpr uint8_t kBack = 114, kUnknown = 113;

TEST_F(MahTile, LayersFollowTheEntry) {
  struct Case {
    int gather;
    MahTileEntry entry;
    uint8_t shownCode;
    int enabled, faceShown, block, face;
  } cases[] = {
      {3, Tile(0x11), 0x11, 1, 1, 0, 0},                  // one of characters: face 0
      {3, Tile(0x35), 0x35, 1, 1, 0, 22},                 // five of dots
      {3, Tile(0x68), 0x68, 1, 1, 0, 41},                 // the last flower
      {3, Tile(0x35, 1), 0x35, 0, 1, 2, 22 + 44},         // alternate set, never takes the mouse
      {3, Tile(kBack), kBack, 0, 0, 1, -1},               // face down
      {3, Tile(kBack, 1), kBack, 0, 0, 3, -1},            // face down, alternate set
      {1, Tile(kBack), kUnknown, 1, 1, 0, 42},            // the own hand shows the unknown face
      {2, Tile(kBack), kBack, 0, 0, 1, -1},               // only gather 1 does
  };
  for (const Case& k : cases) {
    MahTileUI* t = Place(k.gather, k.entry);
    SCOPED_TRACE(testing::Message() << "gather " << k.gather << " code " << int(k.entry.code));
    EXPECT_EQ(k.shownCode, t->GetEntry().code);
    EXPECT_STREQ(GetMahFaceName(&k.shownCode), t->GetCaption());
    EXPECT_EQ(k.enabled, t->IsEnabled());
    EXPECT_EQ(1, t->BlockLayer()->IsVisible());
    EXPECT_EQ(k.faceShown, t->FaceLayer()->IsVisible());
    EXPECT_EQ(k.block, t->BlockLayer()->GetCurrentFrameIndex());
    if (k.face >= 0) {
      EXPECT_EQ(k.face, t->FaceLayer()->GetCurrentFrameIndex());
    }
    EXPECT_EQ(GuiPoint({2, 2}), t->FaceLayer()->GetPos());
  }
}

TEST_F(MahTile, WildTileMarker) {
  // The marker strip has four frames.
  struct Case {
    uint8_t joker;
    int shown, frame;
  } cases[] = {{0, 0, -1}, {1, 1, 0}, {4, 1, 3}, {5, 1, 0}, {9, 1, 0}, {50, 1, -1}};
  for (const Case& k : cases) {
    MahTileUI* t = Place(1, Tile(0x11, 0, k.joker));
    SCOPED_TRACE(int(k.joker));
    EXPECT_EQ(k.shown, t->JokerLayer()->IsVisible());
    if (k.frame >= 0) {
      EXPECT_EQ(k.frame, t->JokerLayer()->GetCurrentFrameIndex());
    }
  }
  // 100 plays the marker in a loop; another value stops it where it is.
  MahTileUI* t = Place(1, Tile(0x11, 0, 100));
  std::set<int> seen;
  for (int i = 0; i < 8; ++i) {
    host.RunFrame();
    seen.insert(t->JokerLayer()->GetCurrentFrameIndex());
  }
  EXPECT_EQ(4u, seen.size());
  t->SetTile(Tile(0x11, 0, 50), 1);
  const int frozen = t->JokerLayer()->GetCurrentFrameIndex();
  host.RunFrames(3);
  EXPECT_EQ(frozen, t->JokerLayer()->GetCurrentFrameIndex());
}

TEST_F(MahTile, RaisedTileIsTallerByTheRaise) {
  MahTileUI* t = Place(1, Tile(0x11));
  EXPECT_EQ(GuiPoint({40, 60}), t->GetSize());
  t->SetSelected(1);
  EXPECT_EQ(GuiPoint({40, 78}), t->GetSize());
  EXPECT_EQ(1, t->IsSelected());
  t->SetSelected(0);
  EXPECT_EQ(GuiPoint({40, 60}), t->GetSize());
  MahTileEntry raised = Tile(0x12);
  raised.selected = 1;
  t->SetTile(raised, 1);
  EXPECT_EQ(GuiPoint({40, 78}), t->GetSize());
  // Unknown gather: nothing changes.
  t->SetGatherId(99, 1);
  EXPECT_EQ(0, t->Rebuild());
  EXPECT_EQ(GuiPoint({40, 78}), t->GetSize());
}

TEST_F(MahTile, ImagesAreBoundAgainOnlyForAnotherGather) {
  MahTileUI* t = Place(1, Tile(0x11));
  EXPECT_STREQ(kResMahHandBlock, t->BlockLayer()->GetResourceName());
  // Mark the layer: a rebind would replace the marking image.
  t->BlockLayer()->SetAnimation(kResButton, 0, 0, 0);
  t->SetTile(Tile(0x25), 1);
  t->SetGroupId(1, 0);
  t->SetGatherId(1, 1);
  EXPECT_STREQ(kResButton, t->BlockLayer()->GetResourceName());
  t->SetGatherId(2, 1);
  EXPECT_STREQ(kResMahMeldBlock, t->BlockLayer()->GetResourceName());
  EXPECT_EQ(GuiPoint({30, 44}), t->GetSize());
}

TEST_F(MahTile, PoolIsFirstInFirstOutAndGivesOpaqueTiles) {
  MahTileUI* a = Place(1, Tile(0x11), 10, 10);
  MahTileUI* b = Place(1, Tile(0x51), 60, 10);
  host.RunFrame();
  const uint32_t opaque = host.PixelAt(10 + 20, 10 + 30);
  a->SetAlpha(60, 0, -1);
  host.RunFrame();
  EXPECT_NE(opaque, host.PixelAt(10 + 20, 10 + 30));
  for (MahTileUI* t : {a, b}) {
    ReleaseMahTileUI(t);
    host.Root()->RemoveChild(t, 0);
  }
  EXPECT_EQ(a, AcquireMahTileUI(host.Root()));
  EXPECT_EQ(b, AcquireMahTileUI(host.Root()));
  // Back in a window, the tile keeps its entry and is opaque again.
  EXPECT_EQ(0x11, a->GetEntry().code);
  ASSERT_EQ(1, host.Root()->AddChild(a, 10, 10));
  host.RunFrame();
  EXPECT_EQ(opaque, host.PixelAt(10 + 20, 10 + 30));
  host.Root()->AddChild(b, 100, 100);
}

}  // namespace

namespace {

// A configuration read before the resource index is loaded finds its tile
// sizes once the index is there, logging the first miss only.
TEST(MahTileSizes, LookedUpAgainOnceTheStripsAreListed) {
  testing_support::LogCapture log;
  MahArtConfig c;
  const std::string text =
      "<C><MahGroup GroupID='1'><G GatherID='1' ResMahBlock='game.MahHandBlock'/><G GatherID='2'/></MahGroup></C>";
  ASSERT_EQ(1, c.LoadGroups(text.data(), text.size()));
  EXPECT_EQ(0, c.FindGather(1, 1)->tileWidth);
  EXPECT_EQ(0, c.FindGather(1, 1)->tileWidth);
  EXPECT_EQ(1u, CountOf(log.Text(), "game.MahHandBlock"));
  SceneHost host;
  ASSERT_TRUE(host.Open(100, 100)) << host.Error();
  for (int gather : {1, 2}) {
    EXPECT_EQ(40, c.FindGather(1, gather)->tileWidth);
    EXPECT_EQ(60, c.FindGather(1, gather)->tileHeight);
  }
  host.Close();
}

}  // namespace

namespace {

// The host's one call empties every pool of idle widgets.
TEST_F(MahTile, DrainingThePoolsEmptiesTilesMeldsAndCards) {
  ReleaseMahTileUI(AcquireMahTileUI(host.Root()));
  ReleaseCombMahUI(AcquireCombMahUI(host.Root()));
  ReleaseCard(TakeCard());
  ASSERT_EQ(1u, MahTilePoolSize());
  ASSERT_EQ(1u, CardPoolSize());
  DrainWidgetPools();
  EXPECT_EQ(0u, MahTilePoolSize());
  EXPECT_EQ(0u, CardPoolSize());
  // A drained pool makes new widgets again.
  MahTileUI* tile = AcquireMahTileUI(host.Root());
  ASSERT_NE(nullptr, tile);
  ReleaseMahTileUI(tile);
}

}  // namespace
