// The waiting-tile and ready-hand searches against the exhaustive checker of
// the rule tests, on seeded random hands with 0 to 4 wild tiles.

#include <algorithm>
#include <iterator>
#include <random>

#include "mahjong/fans/GameFactories.h"
#include "mahjong/fans/GameRuleEngine.h"
#include "mahjong/fans/GameTableState.h"
#include "mahjong/rules/TileList.h"
#include "mahjong/rules/TileText.h"
#include "mahjong/rules/WaitingTileSearch.h"
#include "tests/mahjong/rules/decomposition/ExhaustiveChecker.h"
#include "tests/table/client/logic/LogicTestUtil.h"

namespace {

// A hand one tile short of a win (sets and a pair, or seven pairs), with
// `wilds` of its tiles replaced by the wild tile; no code more than 4 times.
TileList NearWinningHand(std::mt19937& rng, MahTile wild, int wilds, int size)
{
    const std::vector<MahTile>& codes = ExhaustiveChecker::AllCodes();
    std::array<int, kTileCodeCount> used{};
    used[wild] = wilds;
    TileList hand;
    const auto pick = [&](int n) {
        for (int tries = 0; tries < 100; ++tries) {
            const MahTile t = codes[rng() % codes.size()];
            if (t != wild && used[t] + n <= 4) {
                used[t] += n;
                hand.insert(hand.end(), n, t);
                return;
            }
        }
    };
    if (rng() % 4 == 0) {
        for (int i = 0; i < 7; ++i)
            pick(2);
    } else {
        pick(2);
        while (static_cast<int>(hand.size()) < 14) {
            const MahTile t = codes[rng() % codes.size()];
            const bool run = TileKind(t) <= 3 && TileRank(t) <= 7 && rng() % 2 == 0;
            if (!run) {
                if (t != wild && used[t] + 3 <= 4) {
                    used[t] += 3;
                    hand.insert(hand.end(), 3, t);
                }
                continue;
            }
            const MahTile r[3] = {t, MahTile(t + 1), MahTile(t + 2)};
            if (std::none_of(r, r + 3, [&](MahTile x) { return x == wild || used[x] >= 4; })) {
                for (const MahTile x : r) {
                    ++used[x];
                    hand.push_back(x);
                }
            }
        }
    }
    std::shuffle(hand.begin(), hand.end(), rng);
    hand.resize(size - wilds);
    hand.insert(hand.end(), wilds, wild);
    return hand;
}

// A random wild tile code, set on the table when the hand holds any.
MahTile PickWild(std::mt19937& rng, int wilds, MahTableState& state, WildContext& context)
{
    const MahTile wild = ExhaustiveChecker::AllCodes()[rng() % 34];
    context = WildContext{};
    if (wilds > 0)
        context.wildTiles = {wild};
    state.SetWildContext(context);
    return wild;
}

// A game table whose class shows nine gates as seat 0's hand, whatever the
// seat holds.
class TableShowingNineGates : public GameTableState {
public:
    bool GetHand(int16_t seat, TileList& out) const override
    {
        if (seat != 0)
            return MahTableState::GetHand(seat, out);
        out = T("1112345678999m");
        return true;
    }
};

// The game's engine with a tile set of its own, which leaves out 9m while
// `without9m` is set.
class EngineWithShiftingTileSet : public GameRuleEngine {
public:
    bool GetAllTiles(TileList& out) const override
    {
        GameRuleEngine::GetAllTiles(out);
        if (without9m)
            out.erase(std::remove(out.begin(), out.end(), MahTile{0x19}), out.end());
        return true;
    }
    bool without9m = false;
};

} // namespace

// A class that answers the tile set its own way may answer differently at
// any call, so no search is kept for it: the next search follows at once.
TEST(LogicClientHand, WaitingTilesFollowAReplacedTileSetAtEveryCall)
{
    const auto client = MakeLogicClient(&CreateTableState, [] {
        return static_cast<MahRuleEngine*>(CreateRuleEngineOf<EngineWithShiftingTileSet>());
    });
    ASSERT_TRUE(client);
    client->GetTableState()->SetHand(0, T("1112223334449m"));
    TileList waits;
    client->WaitingTiles(0, waits);
    EXPECT_EQ(waits, T("9m"));
    static_cast<EngineWithShiftingTileSet*>(client->GetRuleEngine())->without9m = true;
    client->WaitingTiles(0, waits);
    EXPECT_EQ(waits, TileList{});
}

// The waiting-tile search reads the hand in place only where the table's
// class keeps GetHand as it is; a table answering its own hand is asked.
TEST(LogicClientHand, WaitingTilesAskATableThatAnswersItsOwnHand)
{
    const auto client =
        MakeLogicClient([] { return static_cast<MahTableState*>(new TableShowingNineGates); }, &CreateRuleEngine);
    ASSERT_TRUE(client);
    client->GetTableState()->SetHand(0, T("1112223334449m")); // waits on 9m alone
    TileList waits;
    client->WaitingTiles(0, waits);
    EXPECT_EQ(waits, T("123456789m"));
}

