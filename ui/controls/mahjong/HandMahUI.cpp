/*
 * Fills, lays out and tracks a row of pooled tiles. A refill moves the shown tiles to spares_,
 * lets Place match or reuse them for the new entries, and only then returns the rest to the pool.
 * Layout works out every position from the art gather and each tile's selected flag, and puts
 * itself off through layoutPending_ while a tile moves; OnTick or a settled notification catches
 * up. Mouse events of the tiles change the selection here before they are passed on to the
 * listener.
 */
#include "ui/controls/mahjong/HandMahUI.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "ui/controls/DataNames.h"
#include "ui/controls/mahjong/MahArtConfig.h"
#include "ui/controls/mahjong/MahTileUI.h"
#include "ui/controls/mahjong/MahWidgetArt.h"

const RuntimeClass HandMahUI::kRuntimeClass = {"HandMahUI", sizeof(HandMahUI), &GUI::kRuntimeClass};

HandMahUI::HandMahUI() { LoadMahArt(); }

HandMahUI::HandMahUI(int shadowVisible) : shadowVisible_(shadowVisible) { LoadMahArt(); }

const RuntimeClass* HandMahUI::GetRuntimeClass() const { return &kRuntimeClass; }

int HandMahUI::OnCreate(int32_t, int32_t) {
  for (GUI*& piece : shadow_)
    if (!piece && !(piece = MakePlainChild(this, "阴影", this))) return 0;
  // Makes the first tick lay the row out, even if no tiles are set by then.
  layoutPending_ = 1;
  return 1;
}

void HandMahUI::OnTileClicked(const MahTileEntry&, int) {}

void HandMahUI::SetShadowVisible(int flag) {
  shadowVisible_ = flag;
  ShowShadow(flag);
}

void HandMahUI::ShowShadow(int visible) {
  for (GUI* piece : shadow_)
    if (piece) piece->Show(visible);
}

int HandMahUI::SetStyle(const MahTileStyle* style, int apply) {
  prevStyle_ = style_;
  // A null style keeps the present one, so with apply set the call just applies it again.
  if (style) style_ = *style;
  return apply ? ApplyStyle() : 0;
}

int HandMahUI::SetGroupId(int group, int apply) {
  prevStyle_.group = style_.group;
  style_.group = static_cast<uint8_t>(group);
  if (apply) ApplyStyle();
  return 1;
}

int HandMahUI::SetGatherId(int gather, int apply) {
  prevStyle_.gather = style_.gather;
  // Cut to 8 bits, as the group is. With apply 0 the present tiles and the shadow stay as they are
  // until the style is applied or the row refilled.
  style_.gather = static_cast<uint8_t>(gather);
  if (apply) ApplyStyle();
  return 1;
}

int HandMahUI::ApplyStyle() {
  for (const auto* group : {&lead_, &main_})
    for (MahTileUI* t : *group) {
      t->SetGroupId(style_.group, 0);
      t->SetGatherId(style_.gather, 1);
    }
  ApplyShadowArt();
  Layout();
  return 1;
}

// Binds the shadow pieces of the present gather, once per gather.
void HandMahUI::ApplyShadowArt() {
  const MahGatherRecord* g = FindMahGather(style_.group, style_.gather);
  // Before OnCreate there are no pieces to bind; shadowBound_ then stays unset, so a later call
  // still binds them.
  if (!g || g == shadowBound_ || !shadow_[0]) return;
  BindFit(shadow_[0], g->resShadowHead);
  BindFit(shadow_[1], g->resShadowBody);
  BindFit(shadow_[2], g->resShadowTail);
  shadowBound_ = g;
}

// Expects style_ to be final and the old tiles to be in spares_, since both decide which tiles can
// be kept. When no tile can be had, the group ends short of the list.
void HandMahUI::Place(const MahTileList& list, std::vector<MahTileUI*>* group) {
  // A spare that shows an entry already is kept for it, so that a row that
  // lost or gained a tile makes no tile image anew; the other entries take
  // the other spares in their old order, then tiles of the pool.
  std::vector<MahTileUI*> kept(list.size(), nullptr);
  // Exact matches are settled for the whole list before any other spare is given out. If the
  // spares show 1, 2, 3 and the list is 9, 2, 3, then 2 and 3 keep their tiles and 9 gets the one
  // that showed 1; a single pass could give 9 a tile that a later entry needs.
  for (size_t i = 0; i < list.size(); ++i)
    for (auto it = spares_.rbegin(); it != spares_.rend(); ++it)
      if (MahTileShows(**it, style_.group, style_.gather, list[i])) {
        kept[i] = *it;
        // next(it).base() is the forward iterator to the element that it refers to. Erasing it
        // keeps a duplicate entry from claiming the same tile, and the loop has to stop because
        // the iterators are no longer valid.
        spares_.erase(std::next(it).base());
        break;
      }
  for (size_t i = 0; i < list.size(); ++i) {
    const MahTileEntry& e = list[i];
    MahTileUI* t = kept[i];
    if (!t && !spares_.empty()) {
      t = spares_.back();
      spares_.pop_back();
    }
    if (t) {
      t->BringToFront();  // where adding it anew would put it
      t->MakeOpaque();
    } else {
      if (!(t = AcquireMahTileUIShowing(this, style_.group, style_.gather, e))) return;
      if (!AddChild(t, 0, 0)) {
        ReleaseMahTileUI(t);
        return;
      }
    }
    t->SetGroupId(style_.group, 0);
    t->SetGatherId(style_.gather, 0);
    t->SetTile(e, 1);
    if (!style_.backOrder) {
      group->push_back(t);
    } else {
      // Each new tile goes beneath the earlier ones, above the shadow.
      t->SendToBack();
      for (GUI* piece : shadow_)
        if (piece) piece->SendToBack();
      // The group is therefore stored and laid out in reverse: entries 1, 2, 3 become 3, 2, 1, and
      // the getters return them in that order.
      group->insert(group->begin(), t);
    }
  }
}

