/*
 * Shows one meld by swapping pooled tiles in and out of a lasting set of shadow pieces and a
 * badge. SetMeld stores the meld, gives the old tiles back, takes new ones for list1, restores the
 * stacking order and calls Layout, which places everything from the spacing of the art gather. The
 * children come from OnCreate, so SetMeld builds nothing before that. Visibility flags and bound
 * art records are remembered apart from the tiles and outlive each refill.
 */
#include "ui/controls/mahjong/CombMahUI.h"

#include "ui/controls/mahjong/MahArtConfig.h"
#include "ui/controls/mahjong/MahTileUI.h"
#include "ui/controls/mahjong/MahWidgetArt.h"
#include "ui/controls/mahjong/WidgetPool.h"

const RuntimeClass CombMahUI::kRuntimeClass = {"CombMahUI", sizeof(CombMahUI), &GUI::kRuntimeClass};

CombMahUI::CombMahUI() { LoadMahArt(); }

const RuntimeClass* CombMahUI::GetRuntimeClass() const { return &kRuntimeClass; }

int CombMahUI::OnCreate(int32_t, int32_t) {
  for (GUI*& piece : shadow_)
    if (!piece && !(piece = MakePlainChild(this, "阴影", this))) return 0;
  if (!from_) {
    if (!(from_ = MakePlainChild(this, "From", this))) return 0;
    from_->Show(0);
  }
  return 1;
}

int CombMahUI::OnChildNotify(GUI*, uint32_t code, uintptr_t wparam, intptr_t lparam) {
  SendNotify(code, wparam, lparam);
  return 0;
}

void CombMahUI::ShowShadow(int visible) {
  for (GUI* piece : shadow_)
    if (piece) piece->Show(visible);
}

void CombMahUI::SetShadowVisible(int flag) {
  // Remembered because ClearTiles hides the shadow and SetMeld shows it again by this flag.
  shadowFlag_ = flag;
  ShowShadow(flag);
}

void CombMahUI::SetFromVisible(int flag) {
  fromFlag_ = flag;
  if (from_) from_->Show(flag && KindShowsFrom(meld_.kind) ? 1 : 0);
}

// With rebuild 0 the style is only stored, and the present tiles keep their look until ApplyStyle
// or the next SetMeld.
int CombMahUI::SetStyle(const MahTileStyle& style, int rebuild) {
  prevStyle_ = style_;
  style_ = style;
  return rebuild ? ApplyStyle() : 0;
}

int CombMahUI::ApplyStyle() {
  for (MahTileUI* t : tiles_) {
    t->SetGroupId(style_.group, 0);
    t->SetGatherId(style_.gather, 1);
  }
  LoadShadowImages();
  Layout();
  return 1;
}

void CombMahUI::LoadShadowImages() {
  const MahGatherRecord* g = FindMahGather(style_.group, style_.gather);
  // An unknown gather leaves the images bound before in place.
  if (!g || g == shadowBound_) return;
  BindFit(shadow_[0], g->resShadowHead);
  BindFit(shadow_[1], g->resShadowBody);
  BindFit(shadow_[2], g->resShadowTail);
  shadowBound_ = g;
}

int CombMahUI::SetMeld(const CombMahData& meld, int relayout) {
  // Stored before the checks, so GetMeld answers the new meld even when 0 is returned.
  meld_ = meld;
  if (!from_ || !FindMahGather(style_.group, style_.gather)) return 0;  // no children before it joins a parent
  const MahGroupRecord* group = FindMahGroup(style_.group);
  if (!group) return 0;
  if (group != fromBound_) {
    BindFit(from_, group->resCombFrom);
    fromBound_ = group;
  }
  ClearTiles(1);
  const bool kong = meld_.kind == 3 || meld_.kind == 4 || meld_.kind == 5;
  for (size_t i = 0; i < meld_.list1.size(); ++i) {
    MahTileUI* t = AcquireMahTileUIShowing(this, style_.group, style_.gather, meld_.list1[i]);
    if (!t) break;
    if (!AddChild(t, 0, 0)) {
      ReleaseMahTileUI(t);
      return 0;
    }
    t->SetGroupId(style_.group, 0);
    t->SetGatherId(style_.gather, 0);
    t->SetTile(meld_.list1[i], 1);
    // With backOrder set, a kong of tiles a, b, c, d is stored as c, b, a, d: the first three are
    // each put in front, the fourth is appended so that Layout finds it at index 3.
    if (!style_.backOrder || (i == 3 && kong)) {
      tiles_.push_back(t);  // the fourth tile of a kong keeps the fourth place
    } else {
      t->SendToBack();
      for (GUI* piece : shadow_) piece->SendToBack();
      tiles_.insert(tiles_.begin(), t);
    }
  }
  LoadShadowImages();
  ShowShadow(shadowFlag_);
  for (GUI* piece : shadow_) piece->SendToBack();
  // The tiles were added after the badge and would otherwise cover it.
  from_->BringToFront();
  from_->SetAnimationFrame(meld_.source, 0, 0);
  from_->Show(fromFlag_);
  if (relayout) Layout();
  return 1;
}

