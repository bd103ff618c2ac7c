/*
 * Checks what the client shows of the table state in the player areas, the wall and the discard
 * rows. Tests write the state through State() or feed a server message through Msg, then read the
 * widgets or the UI commands the host recorded. Player area rows are set on the widgets, while
 * wall, discards and last discard go out as commands. State uses server seats and areas use view
 * seats: with the own seat 2 at view 1, a view is (server seat + 3) mod 4, so server seat 0 is
 * view 3.
 */
#include <gtest/gtest.h>

#include "tests/table/client/table/AreaRows.h"
#include "tests/table/client/table/TableClientFixture.h"

namespace {

using TableTileRowTest = TableClientFixture;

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
    State().SetHand(2, {0x11, 0x12});
    client.ShowPlayerTiles(1, 1);
    PlayerMahUI* area = host.Area(1);
    ASSERT_EQ(area->Melds().size(), 3u);
    const CombMahData& kong = area->Melds()[0]->GetMeld();
    // A concealed kong hides three tiles behind the back code 0x72 and leaves the last one, 0x33,
    // readable. The exposed kong below holds the same tiles and shows all four.
    EXPECT_EQ(EntryCodes(kong.list1), (std::vector<uint8_t>{0x72, 0x72, 0x72, 0x33}));
    EXPECT_EQ(EntryCodes(kong.list2), (std::vector<uint8_t>{0x72, 0x72, 0x72, 0x33}));
    const CombMahData& open = area->Melds()[1]->GetMeld();
    EXPECT_EQ(EntryCodes(open.list1), (std::vector<uint8_t>{0x33, 0x33, 0x33, 0x33}));
    EXPECT_EQ(open.source, 3);   // server seat 0 seen from own seat 2
    // Type 15 reaches the widget as kind 3, although its three tiles differ from each other.
    EXPECT_EQ(area->Melds()[2]->GetMeld().kind, 3);
    EXPECT_EQ(AreaRowText(area, "main"), "11 12");
    EXPECT_EQ(area->GetDirection(), 1);
    EXPECT_TRUE(area->IsVisible());
    EXPECT_EQ(host.layouts.back(), "KW_PLAYER_MAH_1");
    // The rows are set on the widget itself: no UI command carries them.
    EXPECT_TRUE(host.commands.empty());

    client.ShowPlayerTiles(1, 0);
    EXPECT_FALSE(area->IsVisible());
}

TEST_F(TableTileRowTest, RevealedReadyTilesStandOut)
{
    State().SetHand(2, {0x11, 0x12});
    State().SetDrawnTile(2, 0x11);
    // 0x11 is listed twice and held twice, once in the hand and once as the drawn tile, so the
    // flag must land in both rows while 0x12 stays plain.
    State().SetReadyHandTiles(2, {0x11, 0x11});
    client.ShowPlayerTiles(1, 1);
    PlayerMahUI* area = host.Area(1);
    MahTileList main = RowEntries(area->GetMainHand());
    MahTileList single = RowEntries(area->GetSecondHand());
    ASSERT_EQ(main.size(), 2u);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(main[0].alternate, 1);
    EXPECT_EQ(main[1].alternate, 0);
    EXPECT_EQ(single[0].alternate, 1);
    EXPECT_TRUE(area->GetSecondHand()->IsVisible());

    // A tile with no unflagged entry leaves the whole row unflagged.
    std::vector<PackedTile> row = {{0x11, 0, 0, 0}, {0x12, 0, 0, 0}};
    // 0x11 has a match but 0x13 has none, so the answer is false and even the 0x11 entry keeps 0.
    EXPECT_FALSE(MahTableClient::FlagTileEntries(row, {0x11, 0x13}));
    EXPECT_EQ(Alternates(row), (std::vector<uint8_t>{0, 0}));
}

