/*
 * Checks the rule engine's tile set, its combination maps, the mapping, counting and sorting of
 * hands with wild tiles, and the listing of pairs. Tests on StandardEngine get a new engine with
 * kinds 1 to 5; the others build their own, to start from an empty set or to use a subclass.
 * Subclasses are made through CreateRuleEngineOf, so that the implementation calls their
 * overridden methods. Within a test the engine keeps every change, so later expectations rest on
 * the steps before them and cannot be reordered freely.
 */
#include "tests/mahjong/rules/RuleEngineFixture.h"

#include <random>

#include "mahjong/rules/MahRuleEngineImpl.h"
#include "tests/mahjong/rules/StandardSets.h"

namespace {

using RuleEngine = StandardEngine;

// Three suits of nine, four winds and three dragons make 34 codes, and four copies of each make
// 136.
TEST_F(RuleEngine, StandardTileSetHas136TilesInCodeOrder)
{
    TileList all;
    engine->GetAllTiles(all);
    ASSERT_EQ(all.size(), 136u);
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_LE(all[i - 1], all[i]);
    EXPECT_EQ(CountTile(all, 0x53), 4);

    // Valid kinds run from 1 to 6, so both neighbours are refused. Kind 6 adds eight flowers in
    // single copies, which gives the 136 + 8 = 144 tiles expected below.
    EXPECT_FALSE(engine->AddStandardKindTiles(0));
    EXPECT_FALSE(engine->AddStandardKindTiles(7));
    EXPECT_EQ(engine->GetFlowerTileCount(), 0);
    EXPECT_TRUE(engine->AddStandardKindTiles(6));
    EXPECT_EQ(engine->GetFlowerTileCount(), 8);
    TileList flowers;
    engine->GetCategoryTiles(6, flowers);
    EXPECT_EQ(flowers, (TileList{0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68}));
    TileList everything;
    // Category 0 asks for the whole set here, whereas GetTileCategory returns 0 for a tile that is
    // not in the set.
    engine->GetCategoryTiles(0, everything);
    EXPECT_EQ(everything.size(), 144u);
}

// Membership decides, not the look of the code: 0x61 has category 0 because the fixture adds no
// flowers, and 0x1A because no suit goes past rank 9. IsSetTile must agree with a category other
// than 0 for each row.
TEST_F(RuleEngine, CategoriesOfTilesInAndOutsideTheSet)
{
    struct Case { MahTile tile; int category; bool suited, honour, first, last; };
    const Case cases[] = {
        {0x11, 1, true, false, true, false},  {0x19, 1, true, false, false, true},
        {0x25, 2, true, false, false, false}, {0x39, 3, true, false, false, true},
        {0x41, 4, false, true, true, false},  {0x44, 4, false, true, false, true},
        {0x51, 5, false, true, true, false},  {0x61, 0, false, false, false, false},
        {0x72, 0, false, false, false, false}, {0x76, 0, false, false, false, false},
        {0x00, 0, false, false, false, false}, {0x1A, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        EXPECT_EQ(engine->GetTileCategory(c.tile), c.category);
        EXPECT_EQ(engine->IsSetTile(c.tile), c.category != 0);
        EXPECT_EQ(engine->IsSuitedTile(c.tile), c.suited);
        EXPECT_EQ(engine->IsHonourTile(c.tile), c.honour);
        EXPECT_EQ(engine->IsFirstTileOfCategory(c.tile), c.first);
        EXPECT_EQ(engine->IsLastTileOfCategory(c.tile), c.last);
    }
    // The low digit alone does not make a rank: 0x41 ends in 1 but is a wind. An unknown category
    // and an empty one both give 0 as their first tile.
    EXPECT_FALSE(engine->IsRank1(0x41));
    EXPECT_TRUE(engine->IsRank1(0x31));
    EXPECT_TRUE(engine->IsRank9(0x29));
    EXPECT_EQ(engine->FirstTileOfCategory(7), 0);
    EXPECT_EQ(engine->LastTileOfCategory(5), 0x53);
    EXPECT_EQ(engine->FirstTileOfCategory(6), 0);

    // The same list is passed to each filter to show that old contents are replaced. Results come
    // back sorted with duplicates kept, and the return value is false when nothing passes.
    TileList out;
    EXPECT_TRUE(engine->FilterSuitedTiles({0x31, 0x11, 0x41, 0x21}, out));
    EXPECT_EQ(out, (TileList{0x11, 0x21, 0x31}));
    EXPECT_TRUE(engine->FilterHonourTiles({0x53, 0x11, 0x41, 0x53}, out));
    EXPECT_EQ(out, (TileList{0x41, 0x53, 0x53}));
    EXPECT_FALSE(engine->FilterHonourTiles({0x11}, out));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(engine->HasDragonTile({0x11, 0x52}));
    // 0x61 is not in this engine's set, so it does not count as a flower.
    EXPECT_FALSE(engine->HasFlowerTile({0x61}));
}

TEST_F(RuleEngine, TileCopiesAreRemovedAllOrNothing)
{
    // Asking for five of four copies must leave all four. The next steps prove it: taking three
    // leaves one, and taking that one removes the code from its category. After that even a single
    // copy is refused.
    EXPECT_FALSE(engine->RemoveTileCopies(0x15, 5));
    EXPECT_TRUE(engine->RemoveTileCopies(0x15, 3));
    TileList chars;
    engine->GetCategory1Tiles(chars);
    EXPECT_EQ(CountTile(chars, 0x15), 1);
    EXPECT_TRUE(engine->RemoveTileCopies(0x15, 1));
    EXPECT_EQ(engine->GetTileCategory(0x15), 0);
    EXPECT_FALSE(engine->RemoveTileCopies(0x15, 1));
    EXPECT_FALSE(engine->RemoveTileCopies(0x61, 1));
}

TEST(RuleEngineTileSet, RangeUpToCode255Ends)
{
    // Starts without tiles, so the flower list holds only the range added here.
    std::unique_ptr<MahRuleEngine> engine(CreateMahRuleEngine());
    ASSERT_TRUE(engine);
    // Ends at the highest value a byte can hold. A one-byte loop variable would wrap from 255 to 0
    // and never pass the upper end.
    EXPECT_TRUE(engine->AddTileRange(6, 0xFD, 0xFF, 1));
    TileList flowers;
    engine->GetFlowerTiles(flowers);
    EXPECT_EQ(flowers, (TileList{0xFD, 0xFE, 0xFF}));
    EXPECT_EQ(engine->GetTileCategory(0xFF), 6);
    // Category 0 is refused, while zero copies in a valid category succeed.
    EXPECT_FALSE(engine->AddTiles(0, 0x11, 1));
    EXPECT_TRUE(engine->AddTiles(1, 0x11, 0));
    EXPECT_EQ(engine->GetPlayerCount(), 4);
    EXPECT_EQ(engine->GetWildWinCount(), 3);
}

TEST_F(RuleEngine, ClaimMapsFileEachCombinationOnceUnderEachTile)
{
    // A reference to the live map, so the checks below see each later change without fetching it
    // again.
    const ComboMap& chows = engine->GetImpl()->GetComboMap(ChowMap);
    // The same three tiles are offered three times, once in reverse, and are filed once in sorted
    // order. Adding 0x12 0x13 0x14 then brings the keys to four, 0x11 to 0x14, with both chows
    // listed under 0x12.
    EXPECT_TRUE(engine->AddChowCombo({0x11, 0x12, 0x13}));
    EXPECT_TRUE(engine->AddChowCombo({0x11, 0x12, 0x13}));
    EXPECT_TRUE(engine->AddChowCombo({0x13, 0x12, 0x11}));
    EXPECT_TRUE(engine->AddChowCombos({{0x12, 0x13, 0x14}}));
    ASSERT_EQ(chows.size(), 4u);
    EXPECT_EQ(chows.at(0x11), (ComboList{{0x11, 0x12, 0x13}}));
    EXPECT_EQ(chows.at(0x12), (ComboList{{0x11, 0x12, 0x13}, {0x12, 0x13, 0x14}}));
    EXPECT_FALSE(engine->AddChowCombo({}));

    // Three equal tiles give one key with one entry, not an entry for each copy.
    EXPECT_TRUE(engine->AddPungCombo({0x15, 0x15, 0x15}));
    const ComboMap& pungs = engine->GetImpl()->GetComboMap(PungMap);
    EXPECT_EQ(pungs.size(), 1u);
    EXPECT_EQ(pungs.at(0x15).size(), 1u);

    // Removing an absent combination changes nothing and is still true.
    EXPECT_TRUE(engine->RemoveChowCombo({0x17, 0x18, 0x19}));
    // Tile order does not matter for removal. The chow disappears from every tile it was filed
    // under, but emptied keys stay, so the size is still 4; clearing the map, at the end of the
    // test, drops the keys too.
    EXPECT_TRUE(engine->RemoveChowCombo({0x13, 0x11, 0x12}));
    EXPECT_TRUE(chows.at(0x11).empty());
    EXPECT_EQ(chows.at(0x12), (ComboList{{0x12, 0x13, 0x14}}));
    EXPECT_EQ(chows.size(), 4u);
    EXPECT_FALSE(engine->RemoveChowCombo({}));
    // An empty combination would be a set a search could take without end.
    EXPECT_FALSE(engine->GetImpl()->MapAddCombo(ChowMap, 0x11, {}));
    EXPECT_TRUE(chows.at(0x11).empty());

    // The five maps are separate.
    EXPECT_TRUE(engine->AddExtraKongCombo({0x15, 0x15, 0x15, 0x15}));
    EXPECT_TRUE(engine->GetImpl()->GetComboMap(ConcealedKongMap).empty());
    EXPECT_EQ(engine->GetImpl()->GetComboMap(AddedKongMap).size(), 1u);
    EXPECT_TRUE(engine->ClearChowCombos());
    EXPECT_TRUE(chows.empty());
}

TEST_F(RuleEngine, WildMappingCountingAndSorting)
{
    // The first list names the wild tiles and the second the substitutes. 0x35 is wild here, and
    // 0x53 plays as an ordinary 0x35; with no wild tile to replace, 0x53 remains itself.
    const WildContext context{{0x35}, {0x53}};
    EXPECT_EQ(engine->MapWildTile(0x35, context), kWildCode);
    EXPECT_EQ(engine->MapWildTile(0x53, context), 0x35);
    EXPECT_EQ(engine->MapWildTile(0x11, context), 0x11);
    EXPECT_EQ(engine->MapWildTile(0x53, WildContext{{}, {0x53}}), 0x53);

    struct CountCase {
        WildContext context;
        TileList tiles;
        std::uint8_t wilds;
        std::vector<std::pair<MahTile, int>> counts;
    };
    // In the first row 0x35 adds to the wild count, while the two 0x53 are counted under 0x35. So
    // counts[0x35] is 2 although the only real 0x35 is not among them.
    const CountCase cases[] = {
        {context, {0x35, 0x53, 0x53, 0x11}, 1, {{0x35, 2}, {0x11, 1}, {0x53, 0}}},
        // Tiles outside the set are skipped, wild or not.
        {{{0x35, 0x72}, {}}, {0x72, 0x61, 0x76, 0x35}, 1, {{0x72, 0}, {0x61, 0}, {0x76, 0}}},
        // A substitute of a wild code outside the table is never an index.
        {{{0xF1}, {0x53}}, {0x53, 0x11}, 0, {{0x53, 0}, {0x11, 1}}},
        // Without wild tiles a substitute counts as itself.
        {{{}, {0x53}}, {0x53}, 0, {{0x53, 1}}},
    };
    for (const CountCase& c : cases) {
        TileCounts counted;
        // Filled with 9 beforehand, so a count that was added to or left untouched, instead of
        // set, shows up.
        counted.counts.fill(9);
        counted.wilds = 9;
        ASSERT_TRUE(engine->CountHand(c.tiles, c.context, counted));
        EXPECT_EQ(counted.wilds, c.wilds);
        for (const auto& [tile, n] : c.counts)
            EXPECT_EQ(counted.counts[tile], n) << int(tile);
    }

    struct SortCase { WildContext context; TileList in, out; };
    // Wild tiles come first, in the order the context lists them, and the rest follow by the face
    // they play. With 0x35 wild, 0x53 sorts as 0x35 and lands between 0x12 and 0x36; with 0x22
    // listed first it lands between 0x21 and 0x23.
    const SortCase sorts[] = {
        {context, {0x53, 0x11, 0x36, 0x35, 0x12}, {0x35, 0x11, 0x12, 0x53, 0x36}},
        {{{0x36, 0x35}, {}}, {0x35, 0x12, 0x36, 0x11, 0x35}, {0x36, 0x35, 0x35, 0x11, 0x12}},
        // Substitutes take the first wild tile's face, as they are counted.
        {{{0x22, 0x35}, {0x53}}, {0x53, 0x23, 0x35, 0x21, 0x22}, {0x22, 0x35, 0x21, 0x53, 0x23}},
        // Substitutes without wild tiles sort as themselves.
        {{{}, {0x53}}, {0x53, 0x12, 0x41}, {0x12, 0x41, 0x53}},
        {{}, {0x19, 0x11, 0x41, 0x15}, {0x11, 0x15, 0x19, 0x41}},
        {context, {0x53}, {0x53}},
        {context, {}, {}},
    };
    for (const SortCase& s : sorts) {
        TileList hand = s.in;
        EXPECT_TRUE(engine->SortHand(hand, s.context));
        EXPECT_EQ(hand, s.out);
    }
}

// An engine whose wild-tile test also accepts every red dragon.
class RedIsWild : public MahRuleEngine {
public:
    bool IsWildTile(MahTile tile, const WildContext& context) const override
    {
        // The qualified call keeps the context's own wild tiles working; without the class name
        // the method would call itself without end.
        return tile == 0x51 || MahRuleEngine::IsWildTile(tile, context);
    }
};

TEST(RuleEngineSubclass, OverriddenWildTestReachesTheImplementation)
{
    std::unique_ptr<RedIsWild> engine(CreateRuleEngineOf<RedIsWild>());
    ASSERT_TRUE(engine);
    for (int kind = 1; kind <= 5; ++kind)
        engine->AddStandardKindTiles(kind);
    // The context names no wild tile, so any wild tile found below can come only from the
    // override.
    const WildContext none;
    // Fourteen tiles: 1 4 7 of characters, 2 5 8 of bamboo, 3 6 9 of dots, three winds and a
    // doubled 0x51. Only the doubled tile spoils the knitted hand when it is not wild.
    const TileList hand = {0x51, 0x51, 0x11, 0x14, 0x17, 0x22, 0x25, 0x28, 0x33, 0x36, 0x39, 0x41,
                           0x42, 0x43};

    TileList others, wilds;
    engine->SplitWildTiles(hand, none, others, wilds);
    EXPECT_EQ(wilds, (TileList{0x51, 0x51}));
    TileCounts counted;
    engine->CountHand(hand, none, counted);
    EXPECT_EQ(counted.wilds, 2);
    EXPECT_EQ(counted.counts[0x51], 0);
    // Two red dragons are not knitted with honours for the plain engine, but
    // they are wild tiles for this one.
    EXPECT_TRUE(engine->IsKnittedWithHonours(hand, none));
    std::unique_ptr<MahRuleEngine> plain(CreateMahRuleEngine());
    for (int kind = 1; kind <= 5; ++kind)
        plain->AddStandardKindTiles(kind);
    EXPECT_FALSE(plain->IsKnittedWithHonours(hand, none));

    MeldList pairs;
    // The wild 0x51 joins 0x11 and takes its face, and the two 0x51 together form the wild pair
    // that closes the list.
    engine->ListPairs({0x51, 0x51, 0x11}, none, pairs);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].tiles, (TileList{0x11, 0x51}));
    EXPECT_EQ(pairs[0].faces, (TileList{0x11, 0x11}));
    EXPECT_EQ(pairs[1].type, MeldWildPair);
}

