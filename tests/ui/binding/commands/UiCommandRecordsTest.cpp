// The record layouts as the handlers read and write them, with records
// written byte by byte: meld conversion, the player question's write-backs,
// the meld list's visibility question, counts at and past their room, the
// text command's length, and the edge cases of empty lists and texts.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/binding/commands/CommandFixture.h"
#include "ui/controls/mahjong/MahTileUI.h"

namespace command_test {
namespace {

class UiCommandRecords : public CommandSection {};

TEST_F(UiCommandRecords, AMeldChoiceFillsBothFirstListsAndZeroExtendsTheSeat) {
  Record r(312, "K_CHOICES");
  r.I32(64, 12345);                                         // not used
  r.U8(132, 3).U8(133, 0xFE);                               // kind, seat
  r.U8(134, 3).Tile(135, 0x13, 1, 1, 100).Tile(139, 0x13).Tile(143, 0x13);
  r.U8(223, 1).Tile(224, 0x13, 0, 0, 7);                    // the claimed tile
  ASSERT_EQ(0, Send(309, r));
  const CombMahData* meld = static_cast<CombMahListUI*>(Find("K_CHOICES"))->Record(0);
  ASSERT_NE(nullptr, meld);
  EXPECT_EQ(3, meld->kind);
  EXPECT_EQ(0xFE, meld->source);
  ASSERT_EQ(3u, meld->list1.size());
  EXPECT_EQ(meld->list1, meld->list2);
  EXPECT_EQ(0x13, meld->list1[0].code);
  EXPECT_EQ(1, meld->list1[0].selected);
  EXPECT_EQ(1, meld->list1[0].alternate);
  EXPECT_EQ(100, meld->list1[0].joker);
  ASSERT_EQ(1u, meld->list3.size());
  EXPECT_EQ(7, meld->list3[0].joker);
}

TEST_F(UiCommandRecords, PlayerTilesCarryMeldsAndBothHands) {
  Record r(2567, "K_PLAYER");
  r.U8(64, 2);
  for (size_t m = 0; m < 2; ++m) {
    const size_t at = 65 + 244 * m;
    r.U8(at + 64, 2).U8(at + 65, static_cast<uint8_t>(m)).U8(at + 66, 3);
    for (size_t i = 0; i < 3; ++i) r.Tile(at + 67 + 4 * i, static_cast<uint8_t>(0x21 + m));
  }
  r.U8(2325, 4);
  for (size_t i = 0; i < 4; ++i) r.Tile(2326 + 4 * i, static_cast<uint8_t>(0x11 + i));
  ASSERT_EQ(0, Send(316, r));
  auto* player = static_cast<PlayerMahUI*>(Find("K_PLAYER"));
  ASSERT_EQ(2u, player->Melds().size());
  EXPECT_EQ(0x22, player->Melds()[1]->GetMeld().list1[0].code);
  EXPECT_EQ(1, player->Melds()[1]->GetMeld().source);
  EXPECT_EQ(4, player->GetMainHand()->GetTileCount());
  EXPECT_EQ(0, player->GetSecondHand()->GetTileCount());

  // Without melds only the main hand row remains.
  Record plain(2567, "K_PLAYER");
  plain.U8(2325, 1).Tile(2326, 0x31);
  ASSERT_EQ(0, Send(316, plain));
  EXPECT_EQ(0u, player->Melds().size());
  EXPECT_EQ(1, player->GetMainHand()->GetTileCount());
}

// Tiles a hand gives up wait in the process-wide pool and are taken again:
// filling and emptying hands over and over never grows the pool past the
// most tiles given up at once.
TEST_F(UiCommandRecords, HandTilesGoBackToThePoolAndAreTakenAgain) {
  Record full(153, "K_HAND");
  full.U8(64, 13);
  for (size_t i = 0; i < 13; ++i) full.Tile(65 + 4 * i, 0x11);
  const Record empty(153, "K_HAND");
  Record second(68, "K_PLAYER");
  second.Tile(64, 0x21);
  Record noSecond(68, "K_PLAYER");
  const size_t before = MahTilePoolSize();
  for (int round = 0; round < 50; ++round) {
    Record a = full, b = empty, c = second, d = noSecond;
    ASSERT_EQ(0, Send(314, a));
    ASSERT_EQ(0, Send(319, c));
    ASSERT_EQ(0, Send(314, b));
    ASSERT_EQ(0, Send(319, d));
  }
  EXPECT_LE(MahTilePoolSize(), before + 14);
  EXPECT_GE(MahTilePoolSize(), 13u);
}

TEST_F(UiCommandRecords, PlayerQueryWritesItsThreeListsAndLeavesTheEmbeddedKeyword) {
  auto* player = static_cast<PlayerMahUI*>(Find("K_PLAYER"));
  // Empty rows: three counts of 0 and the answered flag.
  Record empty(399, "K_PLAYER");
  for (size_t i = 68; i < 132; ++i) empty.U8(i, 0xAB);
  empty.U8(132, 9).U8(309, 9).U8(398, 9);
  ASSERT_EQ(0, Send(318, empty));
  EXPECT_EQ(1, empty.ReadI32(64));
  EXPECT_EQ(0, empty.bytes[132]);
  EXPECT_EQ(0, empty.bytes[309]);
  EXPECT_EQ(0, empty.bytes[398]);
  for (size_t i = 68; i < 132; ++i) ASSERT_EQ(0xAB, empty.bytes[i]) << i;

  // Tiles in through the command, then split into the row's two groups.
  Record fill(2567, "K_PLAYER");
  fill.U8(2325, 5).U8(2478, 1).Tile(2479, 0x35);
  for (size_t i = 0; i < 5; ++i) fill.Tile(2326 + 4 * i, static_cast<uint8_t>(i < 2 ? 0x11 + i : 0x21 + (i - 2)));
  ASSERT_EQ(0, Send(316, fill));
  const MahTileStyle style = player->GetMainHand()->GetStyle();
  player->GetMainHand()->SetTilesEx(testing_support::Tiles({0x11, 0x12}), testing_support::Tiles({0x21, 0x22, 0x23}),
                                    &style, 1);
  Record r(399, "K_PLAYER");
  ASSERT_EQ(0, Send(318, r));
  EXPECT_EQ(1, r.ReadI32(64));
  EXPECT_EQ(1, r.bytes[132]);
  EXPECT_EQ(0x35, r.bytes[133]);
  EXPECT_EQ(2, r.bytes[309]);
  EXPECT_EQ(0x11, r.bytes[221]);
  EXPECT_EQ(0x12, r.bytes[225]);
  EXPECT_EQ(3, r.bytes[398]);
  EXPECT_EQ(0x21, r.bytes[310]);
  EXPECT_EQ(0x23, r.bytes[318]);
}

TEST_F(UiCommandRecords, MeldChoicesShownAnswersInTheRecord) {
  GUI* list = Find("K_CHOICES");
  for (int shown : {0, 1}) {
    list->Show(shown);
    Record r(68, "K_CHOICES");
    r.I32(64, 55);
    ASSERT_EQ(0, Send(327, r));
    EXPECT_EQ(shown, r.ReadI32(64));
  }
}

// Each counted list at its room is taken; one past it refuses the record
// before the target is touched.
TEST_F(UiCommandRecords, CountsAtTheirRoomPassAndOnePastIsRefused) {
  struct Case {
    uint32_t code;
    const char* keyword;
    size_t size, countAt;
    uint8_t room;
    size_t meldCountAt = 0;  // set to 1 where the list lies in the first meld
  } cases[] = {
      {311, "K_OUT", 705, 64, 160},      {321, "K_WALL", 705, 64, 160},      {314, "K_HAND", 153, 64, 22},
      {315, "K_MELD", 244, 66, 22},      {315, "K_MELD", 244, 155, 22},      {309, "K_CHOICES", 312, 134, 22},
      {309, "K_CHOICES", 312, 223, 22},  {316, "K_PLAYER", 2567, 64, 9},     {316, "K_PLAYER", 2567, 2325, 22},
      {316, "K_PLAYER", 2567, 2478, 22}, {316, "K_PLAYER", 2567, 65 + 66, 22, 64}, {320, "K_PLAYER", 242, 152, 22},
      {320, "K_PLAYER", 242, 241, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " at " + std::to_string(c.countAt));
    Record ok(c.size, c.keyword);
    if (c.meldCountAt) ok.U8(c.meldCountAt, 1);
    ok.U8(c.countAt, c.room);
    EXPECT_EQ(0, Send(c.code, ok));
    Record over(c.size, c.keyword);
    if (c.meldCountAt) over.U8(c.meldCountAt, 1);
    over.U8(c.countAt, static_cast<uint8_t>(c.room + 1));
    const std::string before = Signature(Find(c.keyword));
    EXPECT_EQ(-1, Send(c.code, over));
    EXPECT_EQ(before, Signature(Find(c.keyword)));
  }
}

TEST_F(UiCommandRecords, EmptyListsEmptyTheirRows) {
  auto* hand = static_cast<HandMahUI*>(Find("K_HAND"));
  hand->SetTiles(testing_support::Tiles({0x11, 0x12, 0x13}));
  Record r(153, "K_HAND");
  ASSERT_EQ(0, Send(314, r));
  EXPECT_EQ(0, hand->GetTileCount());
}

TEST_F(UiCommandRecords, TextLengthCutsWholeCharactersAndRefusesNegatives) {
  auto* text = static_cast<uiTextCtrl*>(Find("K_TEXT"));
  const std::string wide = "\xC4\xE3\xBA\xC3" "ab";  // two double-byte characters, two letters
  struct Case {
    int32_t length;
    int answer;
    std::string shown;
  } cases[] = {
      {0, 0, wide},           {1, 0, ""},  {2, 0, "\xC4\xE3"}, {3, 0, "\xC4\xE3"},
      {6, 0, wide},           {7, 0, wide}, {1 << 30, 0, wide}, {-1, -1, "keep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    text->SetText("keep", 0);
    Record r(1092, "K_TEXT");
    r.Text(64, wide).I32(1088, c.length);
    EXPECT_EQ(c.answer, Send(201, r));
    EXPECT_EQ(c.shown, std::string(text->GetText() ? text->GetText() : ""));
  }
  // An empty text clears the label.
  Record empty(1092, "K_TEXT");
  EXPECT_EQ(0, Send(201, empty));
  EXPECT_EQ("", std::string(text->GetText() ? text->GetText() : ""));
}

TEST_F(UiCommandRecords, TextFieldsWithoutAZeroByteAreCutAtTheirField) {
  Record r(1092, "K_TEXT");
  r.Text(64, std::string(1024, 'x'));
  ASSERT_EQ(0, Send(201, r));
  EXPECT_EQ(std::string(1024, 'x'), static_cast<uiTextCtrl*>(Find("K_TEXT"))->GetText());
  // The border label takes the text whatever the length field says.
  Record border(1092, "K_BORDER");
  border.Text(64, "border").I32(1088, 2);
  ASSERT_EQ(0, Send(201, border));
  EXPECT_STREQ("border", static_cast<uiBorderFontDraw*>(Find("K_BORDER"))->GetText());
  Record angle(1092, "K_ANGLE");
  angle.Text(64, "turn");
  ASSERT_EQ(0, Send(201, angle));
  EXPECT_STREQ("turn", static_cast<uiAngleFontDraw*>(Find("K_ANGLE"))->GetText());
  Record moving(1088, "K_MOVING");
  moving.Text(64, std::string(1024, 'y'));
  ASSERT_EQ(0, Send(301, moving));
}

TEST_F(UiCommandRecords, DiscardRowLengthBelowOneIsRefusedAndAboveTheAreaCut) {
  auto* out = static_cast<OutMahUI*>(Find("K_OUT"));
  struct Case {
    int32_t length;
    int answer;
    int kept;
  };
  const Case cases[] = {{1, 0, 1},     {0, -1, 1},    {-5, -1, 1},   {12, 0, 12},
                        {160, 0, 160}, {161, 0, 160}, {INT32_MAX, 0, 160}};
  for (const Case& c : cases) {
    Record r(68, "K_OUT");
    r.I32(64, c.length);
    EXPECT_EQ(c.answer, Send(313, r)) << c.length;
    EXPECT_EQ(c.kept, out->GetRowLength()) << c.length;
  }
  // The area grows with the row length, and the longest row lays out
  // without overflow in any direction.
  auto layOut = [&](int32_t length, int16_t direction) {
    Record r(68, "K_OUT");
    r.I32(64, length);
    EXPECT_EQ(0, Send(313, r));
    Record d(68, "K_OUT");
    d.I16(64, direction);
    EXPECT_EQ(0, Send(312, d));
    Record tiles(705, "K_OUT");
    tiles.U8(64, 3).Tile(65, 0x11).Tile(69, 0x12).Tile(73, 0x13);
    EXPECT_EQ(0, Send(311, tiles));
    return out->GetWidth() + out->GetHeight();
  };
  const int32_t tenLong = layOut(10, 0);
  EXPECT_GT(layOut(INT32_MAX, 0), tenLong);
  for (int16_t direction = 1; direction < 4; ++direction)
    EXPECT_LT(layOut(INT32_MAX, direction), 1 << 20) << direction;
}

}  // namespace
}  // namespace command_test
