#pragma once
// The control test bed for the card widgets: idle cards hold images of the
// window's resources, so the card pool is emptied before the window closes.
// Card group 0 of the data set draws 71 x 96 cards.
#include <vector>

#include "tests/support/ControlFixture.h"
#include "ui/controls/mahjong/CardPool.h"
#include "ui/controls/mahjong/uiCard.h"
#include "ui/controls/mahjong/uiPlayCards.h"

namespace testing_support {

class CardFixture : public ControlFixture {
 protected:
  explicit CardFixture(int32_t width = 800, int32_t height = 600) : ControlFixture(width, height) {}
  void TearDown() override {
    DrainCardPool();
    ControlFixture::TearDown();
  }

  // A hand under the scene root at (x, y), sized w x h, filled with values.
  uiPlayCards* AddHand(int32_t x, int32_t y, const std::vector<uint8_t>& values, int32_t w = 100,
                       int32_t h = 100) {
    auto* hand = new uiPlayCards;
    EXPECT_EQ(1, hand->Create("hand", w, h, nullptr, 0));
    Add(hand, x, y);
    hand->SetCardsFromVector(values, 1);
    return hand;
  }
  // The hand's cards in child order.
  static std::vector<uiCard*> CardsOf(const uiPlayCards* hand) {
    std::vector<uiCard*> out;
    for (uiCard* c = hand->NextCard(nullptr); c; c = hand->NextCard(c)) out.push_back(c);
    return out;
  }
  static std::vector<uint8_t> Values(int from, int to) {
    std::vector<uint8_t> v;
    for (int i = from; i <= to; ++i) v.push_back(static_cast<uint8_t>(i));
    return v;
  }
};

}  // namespace testing_support