TEST_F(RuleEngine, StandardSetsFollowEveryChangeOfTheMaps)
{
    // The reference stays valid while the maps change through the engine, so each call reports
    // their present state.
    const MahRuleEngineImpl& impl = *engine->GetImpl();
    ComboList runs;
    ComboList pungs;
    StandardSets(runs, pungs);
    EXPECT_FALSE(impl.HasStandardSets());
    engine->AddChowCombos(runs);
    EXPECT_FALSE(impl.HasStandardSets()); // no pungs yet
    engine->AddPungCombos(pungs);
    EXPECT_TRUE(impl.HasStandardSets());
    // Kongs and flower pungs in the maps change nothing; a wind chow does.
    engine->AddPungCombo(TileList(4, 0x11));
    // TileList(4, 0x11), with parentheses, is four copies of 0x11. Such a combination in the pung
    // map makes the sets non-standard until it is removed, whereas a pung of 0x61, a code outside
    // this tile set, leaves them standard.
    EXPECT_FALSE(impl.HasStandardSets());
    engine->RemovePungCombo(TileList(4, 0x11));
    engine->AddPungCombo(TileList(3, 0x61));
    EXPECT_TRUE(impl.HasStandardSets());
    engine->AddChowCombo({0x41, 0x42, 0x43});
    EXPECT_FALSE(impl.HasStandardSets());
    engine->RemoveChowCombo({0x41, 0x42, 0x43});
    EXPECT_TRUE(impl.HasStandardSets());
    // The set maps, once filled, stand for the claim maps.
    engine->RemoveChowCombo({0x15, 0x16, 0x17});
    EXPECT_FALSE(impl.HasStandardSets());
    engine->AddChowSetCombos(runs);
    engine->AddPungSetCombos(pungs);
    EXPECT_TRUE(impl.HasStandardSets());
    engine->ClearSetCombos();
    EXPECT_FALSE(impl.HasStandardSets());
}