TEST_F(GameTable, WaitingTilesAgreeWithTheExhaustiveChecker)
{
    std::mt19937 rng(20261214);
    int waiting = 0;
    for (int round = 0; round < 300; ++round) {
        const int wilds = round % 5;
        WildContext context;
        const MahTile wild = PickWild(rng, wilds, S(), context);
        const TileList hand = NearWinningHand(rng, wild, wilds, 13);
        S().SetHand(0, hand);
        TileList found;
        client->WaitingTiles(0, found);
        const TileList expected = ExhaustiveChecker::WaitingTiles(hand, context);
        std::string text;
        FormatTileList(hand, text);
        EXPECT_EQ(found, expected) << text << " wild " << int(wild) << " x" << wilds;
        waiting += !found.empty();
    }
    EXPECT_GT(waiting, 200); // the hands are mostly one tile short
}

TEST_F(GameTable, ReadyHandSearchAgreesWithTheExhaustiveChecker)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 60; ++round) {
        const int wilds = round % 5;
        WildContext context;
        const MahTile wild = PickWild(rng, wilds, S(), context);
        TileList hand = NearWinningHand(rng, wild, wilds, 14);
        // One more random tile makes the fourteenth, drawn apart.
        const MahTile drawn = hand.back();
        hand.pop_back();
        S().SetHand(1, hand);
        S().SetDrawnTile(1, drawn);
        hand.push_back(drawn);

        TileList expected;
        TileList distinct;
        DistinctTiles(hand, distinct);
        for (const MahTile d : distinct) {
            TileList rest = hand;
            RemoveTile(rest, d);
            if (!ExhaustiveChecker::WaitingTiles(rest, context).empty())
                expected.push_back(d);
        }
        TileList sorted = expected;
        std::sort(sorted.begin(), sorted.end());
        TileList found;
        client->MahLogicClient::ReadyHandSearch(1, found);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, sorted);
        EXPECT_EQ(client->HasReadyDiscard(1), !expected.empty());
    }
}

TEST_F(GameTable, SearchesTryOnlyKnownPatterns)
{
    Deal(0, "1122445566773m");
    TileList found;
    client->WaitingTiles(0, found);
    EXPECT_EQ(found, T("3m"));
    Deal(0, "1112345678999m");
    client->WaitingTiles(0, found);
    EXPECT_EQ(found, T("123456789m")); // nine gates: every tile, ascending

    S().ClearWinPatterns();
    S().AddWinPattern(7);
    client->WaitingTiles(0, found);
    EXPECT_TRUE(found.empty());
    S().SetDrawnTile(0, 0x11);
    client->MahLogicClient::ReadyHandSearch(0, found);
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(client->HasReadyDiscard(0));
}

