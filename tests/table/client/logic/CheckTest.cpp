// The action checks as a table: each case sets up the model on top of the
// game's rules and expects one code of one check.

#include <functional>

#include "tests/table/client/logic/LogicTestUtil.h"

// The fixture made by hand, so that one table of cases can build it.
class CheckTable : public GameTable {
public:
    using GameTable::AfterDiscard;
    using GameTable::Deal;
    using GameTable::Phase;
    using GameTable::S;
    using GameTable::SetUp;
    using GameTable::client;
    // TestBody is pure virtual in the gtest base class. This empty body makes the fixture a
    // concrete class that a test can create as a local object.
    void TestBody() override {}
};

namespace {

using Check = ActionResult (MahLogicClient::*)(std::int16_t);

struct CheckCase {
    const char* name;
    // Runs on a table that has just been through SetUp, so it states only what differs from the
    // game's own rules.
    std::function<void(CheckTable&)> setup;
    Check check;
    std::int16_t seat;
    // The cases write the result as a number: 0 is kActionOk, 2 kActionBadSeat, 3 kActionRuleOff,
    // 4 kActionAlreadyActed, 5 kActionWrongPhase, 6 kActionWrongSeat and 13
    // kActionNoDecomposition.
    ActionResult expected;
};

} // namespace


