// The card commands with records written byte by byte: the card questions'
// write-back, counts at and past their room, negative counts, and the two
// deals' own rules (a dealing control or target that is no card hand counts
// as missing; both missing or no groups do nothing and answer 1).
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/binding/commands/CommandFixture.h"

namespace command_test {
namespace {

class CardRecords : public CommandSection {
 protected:
  uiPlayCards* Hand(const char* keyword) { return static_cast<uiPlayCards*>(Find(keyword)); }
  std::vector<uint8_t> Shown(const char* keyword) {
    std::vector<uint8_t> v;
    Hand(keyword)->GetShownCards(&v);
    return v;
  }
};

TEST_F(CardRecords, ShownCardsAreWrittenAsCountThenValues) {
  Hand("K_CARDS")->SetCardsFromVector({3, 17, 42}, 1);
  Record r(390, "K_CARDS");
  r.I16(64, -7);
  for (size_t i = 66; i < 390; ++i) r.U8(i, 0xEE);
  ASSERT_EQ(0, Send(221, r));
  EXPECT_EQ(3, r.ReadI16(64));
  EXPECT_EQ(3, r.bytes[66]);
  EXPECT_EQ(17, r.bytes[67]);
  EXPECT_EQ(42, r.bytes[68]);
  EXPECT_EQ(0xEE, r.bytes[69]);  // past the answer, as sent
}

TEST_F(CardRecords, CardCountsAtTheirRoomPassAndPastItAreRefused) {
  struct Case {
    uint32_t code;
    const char* keyword;
    size_t size, countAt;
    int accepted;
  } cases[] = {
      {220, "K_CARDS", 390, 64, 0}, {222, "K_CARDS", 390, 64, 0}, {231, "K_ROWS", 458, 64, 0},
      {225, "K_GONE", 458, 128, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Hand("K_CARDS")->SetCardsFromVector({1, 2}, 1);
    for (int16_t count : {int16_t{324}, int16_t{325}, int16_t{-1}, int16_t{0x7FFF}}) {
      Record r(c.size, c.keyword);
      if (c.code == 225) r.Text(64, "K_CARDS");
      r.I16(c.countAt, count);
      const bool valid = count <= 324;
      EXPECT_EQ(valid ? c.accepted : -1, Send(c.code, r)) << count;
    }
  }
  // A negative count sets an empty hand.
  Record empty(390, "K_CARDS");
  empty.I16(64, -3).U8(66, 9);
  ASSERT_EQ(0, Send(220, empty));
  EXPECT_TRUE(Shown("K_CARDS").empty());
}

TEST_F(CardRecords, DealGroupsPastEightAreRefused) {
  for (uint8_t groups : {uint8_t{8}, uint8_t{9}}) {
    Record r(3217, "K_GONE");
    r.U8(64, groups);
    EXPECT_EQ(groups <= 8 ? 1 : -1, Send(226, r)) << int(groups);
  }
}

TEST_F(CardRecords, DealWithoutADealingHandSetsTheTargetAndReportsTheToken) {
  // The dealing keyword names a label: it counts as missing.
  Record r(458, "K_TEXT");
  r.Text(64, "K_CARDS").I16(128, 2).U8(130, 11).U8(131, 12).I32(454, 77);
  ClearRecords();
  ASSERT_EQ(1, Send(225, r));
  EXPECT_EQ((std::vector<uint8_t>{11, 12}), Shown("K_CARDS"));
  bool reported = false;
  for (const NotifyRecord& n : Notes(kNotifyTokenDone)) reported |= n.lparam == 77;
  EXPECT_TRUE(reported);
}

TEST_F(CardRecords, DealsToControlsThatAreNoHandsDoNothing) {
  const std::string before = Signature(Find("K_HAND"));
  Record one(458, "K_GONE");
  one.Text(64, "K_HAND").I16(128, 1).U8(130, 5);
  EXPECT_EQ(1, Send(225, one));
  Record both(458, "K_GONE");
  both.Text(64, "K_ALSO_GONE");
  EXPECT_EQ(1, Send(225, both));
  Record groups(3217, "K_GONE");
  groups.U8(64, 2).Text(65, "K_HAND").Text(129, "K_MELD").I16(577, 1).U8(593, 5);
  EXPECT_EQ(1, Send(226, groups));
  EXPECT_EQ(before, Signature(Find("K_HAND")));
}

TEST_F(CardRecords, DealGroupsWithoutADealerFillEachFoundHand) {
  Record r(3217, "K_GONE");
  r.U8(64, 3).Text(65, "K_CARDS").Text(65 + 64, "K_MISSING").Text(65 + 128, "K_DECK");
  r.I16(577, 2).U8(593, 1).U8(594, 2);
  r.I16(577 + 4, 1).U8(593 + 648, 30);
  ASSERT_EQ(1, Send(226, r));
  EXPECT_EQ((std::vector<uint8_t>{1, 2}), Shown("K_CARDS"));
  EXPECT_EQ((std::vector<uint8_t>{30}), Shown("K_DECK"));
}

TEST_F(CardRecords, DealingHandWithNoGroupsAnswersOne) {
  Hand("K_DECK")->SetCardsFromVector({1, 2, 3}, 1);
  Record r(3217, "K_DECK");
  EXPECT_EQ(1, Send(226, r));
  Record one(458, "K_DECK");
  one.Text(64, "K_CARDS").I16(128, 1).U8(130, 2);
  EXPECT_EQ(1, Send(225, one));
  host.RunFrames(3);
}

}  // namespace
}  // namespace command_test
