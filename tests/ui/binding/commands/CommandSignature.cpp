/*
 * Renders a control and everything below it as one line of text, so a test can compare the strings
 * taken before and after a command to see whether anything changed. Fields common to all controls
 * come first, then a part for each class the control is a kind of, then the children in braces by
 * recursion. The class checks are independent, so a derived control also gets the parts of its
 * bases. Some parts hold only counts, so equal strings do not prove equal contents.
 */
#include <sstream>
#include <string>
#include <vector>

#include "tests/ui/binding/commands/CommandFixture.h"

namespace command_test {

std::string Signature(const GUI* c) {
  std::ostringstream out;
  const GuiPoint size = c->GetSize();
  out << c->GetRuntimeClass()->name << ' ' << c->IsVisible() << ' ' << c->GetX() << ',' << c->GetY() << ' '
      << size.x << 'x' << size.y << " f" << c->GetCurrentFrameIndex() << " r" << c->GetResourceName() << " t" << c->IsTicked();
  if (c->IsKindOf(&uiButton::kRuntimeClass)) out << " en" << static_cast<const uiButton*>(c)->GetEnabled();
  if (c->IsKindOf(&uiTextCtrl::kRuntimeClass)) out << " '" << static_cast<const uiTextCtrl*>(c)->GetText() << "'";
  if (c->IsKindOf(&uiBorderFontDraw::kRuntimeClass))
    out << " '" << static_cast<const uiBorderFontDraw*>(c)->GetText() << "'";
  if (c->IsKindOf(&uiAngleFontDraw::kRuntimeClass))
    out << " '" << static_cast<const uiAngleFontDraw*>(c)->GetText() << "'";
  if (c->IsKindOf(&uiMovingText::kRuntimeClass)) out << " q" << static_cast<const uiMovingText*>(c)->GetQueueLength();
  if (c->IsKindOf(&uiClock::kRuntimeClass)) {
    auto* k = static_cast<const uiClock*>(c);
    out << " run" << k->IsRunning() << " id" << k->GetId() << " left" << k->GetRemaining();
  }
  if (c->IsKindOf(&uiMahClock::kRuntimeClass)) {
    auto* k = static_cast<const uiMahClock*>(c);
    out << " run" << k->IsRunning() << " start" << k->GetStartSeconds() << " id" << k->GetId();
  }
  // Shared by the tile controls below. The casts make small integer fields print as numbers
  // instead of characters.
  auto style = [&out](const MahTileStyle& s) {
    out << " st" << int(s.group) << '/' << int(s.gather) << '/' << int(s.vertical) << '/' << int(s.backOrder);
  };
  if (c->IsKindOf(&HandMahUI::kRuntimeClass)) {
    auto* h = static_cast<const HandMahUI*>(c);
    style(h->GetStyle());
    MahTileEntry tiles[32];
    // Starts at 0, so the loop prints nothing unless GetAllTiles reports tiles. Only code and
    // selection are printed, so a change of alternate set or joker frame alone does not show here.
    uint8_t n = 0;
    h->GetAllTiles(tiles, 32, &n);
    out << " tiles";
    for (int i = 0; i < n; ++i) out << ' ' << int(tiles[i].code) << ':' << int(tiles[i].selected);
  }
  if (c->IsKindOf(&OutMahUI::kRuntimeClass)) {
    style(static_cast<const OutMahUI*>(c)->GetStyle());
    out << " row" << static_cast<const OutMahUI*>(c)->GetRowLength();
  }
  if (c->IsKindOf(&WallMahUI::kRuntimeClass)) style(static_cast<const WallMahUI*>(c)->GetStyle());
  if (c->IsKindOf(&PlayerMahUI::kRuntimeClass)) {
    auto* p = static_cast<const PlayerMahUI*>(c);
    // Meld style first, then hand style. Both print in the same form, so only their order tells
    // them apart.
    style(p->GetCombStyle());
    style(p->GetHandStyle());
    out << " dir" << p->GetDirection() << " melds" << p->Melds().size();
  }
  if (c->IsKindOf(&uiPlayCards::kRuntimeClass)) {
    auto* hand = static_cast<const uiPlayCards*>(c);
    std::vector<uint8_t> shown, selected;
    hand->GetShownCards(&shown);
    hand->GetSelectedCards(&selected);
    // Only the numbers of cards are printed, so swapping one card for another leaves them equal.
    // Tests that care about values read the shown cards directly.
    out << " cards" << shown.size() << " selected" << selected.size() << " token" << hand->GetPendingToken()
        << " flights" << hand->GetFlightsStarted();
  }
  if (c->IsKindOf(&uiCardsList::kRuntimeClass)) out << " rows" << static_cast<const uiCardsList*>(c)->Rows().size();
  if (c->IsKindOf(&uiListView::kRuntimeClass)) {
    // The rows' cells, through the list view's own rows and keys.
    auto* view = const_cast<uiListView*>(static_cast<const uiListView*>(c));
    // A view without a list adds nothing.
    if (ListItemContainer* list = view->GetList())
      for (int32_t i = 0; i < list->GetRowCount(); ++i) {
        const ListRow* row = list->GetRowAt(i);
        const char* key = view->GetRowKey(row);
        out << " row " << (key ? key : "?");
        // A missing cell is skipped along with its bar, while an empty cell still leaves one, so
        // the two read differently.
        for (int32_t col = 0; col < list->GetColumnCount(); ++col)
          if (const ListCell* cell = list->GetCell(row, col)) out << '|' << cell->text;
      }
  }
  if (c->IsKindOf(&ShowingMahjong::kRuntimeClass)) {
    const TickTimer& timer = static_cast<const ShowingMahjong*>(c)->Timer();
    // The duration is printed, not the time elapsed, so the passing of frames alone does not alter
    // this number.
    out << " timer" << timer.IsActive() << '/' << timer.GetDuration();
  }
  if (c->IsKindOf(&CombMahUI::kRuntimeClass)) {
    const CombMahData& m = static_cast<const CombMahUI*>(c)->GetMeld();
    // list2 is left out, so a change to it alone does not show.
    out << " meld" << int(m.kind) << '/' << m.source << '/' << m.list1.size() << '/' << m.list3.size();
  }
  if (c->IsKindOf(&CombMahListUI::kRuntimeClass)) {
    out << " items";
    // Record answers null past the last item, which ends the loop.
    for (size_t i = 0; auto* r = static_cast<const CombMahListUI*>(c)->Record(i); ++i) out << ' ' << r->list1.size();
  }
  out << " {";
  // Passing null asks for the first child. Sibling order is part of the text, and a control
  // without children ends in empty braces.
  for (GUI* child = c->GetNextChild(nullptr); child; child = c->GetNextChild(child)) out << Signature(child) << ';';
  out << '}';
  return out.str();
}

}  // namespace command_test