TEST(RuleEngineSubclass, ReplacedOperationsAreSeen)
{
    std::unique_ptr<RedIsWild> red(CreateRuleEngineOf<RedIsWild>());
    std::unique_ptr<MahRuleEngine> plain(CreateMahRuleEngine());
    ASSERT_TRUE(red && plain);
    EXPECT_TRUE(red->Replaces(&MahRuleEngine::IsWildTile));
    // Only the overridden method itself is reported. ListPairs stays false here although its
    // result changes through the replaced wild test.
    EXPECT_FALSE(red->Replaces(&MahRuleEngine::MapWildTile));
    EXPECT_FALSE(red->Replaces(&MahRuleEngine::ListPairs));
    EXPECT_FALSE(plain->Replaces(&MahRuleEngine::IsWildTile));
    EXPECT_FALSE(plain->Replaces(&MahRuleEngine::DecomposeByPattern));
}

// The set test replaced by one that answers the same: the counting then
// takes its general path.
class SameSetTest : public MahRuleEngine {
public:
    bool IsSetTile(MahTile tile) const override { return MahRuleEngine::IsSetTile(tile); }
};

// Compares two engines with the same tiles, one of which overrides IsSetTile without changing its
// answer. Any difference in the counts therefore comes from the path taken and not from the rules.
TEST(RuleEngineSubclass, CountingAgreesWithTheGeneralPath)
{
    std::unique_ptr<SameSetTest> general(CreateRuleEngineOf<SameSetTest>());
    std::unique_ptr<MahRuleEngine> plain(CreateMahRuleEngine());
    ASSERT_TRUE(general && plain);
    for (int kind = 1; kind <= 6; ++kind) {
        general->AddStandardKindTiles(kind);
        plain->AddStandardKindTiles(kind);
    }
    // Codes of every kind, in and out of the set, with and without wild tiles.
    std::mt19937 random(5);
    // No wild tile, a substitute without a wild tile, and both together: in the second case the
    // substitute has to count as itself.
    const WildContext contexts[] = {{}, {{}, {0x53}}, {{0x35}, {0x53}}};
    // The fixed seed repeats the same hands on every run. They hold 0 to 19 tiles; odd rounds draw
    // from all 256 byte values, even rounds from 0x11 to 0x68, where tiles of the set are far more
    // frequent.
    for (int i = 0; i < 3000; ++i) {
        TileList tiles(random() % 20);
        for (MahTile& t : tiles)
            t = static_cast<MahTile>(i % 2 ? random() % 256 : 0x11 + random() % 0x58);
        for (const WildContext& context : contexts) {
            TileCounts fast;
            TileCounts slow;
            plain->CountHand(tiles, context, fast);
            general->CountHand(tiles, context, slow);
            // ASSERT stops at the first hand that differs, since one broken rule would otherwise
            // fail thousands of times.
            ASSERT_EQ(fast.counts, slow.counts);
            ASSERT_EQ(fast.wilds, slow.wilds);
        }
    }
}

TEST_F(RuleEngine, ListPairsOffersRealThenWildPairs)
{
    const WildContext context{{0x35}, {}};
    MeldList pairs;
    // The natural pair of 0x12 comes first. Then each different real tile is joined once with a
    // wild one, in code order, so 0x12 appears there once despite its two copies. The pair of two
    // wild tiles is last.
    EXPECT_TRUE(engine->ListPairs({0x35, 0x12, 0x12, 0x35, 0x11}, context, pairs));
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_EQ(pairs[0].tiles, (TileList{0x12, 0x12}));
    EXPECT_EQ(pairs[1].tiles, (TileList{0x11, 0x35}));
    EXPECT_EQ(pairs[2].tiles, (TileList{0x12, 0x35}));
    EXPECT_EQ(pairs[3].tiles, (TileList{0x35, 0x35}));
    EXPECT_EQ(pairs[3].type, MeldWildPair);
    for (const MahMeld& m : pairs) {
        // These pairs are built from the hand, so none may name a seat or a claimed tile.
        EXPECT_EQ(m.sourceSeat, -1);
        EXPECT_TRUE(m.claimed.empty());
    }
}

} // namespace
