/*
 * Splits a flat list of discards into HandMahUI rows and arranges them for the seat's direction.
 * SetTiles cuts the list by row length, refills or creates rows, and ends in Layout, which takes
 * its spacing from the gather record and sets this widget's own size. The style setters only store
 * their value unless apply is set; ApplyStyle then restyles the rows and lays them out again,
 * since their sizes may have changed.
 */
#include "ui/controls/mahjong/OutMahUI.h"

#include <algorithm>

#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/MahArtConfig.h"

const RuntimeClass OutMahUI::kRuntimeClass = {"OutMahUI", sizeof(OutMahUI), &GUI::kRuntimeClass};

OutMahUI::OutMahUI() { LoadMahArt(); }

const RuntimeClass* OutMahUI::GetRuntimeClass() const { return &kRuntimeClass; }

int OutMahUI::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) {
  if (sender) SendNotify(code, wparam, lparam);
  return 0;
}

void OutMahUI::SetDirection(int direction, int apply) {
  // A direction above 3 is stored but leaves the style as it was, and Layout then moves nothing.
  direction_ = static_cast<uint16_t>(direction);
  static const MahDirectionLook kLooks[4] = {{6, 1, 0}, {3, 0, 0}, {9, 1, 1}, {12, 0, 1}};
  if (direction_ < 4) kLooks[direction_].ApplyTo(&style_);
  if (apply) ApplyStyle();
}

int OutMahUI::SetGroupId(int group, int apply) {
  style_.group = static_cast<uint8_t>(group);
  if (apply) ApplyStyle();
  return 1;
}

int OutMahUI::SetGatherId(int gather, int apply) {
  style_.gather = static_cast<uint8_t>(gather);
  if (apply) ApplyStyle();
  return 1;
}

int OutMahUI::ApplyStyle() {
  for (HandMahUI* row : rows_) row->SetStyle(&style_, 1);
  Layout();
  return 1;
}

int OutMahUI::Clear(int relayout) {
  for (HandMahUI* row : rows_) {
    row->Clear(relayout);
    RemoveChild(row, 1);
  }
  rows_.clear();
  tiles_.clear();
  return 1;
}

void OutMahUI::SetTiles(const MahTileList& tiles) {
  if (tiles.empty()) {
    Clear(1);  // every row goes; size and place stay
    return;
  }
  tiles_ = tiles;
  // Rows are refilled in place, keeping their tiles and images; rows are
  // made when more are needed and those left over are destroyed.
  const size_t length = static_cast<size_t>(GetRowLength());
  // Rounds up: at 10 per row, 20 tiles give 19 / 10 + 1 = 2 rows and 21 give 3. The empty list has
  // already returned, so count - 1 cannot wrap.
  const size_t count = tiles_.size(), needed = (count - 1) / length + 1;
  while (rows_.size() > needed) {
    rows_.back()->Clear(1);
    RemoveChild(rows_.back(), 1);
    rows_.pop_back();
  }
  for (size_t r = 0; r < needed; ++r) {
    if (r == rows_.size()) {
      HandMahUI* row = AcquireHandMahUI(this);
      if (!row) return;
      if (!AddChild(row, 0, 0)) {
        delete row;
        return;
      }
      rows_.push_back(row);
    }
    HandMahUI* row = rows_[r];
    row->SetShadowVisible(0);
    const size_t first = r * length;
    const MahTileList part(tiles_.begin() + static_cast<std::ptrdiff_t>(first),
                           tiles_.begin() + static_cast<std::ptrdiff_t>(std::min(first + length, count)));
    row->SetTilesStyled(part, &style_, 1);
    row->Show(1);
  }
  Layout();
}

void OutMahUI::Layout() {
  const MahGatherRecord* g = FindMahGather(style_.group, style_.gather);
  if (rows_.empty() || !g) return;
  const int32_t n = static_cast<int32_t>(rows_.size()), L = GetRowLength();
  // W and H are the steps between neighbouring tiles, TW and TH a whole tile. A full line is
  // therefore nine steps plus one whole tile at the default length, and that side of the widget
  // keeps its size however short the last row is.
  const int32_t W = g->disWidth, H = g->disHeight, TW = g->tileWidth, TH = g->tileHeight;
  const int32_t fw = rows_[0]->GetWidth(), fh = rows_[0]->GetHeight();
  switch (direction_) {
    case 0:
      for (int32_t i = 0; i < n; ++i) {
        rows_[i]->SetPos(W * i, 0);
        rows_[i]->BringToFront();
      }
      SetSize(fw + W * (n - 1), H * (L - 1) + TH);
      break;
    case 1: {
      const int32_t h = fh + H * (n - 1) - 18;
      // Uses the old height, so it must come before SetSize. At y 100 with height 80, a new height
      // of 120 moves the widget to y 60 and the bottom stays at 180.
      SetPos(GetX(), GetY() + GetHeight() - h);
      // Row 0 gets the largest y and comes to the front last, so it lies over the later rows above
      // it.
      for (int32_t i = n - 1; i >= 0; --i) {
        rows_[i]->SetPos(0, -18 + H * (n - 1 - i));
        rows_[i]->BringToFront();
      }
      SetSize(W * (L - 1) + TW, h);
      break;
    }
    case 2: {
      const int32_t w = fw + W * (n - 1);
      SetPos(GetX() + GetWidth() - w, GetY());
      for (int32_t i = n - 1; i >= 0; --i) {
        // Aligns each column to the bottom: in a full length of 210, a row 70 tall starts at 140.
        rows_[i]->SetPos(W * (n - 1 - i), H * (L - 1) + TH - rows_[i]->GetHeight());
        rows_[i]->BringToFront();
      }
      SetSize(w, H * (L - 1) + TH);
      break;
    }
    case 3:
      for (int32_t i = 0; i < n; ++i) {
        rows_[i]->SetPos(W * (L - 1) + TW - rows_[i]->GetWidth(), -18 + H * i);
        rows_[i]->BringToFront();
      }
      SetSize(W * (L - 1) + TW, fh + H * (n - 1) - 18);
      break;
    default: break;
  }
}
