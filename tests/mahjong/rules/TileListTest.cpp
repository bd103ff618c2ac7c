/*
 * Fixes the contracts of the helpers that treat a tile list as a collection with repeated entries,
 * and of comparing, erasing and resetting melds. Removal comes in a strict form and a form that
 * falls back on the last tile, and both are run on the same cases. Helpers with an output list
 * replace what it held, while the append helpers add to it.
 */
#include <gtest/gtest.h>

#include "mahjong/rules/MahMeld.h"
#include "mahjong/rules/TileList.h"

namespace {

TEST(TileList, RemovalIsAllOrNothing)
{
    struct Case {
        TileList list, remove;
        bool strictOk;
        TileList strictAfter;
        bool orLastOk;
        TileList orLastAfter;
    };
    // In the first case the fallback form takes 0x11, finds no second one and takes the last tile,
    // 0x12, so the list ends empty. With fewer tiles in the list than are to be removed, both
    // forms fail and leave it whole.
    const Case cases[] = {
        {{0x11, 0x12}, {0x11, 0x11}, false, {0x11, 0x12}, true, {}},
        {{0x11, 0x12, 0x11}, {0x11, 0x11}, true, {0x12}, true, {0x12}},
        {{0x72, 0x72, 0x72}, {0x15}, false, {0x72, 0x72, 0x72}, true, {0x72, 0x72}},
        {{0x72}, {0x15, 0x16}, false, {0x72}, false, {0x72}},
        {{0x13}, {}, true, {0x13}, true, {0x13}},
    };
    for (const Case& c : cases) {
        TileList strict = c.list;
        EXPECT_EQ(RemoveTiles(strict, c.remove), c.strictOk);
        EXPECT_EQ(strict, c.strictAfter);
        // Starts again from the case's list, since the strict removal above may have changed its
        // own copy.
        TileList orLast = c.list;
        EXPECT_EQ(RemoveTilesOrLast(orLast, c.remove), c.orLastOk);
        EXPECT_EQ(orLast, c.orLastAfter);
    }

    // Tiles held face down share one code, so removing a named tile finds no match; the fallback
    // form takes one of them instead.
    TileList faceDown = {0x72, 0x72, 0x72};
    EXPECT_FALSE(RemoveTile(faceDown, 0x15));
    EXPECT_EQ(faceDown.size(), 3u);
    EXPECT_TRUE(RemoveTileOrLast(faceDown, 0x15));
    EXPECT_EQ(faceDown, (TileList{0x72, 0x72}));
    TileList empty;
    EXPECT_FALSE(RemoveTileOrLast(empty, 0x15));
    // The first match is the one removed and the rest keep their order: 0x11, 0x12, 0x11 becomes
    // 0x12, 0x11.
    TileList order = {0x11, 0x12, 0x11};
    EXPECT_TRUE(RemoveTile(order, 0x11));
    EXPECT_EQ(order, (TileList{0x12, 0x11}));
}

TEST(TileList, MultisetQueries)
{
    // Asking for no tiles at all answers false here, while two empty lists do count as the same
    // tiles.
    EXPECT_FALSE(ContainsTiles({0x11}, {}));
    EXPECT_TRUE(ContainsTiles({0x11, 0x11}, {0x11, 0x11}));
    EXPECT_FALSE(ContainsTiles({0x11}, {0x11, 0x11}));
    EXPECT_TRUE(SameTiles({}, {}));
    EXPECT_TRUE(SameTiles({0x13, 0x11, 0x12}, {0x11, 0x12, 0x13}));
    EXPECT_FALSE(SameTiles({0x11, 0x11, 0x12}, {0x11, 0x12, 0x12}));
    // EqualTiles compares position by position, unlike SameTiles, which ignores order but not the
    // number of copies.
    EXPECT_FALSE(EqualTiles({0x13, 0x11}, {0x11, 0x13}));
    EXPECT_EQ(CountTile({0x11, 0x12, 0x11}, 0x11), 2);
    EXPECT_TRUE(HasTile({0x11, 0x12}, 0x12));

    TileList out = {0x99};
    // An intersection keeps the smaller number of copies, one 0x11 here. FilterTiles below keeps
    // both, because it only asks whether the value occurs in the second list.
    IntersectTiles({0x11, 0x11, 0x12}, {0x11, 0x13}, out);
    EXPECT_EQ(out, (TileList{0x11}));
    FilterTiles({0x11, 0x11, 0x12}, {0x11, 0x13}, out);
    EXPECT_EQ(out, (TileList{0x11, 0x11}));
    CollectTile({0x11, 0x12, 0x11}, 0x11, out);
    EXPECT_EQ(out, (TileList{0x11, 0x11}));
    DistinctTiles({0x53, 0x11, 0x53, 0x72, 0x11}, out);
    EXPECT_EQ(out, (TileList{0x11, 0x53, 0x72}));

    // Outputs may alias inputs.
    TileList self = {0x12, 0x11, 0x12};
    DistinctTiles(self, self);
    EXPECT_EQ(self, (TileList{0x11, 0x12}));
    AppendTiles(self, self);
    EXPECT_EQ(self, (TileList{0x11, 0x12, 0x11, 0x12}));
}

TEST(MahMeld, SameMeldIgnoresFaceBytesButNotTheirCount)
{
    MahMeld a;
    a.tiles = {0x76, 0x12, 0x13};
    a.faces = {0x11, 0x12, 0x13};
    a.type = MeldHandChow;
    MahMeld b = a;
    // Only the face of the first tile differs, as when a tile is read in two ways, and the melds
    // still compare as the same.
    b.faces = {0x12, 0x12, 0x13};
    EXPECT_TRUE(SameMeld(a, b));
    b.faces.push_back(0x14);
    EXPECT_FALSE(SameMeld(a, b));
    // Restores the faces, so that the seat is the only difference left.
    b = a;
    b.sourceSeat = 2;
    EXPECT_FALSE(SameMeld(a, b));

    MeldList melds = {b, a, a};
    // Erases one matching meld, not both copies, and leaves the meld from seat 2 in front.
    EXPECT_TRUE(EraseMeld(melds, a));
    EXPECT_EQ(melds.size(), 2u);
    EXPECT_EQ(melds[0].sourceSeat, 2);
    MahMeld other;
    EXPECT_FALSE(EraseMeld(melds, other));
    AppendMelds(melds, melds);
    EXPECT_EQ(melds.size(), 4u);

    a.Reset();
    EXPECT_EQ(a, MahMeld{});
    EXPECT_EQ(a.sourceSeat, -1);
}

} // namespace
