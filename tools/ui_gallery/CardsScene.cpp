// The "cards" scene: a deck of 52 backs deals 13 cards to each of four
// hands in style 3 (fixed flight frames, one card per frame to every seat
// at once). The flights start when the scene is built: --frames 0 shows the
// cards still on the deck, --frames 6 the first of them in flight and
// --frames 40 every card face up in its hand.
//
// The "cardslist" scene: a cards list of two rows, the first under the mouse.
#include "tools/ui_gallery/CardsScene.h"

#include <algorithm>

#include "engine/graphics/GraphicsApi.h"
#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/mahjong/uiCard.h"
#include "ui/controls/mahjong/uiCardsList.h"
#include "ui/controls/mahjong/uiPlayCards.h"

namespace {

struct Place {
  int32_t x, y, w, h;
  int32_t cols;
};
// The deck in the middle; the side seats' cards overlap more.
constexpr Place kDeck{425, 300, 173, 96, 2};
constexpr Place kSeats[4] = {
    {16, 290, 215, 116, 12}, {356, 604, 311, 116, 20}, {793, 290, 215, 116, 12}, {356, 16, 311, 116, 20}};

uiPlayCards* MakeHand(GUI* parent, const char* caption, const Place& p) {
  auto* hand = new uiPlayCards;
  if (hand->Create(caption, p.w, p.h, nullptr, 0) != 1 || !parent->AddChild(hand, p.x, p.y)) {
    delete hand;
    return nullptr;
  }
  hand->SetColsSpacing(p.cols);
  hand->SetFlyStyle(1);
  hand->SetFlyRate(8);
  hand->SetFlyReal(0);  // cards fly face down and show their value on arrival
  return hand;
}

}  // namespace

bool PlaceCardTable(GUI* parent, CardTable* table) {
  static const char* const kNames[4] = {"Seat0", "Seat1", "Seat2", "Seat3"};
  if (!(table->deck = MakeHand(parent, "Deck", kDeck))) return false;
  table->deck->SetPopupSpacing(0);
  for (int s = 0; s < 4; ++s)
    if (!(table->seats[s] = MakeHand(parent, kNames[s], kSeats[s]))) return false;
  const std::vector<uint8_t> backs(52, kCardBackValue);
  return table->deck->SetCardsFromVector(backs, 1) == 52;
}

std::vector<uint8_t> SeatCards(int seat) {
  // Value k * 7 mod 52 + 1 for k = 0..51 is every card once; seat s takes
  // every fourth of them, as a dealer would.
  std::vector<uint8_t> values;
  for (int k = seat; k < 52; k += 4) values.push_back(static_cast<uint8_t>(k * 7 % 52 + 1));
  std::sort(values.begin(), values.end());
  return values;
}

void DealCardTable(const CardTable& table, int style) {
  for (int s = 0; s < 4; ++s) {
    CardDealGroup group{SeatCards(s), table.seats[s], s + 1};
    table.deck->DealGroups({group}, !(style & 4), !(style & 2), !(style & 1));
  }
}

bool BuildCardsScene(SceneHost& host) {
  CardTable table;
  if (!PlaceCardTable(host.Root(), &table)) return false;
  DealCardTable(table, 3);
  return true;
}

bool BuildCardsListScene(SceneHost& host) {
  auto* list = new uiCardsList;
  if (list->Create("CardsList", 1, 1, nullptr, 0) != 1 || !host.Root()->AddChild(list, 20, 20)) {
    delete list;
    return false;
  }
  list->SetAnimationDefault(kResPanel, 0);
  list->SetFont(CreateXFont("宋体", 12, 0, 0));
  list->SetTextColor(0xFF5A3A10);
  if (!list->AddRow({3, 16, 29, 42, 53}, "同点", 7) || !list->AddRow({1, 2, 3, 4, 5, 6, 7, 8}, "顺子", 8)) return false;
  const CardsListRow& first = list->Rows().front();
  host.Move(first.hint->GetWindowX() + 30, first.hint->GetWindowY() + 30);
  return true;
}
