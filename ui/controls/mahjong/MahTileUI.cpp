/*
 * Shows one mahjong tile as three child layers: the block, its face and the wild-tile marker. The
 * setters store what to show and, if asked, call Rebuild, which looks up the gather, binds its
 * strips to the layers and picks their frames. Drawing tries to paint the layers as one composed
 * image and falls back to the separate layers when that is not possible. Tiles are taken from and
 * given back to a shared pool.
 */
#include "ui/controls/mahjong/MahTileUI.h"

#include "engine/graphics/Surface.h"
#include "ui/controls/mahjong/MahArtConfig.h"
#include "ui/controls/mahjong/MahWidgetArt.h"
#include "ui/controls/mahjong/WidgetPool.h"

namespace {

uint64_t bindCount = 0;

}  // namespace

MahTileUI::MahTileUI() { LoadMahArt(); }

int MahTileUI::OnCreate(int32_t, int32_t) {
  if (!block_ && !(block_ = MakePlainChild(this, "麻将块", nullptr))) return 0;
  if (!face_ && !(face_ = MakePlainChild(this, "麻将花色", nullptr))) return 0;
  if (!joker_ && !(joker_ = MakePlainChild(this, "财神标志", nullptr))) return 0;
  return 1;
}

// Answers 0 when the base draw does or when the composite was drawn, and the base's answer when
// the layers have to be drawn in turn.
int MahTileUI::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  const int answer = GUI::OnDraw(x, y, width, height);
  if (!answer) return 0;
  Rect drawn;
  // Drawn composed the last time and no layer changed since: the same image.
  if (!translucent_ && CoversChildren() && composite_.DrawAgain(GetSurface(), ChildLookCount(), x, y, &drawn)) {
    ClipToVisible(UnionRect(GetWindowRect(), drawn), nullptr, 0);
    return 0;
  }
  GUI* layers[MahTileComposite::kMaxLayers];
  size_t count = 0;
  bool fits = true;
  ForEachChild([&](GUI* c) {
    if (count < MahTileComposite::kMaxLayers)
      layers[count++] = c;
    else
      fits = false;
  });
  bool remade = false;
  if (fits && !translucent_ && composite_.Draw(layers, count, ChildLookCount(), x, y, &drawn, &remade)) {
    // The tile's painted area takes in the composite, so that preparing the
    // tile marks all it shows; the layers are then neither walked nor
    // prepared while it is drawn this way. A new image, or the first after
    // drawing the layers (which may have changed since), is marked for redraw.
    ClipToVisible(UnionRect(GetWindowRect(), drawn), nullptr, remade || !CoversChildren() ? 1 : 0);
    SetCoversChildren(1);
    return 0;
  }
  if (CoversChildren()) {
    // Back to the layers: the composite's area is drawn again.
    SetCoversChildren(0);
    const Rect painted = GetPaintedArea();
    if (ISurface* surface = GetSurface()) surface->InvalidateRect(&painted, nullptr);
  }
  return answer;
}

int MahTileUI::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) {
  if (sender) SendNotify(code, wparam, lparam);
  return 0;
}

int MahTileUI::SetGroupId(int group, int rebuild) {
  prevGroup_ = group_;
  group_ = static_cast<uint8_t>(group);
  if (rebuild) Rebuild();
  return 1;
}

int MahTileUI::SetGatherId(int gather, int rebuild) {
  prevGather_ = gather_;
  gather_ = static_cast<uint8_t>(gather);
  if (rebuild) Rebuild();
  return 1;
}

// The swap looks at gather_ as it is now, so SetGatherId has to come first. In gather 1 the back
// code is stored as the face code, and the entry keeps that code afterwards.
int MahTileUI::SetTile(MahTileEntry entry, int rebuild) {
  const MahArtConfig& art = MahArt();
  if (gather_ == 1 && entry.code == art.BackCode()) entry.code = art.FaceCode();
  entry_ = std::move(entry);
  if (rebuild) Rebuild();
  return 1;
}

void MahTileUI::BindLayers(const MahGatherRecord& g) {
  // Comparing addresses is enough because gather records keep their place once loaded. Tile
  // changes within one gather thus skip the binding, and a call before the layers exist leaves
  // bound_ alone so that a later one binds.
  if (bound_ == &g || !block_) return;
  ++bindCount;
  BindFit(block_, g.resMahBlock);
  BindFit(face_, g.resMahFace);
  BindFit(joker_, g.resJoker);
  bound_ = &g;
}

