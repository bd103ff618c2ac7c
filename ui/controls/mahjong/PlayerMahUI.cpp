/*
 * Assembles one player's area from pooled meld widgets and two tile rows that OnCreate makes once.
 * SetDirection only chooses styles; they reach the widgets through ApplyStyles or when SetAll
 * refills everything. Layout runs after such changes, because it places each piece by the current
 * sizes of the others. Notifications from the children travel up through OnChildNotify, which
 * filters the hand code and keeps the two rows in step.
 */
#include "ui/controls/mahjong/PlayerMahUI.h"

#include "ui/controls/mahjong/CombMahUI.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/MahArtConfig.h"

const RuntimeClass PlayerMahUI::kRuntimeClass = {"PlayerMahUI", sizeof(PlayerMahUI), &GUI::kRuntimeClass};

PlayerMahUI::PlayerMahUI() { LoadMahArt(); }

const RuntimeClass* PlayerMahUI::GetRuntimeClass() const { return &kRuntimeClass; }

int PlayerMahUI::OnCreate(int32_t, int32_t) {
  for (HandMahUI** row : {&main_, &second_}) {
    // A row that already exists is kept, so calling again after a failure makes only what is
    // missing.
    if (*row) continue;
    // The row takes the shadow flag as it is now; SetShadowFlag on its own does not update
    // existing rows.
    auto* r = new HandMahUI(shadowFlag_);
    if (r->Create("Mahjong", 1, 1, this, 0) != 1 || !AddChild(r, 0, 0)) {
      delete r;
      return 0;
    }
    r->Show(0);
    *row = r;
  }
  return 1;
}

void PlayerMahUI::OnHandNotify(uintptr_t wparam, intptr_t lparam) { SendNotify(kNotifyHand, wparam, lparam); }

int PlayerMahUI::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) {
  if (!sender) return 0;
  const bool fromRow = sender == main_ || sender == second_;
  // The hand code from a meld is dropped; from a row it goes through the virtual OnHandNotify,
  // where a subclass can step in.
  if (code == kNotifyHand) {
    if (fromRow) OnHandNotify(wparam, lparam);
    return 0;
  }
  // When the mouse enters one row, the other row's tiles are lowered before the parent hears of
  // it.
  if (code == kNotifyMouseEnter && fromRow) (sender == main_ ? second_ : main_)->LowerAll(1);
  SendNotify(code, wparam, lparam);
  return 0;
}

// Each direction pairs a row gather with a meld gather one higher: the own seat, direction 1, uses
// 1 for the rows and 2 for the melds.
bool PlayerMahUI::DirectionStyles(int group, int direction, MahTileStyle* meld, MahTileStyle* row) {
  const uint8_t g = static_cast<uint8_t>(group);
  switch (direction) {
    case 0: *meld = {g, 6, 1, 0}, *row = {g, 5, 1, 0}; return true;
    case 1: *meld = {g, 2, 0, 0}, *row = {g, 1, 0, 0}; return true;
    case 2: *meld = {g, 9, 1, 1}, *row = {g, 8, 1, 1}; return true;
    case 3: *meld = {g, 12, 0, 1}, *row = {g, 11, 0, 1}; return true;
    default: return false;
  }
}

void PlayerMahUI::SetDirection(int group, int direction) {
  // An unknown direction is stored too: the styles stay as they were and Layout arranges nothing.
  direction_ = direction;
  DirectionStyles(group, direction, &meldStyle_, &rowStyle_);
}

void PlayerMahUI::SetCombStyle(const MahTileStyle& style, int apply) {
  meldStyle_ = style;
  if (apply) ApplyStyles();
}

void PlayerMahUI::SetHandStyle(const MahTileStyle& style, int apply) {
  rowStyle_ = style;
  if (apply) ApplyStyles();
}

int PlayerMahUI::ApplyStyles() {
  for (CombMahUI* m : melds_) m->SetStyle(meldStyle_, 1);
  for (HandMahUI* r : {main_, second_})
    if (r) r->SetStyle(&rowStyle_, 1);
  Layout();
  return 1;
}

void PlayerMahUI::ClearMelds(int relayout) {
  for (CombMahUI* m : melds_) {
    m->ClearTiles(relayout);
    // The pool keeps the widget, so RemoveChild gets 0 and only detaches it; destroying it would
    // leave the pool with a dead pointer.
    ReleaseCombMahUI(m);
    RemoveChild(m, 0);
  }
  melds_.clear();
}

