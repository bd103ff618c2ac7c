#pragma once
// A row of tiles: the own hand, an opponent's concealed hand, one choice of
// the meld-choice list, a row of discards, a run of the wall. Tiles sit in
// two ordered groups (the lead group before the main one), laid out across
// or down with the spacing of the row's art gather over a three-piece
// shadow. The tile under the mouse is raised; a pressed tile clicks and is
// reported to the listener (1544, wparam the row, lparam the tile's code).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/gui/GUI.h"
#include "ui/controls/mahjong/MahTileTypes.h"

class MahTileUI;
struct MahGatherRecord;

constexpr uint32_t kNotifyTilePressed = 1544;
// A tile mover's "moves have ended": a deferred layout is done now.
constexpr uint32_t kNotifyTilesSettled = 1530;

class HandMahUI : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  HandMahUI();
  explicit HandMahUI(int shadowVisible);
  ~HandMahUI() override = default;
  const RuntimeClass* GetRuntimeClass() const override;

  int OnCreate(int32_t width, int32_t height) override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;
  // A layout deferred while tiles moved is done once they stop.
  int OnTick(float elapsed) override;
  // 77: a tile was pressed (the row itself does nothing).
  virtual void OnTileClicked(const MahTileEntry& entry, int index);

  void SetShadowVisible(int flag);
  int SetStyle(const MahTileStyle* style, int apply);
  int SetGroupId(int group, int apply);
  int SetGatherId(int gather, int apply);
  int ApplyStyle();
  void ApplyShadowArt();
  const MahTileStyle& GetStyle() const { return style_; }

  void SetTiles(const MahTileList& list);
  int SetTilesStyled(const MahTileList& list, const MahTileStyle* style, int relayout);
  int SetTilesFromArray(const MahTileEntry* array, uint8_t count, const MahTileStyle* style, int relayout);
  void SetTilesEx(const MahTileList& lead, const MahTileList& main, const MahTileStyle* style, int relayout);
  int Clear(int relayout);

  void RaiseTile(MahTileUI* tile, int raised);
  int LowerAll(int relayout);
  // Copy the entries of the lead, main or both groups into out, at most
  // capacity of them; count is the number written.
  void GetLeadTiles(MahTileEntry* out, size_t capacity, uint8_t* count) const;
  void GetMainTiles(MahTileEntry* out, size_t capacity, uint8_t* count) const;
  void GetAllTiles(MahTileEntry* out, size_t capacity, uint8_t* count) const;
  int GetSelectedTiles(MahTileList* out) const;
  int GetTileCount() const { return static_cast<int>(lead_.size() + main_.size()); }
  void EnableTiles(int flag);
  int AnyTileMoving() const;
  void Layout();

  // The tiles in display order (lead group, then main group).
  const std::vector<MahTileUI*>& LeadTiles() const { return lead_; }
  const std::vector<MahTileUI*>& MainTiles() const { return main_; }
  GUI* ShadowPiece(int i) const { return shadow_[i]; }
  int IsLayoutPending() const { return layoutPending_; }

 private:
  void Place(const MahTileList& list, std::vector<MahTileUI*>* group);
  // A refill keeps the row's tiles aside and places them again before it
  // takes any from the pool: they already show this row's art, so a refill
  // binds no images. Those left over go back to the pool.
  void SetAsideTiles();
  void ReleaseSpares();
  void ShowShadow(int visible);
  MahTileUI* TileOf(GUI* sender) const;

  std::vector<MahTileUI*> lead_, main_;
  std::vector<MahTileUI*> spares_;
  GUI* shadow_[3] = {nullptr, nullptr, nullptr};
  MahTileStyle prevStyle_{0, 0, 0, 0};
  MahTileStyle style_{1, 0, 0, 0};
  // The gather whose shadow images are bound (null: none yet).
  const MahGatherRecord* shadowBound_ = nullptr;
  int shadowVisible_ = 0;
  int layoutPending_ = 0;
};

// A new row, created and listening to the listener; rows are not pooled.
HandMahUI* AcquireHandMahUI(GUI* listener);
