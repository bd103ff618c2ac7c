// A tile drawn from its composed image: the pixels of its layers drawn in
// turn, and an image made again whenever the tile's look changes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/headless/HeadlessPresent.h"
#include "tests/ui/controls/mahjong/TileFixture.h"
#include "ui/controls/mahjong/MahTileComposite.h"

namespace {

using testing_support::Tile;

constexpr uint8_t kCompositeBack = 114;
constexpr int32_t kTwinX = 300, kTwinY = 200;

class MahTileCompositeTest : public testing_support::TileFixture {
 protected:
  std::vector<uint32_t> Frame() {
    platform::headless::Framebuffer fb;
    EXPECT_TRUE(platform::headless::GetFramebuffer(host.Window(), fb));
    width_ = fb.width;
    return fb.pixels;
  }
  uint32_t At(const std::vector<uint32_t>& frame, int32_t x, int32_t y) const {
    return frame[static_cast<size_t>(y) * width_ + x];
  }
  // Plain layers set up as the tile's are now (order, image, frame, place,
  // size, stretch, alpha, shown), drawn in turn at (kTwinX, kTwinY): what the
  // tile must show.
  GUI* MakeTwin(MahTileUI* t) {
    GUI* twin = new GUI;
    EXPECT_EQ(1, twin->Create("twin", t->GetWidth(), t->GetHeight(), nullptr, 0));
    EXPECT_EQ(1, host.Root()->AddChild(twin, kTwinX, kTwinY));
    for (GUI* layer = t->GetNextChild(nullptr); layer; layer = t->GetNextChild(layer)) {
      GUI* copy = new GUI;
      EXPECT_EQ(1, copy->Create("layer", 1, 1, nullptr, 0));
      EXPECT_EQ(1, twin->AddChild(copy, layer->GetX(), layer->GetY()));
      if (layer->GetFrameCount() > 0) {
        EXPECT_EQ(1, copy->SetAnimation(layer->GetResourceName(), 0, 0, 1));
        const int32_t frame = layer->GetCurrentFrameIndex();
        copy->SetAnimationFrame(frame, 1, 1);
        copy->SetAnimationAlpha(layer->GetAnimationFrame(frame)->alpha, 0, -1);
      }
      copy->SetSize(layer->GetWidth(), layer->GetHeight());
      copy->SetStretched(layer->IsStretched());
      copy->Show(layer->IsVisible());
    }
    twin->Show(t->IsVisible());
    return twin;
  }
  // The tile's area and a margin against the twin's, pixel by pixel; the
  // margin reaches a tile's size past its right and bottom edges, where a
  // layer moved past the edge draws.
  void ExpectSameAsTwin(MahTileUI* t) {
    const std::vector<uint32_t> frame = Frame();
    const GuiPoint at = t->GetWindowPos();
    int wrong = 0;
    for (int32_t y = -3; y < 2 * t->GetHeight(); ++y)
      for (int32_t x = -3; x < 2 * t->GetWidth(); ++x)
        wrong += At(frame, at.x + x, at.y + y) != At(frame, kTwinX + x, kTwinY + y) ? 1 : 0;
    EXPECT_EQ(0, wrong) << "pixels unlike the layers drawn in turn";
  }
  int32_t width_ = 0;
};

// Each row changes one thing about a drawn tile; the change must show, the
// tile must match plain layers drawn in turn, be drawn composed or not as
// the row says, and make its image again exactly when its look changed. A
// redraw of the whole window afterwards makes no image and shows the same.
// The rows that change a layer through its own calls (not the tile's) show
// that the tile looks at its layers again after any change of theirs; their
// tiles are destroyed afterwards rather than pooled.
TEST_F(MahTileCompositeTest, ImageIsMadeAgainWhenTheLookChanges) {
  using Step = std::function<void(MahTileUI*)>;
  int32_t bodyX = 0;  // where a row's body lay before it moved
  struct Row {
    const char* name;
    Step before, change;
    bool shows, composed;
    uint64_t made;
    bool onLayer = false;
  } rows[] = {
      {"face", {}, [](MahTileUI* t) { t->SetTile(Tile(0x35), 1); }, true, true, 1},
      {"alternate set", {}, [](MahTileUI* t) { t->SetTile(Tile(0x11, 1), 1); }, true, true, 1},
      {"face down", {}, [](MahTileUI* t) { t->SetTile(Tile(kCompositeBack), 1); }, true, true, 1},
      {"face up again", [](MahTileUI* t) { t->SetTile(Tile(kCompositeBack), 1); },
       [](MahTileUI* t) { t->SetTile(Tile(0x11), 1); }, true, true, 1},
      {"translucent", {}, [](MahTileUI* t) { t->SetAlpha(128, 0, -1); }, true, false, 0},
      // The opaque look is the one composed before: its image still serves.
      {"opaque again", [](MahTileUI* t) { t->SetAlpha(128, 0, -1); }, [](MahTileUI* t) { t->MakeOpaque(); }, true,
       true, 0},
      {"marker", {}, [](MahTileUI* t) { t->SetTile(Tile(0x11, 0, 1), 1); }, true, true, 1},
      {"marker frame", [](MahTileUI* t) { t->SetTile(Tile(0x11, 0, 1), 1); },
       [](MahTileUI* t) { t->SetTile(Tile(0x11, 0, 3), 1); }, true, true, 1},
      {"marker gone", [](MahTileUI* t) { t->SetTile(Tile(0x11, 0, 3), 1); },
       [](MahTileUI* t) { t->SetTile(Tile(0x11), 1); }, true, true, 1},
      {"marker playing", {}, [](MahTileUI* t) { t->SetTile(Tile(0x11, 0, 100), 1); }, true, false, 0},
      {"moved", {}, [](MahTileUI* t) { t->SetPos(150, 120); }, true, true, 0},
      {"raised (same look)", {}, [](MahTileUI* t) { t->SetSelected(1); }, false, true, 0},
      {"hidden", {}, [](MahTileUI* t) { t->Show(0); }, true, true, 0},
      {"face moved", {}, [](MahTileUI* t) { t->FaceLayer()->SetPos(t->FaceLayer()->GetX() + 2, t->FaceLayer()->GetY() + 1); },
       true, true, 1, true},
      {"face frame", {}, [](MahTileUI* t) { t->FaceLayer()->SetAnimationFrame(t->FaceLayer()->GetCurrentFrameIndex() + 1, 1, 0); },
       true, true, 1, true},
      {"face frame set to the one shown", {},
       [](MahTileUI* t) { t->FaceLayer()->SetAnimationFrame(t->FaceLayer()->GetCurrentFrameIndex(), 1, 1); }, false, true,
       0, true},
      {"face hidden", {}, [](MahTileUI* t) { t->FaceLayer()->Show(0); }, true, true, 1, true},
      {"face faded", {}, [](MahTileUI* t) { t->FaceLayer()->SetAnimationAlpha(128, 0, -1); }, true, false, 0, true},
      {"face playing", {}, [](MahTileUI* t) { t->FaceLayer()->PlayAnimation(-1, 1, 1); }, false, false, 0, true},
      {"face stretched", {}, [](MahTileUI* t) { t->FaceLayer()->SetStretched(1); }, false, false, 0, true},
      {"face given a child", {},
       [](MahTileUI* t) {
         GUI* child = new GUI;
         ASSERT_EQ(1, child->Create("child", 1, 1, nullptr, 0));
         ASSERT_EQ(1, t->FaceLayer()->AddChild(child, 0, 0));
       },
       false, false, 0, true},
      // The body's soft corners then lie over clear pixels: not composed.
      {"face under the body", {}, [](MahTileUI* t) { t->FaceLayer()->SendToBack(); }, true, false, 1, true},
      // The body's soft corners over the same corners of a body below:
      // partly clear over partly clear, not composed.
      {"face bound to the body's art, over the body", {},
       [](MahTileUI* t) {
         ASSERT_EQ(1, t->FaceLayer()->SetAnimation(t->BlockLayer()->GetResourceName(), 0, 0, 1));
         t->FaceLayer()->SetAnimationFrame(t->BlockLayer()->GetCurrentFrameIndex(), 1, 1);
         t->FaceLayer()->SetPos(t->BlockLayer()->GetX(), t->BlockLayer()->GetY());
       },
       true, false, 1, true},
      // Drawn composed with the face reaching past the tile's edge, then in
      // layers: beyond the edge too the layers show, not the old image.
      {"translucent, the face reaching past the edge",
       [](MahTileUI* t) { t->FaceLayer()->SetPos(t->GetWidth() - t->FaceLayer()->GetWidth() + 2, t->FaceLayer()->GetY()); },
       [](MahTileUI* t) { t->SetAlpha(128, 0, -1); }, true, false, 0, true},
      // Moved while composed (the layer itself is not prepared then, so its
      // marks stay at the first place), then moved on and faded: where it
      // lay in the composite is drawn again only because the tile redraws
      // the composite's area when it goes back to drawing its layers.
      {"face moved while composed, then moved on and faded",
       [this](MahTileUI* t) {
         host.Render();
         t->FaceLayer()->SetPos(t->FaceLayer()->GetX() + 4, t->FaceLayer()->GetY() + 6);
       },
       [](MahTileUI* t) {
         t->FaceLayer()->SetPos(t->FaceLayer()->GetX() - 8, t->FaceLayer()->GetY() - 12);
         t->FaceLayer()->SetAnimationAlpha(128, 0, -1);
       },
       true, false, 0, true},
      // The body moved past the edge while composed (a layer's own marks
      // stay where it was then), then moved back, and the face faded: no
      // layer's mark reaches past the edge, only the composite's area does.
      {"body moved past the edge while composed, then back, the face faded",
       [this, &bodyX](MahTileUI* t) {
         host.Render();
         bodyX = t->BlockLayer()->GetX();
         t->BlockLayer()->SetPos(bodyX + 4, t->BlockLayer()->GetY());
       },
       [&bodyX](MahTileUI* t) {
         t->BlockLayer()->SetPos(bodyX, t->BlockLayer()->GetY());
         t->FaceLayer()->SetAnimationAlpha(128, 0, -1);
       },
       true, false, 0, true},
      // Layers further apart than a coordinate reaches (their composite's
      // width wraps): drawn in layers, no image even tried.
      {"face and marker at opposite ends of the coordinates", {},
       [](MahTileUI* t) {
         t->SetTile(Tile(0x11, 0, 1), 1);
         t->FaceLayer()->SetPos(-2147483000, t->FaceLayer()->GetY());
         t->JokerLayer()->SetPos(2147483000, t->JokerLayer()->GetY());
       },
       true, false, 0, true},
      {"face bound to the marker's art", {},
       [](MahTileUI* t) { ASSERT_EQ(1, t->FaceLayer()->SetAnimation(t->JokerLayer()->GetResourceName(), 0, 0, 0)); },
       true, true, 1, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MahTileUI* t = AcquireMahTileUI(host.Root());
    ASSERT_NE(nullptr, t);
    ASSERT_EQ(1, host.Root()->AddChild(t, 20, 20));
    t->SetGroupId(1, 0);
    t->SetGatherId(2, 0);
    t->SetTile(Tile(0x11), 1);
    if (row.before) row.before(t);
    host.Render();
    const std::vector<uint32_t> old = Frame();

    const uint64_t made = MahTileCompositeBuildCount();
    row.change(t);
    host.Render();
    EXPECT_EQ(row.made, MahTileCompositeBuildCount() - made);
    EXPECT_EQ(row.composed, t->CoversChildren() != 0);
    const std::vector<uint32_t> now = Frame();
    int changed = 0;
    for (int32_t y = 20; y < 20 + 60; ++y)
      for (int32_t x = 20; x < 20 + 40; ++x) changed += At(old, x, y) != At(now, x, y) ? 1 : 0;
    EXPECT_EQ(row.shows, changed > 0) << changed << " pixels changed at the old place";

    GUI* twin = MakeTwin(t);
    host.Render();
    ExpectSameAsTwin(t);
    const uint64_t before = MahTileCompositeBuildCount();
    host.Root()->Invalidate(nullptr, 1);
    host.Render();
    EXPECT_EQ(0u, MahTileCompositeBuildCount() - before);
    ExpectSameAsTwin(t);

    host.Root()->RemoveChild(twin, 1);
    if (row.onLayer) {
      host.Root()->RemoveChild(t, 1);
    } else {
      host.Root()->RemoveChild(t, 0);
      t->Show(1);
      ReleaseMahTileUI(t);
    }
    host.Render();
  }
}

}  // namespace
