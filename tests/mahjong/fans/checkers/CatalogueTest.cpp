// The whole catalogue: every generic fan id has a checker and a case where
// it applies and where it does not, and every checker runs cleanly over
// seeded random winning decompositions, with composites and aliases
// agreeing with the fans they are made of.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>

#include "mahjong/fans/FanFactoryAccess.h"
#include "mahjong/fans/MahFanChecker.h"
#include "tests/mahjong/fans/checkers/FanCases.h"

namespace {

constexpr FanId kLastGenericFan = 177;

bool IsGenericFan(FanId id)
{
    return id >= 1 && id <= kLastGenericFan && id != 81;
}

TEST(FanCatalogue, FactoryLendsACheckerForEveryGenericFan)
{
    FanFactoryHold hold;
    for (FanId id = 0; id <= kLastGenericFan + 1; ++id) {
        MahFanChecker* checker = GetFanChecker(id);
        if (!IsGenericFan(id)) {
            EXPECT_EQ(checker, nullptr) << id;
            continue;
        }
        ASSERT_NE(checker, nullptr) << id;
        EXPECT_EQ(checker->GetFanId(), id);
        EXPECT_TRUE(ReleaseFanChecker(checker));
    }
}

TEST(FanCatalogue, EveryFanHasACaseWhereItAppliesAndOneWhereItDoesNot)
{
    std::map<FanId, std::pair<bool, bool>> seen;
    for (const auto& cases : {CircumstanceCases(), PatternCases(), TileSetCases(), HonourCases(),
                              PungKongCases(), ChowCases()}) {
        for (const FanCase& row : cases)
            (row.expected > 0 ? seen[row.id].first : seen[row.id].second) = true;
    }
    // Fans 89 and 118 always apply; the game's fans build on 11, 32, 39, 58
    // and 59, which are covered with the game's fans (31 only inside fan
    // 1004, OR-ed with 32, so it has cases of its own).
    for (FanId id = 1; id <= kLastGenericFan; ++id) {
        if (!IsGenericFan(id) || id == 11 || id == 32 || id == 39 || id == 58 || id == 59)
            continue;
        EXPECT_TRUE(seen[id].first) << "no case where fan " << id << " applies";
        if (id != 89 && id != 118) {
            EXPECT_TRUE(seen[id].second) << "no case where fan " << id << " does not apply";
        }
    }
}

// Random winning hands with the decomposition they were built from: four
// sets and a pair (some sets declared as melds) or seven pairs, won on a
// draw or a discard, with or without wild tiles standing in for faces.
class RandomHands {
public:
    explicit RandomHands(std::uint32_t seed) : random_(seed) {}