int MahTileUI::Rebuild() {
  const MahGatherRecord* g = FindMahGather(group_, gather_);
  if (!g) return 0;
  BindLayers(*g);
  const MahArtConfig& art = MahArt();
  // Block frames run 0 front, 1 back, then 2 and 3 the same for the second set, which needs both
  // the entry's flag and a gather with two sets.
  const bool twoSets = entry_.alternate && g->setCount >= 2;
  if (entry_.code == art.BackCode()) {
    SetCaption(art.GetFaceName(entry_.code));
    Enable(0);
    if (block_) {
      block_->Show(1);
      face_->Show(0);
      joker_->Show(0);
      block_->SetAnimationFrame(twoSets ? 3 : 1, 0, 0);
      face_->SetPos(g->faceOffset.x, g->faceOffset.y);
      joker_->SetPos(g->jokerOffset.x, g->jokerOffset.y);
    }
    return 1;
  }
  const int id = art.GetFaceId(entry_.code);
  if (id < 0) return 1;  // no face for this code: keep the previous look
  SetCaption(art.GetFaceName(entry_.code));
  Enable(entry_.alternate ? 0 : 1);
  if (block_) {
    block_->Show(1);
    face_->Show(1);
    block_->SetAnimationFrame(twoSets ? 2 : 0, 0, 0);
    // The second set's faces lie pieceCount frames further on in the strip: with 34 pieces, ID 5
    // gives frame 39.
    face_->SetAnimationFrame(twoSets ? id + g->pieceCount : id, 0, 0);
    joker_->Show(entry_.joker ? 1 : 0);
    if (entry_.joker >= 1 && entry_.joker <= 9) {
      joker_->StopAnimation();
      const int n = joker_->GetFrameCount();
      // Fixed markers count from 1 and frames from 0: marker 3 shows frame 2, or frame 0 if the
      // strip has fewer than 3 frames.
      joker_->SetAnimationFrame(n >= entry_.joker ? entry_.joker - 1 : 0, 0, 0);
    } else if (entry_.joker == 100) {
      joker_->PlayAnimation(-1, 1, 0);
    } else {
      joker_->StopAnimation();
    }
    face_->SetPos(g->faceOffset.x, g->faceOffset.y);
    joker_->SetPos(g->jokerOffset.x, g->jokerOffset.y);
  }
  SetSelected(entry_.selected ? 1 : 0);
  return 1;
}

// The raise is added to the size and the position is left alone: with a raise of {0, 18}, a 40 by
// 60 tile becomes 40 by 78 when selected.
void MahTileUI::SetSelected(int flag) {
  entry_.selected = static_cast<uint8_t>(flag);
  const int w = GetMahTileWidth(group_, gather_);
  const int h = GetMahTileHeight(group_, gather_);
  const MahPoint raise = flag ? GetMahRaiseOffset(group_, gather_) : MahPoint{};
  SetSize(w + raise.x, h + raise.y);
}

void MahTileUI::MakeOpaque() {
  if (translucent_) SetAlpha(255, 0, -1);
}

void MahTileUI::SetAlpha(int32_t alpha, int32_t mode, int32_t frame) {
  // Only full alpha in mode 0 with a negative frame counts as opaque; anything else keeps OnDraw
  // from using the composite, whose image carries alpha 255.
  translucent_ = !(alpha == 255 && mode == 0 && frame < 0);
  for (GUI* layer : {block_, face_, joker_})
    if (layer) layer->SetAnimationAlpha(alpha, 0, -1);
  SetAnimationAlpha(alpha, mode, frame);
}

MahTileUI* AcquireMahTileUI(GUI* listener) { return WidgetPool<MahTileUI>::Acquire(listener, "麻将"); }

// selected and extra are left out because they do not affect the layers' strips, frames or places.
bool MahTileShows(const MahTileUI& tile, uint8_t group, uint8_t gather, const MahTileEntry& entry) {
  const MahTileEntry& shown = tile.GetEntry();
  return tile.GetGroupId() == group && tile.GetGatherId() == gather && shown.code == entry.code &&
         shown.alternate == entry.alternate && shown.joker == entry.joker;
}

MahTileUI* AcquireMahTileUIShowing(GUI* listener, uint8_t group, uint8_t gather, const MahTileEntry& entry) {
  return WidgetPool<MahTileUI>::AcquireFitting(
      listener, "麻将", [&](const MahTileUI& t) { return MahTileShows(t, group, gather, entry); });
}

void ReleaseMahTileUI(MahTileUI* tile) {
  if (!tile) return;
  // Done before the release, so that the next taker does not get a translucent tile.
  tile->MakeOpaque();
  WidgetPool<MahTileUI>::Release(tile);
}

size_t MahTilePoolSize() { return WidgetPool<MahTileUI>::Size(); }

void DrainMahTilePool() { WidgetPool<MahTileUI>::Drain(); }

uint64_t MahTileBindCount() { return bindCount; }
