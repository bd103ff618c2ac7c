#pragma once
// The tile area of one player: the melds (pooled CombMahUI) and two rows,
// the main row of concealed tiles and a second row shown only when it holds
// exactly one tile (the tile just drawn). The direction (0 left, 1 own seat
// at the bottom, 2 right, 3 top) chooses the art gathers, whether melds and
// rows run across or down and in which order, and the arrangement. Every
// child notification is passed on to the parent; 1524 only from the rows,
// through OnHandNotify.
#include <cstdint>
#include <vector>

#include "engine/gui/GUI.h"
#include "ui/controls/mahjong/MahTileTypes.h"

class CombMahUI;
class HandMahUI;

constexpr uint32_t kNotifyHand = 1524;

class PlayerMahUI : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  PlayerMahUI();
  ~PlayerMahUI() override = default;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnCreate(int32_t width, int32_t height) override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;
  // 77: notifies the parent 1524 (wparam, lparam).
  virtual void OnHandNotify(uintptr_t wparam, intptr_t lparam);

  void SetDirection(int group, int direction);
  // The meld and row styles a direction 0-3 gives with the art group; false
  // (styles untouched) for any other direction.
  static bool DirectionStyles(int group, int direction, MahTileStyle* meld, MahTileStyle* row);
  void SetCombStyle(const MahTileStyle& style, int apply);
  void SetHandStyle(const MahTileStyle& style, int apply);
  int ApplyStyles();
  void ClearMelds(int relayout);
  void AddMelds(const std::vector<CombMahData>& melds);
  void SetAll(const std::vector<CombMahData>& melds, const MahTileList& main, const MahTileList& second);
  void Layout();
  HandMahUI* GetMainHand() const { return main_; }
  HandMahUI* GetSecondHand() const { return second_; }

  void SetShadowFlag(int flag) { shadowFlag_ = flag; }
  void SetFromFlag(int flag) { fromFlag_ = flag; }
  int GetDirection() const { return direction_; }
  const std::vector<CombMahUI*>& Melds() const { return melds_; }
  const MahTileStyle& GetCombStyle() const { return meldStyle_; }
  const MahTileStyle& GetHandStyle() const { return rowStyle_; }

 private:
  // Adds one meld; false stops the whole operation.
  bool AddOneMeld(const CombMahData& meld);

  std::vector<CombMahUI*> melds_;
  HandMahUI* main_ = nullptr;
  HandMahUI* second_ = nullptr;
  MahTileStyle meldStyle_{1, 0, 0, 0};
  MahTileStyle rowStyle_{1, 0, 0, 0};
  int direction_ = 0;
  int shadowFlag_ = 0;
  int fromFlag_ = 0;
};
