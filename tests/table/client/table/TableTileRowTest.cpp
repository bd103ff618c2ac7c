#include <gtest/gtest.h>

#include "tests/table/client/table/TableClientFixture.h"

namespace {

using TableTileRowTest = TableClientFixture;

std::vector<uint8_t> Codes(const std::vector<PackedTile>& tiles)
{
    std::vector<uint8_t> out;
    for (auto& t : tiles)
        out.push_back(t.code);
    return out;
}
std::vector<uint8_t> Alternates(const std::vector<PackedTile>& tiles)
{
    std::vector<uint8_t> out;
    for (auto& t : tiles)
        out.push_back(t.alternate);
    return out;
}

TEST_F(TableTileRowTest, ConcealedKongLiesFaceDownAndSetMeldsDrawAsKongs)
{
    MahMeld concealed;
    concealed.type = 4;
    concealed.tiles = concealed.faces = {0x33, 0x33, 0x33, 0x33};
    MahMeld exposed = concealed;
    exposed.type = 3;
    exposed.sourceSeat = 0;
    MahMeld set = concealed;
    set.type = 15;
    set.tiles = set.faces = {0x51, 0x52, 0x53};
    State().SetMelds(2, {concealed, exposed, set});
    client.ShowPlayerTiles(1, 1);
    ASSERT_EQ(host.playerTiles.count("KW_PLAYER_MAH_1"), 1u);
    auto& melds = host.playerTiles["KW_PLAYER_MAH_1"].melds;
    ASSERT_EQ(melds.size(), 3u);
    EXPECT_EQ(Codes(melds[0].tiles), (std::vector<uint8_t>{0x72, 0x72, 0x72, 0x33}));
    EXPECT_EQ(Codes(melds[0].faces), (std::vector<uint8_t>{0x72, 0x72, 0x72, 0x33}));
    EXPECT_EQ(Codes(melds[1].tiles), (std::vector<uint8_t>{0x33, 0x33, 0x33, 0x33}));
    EXPECT_EQ(melds[1].sourceView, 3);   // server seat 0 seen from own seat 2
    EXPECT_EQ(melds[2].kind, 3);
    EXPECT_EQ(host.Commands(kUiShowControl).back().keyword, "KW_PLAYER_MAH_1");
}

TEST_F(TableTileRowTest, RevealedReadyTilesStandOut)
{
    State().SetHand(2, {0x11, 0x12});
    State().SetDrawnTile(2, 0x11);
    State().SetReadyHandTiles(2, {0x11, 0x11});
    client.ShowPlayerTiles(1, 1);
    auto& tiles = host.playerTiles["KW_PLAYER_MAH_1"];
    EXPECT_EQ(Alternates(tiles.main), (std::vector<uint8_t>{1, 0}));
    EXPECT_EQ(Alternates(tiles.single), (std::vector<uint8_t>{1}));

    // A tile with no unflagged entry leaves the whole row unflagged.
    std::vector<PackedTile> row = {{0x11, 0, 0, 0}, {0x12, 0, 0, 0}};
    EXPECT_FALSE(MahTableClient::FlagTileEntries(row, {0x11, 0x13}));
    EXPECT_EQ(Alternates(row), (std::vector<uint8_t>{0, 0}));
}

TEST_F(TableTileRowTest, JokerFramesFollowTheWildList)
{
    ASSERT_EQ(Msg(GM_WILD_TILES, {2, 0x45, 0x21, 0}), 1);
    EXPECT_EQ(client.TileToEntry(0x21).joker, 2);
    EXPECT_EQ(client.TileToEntry(0x45).joker, 1);
    EXPECT_EQ(client.TileToEntry(0x22).joker, 0);
}

TEST_F(TableTileRowTest, WallDiscardsAndLastDiscard)
{
    client.ShowWall(4, TileList{0x72}, 1);
    client.ShowWall(-1, TileList{0x72}, 1);
    EXPECT_TRUE(host.commands.empty());
    client.ShowWall(3, TileList{0x72, 0}, 1);
    EXPECT_EQ(host.Commands(kUiSetWallTiles).at(0).fields, "72 00");
    EXPECT_EQ(host.Commands(kUiSetWallDirection).at(0).Int(64), 3);

    host.Clear();
    State().SetDiscardsOnTable(3, {0x11, 0x12});
    client.ShowDiscards(4, 1);
    EXPECT_EQ(host.Commands(kUiSetOutTiles).size(), 4u);
    EXPECT_EQ(host.Commands(kUiSetOutTiles)[2].keyword, "KW_OUT_MAH_2");
    EXPECT_EQ(host.Commands(kUiSetOutTiles)[2].fields, "11 12");
    host.Clear();
    client.ShowDiscards(5, 1);
    EXPECT_TRUE(host.commands.empty());

    State().SetLastDiscarder(0);
    State().SetLastDiscard(0x19);
    client.ShowLastDiscard(0, 0);
    ASSERT_EQ(host.commands.size(), 1u);
    EXPECT_EQ(host.commands[0].code, kUiShowTileFor);
    EXPECT_EQ(host.commands[0].keyword, "KW_SHOWING_MAH_3");
    EXPECT_EQ(host.commands[0].Int(64), 1000);
    host.Clear();
    client.ShowLastDiscard(0, 1);   // loads the tile, keeps it hidden
    EXPECT_EQ(host.Commands(kUiShowTile).at(0).bytes[64], 0x19);
    EXPECT_EQ(host.Commands(kUiShowControl).at(0).Int(64), 0);
}

TEST_F(TableTileRowTest, SeatHandReplacesTheSeatsTiles)
{
    // Seat 1: one pung claimed from seat 0, hand 0x15 0x14, has-drawn 2.
    std::vector<uint8_t> body = {1, 1, 2, 0, 3, 0x11, 0x11, 0x11, 1, 0x11, 2, 0x15, 0x14, 2, 0x19};
    ASSERT_EQ(Msg(GM_SEAT_HAND, body), 1);
    TileList hand, drawn;
    State().GetHand(1, hand);
    State().GetDrawnTile(1, drawn);
    EXPECT_EQ(hand, (TileList{0x14, 0x15}));
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(State().GetMeldCount(1), 1);
    EXPECT_EQ(Codes(host.playerTiles["KW_PLAYER_MAH_0"].main), (std::vector<uint8_t>{0x14, 0x15}));

    // A missing player area: nothing is shown or hidden.
    host.Clear();
    host.missing.insert("KW_PLAYER_MAH_0");
    client.ShowPlayerTiles(0, 0);
    EXPECT_TRUE(host.commands.empty());
}

}  // namespace
