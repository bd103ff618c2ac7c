// Every handled UI command on a section holding each target class: the exact
// record changes its target and answers 0 (1 for the two dealing commands),
// a record one byte off, a null record, an unknown or unterminated keyword,
// a target of another class and an empty facade answer -1 with the target
// unchanged.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "tests/ui/binding/commands/CommandFixture.h"
#include "ui/binding/UiCommandTable.h"

namespace command_test {

namespace {

struct Row {
  uint32_t code;
  const char* keyword;  // the target of the right class
  std::function<void(Record&)> fill;  // a valid record that changes it
  const char* watch = nullptr;        // the control that changes, when not the keyword's
};

// Two tiles in a counted list whose count byte is at `count`.
void TwoTiles(Record& r, size_t count, size_t tiles) { r.U8(count, 2).Tile(tiles, 0x11, 1).Tile(tiles + 4, 0x12); }

const Row kRows[] = {
    {50, "K_GUI", [](Record& r) { r.I32(64, 0); }},
    {55, "K_GUI", [](Record& r) { r.I32(64, -1).I32(68, 1); }},
    {200, "K_BUTTON", [](Record& r) { r.I32(64, 0); }},
    {201, "K_TEXT", [](Record& r) { r.Text(64, "new"); }},
    {205, "K_CLOCK", [](Record& r) { r.I32(64, 7).I32(68, 30); }},
    {206, "K_CLOCK", [](Record&) {}},
    {220, "K_CARDS", [](Record& r) { r.I16(64, 3).U8(66, 1).U8(67, 2).U8(68, 3); }},
    {221, "K_CARDS", [](Record&) {}},
    {222, "K_CARDS", [](Record& r) { r.I16(64, 1).U8(66, 2); }},
    {223, "K_CARDS", [](Record&) {}},
    {224, "K_CARDS", [](Record&) {}},
    // No dealing hand: the target takes the cards at once.
    {225, "K_GONE", [](Record& r) { r.Text(64, "K_CARDS").I16(128, 2).U8(130, 7).U8(131, 8).I32(454, 5); }, "K_CARDS"},
    {226, "K_GONE", [](Record& r) { r.U8(64, 1).Text(65, "K_CARDS").I16(577, 1).U8(593, 9).I32(3185, 6); },
     "K_CARDS"},
    {230, "K_ROWS", [](Record&) {}},
    {231, "K_ROWS", [](Record& r) { r.I16(64, 2).U8(66, 4).U8(67, 5).Text(390, "pair").I32(454, 3); }},
    {300, "K_GUI", [](Record& r) { r.I32(64, 2); }},
    {301, "K_MOVING", [](Record& r) { r.Text(64, "news"); }},
    {302, "K_EX", [](Record& r) { r.Text(64, "Framework.ClockDigits").I32(320, 1); }},
    {303, "K_NUMBER", [](Record& r) { r.I32(64, 42).I32(68, 0).I32(72, 0); }},
    {304, "K_MAHCLOCK", [](Record& r) { r.I32(64, 15); }},
    {305, "K_MAHCLOCK", [](Record& r) { r.I32(64, 2); }},
    {306, "K_MAHCLOCK", [](Record&) {}},
    // A new row keyed "7" with a text in its first column.
    {307, "K_LIST", [](Record& r) { r.Text(64, "7").Text(128, "name").Text(384, "Ann").Text(1408, "").I32(1664, 2); }},
    {308, "K_LIST", [](Record&) {}},
    {311, "K_OUT", [](Record& r) { TwoTiles(r, 64, 65); }},
    {325, "K_OUT", [](Record& r) { r.U8(64, 9); }},
    {312, "K_OUT", [](Record& r) { r.I32(64, 3); }},
    {313, "K_OUT", [](Record& r) { r.I32(64, 6); }},
    {314, "K_HAND", [](Record& r) { TwoTiles(r, 64, 65); }},
    {326, "K_HAND", [](Record& r) { r.U8(64, 9); }},
    {321, "K_WALL", [](Record& r) { TwoTiles(r, 64, 65); }},
    {322, "K_WALL", [](Record& r) { r.I32(64, 3); }},
    {323, "K_SHOWN", [](Record& r) { r.Tile(64, 0x15); }},
    {324, "K_SHOWN", [](Record& r) { r.I32(64, 500); }},
    {310, "K_CHOICES", [](Record&) {}},
    {309, "K_CHOICES", [](Record& r) { r.U8(132, 2); TwoTiles(r, 134, 135); }},
    {327, "K_CHOICES", [](Record& r) { r.I32(64, 7); }},
    {316, "K_PLAYER", [](Record& r) { TwoTiles(r, 2325, 2326); }},
    {317, "K_PLAYER", [](Record& r) { r.U8(64, 3); }},
    {319, "K_PLAYER", [](Record& r) { r.Tile(64, 0x21); }},
    {320, "K_PLAYER", [](Record& r) { r.U8(152, 1).Tile(64, 0x31).U8(241, 1).Tile(153, 0x32); }},
    {318, "K_PLAYER", [](Record&) {}},
    {315, "K_MELD", [](Record& r) { r.U8(64, 2); TwoTiles(r, 66, 67); }},
};

// Keywords of the section, one per class.
const char* const kTargets[] = {"K_GUI",   "K_BUTTON", "K_TEXT",   "K_EX",     "K_NUMBER", "K_CLOCK",
                                "K_MAHCLOCK", "K_HAND", "K_MELD",  "K_PLAYER", "K_OUT",    "K_WALL",
                                "K_SHOWN", "K_CHOICES", "K_BORDER", "K_ANGLE", "K_MOVING", "K_CARDS",
                                "K_DECK",  "K_ROWS",   "K_LIST"};

// The two dealing commands answer 1 for every record of their size.
bool IsDeal(uint32_t code) { return code == 225 || code == 226; }

// Commands whose answer lands in the record rather than on the control.
bool IsQuestion(uint32_t code) { return code == 318 || code == 327 || (code >= 221 && code <= 224 && code != 222); }

class UiCommandTableTest : public command_test::CommandSection {
 protected:
  Record Valid(const Row& row, const std::string& keyword) {
    Record r(static_cast<size_t>(FindUiCommand(row.code)->size), keyword);
    row.fill(r);
    return r;
  }
  // Every control's signature, so that a refused command is seen to leave
  // the whole section as it was.
  std::string All() {
    std::string s;
    for (const char* k : kTargets) s += Signature(Find(k)) + '\n';
    return s;
  }
};

TEST_F(UiCommandTableTest, EveryHandledCodeHasOneRow) {
  std::set<uint32_t> codes;
  for (const UiCommandSpec& spec : UiCommandSpecs()) {
    EXPECT_TRUE(codes.insert(spec.code).second) << spec.code;
    EXPECT_NE(nullptr, spec.handler) << spec.code;
  }
  for (const Row& row : kRows) EXPECT_TRUE(codes.count(row.code)) << row.code;
  EXPECT_EQ(std::size(kRows), codes.size());
}

TEST_F(UiCommandTableTest, TheExactRecordChangesItsTarget) {
  // A list with a choice in it, so that clearing it shows.
  static_cast<CombMahListUI*>(Find("K_CHOICES"))->AddMeld(testing_support::Meld(2, {0x21, 0x21, 0x21}, 0));
  // A row of cards, so that clearing the rows shows.
  static_cast<uiCardsList*>(Find("K_ROWS"))->AddRow({1, 2}, "two", 1);
  // A row in the list, so that removing every row shows.
  static_cast<uiListView*>(Find("K_LIST"))->SetCell("1", {"name", "Bo", "", 0});
  // An animation stopped on a later frame, so that restarting it shows.
  Find("K_GUI")->SetAnimationFrame(3, 1, 1);
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.code);
    GUI* target = Find(row.watch ? row.watch : row.keyword);
    ASSERT_NE(nullptr, target);
    const std::string before = Signature(target);
    Record r = Valid(row, row.keyword);
    const Record sent = r;
    EXPECT_EQ(IsDeal(row.code) ? 1 : 0, Send(row.code, r));
    if (IsQuestion(row.code))
      EXPECT_NE(sent.bytes, r.bytes);
    else
      EXPECT_NE(before, Signature(target));
  }
}