    // Sets up the table for seat 0 and answers the decomposition; false when
    // the tiles ran out.
    bool Deal(GameTable& table, bool wilds, DecompositionCandidate& out)
    {
        counts_.fill(0);
        // A quarter of the hands keep to one suit, so that the one-suit
        // fans and their composites apply now and then.
        suit_ = Pick(0, 3) == 0 ? Pick(1, 3) : 0;
        MeldList melds;
        MeldList groups;
        const bool sevenPairs = Pick(0, 7) == 0;
        if (sevenPairs) {
            for (int n = 0; n < 7; ++n) {
                const MahTile tile = RandomTile();
                if (!Take(tile, 2))
                    return false;
                groups.push_back(Pair(tile));
            }
        } else {
            for (int set = 0; set < 4; ++set) {
                TileList tiles = RandomSet();
                if (tiles.empty())
                    return false;
                const bool pung = tiles[0] == tiles[1];
                const int declare = Pick(0, 5);
                if (declare == 0) {
                    melds.push_back(Group(tiles, pung ? MeldPung : MeldChow));
                    melds.back().sourceSeat = 3;
                } else if (declare == 1 && pung && Take(tiles[0], 1)) {
                    tiles.push_back(tiles[0]);
                    melds.push_back(Group(tiles, static_cast<std::uint8_t>(Pick(3, 5))));
                } else {
                    groups.push_back(Group(tiles, pung ? MeldHandPung : MeldHandChow));
                }
            }
            const MahTile pair = RandomTile();
            if (!Take(pair, 2))
                return false;
            groups.insert(groups.begin(), Pair(pair));
        }
        if (wilds) {
            // A wild tile held in place of a face; a group held only as
            // wild tiles is a wild set or wild pair.
            for (int n = Pick(0, 3); n > 0; --n) {
                MahMeld& group = groups[Pick(0, static_cast<int>(groups.size()) - 1)];
                group.tiles[Pick(0, static_cast<int>(group.tiles.size()) - 1)] = kWild;
                if (TileList(group.tiles.size(), kWild) == group.tiles)
                    group.type = group.tiles.size() == 3 ? MeldWildSet : MeldWildPair;
            }
        }
        TileList concealed;
        for (const MahMeld& group : groups)
            concealed.insert(concealed.end(), group.tiles.begin(), group.tiles.end());
        std::shuffle(concealed.begin(), concealed.end(), random_);
        const MahTile winning = concealed.back();
        concealed.pop_back();

        MahTableState& state = table.State();
        state.SetMelds(0, melds);
        state.SetHand(0, concealed);
        const bool selfDrawn = Pick(0, 1) == 1;
        state.ClearPhases();
        for (int n = Pick(0, 12); n > 0; --n)
            state.PushPhase(static_cast<std::uint8_t>(Pick(1, 9)));
        state.PushPhase(selfDrawn ? 3 : 2);
        if (selfDrawn) {
            state.SetLastDrawnTile(winning);
            state.SetCurrentSeat(0);
        } else {
            state.SetLastDiscard(winning);
            state.SetLastDiscarder(1);
            state.SetCurrentSeat(1);
        }
        state.SetWildContextText(wilds ? "53;" : ";");
        state.SetDealer(static_cast<std::uint16_t>(Pick(0, 3)));
        state.SetRoundWind(static_cast<std::uint8_t>('A' + Pick(0, 3)));
        state.SetSeatFlowers(0, TileList(Pick(0, 3), 0x61));
        state.SetWildDiscardRun(0, TileList(Pick(0, 3), kWild));
        state.SetSeatDraws(0, TileList(Pick(0, 2), 0x11));
        state.SetTableDiscards(TileList(Pick(0, 2), 0x19));
        // Now and then a pattern the groups were not built for: the checks
        // must still answer sensibly.
        out.patternId = sevenPairs ? 2 : Pick(0, 9) == 0 ? static_cast<WinPatternId>(Pick(3, 8)) : 1;
        out.melds = std::move(groups);
        return true;
    }

private:
    static constexpr MahTile kWild = 0x35;

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    MahTile RandomTile()
    {
        const int kind = suit_ != 0 ? suit_ : Pick(1, 5);
        const int rank = kind <= 3 ? Pick(1, 9) : kind == 4 ? Pick(1, 4) : Pick(1, 3);
        return static_cast<MahTile>(kind * 0x10 + rank);
    }

    bool Take(MahTile tile, int copies)
    {
        if (counts_[tile] + copies > 4)
            return false;
        counts_[tile] = static_cast<std::uint8_t>(counts_[tile] + copies);
        return true;
    }

    TileList RandomSet()
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (Pick(0, 1) == 0) {
                const auto first = static_cast<MahTile>((suit_ != 0 ? suit_ : Pick(1, 3)) * 0x10 + Pick(1, 7));
                if (counts_[first] < 4 && counts_[first + 1] < 4 && counts_[first + 2] < 4) {
                    Take(first, 1), Take(first + 1, 1), Take(first + 2, 1);
                    return {first, static_cast<MahTile>(first + 1), static_cast<MahTile>(first + 2)};
                }
            } else {
                const MahTile tile = RandomTile();
                if (Take(tile, 3))
                    return {tile, tile, tile};
            }
        }
        return {};
    }

    std::mt19937 random_;
    int suit_ = 0;
    std::array<std::uint8_t, kTileCodeCount> counts_{};
};

// Each fan's answer for the loaded decomposition, asked with flag 1.
using Answers = std::array<std::int16_t, kLastGenericFan + 1>;

