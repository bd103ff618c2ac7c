// The logic client's hand searches against the plain walk over every tile
// of the tile set (each appended to the sorted hand and decomposed under
// every searched pattern), on seeded random, near-winning, one-suit,
// honour-heavy and thirteen-orphans hands, with and without wild tiles, on the game's engine, on
// sets beyond the standard ones, with more patterns, and on engines whose
// classes replace an operation the fast searches stand in for. Set
// VM_SEARCH_SEED to replay a reported seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "mahjong/fans/GameFactories.h"
#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/TileList.h"
#include "mahjong/rules/TileText.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/logic/MahLogicClient.h"
#include "table/game/GameRuleSetup.h"
#include "tests/table/client/logic/LogicTestUtil.h"

namespace {

bool IsSearched(WinPatternId id) { return (id >= 1 && id <= 6) || id == 8; }

// The searches as the rules describe them.
struct Reference {
    const MahRuleEngine& engine;
    const WildContext& context;
    WinPatternList patterns;

    bool Completes(const TileList& sortedHand, MahTile t) const
    {
        TileList s = sortedHand;
        AppendTile(s, t);
        CandidateList found;
        for (WinPatternId id : patterns) {
            if (IsSearched(id) && engine.DecomposeByPattern(id, s, context, found))
                return true;
        }
        return false;
    }

    TileList AllTiles() const
    {
        TileList all;
        TileList distinct;
        engine.GetAllTiles(all);
        DistinctTiles(all, distinct);
        return distinct;
    }

    TileList WaitingTiles(TileList hand) const
    {
        engine.SortHand(hand, context);
        TileList out;
        for (MahTile t : AllTiles()) {
            if (Completes(hand, t))
                out.push_back(t);
        }
        return out;
    }

    TileList ReadyDiscards(TileList hand) const
    {
        engine.SortHand(hand, context);
        TileList discards;
        DistinctTiles(hand, discards);
        TileList out;
        for (MahTile d : discards) {
            TileList rest = hand;
            RemoveTile(rest, d);
            for (MahTile t : AllTiles()) {
                if (Completes(rest, t)) {
                    out.push_back(d);
                    break;
                }
            }
        }
        return out;
    }
};

// Pairs of the red dragon are never listed: the hands that need one as
// their pair are not complete on this engine.
class NoRedPairEngine : public MahRuleEngine {
public:
    bool ListPairs(const TileList& tiles, const WildContext& context, MeldList& out) const override
    {
        MahRuleEngine::ListPairs(tiles, context, out);
        std::erase_if(out, [](const MahMeld& m) { return m.faces.front() == 'Q'; });
        return true;
    }
};

// The white dragon is wild at every table.
class WhiteWildEngine : public MahRuleEngine {
public:
    bool IsWildTile(MahTile tile, const WildContext& context) const override
    {
        return tile == 'S' || MahRuleEngine::IsWildTile(tile, context);
    }
};

struct Variant {
    const char* name;
    MahRuleEngine* (*createEngine)();
    std::function<void(MahTableState&)> extraRules;
};

const std::vector<Variant>& Variants()
{
    static const std::vector<Variant> variants = {
        {"game", &CreateRuleEngine, [](MahTableState&) {}},
        {"honour chows", &CreateRuleEngine,
         [](MahTableState& s) {
             s.AddKindChowCombos(4);
             s.AddKindChowCombos(5);
         }},
        {"more patterns", &CreateRuleEngine,
         [](MahTableState& s) {
             s.AddWinPattern(8);
             s.AddWinPattern(3);
             s.AddWinPattern(7);
         }},
        {"no red pair", [] { return static_cast<MahRuleEngine*>(CreateRuleEngineOf<NoRedPairEngine>()); },
         [](MahTableState&) {}},
        {"white wild", [] { return static_cast<MahRuleEngine*>(CreateRuleEngineOf<WhiteWildEngine>()); },
         [](MahTableState&) {}},
    };
    return variants;
}

// Hands of five kinds, no code more than four times.
class Hands {
public:
    explicit Hands(std::uint32_t seed) : m_random(seed) {}

