// Deals on the engine's seeded random source: each style's flight frames
// and start delays, the tokens, and the random flight frames' bounds.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/EngineStartup.h"
#include "tests/ui/controls/cards/CardFixture.h"

namespace {

class Deal : public testing_support::CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    source = AddHand(300, 240, Values(1, 6));
    source->SetFlyRate(4);
    for (int t = 0; t < 2; ++t) {
      targets[t] = AddHand(40, 40 + 300 * t, {});
      targets[t]->SetFlyStyle(1);
    }
    SetRandomSeed(12345);
  }
  std::vector<CardDealGroup> TwoGroups() const {
    return {{Values(1, 3), targets[0], 11}, {Values(4, 6), targets[1], 22}};
  }
  // Frames each card of the target will take until its move ends.
  static std::vector<int> Frames(const uiPlayCards* hand) {
    std::vector<int> out;
    for (uiCard* c : CardsOf(hand)) out.push_back(c->GetMoveTarget(nullptr));
    return out;
  }
  uiPlayCards* source = nullptr;
  uiPlayCards* targets[2] = {};
};

TEST_F(Deal, EachStyleSetsDelaysAndFlightFrames) {
  // Frames = start delay + flight frames + the end step.
  struct Row {
    int style;
    std::vector<int> delays[2];
  } rows[] = {
      {0, {{0, 0, 0}, {0, 0, 0}}}, {1, {{0, 0, 0}, {3, 3, 3}}}, {2, {{1, 2, 3}, {1, 2, 3}}},
      {3, {{1, 2, 3}, {4, 5, 6}}}, {4, {{0, 0, 0}, {0, 0, 0}}}, {5, {{0, 0, 0}, {3, 3, 3}}},
      {6, {{1, 2, 3}, {1, 2, 3}}}, {7, {{1, 2, 3}, {4, 5, 6}}},
  };
  source->SetMinFlyRate(5);
  source->SetMaxFlyRate(9);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.style);
    source->SetCardsFromVector(Values(1, 6), 1);
    for (uiPlayCards* t : targets) t->RemoveAllCards(1);
    source->SetFlyModes({r.style});
    ASSERT_EQ(1, source->DealRandomStyle(TwoGroups()));
    EXPECT_EQ(0, source->CountVisibleCards());
    for (int t = 0; t < 2; ++t) {
      const std::vector<int> frames = Frames(targets[t]);
      ASSERT_EQ(3u, frames.size());
      for (int i = 0; i < 3; ++i) {
        const int flight = frames[i] - r.delays[t][i] - 1;
        if (r.style < 4) {
          EXPECT_EQ(4, flight) << "card " << i;
        } else {
          EXPECT_GE(flight, 5) << "card " << i;
          EXPECT_LT(flight, 9) << "card " << i;
        }
      }
      // Delayed cards lift their shadow for the flight; style 0 and 4 do not.
      const GuiPoint shadow = CardsOf(targets[t])[0]->ShadowLayer()->GetPos();
      EXPECT_EQ(r.style % 4 == 0 ? GuiPoint({0, 0}) : GuiPoint({5, 5}), shadow);
    }
    host.RunFrames(20);
    for (uiPlayCards* t : targets)
      for (uiCard* c : CardsOf(t)) EXPECT_EQ(0, c->IsMoving());
  }
}

TEST_F(Deal, TokensComeBackWhenEveryFlightHasArrived) {
  source->SetFlyModes({3});
  ASSERT_EQ(1, source->DealRandomStyle(TwoGroups()));
  EXPECT_EQ(0, CountNotes(kNotifyTokenDone));
  int last[2] = {0, 0};
  for (int t = 0; t < 2; ++t)
    for (int f : Frames(targets[t])) last[t] = std::max(last[t], f);
  EXPECT_EQ(3 + 4 + 1, last[0]);
  EXPECT_EQ(6 + 4 + 1, last[1]);
  for (int frame = 1; frame <= 14; ++frame) {
    host.RunFrame();
    std::vector<intptr_t> tokens;
    for (const NotifyRecord& n : Notes(kNotifyTokenDone)) tokens.push_back(n.lparam);
    std::vector<intptr_t> expected;
    if (frame >= last[0]) expected.push_back(11);
    if (frame >= last[1]) expected.push_back(22);
    EXPECT_EQ(expected, tokens) << "frame " << frame;
  }
  // The cards arrived face up, in place.
  std::vector<uint8_t> shown;
  targets[1]->GetShownCards(&shown);
  EXPECT_EQ(Values(4, 6), shown);
  EXPECT_EQ(GuiPoint({20, 20}), CardsOf(targets[1])[1]->GetPos());
}

