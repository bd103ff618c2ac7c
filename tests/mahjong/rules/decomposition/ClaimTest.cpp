/*
 * Checks which melds a hand can form with a claimed or drawn tile, and how the resulting melds are
 * filled in. Each kind of claim has a quick yes-or-no test and a listing call, and the two are
 * checked to agree. Chow, pung, exposed kong and added kong listings start their output list
 * afresh, while the concealed kong listing appends. The last two tests change the engine's combos,
 * first by trimming those with the wild tile and then by adding runs for its substitute.
 */
#include <gtest/gtest.h>

#include "GameRules.h"
#include "mahjong/rules/MahMeld.h"

namespace {

// GoogleTest builds a new fixture for each test, so combos trimmed or added in one test do not
// reach the next.
class Claims : public ::testing::Test {
protected:
    std::unique_ptr<MahRuleEngine> engine = MakeGameEngine();
};

// The hand does not include the claimed tile; tile is the one that would join it.
struct ClaimCase {
    const char* name;
    TileList hand;
    MahTile tile;
    bool chow, pung, exposedKong;
};

TEST_F(Claims, ChowPungAndKongTestsOnTheGameMaps)
{
    // The flags are independent of each other. Three copies in hand allow both a pung and a kong,
    // and 0x15, 0x15, 0x16, 0x17 with another 0x15 allows both a pung and the run 0x15 to 0x17.
    // Codes count as neighbours only within a suit, so 0x18 and 0x19 do not run on into 0x21.
    const ClaimCase cases[] = {
        {"low end of a run", {0x12, 0x13}, 0x11, true, false, false},
        {"middle of a run", {0x12, 0x14}, 0x13, true, false, false},
        {"no run", {0x12, 0x15}, 0x13, false, false, false},
        {"runs stay in their suit", {0x18, 0x19}, 0x21, false, false, false},
        {"no honour chows", {0x42, 0x43}, 0x41, false, false, false},
        {"one copy is no pung", {0x41, 0x42}, 0x41, false, false, false},
        {"two copies pung", {0x41, 0x41}, 0x41, false, true, false},
        {"three copies kong", {0x41, 0x41, 0x41}, 0x41, false, true, true},
        {"suited pung and chow", {0x15, 0x15, 0x16, 0x17}, 0x15, true, true, false},
        {"a flower has no key", {0x61, 0x61, 0x61}, 0x61, false, false, false},
        {"a face-down tile has no key", {0x72, 0x72, 0x72}, 0x72, false, false, false},
        {"empty hand", {}, 0x15, false, false, false},
    };
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine->CanChowWith(c.hand, c.tile), c.chow);
        EXPECT_EQ(engine->CanPungWith(c.hand, c.tile), c.pung);
        EXPECT_EQ(engine->CanExposedKongWith(c.hand, c.tile), c.exposedKong);
        // The list starts with a meld in it, so a call that finds nothing must empty the list, not
        // merely leave it untouched.
        MeldList melds{MahMeld{}};
        EXPECT_EQ(engine->ListChowMelds(c.hand, c.tile, 2, melds), c.chow);
        // Has to be checked before the pung call below, which reuses the same list.
        EXPECT_EQ(melds.empty(), !c.chow);
        EXPECT_EQ(engine->ListPungMelds(c.hand, c.tile, 2, melds), c.pung);
        EXPECT_EQ(engine->ListExposedKongMelds(c.hand, c.tile, 2, melds), c.exposedKong);
    }
}