TEST_F(UiCommandTableTest, AWrongSizeOrANullRecordChangesNothing) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.code);
    const std::string before = All();
    for (int delta : {-1, +1}) {
      Record r = Valid(row, row.keyword);
      const Record sent = r;
      EXPECT_EQ(-1, lib_.Command(row.code, r.data(), r.size() + delta)) << delta;
      EXPECT_EQ(sent.bytes, r.bytes);
    }
    EXPECT_EQ(-1, lib_.Command(row.code, nullptr, FindUiCommand(row.code)->size));
    EXPECT_EQ(before, All());
  }
}

TEST_F(UiCommandTableTest, EveryCodeRefusesEveryOtherClass) {
  for (const Row& row : kRows) {
    const UiCommandSpec* spec = FindUiCommand(row.code);
    if (!spec->classes[0]) continue;  // any control is a target
    for (const char* keyword : kTargets) {
      GUI* control = Find(keyword);
      bool accepted = false;
      for (const RuntimeClass* c : spec->classes) accepted |= c && control->IsKindOf(c);
      if (accepted) continue;
      SCOPED_TRACE(std::to_string(row.code) + " " + keyword);
      const std::string before = All();
      Record r = Valid(row, keyword);
      const Record sent = r;
      EXPECT_EQ(-1, Send(row.code, r));
      EXPECT_EQ(sent.bytes, r.bytes);
      EXPECT_EQ(before, All());
    }
  }
}

TEST_F(UiCommandTableTest, UnknownOrUnterminatedKeywordsAndAnEmptyFacadeAnswerMinusOne) {
  const std::string unterminated(64, 'K');
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.code);
    const int refused = IsDeal(row.code) ? 1 : -1;
    for (const std::string& keyword : {std::string("K_NONE"), std::string(""), unterminated}) {
      Record r = Valid(row, keyword);
      EXPECT_EQ(refused, Send(row.code, r)) << keyword;
    }
    ControlLibrary empty;
    Record r = Valid(row, row.keyword);
    EXPECT_EQ(refused, empty.Command(row.code, r.data(), r.size()));
  }
}

// The command that accepts any control shows a plain control at once and
// runs a GUIEx's own show effect.
TEST_F(UiCommandTableTest, ShowFallsBackToPlainShowAndUsesTheEffectOfAGuiEx) {
  for (const char* keyword : {"K_GUI", "K_EX"}) {
    SCOPED_TRACE(keyword);
    GUI* control = Find(keyword);
    Record hide(69, keyword);
    hide.I32(64, 0).U8(68, 1);
    EXPECT_EQ(0, Send(50, hide));
    EXPECT_FALSE(control->IsVisible());
    Record show(69, keyword);
    show.I32(64, 1).U8(68, 1);
    EXPECT_EQ(0, Send(50, show));
    EXPECT_TRUE(control->IsVisible());
  }
  EXPECT_EQ(1, static_cast<GUIEx*>(Find("K_EX"))->GetShownTarget());
}

}  // namespace
}  // namespace command_test