TEST_F(Deal, RandomFlightFramesStayWithinTheirBounds) {
  // Min + a number in [0, Max - Min); Min itself when Max <= Min.
  struct Row {
    int32_t min, max;
    int lowest, highest;
  } rows[] = {{3, 30, 3, 29}, {3, 4, 3, 3}, {3, 3, 3, 3}, {3, 2, 3, 3}, {3, -5, 3, 3}};
  source->SetFlyModes({4});
  for (const Row& r : rows) {
    source->SetMinFlyRate(r.min);
    source->SetMaxFlyRate(r.max);
    int lowest = 1 << 30, highest = -1;
    for (int round = 0; round < 40; ++round) {
      source->SetCardsFromVector(Values(1, 6), 1);
      targets[0]->RemoveAllCards(1);
      ASSERT_EQ(1, source->DealOneRandomStyle({Values(1, 6), targets[0], 0}));
      for (int f : Frames(targets[0])) {
        lowest = std::min(lowest, f - 1);
        highest = std::max(highest, f - 1);
      }
    }
    EXPECT_EQ(r.lowest, lowest) << r.min << ".." << r.max;
    EXPECT_EQ(r.highest, highest) << r.min << ".." << r.max;
  }
}

TEST_F(Deal, RandomFlightFramesOverTheWholeIntegerRange) {
  source->SetFlyModes({4});
  source->SetMinFlyRate(INT32_MIN);
  source->SetMaxFlyRate(INT32_MAX);
  ASSERT_EQ(1, source->DealOneRandomStyle({Values(1, 6), targets[0], 0}));
  for (uiCard* c : CardsOf(targets[0])) EXPECT_LE(c->GetMoveTarget(nullptr), 65535 + 1);
}

TEST_F(Deal, WithoutStylesNothingIsDealt) {
  EXPECT_EQ(0, source->DealRandomStyle(TwoGroups()));
  source->SetFlyModes({8});  // not a style: nothing dealt
  EXPECT_EQ(1, source->DealRandomStyle(TwoGroups()));
  EXPECT_EQ(6, source->CountVisibleCards());
}

TEST_F(Deal, AGroupWithoutTargetOnlyRemovesItsCards) {
  source->DealGroups({{{2, 99}, nullptr, 0}}, 1, 1, 1);
  std::vector<uint8_t> shown;
  source->GetShownCards(&shown);
  EXPECT_EQ((std::vector<uint8_t>{3, 4, 5, 6}), shown);
}

// A hand that takes no new children.
class RefusingHand : public uiPlayCards {
 public:
  int CanAddChild(GUI*, int32_t, int32_t) override { return 0; }
};

TEST_F(Deal, ACardTheTargetRefusesGoesBackToThePool) {
  auto* refusing = new RefusingHand;
  ASSERT_EQ(1, refusing->Create("refusing", 100, 100, nullptr, 0));
  Add(refusing, 500, 40);
  const size_t pooled = CardPoolSize();
  source->DealGroups({{Values(1, 2), refusing, 5}, {Values(3, 3), targets[0], 6}}, 1, 0, 0);
  EXPECT_EQ(pooled + 2, CardPoolSize());
  EXPECT_EQ(0, refusing->CountVisibleCards());
  EXPECT_EQ(1, targets[0]->CountVisibleCards());
  EXPECT_EQ(3, source->CountVisibleCards());
  // The refusing hand laid out no flight: its token comes back at once.
  ASSERT_EQ(1, CountNotes(kNotifyTokenDone));
  EXPECT_EQ(5, Notes(kNotifyTokenDone)[0].lparam);
}

TEST_F(Deal, AFlightOfNoFramesLandsAtOnce) {
  // FlyRate 0 (or MinFlyRate 0 with nothing above it) would queue a flight
  // that never arrives; such cards are placed and the token comes back.
  for (int32_t rate : {0, -3}) {
    source->SetCardsFromVector(Values(1, 6), 1);
    targets[0]->RemoveAllCards(1);
    ClearRecords();
    source->SetFlyRate(rate);
    source->DealGroups({{Values(1, 3), targets[0], 9}}, 1, 0, 0);
    const auto cards = CardsOf(targets[0]);
    ASSERT_EQ(3u, cards.size());
    EXPECT_EQ(GuiPoint({40, 20}), cards[2]->GetPos()) << rate;
    EXPECT_EQ(0, cards[2]->IsMoving()) << rate;
    ASSERT_EQ(1, CountNotes(kNotifyTokenDone)) << rate;
    EXPECT_EQ(9, Notes(kNotifyTokenDone)[0].lparam);
  }
}

TEST_F(Deal, TakingACardForAFlight) {
  // A selected card with the value first, then an unselected one, then any.
  source->SetCardsFromVector({7, 7, 8}, 1);
  source->SelectByValues(std::vector<uint8_t>{7}.data(), 1);
  const auto cards = CardsOf(source);
  source->SetFlyReal(0);
  EXPECT_EQ(cards[0], source->TakeCardForFlight(7, 1, 1));
  EXPECT_EQ(7, cards[0]->GetPendingValue());
  EXPECT_EQ(cards[1], source->TakeCardForFlight(7, 1, 0));
  uiCard* any = source->TakeCardForFlight(40, 1, 0);
  EXPECT_EQ(cards[2], any);
  EXPECT_EQ(8, any->GetValue());  // without FlyReal the new value waits for the arrival
  EXPECT_EQ(40, any->GetPendingValue());
  EXPECT_EQ(nullptr, source->TakeCardForFlight(7, 1, 0));
  for (uiCard* c : cards) ReleaseCard(c);
}

}  // namespace