namespace {

// Seat 1 waits on 3m (one-suit seven pairs); seat 2 holds 4m5m and a pair
// of 3m, seat 3 three 3m; seat 0 discarded 3m.
void Waiting(CheckTable& t)
{
    // Six pairs and a single 3m, so the discarded 3m makes the seventh pair. The same tiles also
    // hold 12m, 24m and 45m, which is why the plain chow case succeeds for this seat, while the
    // single 3m makes its pung fail.
    t.Deal(1, "1122445566773m");
    // With 45m and 33m this seat can chow 345m or pung 333m, but two 3m are one short of an
    // exposed kong, and 3m does not complete its hand.
    t.Deal(2, "45m33m999s111pQRS");
    // Three 3m allow the exposed kong. There is no 7m or 8m, so a 9m discarded by seat 2 gives
    // this seat no run.
    t.Deal(3, "333m12s456p99pABC");
    // Cases about seat 2's chow call AfterDiscard again with seat 1 as the discarder, since only
    // the next active seat may chow.
    t.AfterDiscard(0, 0x13);
}

// Seat 1 to act after its own draw of 9p, which completes its hand; it
// holds four 1m.
void OwnDraw(CheckTable& t)
{
    // With the drawn 9p this reads 111m 123m 456s 789s 99p, a complete hand, and the four 1m also
    // make a concealed kong. One setup therefore serves the win, discard and kong cases.
    t.Deal(1, "1111m23m456s789s9p");
    // The own-draw cases depend on this slot: when it is cleared, the discard check answers 16 and
    // the kong check after a pung answers 10.
    t.S().SetDrawnTile(1, 0x39);
    t.Phase(3, 1);
}

// Waiting and OwnDraw give a known good state, and a case then changes one fact, so the code can
// be traced to it: seat 1's win is 0, and 4 once its acted flag is set. Where two tests would
// fail, the expected code belongs to the one that runs first: seat 2 without a shape and with rule
// option 2 at 2 answers 13, not 14.
const CheckCase kCases[] = {
    // CanWin
    {"win on a waiting discard", Waiting, &MahLogicClient::CanWin, 1, 0},
    {"win by the discarder", Waiting, &MahLogicClient::CanWin, 0, 6},
    {"win without a shape", Waiting, &MahLogicClient::CanWin, 2, 13},
    {"win after passing", [](CheckTable& t) { Waiting(t); t.S().SetSeatFlag1(1, 1); },
     &MahLogicClient::CanWin, 1, 4},
    {"win barred", [](CheckTable& t) { Waiting(t); t.S().SetWinBarred(1, 1); },
     &MahLogicClient::CanWin, 1, 3},
    {"win while declared", [](CheckTable& t) { Waiting(t); t.S().SetReadyDeclared(1, 1); },
     &MahLogicClient::CanWin, 1, 5},
    {"win on a declined tile", [](CheckTable& t) { Waiting(t); t.S().AddDeclinedWin(1, 0x13); },
     &MahLogicClient::CanWin, 1, 9},
    {"win on others' tiles off",
     [](CheckTable& t) { Waiting(t); t.S().SetWinOnOthersTileAllowed(0); },
     &MahLogicClient::CanWin, 1, 19},
    {"win on a discarded wild tile", [](CheckTable& t) { Waiting(t); t.S().SetWildTiles(T("3m")); },
     &MahLogicClient::CanWin, 1, 11},
    {"win on a discard resting on a lone wild tile",
     [](CheckTable& t) {
         // Four sets are complete and the wild 5p can pair with any tile, so 9p completes the hand
         // only because of the wild tile. That is refused with 12 on a discard.
         t.Deal(1, "123m456m789m111s5p");
         t.S().SetWildTiles(T("5p"));
         t.AfterDiscard(0, 0x39);
     },
     &MahLogicClient::CanWin, 1, 12},
    // Two melds and 113355m with a wild 5p: pairs beside melds are no seven
    // pairs, so the win on 1m does not rest on the wild tile alone.
    {"win beside melds on pairs and a wild tile",
     [](CheckTable& t) {
         // Seven tiles and two melds make 13. The claimed 1m completes 111m, the wild tile fills
         // 33m up to a set and 55m is the pair, so the 1m does real work in the hand.
         t.Deal(1, "113355m5p");
         t.S().AddMeld(1, Meld("456s", "4s", 0, 1));
         t.S().AddMeld(1, Meld("777s", "7s", 0, 2));
         t.S().SetWildTiles(T("5p"));
         t.AfterDiscard(0, 0x11);
     },
     &MahLogicClient::CanWin, 1, 0},
    // The own draw may rest on a lone wild tile (the hand of the discard
    // case above, drawing the 9p it refused there).
    {"win on the own draw resting on a lone wild tile",
     [](CheckTable& t) {
         t.Deal(1, "123m456m789m111s5p");
         t.S().SetWildTiles(T("5p"));
         // The winning tile now comes from the slot rather than from a discard, and that alone
         // turns the answer 12 into 0.
         t.S().SetDrawnTile(1, 0x39);
         t.Phase(3, 1);
     },
     &MahLogicClient::CanWin, 1, 0},
    {"win on the own draw", OwnDraw, &MahLogicClient::CanWin, 1, 0},
    {"win on another seat's draw", OwnDraw, &MahLogicClient::CanWin, 2, 6},
    {"rob an exposed kong off", [](CheckTable& t) { Waiting(t); t.Phase(6, 0); },
     &MahLogicClient::CanWin, 1, 19},
    {"rob an added kong by its owner", [](CheckTable& t) { Waiting(t); t.Phase(8, 1); },
     &MahLogicClient::CanWin, 1, 6},
    {"rob an added kong",
     [](CheckTable& t) { Waiting(t); t.S().SetKongTile(0x13); t.Phase(8, 0); },
     &MahLogicClient::CanWin, 1, 0},
    {"win on a flower by its owner", [](CheckTable& t) { Waiting(t); t.Phase(1, 1); },
     &MahLogicClient::CanWin, 1, 6},
    {"win in a finished phase", [](CheckTable& t) { Waiting(t); t.Phase(9, 1); },
     &MahLogicClient::CanWin, 1, 5},
    // Rule option 2 above 1, read signed, turns on the extra test (always
    // refusing here): 1 and the negative values keep it off.
    {"win, rule option 2 at 2", [](CheckTable& t) { Waiting(t); t.S().SetRuleOption2(2); },
     &MahLogicClient::CanWin, 1, 14},
    {"win, rule option 2 at its largest", [](CheckTable& t) { Waiting(t); t.S().SetRuleOption2(0x7FFFFFFFu); },
     &MahLogicClient::CanWin, 1, 14},
    {"win, rule option 2 at 1", [](CheckTable& t) { Waiting(t); t.S().SetRuleOption2(1); },
     &MahLogicClient::CanWin, 1, 0},
    {"win, rule option 2 at its smallest", [](CheckTable& t) { Waiting(t); t.S().SetRuleOption2(0x80000000u); },
     &MahLogicClient::CanWin, 1, 0},
    {"win, rule option 2 at -1", [](CheckTable& t) { Waiting(t); t.S().SetRuleOption2(0xFFFFFFFFu); },
     &MahLogicClient::CanWin, 1, 0},
    {"win without a shape, rule option 2 at 2",
     [](CheckTable& t) { Waiting(t); t.S().SetRuleOption2(2); }, &MahLogicClient::CanWin, 2, 13},
    {"win, invalid seat", Waiting, &MahLogicClient::CanWin, 4, 2},
    {"win, negative seat", Waiting, &MahLogicClient::CanWin, -1, 2},
    // CanReplaceFlower: the game's tile set has no flowers.
    {"flower", OwnDraw, &MahLogicClient::CanReplaceFlower, 1, 3},
    // CanDiscardNow
    {"discard after the own draw", OwnDraw, &MahLogicClient::CanDiscardNow, 1, 0},
    {"discard by another seat", OwnDraw, &MahLogicClient::CanDiscardNow, 0, 6},
    {"discard without the drawn tile",
     [](CheckTable& t) { OwnDraw(t); t.S().ClearDrawnTile(1); },
     &MahLogicClient::CanDiscardNow, 1, 16},
    {"discard after a chow", [](CheckTable& t) { t.Phase(4, 2); },
     &MahLogicClient::CanDiscardNow, 2, 0},
    {"discard in the game's phase 11", [](CheckTable& t) { t.Phase(11, 2); },
     &MahLogicClient::CanDiscardNow, 2, 0},
    {"discard after a discard", Waiting, &MahLogicClient::CanDiscardNow, 1, 5},
    // CanChow: only the next active seat after the discarder.
    {"chow", Waiting, &MahLogicClient::CanChow, 1, 0},
    {"chow without a run", [](CheckTable& t) { Waiting(t); t.AfterDiscard(2, 0x19); },
     &MahLogicClient::CanChow, 3, 10},
    {"chow with a run", [](CheckTable& t) { Waiting(t); t.AfterDiscard(1, 0x13); },
     &MahLogicClient::CanChow, 2, 0},
    {"chow by a later seat", Waiting, &MahLogicClient::CanChow, 2, 6},
    {"chow past a finished seat",
     [](CheckTable& t) { Waiting(t); t.S().SetSeatStatus(1, 2); },
     &MahLogicClient::CanChow, 2, 0},
    {"chow declined",
     [](CheckTable& t) { Waiting(t); t.AfterDiscard(1, 0x13); t.S().AddDeclinedChow(2, 0x13); },
     &MahLogicClient::CanChow, 2, 9},
    {"chow on a wild tile",
     [](CheckTable& t) { Waiting(t); t.AfterDiscard(1, 0x13); t.S().SetWildTiles(T("3m")); },
     &MahLogicClient::CanChow, 2, 11},
    {"chow off", [](CheckTable& t) { Waiting(t); t.S().SetChowAllowed(0); },
     &MahLogicClient::CanChow, 1, 3},
    {"chow in a waiting hand",
     [](CheckTable& t) { Waiting(t); t.AfterDiscard(1, 0x13); t.S().SetReadyHand(2, 1); },
     &MahLogicClient::CanChow, 2, 7},
    {"chow after the own draw", OwnDraw, &MahLogicClient::CanChow, 2, 5},
    // CanPung and CanExposedKong: any seat but the discarder.
    {"pung", Waiting, &MahLogicClient::CanPung, 2, 0},
    {"pung by the discarder", Waiting, &MahLogicClient::CanPung, 0, 6},
    {"pung without a pair", Waiting, &MahLogicClient::CanPung, 1, 10},
    {"pung declined", [](CheckTable& t) { Waiting(t); t.S().AddDeclinedPung(2, 0x13); },
     &MahLogicClient::CanPung, 2, 9},
    {"pung on a wild tile", [](CheckTable& t) { Waiting(t); t.S().SetWildTiles(T("3m")); },
     &MahLogicClient::CanPung, 2, 11},
    {"exposed kong", Waiting, &MahLogicClient::CanExposedKong, 3, 0},
    {"exposed kong with a pair", Waiting, &MahLogicClient::CanExposedKong, 2, 10},
    {"exposed kong declined",
     [](CheckTable& t) { Waiting(t); t.S().AddDeclinedKong(3, 0x13); },
     &MahLogicClient::CanExposedKong, 3, 9},
    {"exposed kong off", [](CheckTable& t) { Waiting(t); t.S().SetExposedKongAllowed(0); },
     &MahLogicClient::CanExposedKong, 3, 3},
    // CanConcealedKong and CanAddedKong
    {"concealed kong", OwnDraw, &MahLogicClient::CanConcealedKong, 1, 0},
    {"concealed kong by another seat", OwnDraw, &MahLogicClient::CanConcealedKong, 0, 6},
    {"concealed kong after a pung, no drawn tile", [](CheckTable& t) { OwnDraw(t); t.S().ClearDrawnTile(1); t.Phase(5, 1); },
     &MahLogicClient::CanConcealedKong, 1, 10},
    {"concealed kong after a pung without option 13",
     [](CheckTable& t) { OwnDraw(t); t.Phase(5, 1); t.S().SetKongAfterClaimAllowed(0); },
     &MahLogicClient::CanConcealedKong, 1, 5},
    {"concealed kong after a discard", Waiting, &MahLogicClient::CanConcealedKong, 1, 5},
    {"concealed kong in a waiting hand",
     [](CheckTable& t) { OwnDraw(t); t.S().SetReadyHand(1, 1); },
     &MahLogicClient::CanConcealedKong, 1, 7},
    {"added kong",
     [](CheckTable& t) {
         // Ten tiles, with the pung below counting as three, stand for a hand of 13. The drawn 1m
         // is the fourth tile of that pung, and the hand itself holds no other 1m.
         t.Deal(1, "23m456s789s99p");
         t.S().AddMeld(1, Meld("111m", "1m", 0, 2));
         t.S().SetDrawnTile(1, 0x11);
         t.Phase(3, 1);
     },
     &MahLogicClient::CanAddedKong, 1, 0},
    {"added kong without a pung", OwnDraw, &MahLogicClient::CanAddedKong, 1, 10},
    {"added kong off", [](CheckTable& t) { OwnDraw(t); t.S().SetAddedKongAllowed(0); },
     &MahLogicClient::CanAddedKong, 1, 3},
    // CanDeclareReady: the game does not allow it.
    {"declare", OwnDraw, &MahLogicClient::CanDeclareReady, 1, 3},
    {"declare allowed without a ready discard",
     [](CheckTable& t) { OwnDraw(t); t.S().SetDeclareReadyAllowed(1); t.Deal(1, "147m258s369pABCD"); },
     &MahLogicClient::CanDeclareReady, 1, 13},
    {"declare allowed with a ready discard",
     [](CheckTable& t) { OwnDraw(t); t.S().SetDeclareReadyAllowed(1); },
     &MahLogicClient::CanDeclareReady, 1, 0},
    {"declare twice",
     [](CheckTable& t) { OwnDraw(t); t.S().SetDeclareReadyAllowed(1); t.S().SetReadyDeclared(1, 1); },
     &MahLogicClient::CanDeclareReady, 1, 5},
};

// Carries only the case; the table itself is created in the test body, since each case needs to
// call its setup on a CheckTable.
class CheckCases : public ::testing::TestWithParam<CheckCase> {};

} // namespace

