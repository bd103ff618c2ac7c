// The gallery's cards scene: a style-3 deal of 4 x 13 cards, read back from
// the scene dump (as ui_gallery --dump writes it) before, during and after
// the flights.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/ui/controls/cards/CardFixture.h"
#include "tools/ui_gallery/CardsScene.h"
#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/SceneDump.h"

namespace {

struct DumpedCard {
  std::string caption;
  Rect rect;
};

std::vector<DumpedCard> CardsInDump(const std::string& dump) {
  std::vector<DumpedCard> out;
  std::istringstream lines(dump);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string cls, caption, rect;
    std::getline(fields, cls, '\t');
    std::getline(fields, caption, '\t');
    std::getline(fields, rect, '\t');
    if (cls != "uiCard") continue;
    DumpedCard c{caption, {}};
    std::sscanf(rect.c_str(), "%d,%d,%d,%d", &c.rect.left, &c.rect.top, &c.rect.right, &c.rect.bottom);
    out.push_back(c);
  }
  return out;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

class CardsScene : public testing_support::CardFixture {
 protected:
  CardsScene() : CardFixture(1024, 738) {}
  void SetUp() override {
    CardFixture::SetUp();
    // As BuildCardsScene does, with the deck's area taken before it deals.
    CardTable table;
    ASSERT_TRUE(PlaceCardTable(host.Root(), &table));
    deck = table.deck->GetWindowRect();
    for (int s = 0; s < 4; ++s) seats[s] = table.seats[s]->GetWindowRect();
    DealCardTable(table, 3);
    host.Render();
    start = After(0);
  }
  std::vector<DumpedCard> After(int frames) {
    host.RunFrames(frames);
    return CardsInDump(DumpControls(*host.Root()));
  }
  Rect deck;
  Rect seats[4];
  std::vector<DumpedCard> start;  // before the first frame
};

TEST_F(CardsScene, BeforeTheFlightsEveryCardIsOnTheDeck) {
  ASSERT_EQ(52u, start.size());
  for (const DumpedCard& c : start) {
    EXPECT_TRUE(Inside(c.rect, deck)) << c.caption;
    EXPECT_EQ("CARD[55]", c.caption);  // face down until it arrives
  }
}

TEST_F(CardsScene, AfterSixFramesTheFirstCardsAreInFlight) {
  const auto cards = After(6);
  ASSERT_EQ(start.size(), cards.size());
  // One card a frame leaves for every seat (the i-th after i frames); none
  // has finished its 8 frames, so all still show their backs.
  int moved = 0;
  for (size_t i = 0; i < cards.size(); ++i) {
    moved += cards[i].rect == start[i].rect ? 0 : 1;
    EXPECT_EQ("CARD[55]", cards[i].caption);
  }
  EXPECT_EQ(4 * 5, moved);
}

TEST_F(CardsScene, AfterFortyFramesEverySeatHoldsItsCardsFaceUp) {
  const auto cards = After(40);
  ASSERT_EQ(52u, cards.size());
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    std::vector<std::string> captions;
    std::vector<int32_t> lefts;
    for (const DumpedCard& c : cards)
      if (Inside(c.rect, seats[s])) {
        captions.push_back(c.caption);
        lefts.push_back(c.rect.left);
        EXPECT_EQ(seats[s].bottom, c.rect.bottom);  // unselected: PopupSpacing low
      }
    std::vector<std::string> expected;
    for (uint8_t v : SeatCards(s)) expected.push_back("CARD[" + std::to_string(v) + "]");
    EXPECT_EQ(expected, captions);
    ASSERT_EQ(13u, lefts.size());
    const int32_t spacing = (seats[s].right - seats[s].left - 71) / 12;
    for (int i = 0; i < 13; ++i) EXPECT_EQ(seats[s].left + spacing * i, lefts[i]);
  }
}

}  // namespace
