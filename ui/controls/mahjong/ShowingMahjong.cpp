/*
 * Shows a single tile by filling a one-tile HandMahUI row and binding the shadow of its art group.
 * SetTile and ApplyStyle both refresh shadow and row. SetTile also stops the timer, so ShowFor has
 * to follow it; OnTick then hides the widget when the period ends.
 */
#include "ui/controls/mahjong/ShowingMahjong.h"

#include "platform/Clock.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/MahArtConfig.h"
#include "ui/controls/mahjong/MahWidgetArt.h"

const RuntimeClass ShowingMahjong::kRuntimeClass = {"ShowingMahjong", sizeof(ShowingMahjong), &GUI::kRuntimeClass};

ShowingMahjong::ShowingMahjong() { LoadMahArt(); }

const RuntimeClass* ShowingMahjong::GetRuntimeClass() const { return &kRuntimeClass; }

int ShowingMahjong::OnCreate(int32_t, int32_t) {
  if (!shadow_ && !(shadow_ = MakePlainChild(this, "阴影", this))) return 0;
  if (!row_) {
    auto* r = new HandMahUI;
    if (r->Create("Mahjong", 1, 1, this, 0) != 1 || !AddChild(r, 0, -18)) {
      delete r;
      return 0;
    }
    row_ = r;
  }
  SetSize(row_->GetWidth(), row_->GetHeight());
  return 1;
}

int ShowingMahjong::OnTick(float elapsed) {
  if (timer_.IsActive() && timer_.IsExpired(platform::TickCount())) {
    // Stopped before hiding, so a later Show by the owner is not undone on the next tick.
    timer_.Stop();
    Show(0);
  }
  return GUI::OnTick(elapsed);
}

int ShowingMahjong::SetTile(const MahTileEntry& entry) {
  timer_.Stop();
  tile_ = entry;
  LoadShadowImage();
  if (!row_) return 0;
  return row_->SetTilesStyled({entry}, &style_, 1);
}

void ShowingMahjong::SetStyle(const MahTileStyle& style, int apply) {
  prevStyle_ = style_;
  style_ = style;
  if (apply) ApplyStyle();
}

int ShowingMahjong::ApplyStyle() {
  // Code 0 means no tile has been set; the stored style is used by the next SetTile.
  if (tile_.code == 0) return 0;
  LoadShadowImage();
  if (row_) row_->SetTilesStyled({tile_}, &style_, 1);
  return 1;
}

int ShowingMahjong::LoadShadowImage() {
  if (tile_.code == 0) return 0;
  const MahGroupRecord* g = FindMahGroup(style_.group);
  if (!g) return 0;
  // Image and offset depend only on the group, so a new tile or gather leaves the shadow bound.
  if (g == shadowBound_) return 1;
  BindFit(shadow_, g->resShadowShowingMah);
  if (shadow_) shadow_->SetPos(g->shadowShowingMah.x, g->shadowShowingMah.y);
  shadowBound_ = g;
  return 1;
}

void ShowingMahjong::ShowFor(uint32_t ms) {
  if (ms) {
    timer_.Start(platform::TickCount(), ms);
  } else {
    timer_.Stop();
    Show(0);
  }
}
