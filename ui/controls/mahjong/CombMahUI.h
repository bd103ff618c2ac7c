#pragma once
// One meld of a player (a chow, pung or kong) as tiles placed with the
// spacing of the style's art gather, over a three-piece shadow, with a From
// badge over the claimed tile whose frame is the seat it came from. Melds
// are pooled by the player area.
#include <cstdint>
#include <vector>

#include "engine/gui/GUI.h"
#include "ui/controls/mahjong/MahTileTypes.h"

class MahTileUI;
struct MahGatherRecord;
struct MahGroupRecord;

class CombMahUI : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  CombMahUI();
  ~CombMahUI() override = default;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnCreate(int32_t width, int32_t height) override;
  // Every child notification is passed on unchanged.
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

  void SetShadowVisible(int flag);
  // The badge shows only for claimed melds (chow, pung, exposed and added kong).
  void SetFromVisible(int flag);
  int SetStyle(const MahTileStyle& style, int rebuild);
  int ApplyStyle();
  int SetMeld(const CombMahData& meld, int relayout);
  int ClearTiles(int relayout);
  void LoadShadowImages();
  void Layout();

  const std::vector<MahTileUI*>& Tiles() const { return tiles_; }
  const CombMahData& GetMeld() const { return meld_; }
  const MahTileStyle& GetStyle() const { return style_; }
  GUI* FromBadge() const { return from_; }
  GUI* ShadowPiece(int i) const { return shadow_[i]; }

 private:
  static bool KindShowsFrom(uint8_t kind) { return kind == 1 || kind == 2 || kind == 3 || kind == 5; }
  static bool KongArranged(uint8_t kind) { return kind == 3 || kind == 4 || kind == 5 || kind == 8; }
  void ShowShadow(int visible);

  std::vector<MahTileUI*> tiles_;
  GUI* shadow_[3] = {nullptr, nullptr, nullptr};
  GUI* from_ = nullptr;
  MahTileStyle prevStyle_{0, 0, 0, 0};
  MahTileStyle style_{1, 0, 0, 0};
  CombMahData meld_;
  int shadowFlag_ = 0;
  int fromFlag_ = 0;
  // What the shadow pieces and the badge were bound for; images are bound
  // again only when these change (a meld fresh from the pool binds them).
  const MahGatherRecord* shadowBound_ = nullptr;
  const MahGroupRecord* fromBound_ = nullptr;
};

// An idle meld from the pool, else a new one; it listens to parent. The
// caller adds it as a child.
CombMahUI* AcquireCombMahUI(GUI* parent);
// Queues a cleared, detached meld for reuse.
void ReleaseCombMahUI(CombMahUI* meld);
// Deletes the idle melds (their images belong to the present resources).
void DrainCombMahPool();