bool PlayerMahUI::AddOneMeld(const CombMahData& meld) {
  CombMahUI* m = AcquireCombMahUI(this);
  if (!m) return false;
  if (!AddChild(m, 0, 0)) {
    // A meld that could not be added goes back to the pool instead of being deleted.
    ReleaseCombMahUI(m);
    return false;
  }
  m->SetShadowVisible(shadowFlag_);
  m->SetFromVisible(fromFlag_);
  m->SetStyle(meldStyle_, 0);
  m->SetMeld(meld, 1);
  // The badge shows only for melds claimed from another seat.
  m->SetFromVisible(meld.source != direction_);
  m->Show(1);
  melds_.push_back(m);
  return true;
}

void PlayerMahUI::AddMelds(const std::vector<CombMahData>& melds) {
  ClearMelds(1);
  for (const CombMahData& m : melds)
    if (!AddOneMeld(m)) return;
  Layout();
}

// Replaces the whole content. Melds are added in two passes, so records of 3, 2 and 4 tiles appear
// as 3, 4, 2. The rows get their style before their tiles, and Layout comes last, once the final
// sizes are known.
void PlayerMahUI::SetAll(const std::vector<CombMahData>& melds, const MahTileList& main, const MahTileList& second) {
  if (!main_ || !second_) return;  // not yet added to a parent: no rows to fill
  ClearMelds(1);
  for (HandMahUI* r : {main_, second_}) {
    r->Clear(1);
    r->Show(0);
  }
  // Two-tile records come after the others.
  for (int pass = 0; pass < 2; ++pass)
    for (const CombMahData& m : melds)
      if ((m.list1.size() == 2) == (pass == 1) && !AddOneMeld(m)) return;
  main_->SetStyle(&rowStyle_, 1);
  main_->SetTiles(main);
  second_->SetStyle(&rowStyle_, 1);
  second_->SetTiles(second);
  main_->Show(main.empty() ? 0 : 1);
  second_->Show(second.size() == 1 ? 1 : 0);
  main_->BringToFront();
  Layout();
}

// Places melds and rows in a line along the seat's side. The second row's size is counted even
// while that row is hidden.
void PlayerMahUI::Layout() {
  if (!main_) return;
  const int32_t mw = main_->GetWidth(), mh = main_->GetHeight();
  const int32_t sw = second_->GetWidth(), sh = second_->GetHeight();
  switch (direction_) {
    case 0: {
      // Runs downward: melds, main row, second row, with gaps of 6. Two melds 40 tall, a main row
      // of 200 and a second row of 30 land at 0, 46, 92 and 298, for a height of 328.
      int32_t y = 0, sum = 0;
      for (CombMahUI* m : melds_) {
        m->SetPos(0, y);
        y += m->GetHeight() + 6;
        sum += m->GetHeight() + 6;
      }
      main_->SetPos(0, y);
      second_->SetPos(0, y + mh + 6);
      SetSize(mw, mh + sum + sh + 6);
      break;
    }
    case 1: {
      int32_t x = 0;
      for (CombMahUI* m : melds_) {
        m->SetPos(x, 26);
        x += m->GetWidth() + 10;
      }
      main_->SetPos(x, 0);
      second_->SetPos(x + mw + 10, 0);
      SetSize(x + mw + sw + 10, mh);
      break;
    }
    case 2: {
      second_->SetPos(0, 0);
      main_->SetPos(0, sh + 6);
      // Here the second row is on top and the melds follow the main row in reverse, so the first
      // meld ends up at the bottom.
      int32_t y = sh + mh + 12, sum = 0;
      const int32_t x0 = main_->GetStyle().gather == 8 ? -17 : 0;
      for (auto it = melds_.rbegin(); it != melds_.rend(); ++it) {
        (*it)->SetPos(x0, y);
        y += (*it)->GetHeight() + 6;
        sum += (*it)->GetHeight() + 6;
      }
      SetSize(mw, mh + sum + sh + 6);
      break;
    }
    case 3: {
      second_->SetPos(0, 0);
      main_->SetPos(sw + 6, 0);
      int32_t x = sw + 6, sum = 0;
      // An empty main row takes no space, so the melds close up to its start: with sw 30 and mw
      // 200 they begin at 36 instead of 242.
      if (static_cast<uint8_t>(main_->GetTileCount()) != 0) x += mw + 6;
      for (auto it = melds_.rbegin(); it != melds_.rend(); ++it) {
        (*it)->SetPos(x, 18);
        x += (*it)->GetWidth() + 6;
        sum += (*it)->GetWidth() + 6;
      }
      SetSize(sum + mw + sw + 6, mh);
      break;
    }
    default: break;
  }
}