TEST_F(Claims, ChowOptionsComeInMapOrderWithTheirFields)
{
    MeldList options;
    // The run 0x11 to 0x13 also contains the claimed tile, but 0x11 is not in the hand, so two
    // runs remain.
    ASSERT_TRUE(engine->ListChowMelds({0x12, 0x13, 0x14, 0x15}, 0x13, 3, options));
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0].tiles, (TileList{0x12, 0x13, 0x14}));
    EXPECT_EQ(options[1].tiles, (TileList{0x13, 0x14, 0x15}));
    for (const MahMeld& m : options) {
        EXPECT_EQ(m.faces, m.tiles);
        EXPECT_EQ(m.claimed, (TileList{0x13}));
        EXPECT_EQ(m.sourceSeat, 3);
        EXPECT_EQ(m.type, MeldChow);
    }

    ASSERT_TRUE(engine->ListChowMelds({0x12, 0x13}, 0x11, 1, options));
    ASSERT_EQ(options.size(), 1u);
    // The tiles stand in the order of the run, not with the claimed tile last.
    EXPECT_EQ(options[0].tiles, (TileList{0x11, 0x12, 0x13}));

    // The seat is an unsigned byte widened to the meld's 16-bit seat.
    ASSERT_TRUE(engine->ListPungMelds({0x41, 0x41}, 0x41, 200, options));
    // As a signed byte 200 would turn into -56, so this value shows that the seat is widened
    // without a sign.
    EXPECT_EQ(options[0].sourceSeat, 200);
    EXPECT_EQ(options[0].type, MeldPung);
    EXPECT_EQ(options[0].tiles, (TileList{0x41, 0x41, 0x41}));
    ASSERT_TRUE(engine->ListExposedKongMelds({0x41, 0x41, 0x41}, 0x41, 0, options));
    EXPECT_EQ(options[0].type, MeldExposedKong);
    EXPECT_EQ(options[0].claimed, (TileList{0x41}));
}

TEST_F(Claims, ConcealedKong)
{
    EXPECT_TRUE(engine->CanConcealedKong({0x15, 0x15, 0x15}, 0x15));
    // The drawn tile need not be part of the kong: four copies already in hand are enough.
    EXPECT_TRUE(engine->CanConcealedKong({0x16, 0x16, 0x16, 0x16}, 0x31));
    EXPECT_FALSE(engine->CanConcealedKong({0x11, 0x12}, 0x17));
    // The drawn tile alone never starts a kong, even with three already
    // in hand of another tile.
    EXPECT_FALSE(engine->CanConcealedKong({0x15, 0x15, 0x15}, 0x16));
    EXPECT_FALSE(engine->CanConcealedKong({}, 0x61));

    MeldList options;
    EXPECT_TRUE(engine->ListConcealedKongMelds({0x16, 0x11, 0x11, 0x16, 0x11, 0x16, 0x11, 0x16}, 2, options));
    ASSERT_EQ(options.size(), 2u);
    // The kongs come in order of tile code, although 0x16 is the first tile of the hand.
    EXPECT_EQ(options[0].tiles, TileList(4, 0x11));
    EXPECT_EQ(options[1].tiles, TileList(4, 0x16));
    EXPECT_TRUE(options[0].claimed.empty());
    // Nothing is claimed for a concealed kong, and the seat is simply the one passed in.
    EXPECT_EQ(options[0].sourceSeat, 2);
    EXPECT_EQ(options[0].type, MeldConcealedKong);
}

TEST_F(Claims, ConcealedKongOptionsAppendToTheCallersList)
{
    MeldList options;
    ASSERT_TRUE(engine->ListConcealedKongMelds(TileList(4, 0x21), 0, options));
    // A second call appends; a hand without a kong leaves the list as it was
    // and answers whether it holds anything.
    EXPECT_TRUE(engine->ListConcealedKongMelds(TileList(4, 0x22), 1, options));
    // True here speaks of the kong listed earlier, not of this hand. A caller who wants an answer
    // for one hand must pass an empty list, as done with none below.
    EXPECT_TRUE(engine->ListConcealedKongMelds({0x11}, 1, options));
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[1].tiles, TileList(4, 0x22));
    MeldList none;
    EXPECT_FALSE(engine->ListConcealedKongMelds({0x11, 0x11, 0x11}, 0, none));
}