// Answers how many tiles went back to the pool. Layout returns early without tiles, so the meld
// keeps its last size even with relayout 1.
int CombMahUI::ClearTiles(int relayout) {
  const int count = static_cast<int>(tiles_.size());
  for (MahTileUI* t : tiles_) {
    ReleaseMahTileUI(t);
    RemoveChild(t, 0);
  }
  tiles_.clear();
  ShowShadow(0);
  if (relayout) Layout();
  return count;
}

void CombMahUI::Layout() {
  const MahGatherRecord* g = FindMahGather(style_.group, style_.gather);
  if (!g || tiles_.empty()) return;
  const int32_t n = static_cast<int32_t>(tiles_.size());
  const int32_t W = g->disWidth, H = g->disHeight, O = g->disOverlap, TW = g->tileWidth, TH = g->tileHeight;
  const bool v = style_.vertical != 0;
  int32_t w = 0, h = 0;
  if (KongArranged(meld_.kind)) {
    if (n < 3) return;
    // Layers of three, each further layer lying on the middle tiles, O higher.
    for (int32_t i = 0; i < n; ++i) {
      // A fourth tile alone in its layer goes to the middle column; with five or more tiles the
      // upper layer fills from column 0, so of six tiles the last has column 2, layer 1.
      const int32_t col = i < 3 ? i : (n == 4 ? 1 : i % 3), layer = i / 3;
      if (v)
        MoveIfChanged(tiles_[i], 0, H * col - O * layer);
      else
        MoveIfChanged(tiles_[i], W * col, -O * layer);
    }
    w = v ? TW : TW + 2 * W;
    // Across, three or four tiles give a height of TH, five or six give TH + H. The fourth tile of
    // a kong lies at y = -O, outside this height.
    h = v ? TH + 2 * H : TH + H * ((n + 1) / 3 - 1);
  } else {
    for (int32_t i = 0; i < n; ++i) MoveIfChanged(tiles_[i], v ? 0 : W * i, v ? H * i : 0);
    // Three tiles with W = 30 and TW = 34 stand at 0, 30 and 60 and make the meld 94 wide.
    w = v ? TW : TW + W * (n - 1);
    h = v ? TH + H * (n - 1) : TH;
  }
  SetSize(w, h);
  LayoutShadow(shadow_, *g, GetWidth(), GetHeight(), v, 0);
  if (meld_.list3.empty()) return;
  for (MahTileUI* t : tiles_)
    if (t->GetEntry().code == meld_.list3[0].code) {
      // Centred in the spacing cell, not in the tile image: with W = 30 a badge 20 wide sits 5 to
      // the right of the tile's edge.
      MoveIfChanged(from_, t->GetX() + (W - from_->GetWidth()) / 2, t->GetY() + (H - from_->GetHeight()) / 2);
      break;
    }
}

CombMahUI* AcquireCombMahUI(GUI* parent) { return WidgetPool<CombMahUI>::Acquire(parent, "麻将"); }

void ReleaseCombMahUI(CombMahUI* meld) { WidgetPool<CombMahUI>::Release(meld); }

void DrainCombMahPool() { WidgetPool<CombMahUI>::Drain(); }