void HandMahUI::SetTiles(const MahTileList& list) { SetTilesStyled(list, nullptr, 1); }

// The tiles stay children of the row while they are spares. With both groups empty, Layout shrinks
// the row to the size of one tile.
void HandMahUI::SetAsideTiles() {
  for (auto* group : {&lead_, &main_}) {
    // Reversed, so that taking from the back gives them in their old order.
    spares_.insert(spares_.end(), group->rbegin(), group->rend());
    group->clear();
  }
  ShowShadow(0);
  Layout();
}

// Has to come after the last Place of a refill, which may still want these tiles.
void HandMahUI::ReleaseSpares() {
  for (MahTileUI* t : spares_) {
    ReleaseMahTileUI(t);
    RemoveChild(t, 0);
  }
  spares_.clear();
}

// Both groups are set aside but only the main one is refilled, so an earlier lead group
// disappears. The answer is the number of tiles placed, which can be less than the list holds.
int HandMahUI::SetTilesStyled(const MahTileList& list, const MahTileStyle* style, int relayout) {
  SetAsideTiles();
  if (style) {
    prevStyle_ = style_;
    style_ = *style;
  }
  ApplyShadowArt();
  ShowShadow(shadowVisible_);
  Place(list, &main_);
  ReleaseSpares();
  if (relayout) Layout();
  return static_cast<int>(main_.size());
}

int HandMahUI::SetTilesFromArray(const MahTileEntry* array, uint8_t count, const MahTileStyle* style, int relayout) {
  MahTileList list;
  // A null array counts as an empty list and so empties the row.
  if (array) list.assign(array, array + count);
  return SetTilesStyled(list, style, relayout);
}

void HandMahUI::SetTilesEx(const MahTileList& lead, const MahTileList& main, const MahTileStyle* style, int relayout) {
  // Checked before anything is set aside, so a missing style or unknown gather leaves the row
  // untouched.
  if (!style || !FindMahGather(style->group, style->gather)) return;
  SetAsideTiles();
  prevStyle_ = style_;
  style_ = *style;
  ApplyShadowArt();
  ShowShadow(shadowVisible_);
  Place(lead, &lead_);
  Place(main, &main_);
  ReleaseSpares();
  if (relayout) Layout();
}

int HandMahUI::Clear(int relayout) {
  int removed = 0;
  for (auto* group : {&lead_, &main_}) {
    for (MahTileUI* t : *group) {
      ReleaseMahTileUI(t);
      RemoveChild(t, 0);
      ++removed;
    }
    group->clear();
  }
  ShowShadow(0);
  if (relayout) Layout();
  return removed;
}

void HandMahUI::RaiseTile(MahTileUI* tile, int raised) {
  const MahGatherRecord* g = FindMahGather(style_.group, style_.gather);
  // A tile already in the wanted state is left alone, so the offset is never applied twice. With a
  // raise of 12, a tile at y 12 goes to 0 and back to 12.
  if (!g || !tile || (raised ? 1 : 0) == tile->IsSelected()) return;
  const int32_t raise = g->raise.y;
  tile->SetPos(tile->GetX(), raised ? tile->GetY() - raise : tile->GetY() + raise);
  tile->SetSelected(raised ? 1 : 0);
}

// Clears only the flags; the tiles come down when Layout places them, so with relayout 0 they stay
// where they are until the next layout.
int HandMahUI::LowerAll(int relayout) {
  int lowered = 0;
  for (const auto* group : {&lead_, &main_})
    for (MahTileUI* t : *group)
      if (t->IsSelected()) {
        t->SetSelected(0);
        ++lowered;
      }
  if (relayout) Layout();
  return lowered;
}

namespace {
void CopyEntries(const std::vector<MahTileUI*>& tiles, MahTileEntry* out, size_t capacity, uint8_t* count) {
  for (MahTileUI* t : tiles) {
    // Writing goes on from *count, which lets GetAllTiles append the main group after the lead.
    // The stop at 255 keeps the 8-bit counter from wrapping to 0, and a null out leaves the count
    // at 0.
    if (!out || *count >= capacity || *count == 255) return;
    out[(*count)++] = t->GetEntry();
  }
}
}  // namespace