// Every seat's area faces its own way and shows only what the model holds:
// other seats' hands face down, the drawn tile in the second row.
TEST_F(TableTileRowTest, AllSeatsFaceTheirWay)
{
    for (int16_t seat = 0; seat < 4; ++seat)
        State().SetHand(seat, TileList(13, 0x72));
    // This must follow the loop, which gave seat 2 thirteen backs like the others; set earlier,
    // the real tiles would be overwritten.
    State().SetHand(2, {0x11, 0x12, 0x13});
    State().SetDrawnTile(0, 0x72);
    client.ShowPlayerTiles(client.AllSeats(), 1);
    for (int v = 0; v < 4; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(host.Area(v)->GetDirection(), v);
        EXPECT_TRUE(host.Area(v)->IsVisible());
    }
    EXPECT_EQ(AreaRowText(host.Area(1), "main"), "11 12 13");
    EXPECT_EQ(AreaRowText(host.Area(3), "single"), "72");   // server seat 0
    EXPECT_EQ(RowEntries(host.Area(0)->GetMainHand()).size(), 13u);
    // View 0 is server seat 1, which has no drawn tile, so its second row stays hidden.
    EXPECT_FALSE(host.Area(0)->GetSecondHand()->IsVisible());
}

TEST_F(TableTileRowTest, JokerFramesFollowTheWildList)
{
    ASSERT_EQ(Msg(GM_WILD_TILES, {2, 0x45, 0x21, 0}), 1);
    // The joker value is the tile's place in the message's list counted from 1: 0x45 comes first
    // and gets 1, 0x21 second and gets 2, an unlisted tile gets 0.
    EXPECT_EQ(client.TileToEntry(0x21).joker, 2);
    EXPECT_EQ(client.TileToEntry(0x45).joker, 1);
    EXPECT_EQ(client.TileToEntry(0x22).joker, 0);
}

TEST_F(TableTileRowTest, WallDiscardsAndLastDiscard)
{
    // Views run from 0 to 3, so both 4 and -1 are refused before a command goes out.
    client.ShowWall(4, TileList{0x72}, 1);
    client.ShowWall(-1, TileList{0x72}, 1);
    EXPECT_TRUE(host.commands.empty());
    client.ShowWall(3, TileList{0x72, 0}, 1);
    // A tile code of 0 is kept as an entry of the wall and not dropped.
    EXPECT_EQ(host.Commands(kUiSetWallTiles).at(0).fields, "72 00");
    EXPECT_EQ(host.Commands(kUiSetWallDirection).at(0).Int(64), 3);

    host.Clear();
    State().SetDiscardsOnTable(3, {0x11, 0x12});
    // Here 4 stands for all views, one command each, while 5 below sends nothing. Server seat 3's
    // discards turn up at index 2, its view.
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
    // The hand arrives as 0x15 0x14 and is kept sorted. With a has-drawn value of 2 the trailing
    // 0x19 does not become a drawn tile. The area checks below need no Show call because handling
    // the message redraws view 0.
    ASSERT_EQ(Msg(GM_SEAT_HAND, body), 1);
    TileList hand, drawn;
    State().GetHand(1, hand);
    State().GetDrawnTile(1, drawn);
    EXPECT_EQ(hand, (TileList{0x14, 0x15}));
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(State().GetMeldCount(1), 1);
    EXPECT_EQ(AreaRowText(host.Area(0), "main"), "14 15");
    EXPECT_EQ(AreaRowText(host.Area(0), "meld0"), "11 11 11");
    EXPECT_FALSE(host.Area(0)->GetSecondHand()->IsVisible());
}

// A layout without the player area, or with a control of another class
// under its name: nothing is drawn, shown or hidden, and nothing breaks.
TEST_F(TableTileRowTest, MissingOrForeignAreaIsLeftAlone)
{
    State().SetHand(1, {0x11});
    host.missing.insert("KW_PLAYER_MAH_0");
    client.ShowPlayerTiles(0, 1);
    client.ShowPlayerTiles(0, 0);
    // Clearing the set brings the control back, so the second half tests a control of the wrong
    // class and not a missing one.
    host.missing.clear();
    host.plain.insert("KW_PLAYER_MAH_0");
    client.ShowPlayerTiles(0, 1);
    client.ShowPlayerTiles(0, 0);
    EXPECT_FALSE(host.HasArea(0));
    EXPECT_TRUE(host.commands.empty());
    EXPECT_TRUE(host.layouts.empty());
}

}  // namespace
