#include <gtest/gtest.h>

#include <cstdint>

#include "mahjong/rules/table/MahTableState.h"

namespace {

bool HasRecord(const MahTableState& s, int16_t seat)
{
    SeatRecord r;
    return s.GetSeatRecord(seat, r);
}

TEST(TableSeats, IsValidSeat)
{
    MahTableState s;
    EXPECT_FALSE(s.IsValidSeat(-1));
    EXPECT_FALSE(s.IsValidSeat(4));
    for (int16_t seat = 0; seat < 4; ++seat)
        EXPECT_TRUE(s.IsValidSeat(seat));
    s.SetPlayerCount(3);
    EXPECT_FALSE(s.IsValidSeat(3));
    s.SetPlayerCount(0x8000); // compared as signed 16-bit: no seat is valid
    EXPECT_FALSE(s.IsValidSeat(0));
}

TEST(TableSeats, ValidatedOperationsRefuseInvalidSeats)
{
    MahTableState s;
    EXPECT_FALSE(s.AddHandTile(5, 0x11));
    EXPECT_FALSE(s.AddMeld(-1, MahMeld{}));
    EXPECT_FALSE(s.SetDrawnTile(4, 0x11));
    EXPECT_FALSE(s.SetWinBarred(5, 1));
    EXPECT_EQ(s.GetWinBarred(5), 0);
    EXPECT_FALSE(s.SetReadyHandTiles(5, {0x11}));
    EXPECT_FALSE(s.HasDeclinedPung(5, 0x11));
    EXPECT_FALSE(HasRecord(s, 5));
    EXPECT_FALSE(HasRecord(s, -1));
    EXPECT_FALSE(HasRecord(s, 4));

    EXPECT_TRUE(s.AddHandTile(3, 0x11)); // a valid seat gets its record
    EXPECT_TRUE(HasRecord(s, 3));
    EXPECT_EQ(s.GetWinBarred(2), 0); // validated getters make it too
    EXPECT_TRUE(HasRecord(s, 2));
}

TEST(TableSeats, LookupOperationsMakeNothing)
{
    MahTableState s;
    TileList out{0x99};
    EXPECT_FALSE(s.GetHand(1, out));
    EXPECT_EQ(out, (TileList{0x99})); // output left as it was
    MeldList melds;
    EXPECT_FALSE(s.GetMelds(1, melds));
    EXPECT_EQ(s.GetHandCount(1), 0);
    EXPECT_EQ(s.GetSeatStatus(1), 0);
    EXPECT_EQ(s.GetExposedKongsCounted(1), 0);
    EXPECT_FALSE(s.HasClaimedFromSeat(1, 2));
    s.ClearHand(1);
    s.ClearMelds(1);
    std::string note = "x";
    s.GetSeatNote(1, note);
    EXPECT_EQ(note, "");
    EXPECT_FALSE(HasRecord(s, 1));
}

TEST(TableSeats, InsertingOperationsMakeAnySeat)
{
    MahTableState s;
    EXPECT_TRUE(s.SetHand(9, {0x11}));
    s.SetSeatStatus(-2, 1);
    EXPECT_TRUE(HasRecord(s, 9));
    EXPECT_TRUE(HasRecord(s, -2));
    EXPECT_EQ(s.GetHandCount(9), 1);
}

// Seats 0 to 7 are held apart from all others: each seat at that edge and
// at the ends of the 16-bit range keeps its own record, made by an
// inserting write, and no other seat gets one with it.
TEST(TableSeats, EachSeatKeepsItsOwnRecordOnBothSidesOfTheHeldRange)
{
    const int16_t seats[] = {INT16_MIN, -1, 0, 7, 8, INT16_MAX};
    for (const int16_t seat : seats) {
        MahTableState s;
        EXPECT_TRUE(s.SetHand(seat, {0x11}));
        for (const int16_t other : seats)
            EXPECT_EQ(HasRecord(s, other), other == seat) << seat << " " << other;
    }
    MahTableState s;
    for (const int16_t seat : seats)
        s.SetHand(seat, {static_cast<MahTile>(seat & 0x7F)});
    for (const int16_t seat : seats) {
        TileList hand;
        EXPECT_TRUE(s.GetHand(seat, hand));
        EXPECT_EQ(hand, (TileList{static_cast<MahTile>(seat & 0x7F)})) << seat;
    }
}

// A validated write makes the record of the last seat of the count and
// refuses the first seat past it, on both sides of the held range.
TEST(TableSeats, ValidatedWritesAtTheEdgeOfTheHeldRange)
{
    const struct {
        uint16_t players;
        int16_t seat;
        bool made;
    } rows[] = {{8, 7, true}, {8, 8, false}, {9, 8, true}, {9, 9, false}};
    for (const auto& row : rows) {
        MahTableState s;
        s.SetPlayerCount(row.players);
        EXPECT_EQ(s.AddHandTile(row.seat, 0x11), row.made) << row.players << " " << row.seat;
        EXPECT_EQ(HasRecord(s, row.seat), row.made) << row.players << " " << row.seat;
    }
}

// The hand read in place is the seat's own list: it follows every later
// write of the hand, one that outgrows the list's storage too, while other
// seats' records are made around it.
TEST(TableSeats, HandInPlaceFollowsWritesOfTheHand)
{
    MahTableState s;
    EXPECT_EQ(s.FindHandInPlace(7), nullptr); // no record yet
    s.SetHand(7, {0x11});
    const TileList* hand = s.FindHandInPlace(7);
    ASSERT_NE(hand, nullptr);
    for (const int16_t other : {0, 6, 8, -1, 300})
        s.SetHand(other, {0x21});
    const TileList longer(200, 0x15);
    s.SetHand(7, longer);
    EXPECT_EQ(s.FindHandInPlace(7), hand);
    EXPECT_EQ(*hand, longer);
    s.ClearHand(7);
    EXPECT_TRUE(hand->empty());
}

// A table whose class answers the hand its own way.
class TableWithShownHand : public MahTableState {
public:
    bool GetHand(int16_t, TileList& out) const override
    {
        out = {0x31};
        return true;
    }
};

TEST(TableSeats, HandInPlaceStepsAsideForAReplacedGetHand)
{
    TableWithShownHand s;
    s.SetHand(0, {0x11});
    EXPECT_EQ(s.FindHandInPlace(0), nullptr);
}

TEST(TableSeats, ResetKeepsTheNote)
{
    MahTableState s;
    s.SetSeatNote(1, "note");
    s.SetHand(1, {0x11, 0x12});
    s.SetSeatStatus(1, 2);
    s.ResetSeat(1);
    std::string note;
    s.GetSeatNote(1, note);
    EXPECT_EQ(note, "note");
    EXPECT_EQ(s.GetHandCount(1), 0);
    EXPECT_EQ(s.GetSeatStatus(1), 0);
}

TEST(TableSeats, StrictAndFaceDownRemoval)
{
    MahTableState s;
    const TileList faceDown{0x72, 0x72, 0x72};
    TileList hand;
    s.SetHand(1, faceDown);
    EXPECT_FALSE(s.RemoveHandTileStrict(1, 17));
    EXPECT_EQ(s.GetHandCount(1), 3);
    EXPECT_TRUE(s.RemoveHandTile(1, 17)); // takes a face-down tile instead
    s.GetHand(1, hand);
    EXPECT_EQ(hand, (TileList{0x72, 0x72}));

    s.SetHand(2, {0x11, 0x12});
    EXPECT_FALSE(s.RemoveHandTiles(2, {0x11, 0x13, 0x14})); // runs empty: unchanged
    EXPECT_FALSE(s.RemoveHandTilesStrict(2, {0x11, 0x11}));
    s.GetHand(2, hand);
    EXPECT_EQ(hand, (TileList{0x11, 0x12}));
    EXPECT_TRUE(s.RemoveHandTilesStrict(2, {0x12}));
    EXPECT_TRUE(s.RemoveHandTiles(2, {0x15}));
    EXPECT_EQ(s.GetHandCount(2), 0);
    EXPECT_FALSE(s.RemoveHandTile(2, 0x11)); // empty hand
}

TEST(TableSeats, HandWithDrawn)
{
    MahTableState s;
    s.SetHand(0, {0x11});
    s.SetDrawnTiles(0, {0x12});
    TileList t;
    s.GetHandWithDrawn(0, t);
    EXPECT_EQ(t, (TileList{0x11, 0x12}));
    s.SetDrawnTiles(0, {0x12, 0x13});
    s.GetHandWithDrawn(0, t);
    EXPECT_EQ(t, (TileList{0x11}));
}

// Phase x seat: what GetHandWithClaimTile appends to the hand of each seat,
// and what GetClaimTile answers. Seat 1 made the move.
TEST(TableSeats, ClaimTileByPhaseAndSeat)
{
    constexpr MahTile kFlower = 0x61, kDiscard = 0x15, kDrawn = 0x27, kKong = 0x33;
    struct Case {
        uint8_t phase;
        int claimForMover; // appended to seat 1's hand; 0 for nothing
        int claimForOther; // appended to seat 2's hand
        int claimTile; // GetClaimTile, the same for both
    } cases[] = {
        {1, 0, kFlower, kFlower},
        {2, 0, kDiscard, kDiscard},
        {3, kDrawn, 0, kDrawn},
        {4, 0, 0, 0},
        {5, 0, 0, 0},
        {6, 0, kKong, kKong},
        {7, 0, kKong, kKong},
        {8, 0, kKong, kKong},
        {9, 0, 0, 0},
    };
    for (const Case& c : cases) {
        MahTableState s;
        s.SetHand(1, {0x11});
        s.SetHand(2, {0x12});
        s.SetFlowerTile(kFlower);
        s.SetLastDiscard(kDiscard);
        s.SetLastDrawnTile(kDrawn);
        s.SetKongTile(kKong);
        s.SetCurrentSeat(1);
        s.SetLastDiscarder(1);
        s.PushPhase(c.phase);
        auto expect = [](TileList hand, int tile) {
            if (tile)
                hand.push_back(static_cast<MahTile>(tile));
            return hand;
        };
        TileList t{0x99};
        s.GetHandWithClaimTile(1, t);
        EXPECT_EQ(t, expect({0x11}, c.claimForMover)) << "phase " << int(c.phase);
        s.GetHandWithClaimTile(2, t);
        EXPECT_EQ(t, expect({0x12}, c.claimForOther)) << "phase " << int(c.phase);
        for (int16_t seat : {1, 2}) {
            s.GetClaimTile(seat, t);
            EXPECT_EQ(t, expect({}, c.claimTile)) << "phase " << int(c.phase);
        }
    }
}

TEST(TableSeats, EndKind5UsesTheDrawnTileInEveryPhase)
{
    MahTableState s;
    s.SetHand(1, {0x11});
    s.SetDrawnTiles(1, {0x19});
    s.SetLastDiscard(0x15);
    s.SetLastDiscarder(2);
    s.PushPhase(2);
    s.SetEndKind(5);
    TileList t;
    s.GetHandWithClaimTile(1, t);
    EXPECT_EQ(t, (TileList{0x11, 0x19}));
    s.GetClaimTile(1, t);
    EXPECT_EQ(t, (TileList{0x19}));
    s.GetClaimTile(3, t); // no record, no drawn tile
    EXPECT_TRUE(t.empty());
}

TEST(TableSeats, RecentDiscardsAndDraws)
{
    MahTableState s;
    for (MahTile t : {0x11, 0x12, 0x13})
        s.AddDiscard(0, t);
    EXPECT_EQ(s.GetRecentDiscard(0, 0), 0x13);
    EXPECT_EQ(s.GetRecentDiscard(0, 2), 0x11);
    EXPECT_EQ(s.GetRecentDiscard(0, -1), 0);
    EXPECT_EQ(s.GetRecentDiscard(0, 3), 0);
    s.AddSeatDraw(1, 0x21);
    EXPECT_EQ(s.GetRecentDraw(1, 0), 0x21);
    EXPECT_EQ(s.GetSeatDrawCount(1), 1);
}

TEST(TableSeats, ReadyHandTilesAndLockedTiles)
{
    MahTableState s;
    EXPECT_TRUE(s.ClearReadyHandTiles(0));
    EXPECT_EQ(s.GetReadyHandTilesChanged(0), 0); // empty list: flag untouched
    s.SetReadyHandTiles(0, {0x11, 0x12});
    EXPECT_EQ(s.GetReadyHandTilesChanged(0), 1);
    s.SetReadyHandTilesChanged(0, 0);
    s.ClearReadyHandTiles(0);
    EXPECT_EQ(s.GetReadyHandTilesChanged(0), 1);

    s.SetHand(0, {0x11, 0x11, 0x12, 0x15});
    s.SetDrawnTiles(0, {0x16});
    s.SetReadyHandTiles(0, {0x11, 0x12});
    EXPECT_FALSE(s.IsLockedTile(0, 0x11)); // a second copy remains
    EXPECT_TRUE(s.IsLockedTile(0, 0x12));
    EXPECT_FALSE(s.IsLockedTile(0, 0x16));
    s.SetReadyHandTiles(0, {0x19, 0x12}); // not all present: nothing removed
    EXPECT_FALSE(s.IsLockedTile(0, 0x12));
}

TEST(TableSeats, OfferedActions)
{
    MahTableState s;
    ActionMask mask = 99;
    EXPECT_FALSE(s.GetOfferedActions(4, mask));
    EXPECT_FALSE(s.SetOfferedActions(-1, 2));
    EXPECT_TRUE(s.GetOfferedActions(1, mask));
    EXPECT_EQ(mask, 0u);
    s.SetOfferedActions(1, 2 | 16);
    s.AddOfferedActions(1, 8);
    s.RemoveOfferedActions(1, 2);
    EXPECT_TRUE(s.HasOfferedAction(1, 8));
    EXPECT_FALSE(s.HasOfferedAction(1, 2));
    std::map<int16_t, ActionMask> all;
    s.GetOfferedActionMap(all);
    EXPECT_EQ(all, (std::map<int16_t, ActionMask>{{1, 24}}));
}

TEST(TableSeats, SeatFlagsAndStatusesOverAllSeats)
{
    MahTableState s;
    for (int16_t seat = 0; seat < 4; ++seat)
        s.SetSeatFlag1(seat, 1);
    s.SetSeatFlag1(7, 1);
    s.ClearSeatFlag1All();
    for (int16_t seat = 0; seat < 4; ++seat)
        EXPECT_EQ(s.GetSeatFlag1(seat), 0);
    EXPECT_EQ(s.GetSeatFlag1(7), 1);

    s.SetSeatStatus(1, 2);
    s.SetSeatStatus(3, 5);
    s.SetSeatStatus(6, 1);
    EXPECT_EQ(s.CountSeatsWithStatus(), 2);
}

TEST(TableSeats, ClaimedFromAndBySeats)
{
    MahTableState s;
    SeatList seats{42};
    s.GetClaimedBySeats(2, seats);
    EXPECT_TRUE(seats.empty()); // emptied even without a record
    s.AddClaimedFromSeat(2, 3);
    EXPECT_TRUE(s.HasClaimedFromSeat(2, 3));
    EXPECT_FALSE(s.HasClaimedBySeat(2, 3));
}

TEST(TableSeats, MeldsAndWinRecord)
{
    MahTableState s;
    MahMeld pung;
    pung.tiles = pung.faces = {0x11, 0x11, 0x11};
    pung.claimed = {0x11};
    pung.sourceSeat = 2;
    pung.type = 2;
    EXPECT_TRUE(s.AddMeld(0, pung));
    MahMeld other = pung;
    other.sourceSeat = 3;
    EXPECT_FALSE(s.RemoveMeld(0, other));
    EXPECT_TRUE(s.RemoveMeld(0, pung));
    EXPECT_EQ(s.GetMeldCount(0), 0);

    FanCountList fans{{1014, 1}, {39, 2}}, back;
    s.SetWinFans(0, fans);
    EXPECT_TRUE(s.GetWinFans(0, back));
    EXPECT_EQ(back, fans);
    s.SetSeatValue5(0, 10);
    s.AddSeatValue5(0, -25);
    EXPECT_EQ(s.GetSeatValue5(0), -15);
}

} // namespace