void HandMahUI::GetLeadTiles(MahTileEntry* out, size_t capacity, uint8_t* count) const {
  *count = 0;
  CopyEntries(lead_, out, capacity, count);
}

void HandMahUI::GetMainTiles(MahTileEntry* out, size_t capacity, uint8_t* count) const {
  *count = 0;
  CopyEntries(main_, out, capacity, count);
}

void HandMahUI::GetAllTiles(MahTileEntry* out, size_t capacity, uint8_t* count) const {
  *count = 0;
  CopyEntries(lead_, out, capacity, count);
  CopyEntries(main_, out, capacity, count);
}

int HandMahUI::GetSelectedTiles(MahTileList* out) const {
  out->clear();
  for (const auto* group : {&lead_, &main_})
    for (MahTileUI* t : *group)
      if (t->IsSelected()) out->push_back(t->GetEntry());
  return static_cast<int>(out->size());
}

// Reaches only the tiles present now, so it is called after filling, as CombMahListUI::AddMeld
// does.
void HandMahUI::EnableTiles(int flag) {
  for (const auto* group : {&lead_, &main_})
    for (MahTileUI* t : *group) t->Enable(flag);
}

int HandMahUI::AnyTileMoving() const {
  for (const auto* group : {&lead_, &main_})
    for (MahTileUI* t : *group)
      if (t->IsMoving()) return 1;
  return 0;
}

void HandMahUI::Layout() {
  if (AnyTileMoving()) {
    // Placing tiles now would interfere with their moves, so the request is only noted.
    layoutPending_ = 1;
    return;
  }
  const MahGatherRecord* g = FindMahGather(style_.group, style_.gather);
  if (!g) return;
  const uint8_t n = static_cast<uint8_t>(lead_.size() + main_.size());
  const int32_t tw = g->tileWidth, th = g->tileHeight, raise = g->raise.y;
  if (n == 0) {
    SetSize(tw, th);
    return;
  }
  const bool vertical = style_.vertical != 0;
  // Thirteen tiles across with tw = 40 and disWidth = 38 make 40 + 12 * 38 = 496.
  const int32_t w = vertical ? tw : tw + (n - 1) * g->disWidth;
  const int32_t h = vertical ? th + (n - 1) * g->disHeight : th + raise;
  SetSize(w, h);
  // A row across starts lower by the raise, so a selected tile moves up to y 0 and stays inside
  // the row.
  int32_t x = 0, y = vertical ? 0 : raise;
  for (const auto* group : {&lead_, &main_})
    for (MahTileUI* t : *group) {
      MoveIfChanged(t, x, t->IsSelected() ? y - raise : y);
      if (vertical)
        y += g->disHeight;
      else
        x += g->disWidth;
    }
  LayoutShadow(shadow_, *g, GetWidth(), GetHeight(), vertical, vertical ? 0 : raise);
}

// Compares addresses only, so any child may be passed; a shadow piece gives null and its events
// are merely forwarded.
MahTileUI* HandMahUI::TileOf(GUI* sender) const {
  for (const auto* group : {&lead_, &main_})
    for (MahTileUI* t : *group)
      if (t == sender) return t;
  return nullptr;
}

int HandMahUI::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) {
  if (!sender) return 0;
  MahTileUI* tile = TileOf(sender);
  if (code == kNotifyMouseEnter && tile) {
    // Lowering the others first leaves at most one tile raised.
    LowerAll(1);
    RaiseTile(tile, 1);
  } else if (code == kNotifyMouseLeave && tile) {
    LowerAll(1);
  } else if (code == kNotifyLButton && wparam == 1 && tile) {
    if (!tile->IsSelected()) {
      LowerAll(1);
      RaiseTile(tile, 1);
    }
    PlayEffect(kSndMahMouseDown, 100, 0, 1.0f, 0);
    // Copied before the hook runs: an override may refill the row, and the listener must still get
    // the code of the tile that was pressed.
    const MahTileEntry entry = tile->GetEntry();
    OnTileClicked(entry, GetChildIndex(tile));
    SendNotify(kNotifyTilePressed, reinterpret_cast<uintptr_t>(this), entry.code);
  } else if (code == kNotifyTilesSettled) {
    if (!AnyTileMoving() && layoutPending_) {
      Layout();
      layoutPending_ = 0;
    }
  }
  // Sent for tile events handled above as well, so for a press the listener gets 1544 first and
  // then the original code.
  SendNotify(code, wparam, lparam);
  return 0;
}

int HandMahUI::OnTick(float elapsed) {
  // Checked every tick, so a deferred layout happens even if no settled notification arrives.
  if (layoutPending_ && !AnyTileMoving()) {
    layoutPending_ = 0;
    Layout();
  }
  return GUI::OnTick(elapsed);
}

// The row has a listener but no parent yet. The caller owns it until AddChild succeeds and must
// delete it if that fails.
HandMahUI* AcquireHandMahUI(GUI* listener) {
  auto* row = new HandMahUI;
  if (row->Create("麻将", 1, 1, nullptr, 0) != 1) {
    delete row;
    return nullptr;
  }
  row->SetListener(listener);
  return row;
}