    TileList Next(int kind, int size)
    {
        m_used.fill(0);
        TileList hand;
        switch (kind) {
        case 0: // a random deal
            while (static_cast<int>(hand.size()) < size)
                Add(hand, AnyTile(), 1);
            break;
        case 1: { // a winning hand less one of its tiles
            Add(hand, AnyTile(), 2);
            while (static_cast<int>(hand.size()) < size + 1) {
                const MahTile t = AnyTile();
                if (TileKind(t) <= 3 && TileRank(t) <= 7 && Below(2) == 0) {
                    if (m_used[t] < 4 && m_used[t + 1u] < 4 && m_used[t + 2u] < 4)
                        for (int k = 0; k < 3; ++k)
                            Add(hand, static_cast<MahTile>(t + k), 1);
                } else {
                    Add(hand, t, 3);
                }
            }
            std::shuffle(hand.begin(), hand.end(), m_random);
            hand.resize(static_cast<std::size_t>(size));
            break;
        }
        case 2: { // one suit
            const int suit = 1 + Below(3);
            while (static_cast<int>(hand.size()) < size)
                Add(hand, static_cast<MahTile>(suit * 16 + 1 + Below(9)), 1);
            break;
        }
        case 3: { // mostly honours
            static const TileList honours{'A', 'B', 'C', 'D', 'Q', 'R', 'S'};
            while (static_cast<int>(hand.size()) < size)
                Add(hand, Below(3) == 0 ? AnyTile() : honours[static_cast<std::size_t>(Below(7))], 1);
            break;
        }
        default: { // thirteen orphans less one, one of them twice
            static const TileList orphans{0x11, 0x19, 0x21, 0x29, 0x31, 0x39, 'A', 'B', 'C', 'D', 'Q', 'R', 'S'};
            hand = orphans;
            hand.erase(hand.begin() + Below(13));
            hand.push_back(orphans[static_cast<std::size_t>(Below(13))]);
            break;
        }
        }
        hand.resize(static_cast<std::size_t>(size));
        std::shuffle(hand.begin(), hand.end(), m_random);
        return hand;
    }

    int Below(int n) { return static_cast<int>(m_random() % static_cast<std::uint32_t>(n)); }

    MahTile AnyTile()
    {
        const int code = Below(34);
        if (code < 27)
            return static_cast<MahTile>((code / 9 + 1) * 16 + code % 9 + 1);
        return code < 31 ? static_cast<MahTile>(0x41 + code - 27) : static_cast<MahTile>(0x51 + code - 31);
    }

private:
    void Add(TileList& hand, MahTile t, int copies)
    {
        if (m_used[t] + copies > 4)
            return;
        m_used[t] = static_cast<std::uint8_t>(m_used[t] + copies);
        hand.insert(hand.end(), static_cast<std::size_t>(copies), t);
    }