// The standard search gives up on a hand as soon as its groups or its
// unpaired tiles show that no tile completes it. Rows on both sides of each
// refusal: one group that forms no sets (with the pair or without) still
// waits, two do not; two pair groups wait on either, a third is refused. On
// fourteen tiles, discarding one of two unpaired tiles leaves seven pairs
// waiting (the count of unpaired tiles follows each discard and its return),
// with four unpaired tiles no discard does. The search that stops at the
// first ready discard comes first, so the full search follows a cut one.
TEST_F(GameTable, SearchesOnBothSidesOfTheEarlyRefusals)
{
    struct Row {
        const char* hand; // 13 tiles: its waits; 14: its ready discards
        const char* expected;
    };
    const Row rows[] = {
        {"123m456p789sAAAB", "B"},
        {"123m456p789sAABC", ""},
        {"12m456p789sAAABB", "3m"},
        {"12m456p789sAAABC", ""},
        {"123m456p789sAABB", "AB"},
        {"11123456m22p33sA", ""},
        {"1133557799m11pA", "A"},
        {"1133557799m1pAB", ""},
        {"1133557799m11pAB", "AB"},
        {"1133557799m1pABC", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        const TileList hand = T(row.hand);
        const TileList expected = T(row.expected);
        TileList found;
        if (hand.size() == 13) {
            Deal(0, row.hand);
            client->WaitingTiles(0, found);
            EXPECT_EQ(found, expected);
            EXPECT_EQ(expected, ExhaustiveChecker::WaitingTiles(hand, {}));
            continue;
        }
        S().SetHand(1, TileList(hand.begin(), hand.end() - 1));
        S().SetDrawnTile(1, hand.back());
        EXPECT_EQ(client->HasReadyDiscard(1), !expected.empty());
        client->MahLogicClient::ReadyHandSearch(1, found);
        EXPECT_EQ(found, expected);
    }
}

// The search keeps what it prepared from search to search; each change of
// the rules, the wild tiles or the patterns is seen by the next search.
TEST_F(GameTable, SearchesFollowEveryChangeOfTheRules)
{
    Deal(0, "1112345678999m");
    TileList found;
    client->WaitingTiles(0, found);
    EXPECT_EQ(found, T("123456789m"));

    E().ClearChowCombos(); // pungs and the pair only: no reading is left
    E().ClearSetCombos();
    client->WaitingTiles(0, found);
    EXPECT_TRUE(found.empty());
    Deal(0, "1112223334449m");
    client->WaitingTiles(0, found);
    EXPECT_EQ(found, T("9m"));

    ASSERT_TRUE(SetupGameRules(*client)); // the chows back
    S().SetWildTiles(T("9m"));           // the single 9m is a wild tile now
    client->WaitingTiles(0, found);
    EXPECT_FALSE(found.empty());
    EXPECT_EQ(found, ExhaustiveChecker::WaitingTiles(T("1112223334449m"), {T("9m"), {}}));

    S().SetWildTiles({});
    S().ClearWinPatterns();
    S().AddWinPattern(2); // seven pairs only
    Deal(0, "1122334455669m");
    client->WaitingTiles(0, found);
    EXPECT_EQ(found, T("9m"));
}

// Every operation that writes the table's wild tiles, substitute tiles or
// win patterns is seen by the next search, though the search before was made
// under the settings just replaced (each row changes the answer, so a search
// kept from before would fail it). The reference is a search prepared afresh
// from what the table now holds.
TEST_F(GameTable, KeptSearchFollowsEveryWriteOfTheWinSettings)
{
    struct Row {
        const char* name;
        const char* hand;
        void (*setup)(MahTableState&);
        void (*change)(MahTableState&);
    };
    const auto none = [](MahTableState&) {};
    const auto wild5p = [](MahTableState& s) { s.SetWildTiles({0x35}); };
    const auto wild5pSubQ = [](MahTableState& s) { s.SetWildContext({{0x35}, {'Q'}}); };
    const Row rows[] = {
        {"SetWildTiles", "1112223334449m", none, [](MahTableState& s) { s.SetWildTiles({0x19}); }},
        {"AddWildTile", "1112223334449m", none, [](MahTableState& s) { s.AddWildTile(0x19); }},
        {"SetWildContext", "1112223334449m", none, [](MahTableState& s) { s.SetWildContext({{0x19}, {}}); }},
        {"SetWildContextText", "1112223334449m", none,
         [](MahTableState& s) { ASSERT_TRUE(s.SetWildContextText("25;")); }},
        {"ClearWildTiles", "1112223334445m", [](MahTableState& s) { s.SetWildTiles({0x15}); },
         [](MahTableState& s) { s.ClearWildTiles(); }},
        {"ClearWildContext", "1112223334445m", [](MahTableState& s) { s.SetWildTiles({0x15}); },
         [](MahTableState& s) { s.ClearWildContext(); }},
        {"AddSubstituteTile", "111222333m4pQAA", wild5p, [](MahTableState& s) { s.AddSubstituteTile('Q'); }},
        {"SetSubstituteTiles", "111222333m4pQAA", wild5p, [](MahTableState& s) { s.SetSubstituteTiles({'Q'}); }},
        {"ClearSubstituteTiles", "111222333m4pQAA", wild5pSubQ, [](MahTableState& s) { s.ClearSubstituteTiles(); }},
        {"ClearWinPatterns", "1112345678999m", none, [](MahTableState& s) { s.ClearWinPatterns(); }},
        {"AddWinPattern", "1133557799m112p", [](MahTableState& s) { s.ClearWinPatterns(); s.AddWinPattern(1); },
         [](MahTableState& s) { s.AddWinPattern(2); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(SetupGameRules(*client));
        S().ClearWildContext();
        row.setup(S());
        Deal(0, row.hand);
        TileList before;
        client->WaitingTiles(0, before);
        row.change(S());

        WildContext wild;
        S().GetWildContext(wild);
        WinPatternList tablePatterns;
        S().GetWinPatterns(tablePatterns);
        std::vector<WinPatternId> patterns;
        std::copy_if(tablePatterns.begin(), tablePatterns.end(), std::back_inserter(patterns),
                     [](WinPatternId id) { return (id >= 1 && id <= 6) || id == 8; });
        WaitingTileSearch fresh;
        fresh.Prepare(E(), wild, patterns);
        TileList expected;
        fresh.FindWaitingTiles(T(row.hand), expected);
        ASSERT_NE(before, expected) << "the row changes nothing the search finds";

        TileList found;
        client->WaitingTiles(0, found);
        EXPECT_EQ(found, expected);
    }
}

TEST_F(GameTable, ShapeTestsWithTheClaimTile)
{
    Deal(1, "1133m55s77pAAQQ9s");
    AfterDiscard(0, 0x29);
    EXPECT_TRUE(client->IsSevenPairsWithClaimTile(1));
    EXPECT_FALSE(client->IsStandardWinWithClaimTile(1));
    Deal(2, "123m456m789m11s99p");
    AfterDiscard(0, 0x39);
    EXPECT_TRUE(client->IsStandardWinWithClaimTile(2));
    EXPECT_FALSE(client->IsSevenPairsWithClaimTile(2));
    EXPECT_FALSE(client->IsStandardWinWithClaimTile(7));
}