TEST_P(CheckCases, AnswersTheFirstFailingTest)
{
    const CheckCase& c = GetParam();
    // A new table for each case, so nothing set by one case reaches the next.
    CheckTable table;
    // gtest calls SetUp only on the fixture it runs itself, so it is called by hand here. It has
    // to come before the case's setup, which changes the model and the client that SetUp prepares.
    table.SetUp();
    c.setup(table);
    MahLogicClient& client = *table.client;
    std::string before;
    // The cases with seats 4 and -1 pass those on to GetSeatText too, so it has to accept a seat
    // that is out of range.
    table.S().GetSeatText(c.seat, before, 0);
    // The check is a pointer to a member function, which lets one test body run every check that
    // takes just a seat.
    EXPECT_EQ((client.*c.check)(c.seat), c.expected) << c.name;
    std::string after;
    table.S().GetSeatText(c.seat, after, 0);
    // Checks are questions and must not alter the model. Only the text of the asked seat is
    // compared.
    EXPECT_EQ(before, after) << c.name << ": a check changed the seat";
}

INSTANTIATE_TEST_SUITE_P(Game, CheckCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CheckCase>& info) {
                             std::string n = info.param.name;
                             // gtest wants unique names made of letters, digits and underscores.
                             // Each other character becomes one underscore and runs are not
                             // merged, which keeps "at 1" (at_1) apart from "at -1" (at__1). The
                             // cast is needed because isalnum is undefined for negative char
                             // values.
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST_F(GameTable, TileAndMeldChecks)
{
    Deal(1, "1122445566778m");
    S().SetDrawnTile(1, 0x13);
    Phase(3, 1);
    // No ready-hand tiles are recorded yet, so a tile from the hand may go.
    EXPECT_EQ(client->CanDiscardTile(1, 0x11), kActionOk);
    // Recording the whole hand locks these 13 tiles. The drawn 3m is not among them and stays free
    // to discard.
    S().SetReadyHandTiles(1, T("1122445566778m"));
    EXPECT_EQ(client->CanDiscardTile(1, 0x11), kActionDeclined); // locked
    EXPECT_EQ(client->CanDiscardTile(1, 0x13), kActionOk);       // the free drawn tile
    EXPECT_EQ(client->CanDiscardTile(2, 0x13), kActionWrongSeat);
    EXPECT_EQ(client->CheckDraw(1, 0), kActionOk);
    // Only the phase changes here, so it alone accounts for the new answer to the same draw check.
    Phase(4, 1);
    EXPECT_EQ(client->CheckDraw(1, 0), kActionWrongPhase);
    EXPECT_EQ(client->CheckDraw(5, 0), kActionBadSeat);
    // kActionBadSeat is not limited to seats out of range: seat 1 is valid here, and the meld
    // names no claimed tile.
    EXPECT_EQ(client->CheckExposedKongMeld(1, Meld("1111m", "", 0, 3)), kActionBadSeat);
    EXPECT_EQ(client->CheckFlowerReplacement(1, 0x61), kActionRuleOff);
    EXPECT_FALSE(client->IsActionOffered(1, kActChow));
    S().SetOfferedActions(1, kActChow | kActWin);
    // One shared bit is enough: the win is offered and the pung is not.
    EXPECT_TRUE(client->IsActionOffered(1, kActWin | kActPung));
    EXPECT_FALSE(client->IsActionOffered(1, kActPung));
    // An invalid seat has nothing offered, even when asked with every bit set.
    EXPECT_FALSE(client->IsActionOffered(-1, ~0u));
}