TEST(FanCatalogue, RandomDecompositionsRunCleanAndCompositesAgree)
{
    GameTable table(false);
    MahFanCalc& calc = table.Calc();
    std::array<MahFanChecker*, kLastGenericFan + 1> checkers{};
    for (FanId id = 1; id <= kLastGenericFan; ++id) {
        if (IsGenericFan(id)) {
            checkers[id] = GetFanChecker(id);
            checkers[id]->SetOwner(&calc);
        }
    }
    // Fans that write the groups back run last, so the others read the
    // decomposition as loaded.
    std::vector<FanId> order;
    for (FanId id = 1; id <= kLastGenericFan; ++id) {
        if (IsGenericFan(id) && id != 23 && id != 123)
            order.push_back(id);
    }
    order.push_back(23);
    order.push_back(123);

    RandomHands hands(20261214);
    std::array<int, kLastGenericFan + 1> applied{};
    int decompositions = 0;
    for (int deal = 0; decompositions < 10000 && deal < 100000; ++deal) {
        const bool wilds = deal % 2 == 1;
        for (std::int16_t seat = 0; seat < 4; ++seat)
            table.State().ResetSeat(seat);
        DecompositionCandidate candidate;
        if (!hands.Deal(table, wilds, candidate))
            continue;
        ++decompositions;
        calc.LoadDecomposition(0, candidate);
        Answers a{};
        for (const FanId id : order)
            a[id] = checkers[id]->Check(0, 1);
        for (FanId id = 1; id <= kLastGenericFan; ++id)
            applied[id] += a[id] > 0 ? 1 : 0;
        const auto yes = [&](FanId id) { return a[id] > 0; };
        const auto both = [&](FanId x, FanId y) { return yes(x) && yes(y); };
        const std::uint8_t phase = table.State().GetPhase(0);
        SCOPED_TRACE("deal " + std::to_string(deal));

        // Aliases.
        EXPECT_EQ(a[56], a[57]);
        EXPECT_EQ(a[89], 1);
        EXPECT_EQ(a[118], 1);
        EXPECT_EQ(a[108], a[124]);
        EXPECT_EQ(a[110], a[131]);
        EXPECT_EQ(a[75], a[133]);
        // Composites.
        const bool concealedDraw = both(102, 116);
        EXPECT_EQ(yes(151), concealedDraw && yes(150));
        EXPECT_EQ(yes(153), concealedDraw && yes(152));
        EXPECT_EQ(yes(155), concealedDraw && yes(154));
        EXPECT_EQ(yes(157), concealedDraw && yes(156));
        EXPECT_EQ(yes(163), concealedDraw && yes(162));
        EXPECT_EQ(yes(165), concealedDraw && yes(164));
        EXPECT_EQ(yes(167), concealedDraw && yes(166));
        EXPECT_EQ(yes(173), concealedDraw && yes(32));
        EXPECT_EQ(yes(123), both(102, 23));
        EXPECT_EQ(yes(148), !yes(115) && yes(146));
        EXPECT_EQ(yes(149), !yes(115) && yes(147));
        EXPECT_EQ(yes(60), both(39, 59));
        EXPECT_EQ(yes(120), both(32, 34));
        EXPECT_EQ(yes(174), yes(14) && phase == 2);
        EXPECT_EQ(yes(175), yes(14) && phase == 3);
        EXPECT_EQ(a[54], a[58] == 1 ? 1 : 0);
        EXPECT_EQ(a[55], a[58] == 2 ? 1 : 0);
        EXPECT_EQ(a[56], a[58] == 3 ? 1 : 0);
        EXPECT_LE(a[166], a[164]);
        EXPECT_LE(a[68], a[17]);
        EXPECT_LE(a[176], a[177]);
        EXPECT_LE(a[119], a[32]);

        // Asked alone, the writing fans store their groups; every check
        // must cope with the groups they leave.
        for (const FanId id : order)
            checkers[id]->Check(0, 0);
    }
    EXPECT_GE(decompositions, 10000);
    // The random hands reach the composites, not only their refusals.
    for (const FanId id : {12, 23, 60, 102, 119, 120, 123, 173, 175})
        EXPECT_GT(applied[id], 0) << "fan " << id << " never applied";
    for (MahFanChecker* checker : checkers) {
        if (checker)
            ReleaseFanChecker(checker);
    }
}

} // namespace
