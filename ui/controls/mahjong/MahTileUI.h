#pragma once
// One tile on screen: three stacked layers (the body, the face and the
// wild-tile marker) whose strips, frames and offsets come from the tile art
// of its group and gather, and whose content is one MahTileEntry. A plain
// tile is drawn from one composed image of its layers (MahTileComposite). Every tile
// widget takes its tiles from the pool below. A tile reports the plain GUI
// class, so kind tests do not tell it from a plain control.
#include <cstdint>

#include "engine/gui/GUI.h"
#include "ui/controls/mahjong/MahTileComposite.h"
#include "ui/controls/mahjong/MahTileTypes.h"

class MahTileUI : public GUI {
 public:
  // Loads the tile art configuration the first time.
  MahTileUI();
  ~MahTileUI() override = default;

  int OnCreate(int32_t width, int32_t height) override;
  // Draws the layers from the tile's composite where that gives the same
  // pixels (their children are then not walked), else in turn.
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;
  // A tile never reports the end of a glide.
  void OnMoveEnd() override {}
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

  int SetGroupId(int group, int rebuild);
  int SetGatherId(int gather, int rebuild);
  // In gather 1 a face-down code shows the "MV_FACE" code instead.
  int SetTile(MahTileEntry entry, int rebuild);
  // Applies group, gather and entry to the layers; 0 when the gather is unknown.
  int Rebuild();
  // Raised tiles are taller by the gather's raise offset.
  void SetSelected(int flag);
  int IsSelected() const { return entry_.selected ? 1 : 0; }
  const MahTileEntry& GetEntry() const { return entry_; }
  void SetAlpha(int32_t alpha, int32_t mode, int32_t frame);
  // SetAlpha(255, set, all frames), skipped when the tile is opaque already.
  void MakeOpaque();

  uint8_t GetGroupId() const { return group_; }
  uint8_t GetGatherId() const { return gather_; }
  GUI* BlockLayer() const { return block_; }
  GUI* FaceLayer() const { return face_; }
  GUI* JokerLayer() const { return joker_; }

 private:
  void BindLayers(const struct MahGatherRecord& g);

  GUI* block_ = nullptr;
  GUI* face_ = nullptr;
  GUI* joker_ = nullptr;
  uint8_t prevGroup_ = 0, prevGather_ = 0, group_ = 0, gather_ = 0;
  // What the layers' images were bound for; a tile rebinds only when its
  // group or gather differ, so a reused tile keeps its images.
  const struct MahGatherRecord* bound_ = nullptr;
  MahTileEntry entry_;
  bool translucent_ = false;
  MahTileComposite composite_;
};

// A tile from the pool (the one released longest ago), else a new one;
// its notifications go to the listener. The caller adds it as a child.
MahTileUI* AcquireMahTileUI(GUI* listener);
// As AcquireMahTileUI, but a pooled tile that last showed the entry in that
// group and gather comes first: it keeps its composed image.
MahTileUI* AcquireMahTileUIShowing(GUI* listener, uint8_t group, uint8_t gather, const MahTileEntry& entry);
// Whether the tile last showed the entry in that group and gather.
bool MahTileShows(const MahTileUI& tile, uint8_t group, uint8_t gather, const MahTileEntry& entry);
// Makes the tile opaque and queues it in the pool; the caller removes it
// from its parent without destroying it.
void ReleaseMahTileUI(MahTileUI* tile);
// Tiles waiting in the pool.
size_t MahTilePoolSize();
// Deletes the idle tiles. Their images belong to the resource manager of
// the moment, so a host that releases its resources drains the pool first.
void DrainMahTilePool();
// How many times tiles bound their layer images (a refill of unchanged
// widgets binds none).
uint64_t MahTileBindCount();