TEST_F(Claims, AddedKong)
{
    MahMeld pung;
    pung.tiles = pung.faces = TileList(3, 0x15);
    pung.claimed = {0x15};
    pung.sourceSeat = 3;
    pung.type = MeldPung;
    // The chow also holds a 0x15, but only a pung can grow into a kong, so it must not yield an
    // option.
    MahMeld chow;
    chow.tiles = chow.faces = {0x14, 0x15, 0x16};
    chow.type = MeldChow;
    chow.sourceSeat = 1;

    EXPECT_TRUE(engine->CanAddedKong({chow, pung}, {0x11, 0x15}));
    MeldList options{MahMeld{}};
    ASSERT_TRUE(engine->ListAddedKongMelds({chow, pung}, {0x11, 0x15}, options));
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options[0].tiles, TileList(4, 0x15));
    EXPECT_EQ(options[0].faces, TileList(4, 0x15));
    // The claimed tiles of an added kong are the three tiles of the pung, not just the one tile
    // the pung had claimed. The seat is carried over from the pung as well.
    EXPECT_EQ(options[0].claimed, TileList(3, 0x15));
    EXPECT_EQ(options[0].sourceSeat, 3);
    EXPECT_EQ(options[0].type, MeldAddedKong);

    EXPECT_FALSE(engine->CanAddedKong({chow}, {0x15}));
    // The list still holds the kong from the successful call, so this also shows that a failed
    // call empties it.
    EXPECT_FALSE(engine->ListAddedKongMelds({chow}, {0x15}, options));
    EXPECT_TRUE(options.empty());
    EXPECT_FALSE(engine->CanAddedKong({}, {0x15}));
    EXPECT_FALSE(engine->ListAddedKongMelds({}, {0x15}, options));
    EXPECT_FALSE(engine->CanAddedKong({pung}, {0x16, 0x72}));
}

TEST_F(Claims, TrimmedMapsRefuseWildClaimsButKeepTheOthers)
{
    const WildContext wild{{0x35}, {}};
    // Takes the combos containing 0x35 out of the claim maps. A claim is then refused whether the
    // wild tile is the one claimed or lies in the hand, while runs and pungs beside it stay.
    TrimWildCombos(*engine, wild);
    EXPECT_FALSE(engine->CanChowWith({0x33, 0x34}, 0x35));
    EXPECT_FALSE(engine->CanChowWith({0x34, 0x35}, 0x36));
    EXPECT_FALSE(engine->CanPungWith({0x35, 0x35}, 0x35));
    EXPECT_FALSE(engine->CanConcealedKong({0x35, 0x35, 0x35}, 0x35));
    EXPECT_TRUE(engine->CanChowWith({0x32, 0x33}, 0x34));
    EXPECT_TRUE(engine->CanPungWith({0x36, 0x36}, 0x36));
}

TEST_F(Claims, SubstituteRunsStayInTheWildTilesSuit)
{
    const WildContext edge{{0x11}, {0x53}};
    AddSubstituteChows(*engine, edge);
    // (0x0F, 0x10, S) and (0x10, S, 0x12) hold codes that are no tiles and
    // are refused; (S, 0x12, 0x13) is a run of the suit.
    EXPECT_TRUE(engine->CanChowWith({0x12, 0x13}, 0x53));
    MeldList options;
    // 0x10 and 0x0F are in the hand on purpose: had the refused runs been registered, they would
    // show up as further options.
    ASSERT_TRUE(engine->ListChowMelds({0x12, 0x13, 0x10, 0x0F}, 0x53, 0, options));
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options[0].tiles, (TileList{0x53, 0x12, 0x13}));
    EXPECT_FALSE(engine->AddChowCombo({0x0F, 0x10, 0x53}));
    EXPECT_FALSE(engine->AddChowCombo({0x18, 0x19, 0x1A}));
    EXPECT_FALSE(engine->AddPungCombo({0x72, 0x72, 0x72}));

    // The runs added for the first context are still in the engine. They need 0x12 or 0x13, which
    // the next hand lacks, so they do not disturb the count of three.
    const WildContext middle{{0x25}, {0x53}};
    AddSubstituteChows(*engine, middle);
    ASSERT_TRUE(engine->ListChowMelds({0x23, 0x24, 0x26, 0x27}, 0x53, 0, options));
    ASSERT_EQ(options.size(), 3u);
    // The substitute takes the place of 0x25 in 0x23 to 0x25, 0x24 to 0x26 and 0x25 to 0x27, and
    // the options come in that order.
    EXPECT_EQ(options[0].tiles, (TileList{0x23, 0x24, 0x53}));
    EXPECT_EQ(options[1].tiles, (TileList{0x24, 0x53, 0x26}));
    EXPECT_EQ(options[2].tiles, (TileList{0x53, 0x26, 0x27}));
}

} // namespace