    std::mt19937 m_random;
    std::array<std::uint8_t, kTileCodeCount> m_used{};
};

std::uint32_t Seed()
{
    std::uint32_t seed = 20261214;
    if (const char* env = std::getenv("VM_SEARCH_SEED"))
        seed = static_cast<std::uint32_t>(std::strtoul(env, nullptr, 10));
    std::printf("search differential seed: %u (replay with VM_SEARCH_SEED)\n", seed);
    return seed;
}

std::string Text(const TileList& tiles)
{
    std::string text;
    FormatTileList(tiles, text);
    return text;
}

TEST(SearchDifferential, FastSearchesAnswerAsThePlainWalk)
{
    const std::uint32_t seed = Seed();
    Hands hands(seed);
    for (const Variant& variant : Variants()) {
        SCOPED_TRACE(variant.name);
        const std::unique_ptr<MahLogicClient> client =
            MakeLogicClient(&CreateTableState, variant.createEngine, variant.extraRules);
        ASSERT_TRUE(client);
        MahTableState& s = *client->GetTableState();
        WinPatternList patterns;
        s.GetWinPatterns(patterns);
        int waiting = 0;
        int ready = 0;
        for (int round = 0; round < 500; ++round) {
            // Each kind of hand with and without wild tiles (one to four of a
            // random tile); every fifth hand has a drawn tile for the ready
            // search.
            WildContext context;
            TileList hand = hands.Next((round / 2) % 5, 13);
            const bool ofReadyHand = round % 5 == 0;
            if (ofReadyHand)
                hand.push_back(hands.AnyTile());
            if (round % 2 == 1) {
                const MahTile wild = hands.AnyTile();
                context.wildTiles = {wild};
                std::fill_n(hand.begin(), 1 + hands.Below(4), wild);
            }
            s.SetWildContext(context);
            client->AdjustClaimMapsForWilds();
            const Reference reference{*client->GetRuleEngine(), context, patterns};
            SCOPED_TRACE(Text(hand) + " wild " + Text(context.wildTiles));
            if (ofReadyHand) {
                s.SetHand(1, TileList(hand.begin(), hand.end() - 1));
                s.SetDrawnTile(1, hand.back());
                TileList found;
                client->ReadyHandSearch(1, found);
                const TileList expected = reference.ReadyDiscards(hand);
                ASSERT_EQ(found, expected);
                ASSERT_EQ(client->HasReadyDiscard(1), !expected.empty());
                ready += !expected.empty();
            } else {
                s.SetHand(0, hand);
                TileList found;
                client->WaitingTiles(0, found);
                const TileList expected = reference.WaitingTiles(hand);
                ASSERT_EQ(found, expected);
                waiting += !expected.empty();
            }
            client->ResetForNewHand();
        }
        // The generators give the searches something to find.
        EXPECT_GT(waiting, 60);
        EXPECT_GT(ready, 15);
    }
}

// Hands the counts cannot read: tiles no group may hold, and hands longer
// than a search takes (32 tiles with the tile tried).
TEST(SearchDifferential, StrayTilesAndLongHands)
{
    const std::unique_ptr<MahLogicClient> client = MakeLogicClient(&CreateTableState, &CreateRuleEngine);
    ASSERT_TRUE(client);
    MahTableState& s = *client->GetTableState();
    const WildContext none;
    WinPatternList patterns;
    s.GetWinPatterns(patterns);
    const Reference reference{*client->GetRuleEngine(), none, patterns};
    // Ten pungs and a single: 31 tiles wait on the single's pair; 34 tiles
    // (eleven pungs and a single) go past what a search takes.
    const auto pungsAndSingle = [](std::size_t pungs) {
        static const TileList codes{0x11, 0x13, 0x15, 0x17, 0x19, 0x22, 0x24, 0x26, 0x28, 0x31, 0x33};
        TileList hand;
        hand.reserve(3 * codes.size() + 1);
        for (std::size_t i = 0; i < pungs; ++i)
            hand.insert(hand.end(), 3, codes[i]);
        hand.insert(hand.end(), 1, MahTile{0x39});
        return hand;
    };
    struct Row {
        TileList hand;
        bool waiting;
    };
    const Row rows[] = {
        {pungsAndSingle(10), true},
        {pungsAndSingle(11), false},
        {{0x11, 0x12, 0x13, 0x14}, true},
        // A flower in place of a tile: no reading, whatever is added.
        {{0x11, 0x12, 0x13, 0x61}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Text(row.hand));
        s.SetHand(0, row.hand);
        TileList found;
        client->WaitingTiles(0, found);
        EXPECT_EQ(!found.empty(), row.waiting);
        EXPECT_EQ(found, reference.WaitingTiles(row.hand));
    }
    // Only discarding the flower leaves a waiting hand.
    s.SetHand(1, {0x11, 0x11, 0x12, 0x13});
    s.SetDrawnTile(1, 0x61);
    TileList discards;
    client->ReadyHandSearch(1, discards);
    EXPECT_EQ(discards, TileList{0x61});
    EXPECT_EQ(discards, reference.ReadyDiscards({0x11, 0x11, 0x12, 0x13, 0x61}));
}

} // namespace
