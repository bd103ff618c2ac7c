/*
 * Holds the compile-time table of message layouts for each direction and looks a layout up by id.
 * Small field lists are defined first, then bound to an id, a name and a record size by Message,
 * and collected into one array per direction. Static checks then compare each layout's size with
 * its record's and require ascending ids, which FindGameMessage relies on for its binary search. A
 * new message therefore needs its field list in record order and its entry at the right place in
 * the array.
 */
#include "table/client/GameMessageSchema.h"

#include <algorithm>

#include "table/client/GameMessageType.h"
#include "table/client/GameRecords.h"

namespace {

using F = WireField;

// Takes 48 record bytes: type 1, source 1, and two lists of 1 + 22 each. A bound of 22 admits at
// most 21 tiles, so the last slot stays zero as a terminator.
constexpr WireFieldSpec kMeld[] = {{F::Byte}, {F::SourceSeat}, {F::List, 22}, {F::List, 22}};
constexpr WireFieldSpec kFanEntry[] = {{F::U16}, {F::Byte}};

// The byte still has to be listed although nobody reads it: it occupies a place both in the body
// and in the record.
constexpr WireFieldSpec kNotice[] = {{F::Unread}};
constexpr WireFieldSpec kSeat[] = {{F::Seat}};
constexpr WireFieldSpec kSeatByte[] = {{F::Seat}, {F::Byte}};
constexpr WireFieldSpec kByte[] = {{F::Byte}};
constexpr WireFieldSpec kOfferActions[] = {{F::Seat}, {F::U32}};
// Up to 159 tiles fit, in a record of 1 + 160 = 161 bytes.
constexpr WireFieldSpec kTileList160[] = {{F::List, 160}};
constexpr WireFieldSpec kMakeHandPermit[] = {{F::Unread}, {F::Byte}};
// The count and the positions have separate kinds because a full wall is a legal count, while a
// position equal to the wall size would already be past the last tile.
constexpr WireFieldSpec kWall[] = {{F::WallCount},    {F::WallPosition}, {F::WallPosition},
                                   {F::Byte},         {F::Byte},         {F::Byte}};
constexpr WireFieldSpec kWallTake[] = {{F::WallPosition}, {F::Byte}};
constexpr WireFieldSpec kDice[] = {{F::Unread}, {F::List, 5}};
// Record size is 1 + (1 + 9 * 48) + 23 + 1 + 1 = 459. The optional last byte counts even when the
// wire leaves it out, so the record size does not depend on the body. It must directly follow the
// byte that decides its presence.
constexpr WireFieldSpec kSeatHand[] = {{F::Seat},   {F::Array, kMaxSeatMelds, kMeld}, {F::List, 22},
                                       {F::Byte},   {F::OptionalByte}};
// Only the number of hand tiles travels here, not the tiles, so one byte replaces the 23-byte
// list: 1 + 433 + 1 + 1 = 436.
constexpr WireFieldSpec kSeatHandHidden[] = {
    {F::Seat}, {F::Array, kMaxSeatMelds, kMeld}, {F::MaxCount, kMaxHandTiles}, {F::Byte}};
constexpr WireFieldSpec kWildTiles[] = {{F::List, 8}, {F::List, 16}};
constexpr WireFieldSpec kWinners[] = {{F::SeatList, 8}};
constexpr WireFieldSpec kSeatMeld[] = {{F::Seat}, {F::Byte}, {F::SourceSeat}, {F::List, 22}, {F::List, 22}};
// The dealer seat, the third single byte, is a plain Byte rather than a Seat, so a "no seat" value
// passes the decoder and the handler has to check it.
constexpr WireFieldSpec kRoundInfo[] = {{F::U32},  {F::U32},  {F::U32}, {F::Byte},
                                        {F::Byte}, {F::Byte}, {F::U32}, {F::U32}};
// The last two bytes are raw seats, listed as Byte for the same reason as the dealer seat in
// kRoundInfo.
constexpr WireFieldSpec kTableStatus[] = {{F::List, 64}, {F::Byte}, {F::Byte}, {F::Byte},
                                          {F::Byte},     {F::Byte}, {F::Byte}, {F::Byte}};
constexpr WireFieldSpec kSeatFlowers[] = {{F::Seat}, {F::List, 52}};
constexpr WireFieldSpec kSeatTiles[] = {{F::Seat}, {F::List, 160}};
// The largest record: 1 + 1 + 255 * 3 = 767 bytes, which sets kMaxGameRecordSize.
constexpr WireFieldSpec kWinFans[] = {{F::Seat}, {F::Array, 255, kFanEntry}};
constexpr WireFieldSpec kTableText[] = {{F::Text, 255}};

constexpr WireFieldSpec kContinue[] = {{F::Byte}, {F::Seat}};
constexpr WireFieldSpec kMakeHandSetHand[] = {{F::Seat}, {F::List, 22}};
constexpr WireFieldSpec kPiao[] = {{F::Seat}, {F::U32}};
// The seat is a U16 here, so the field kind puts no player-count limit on it, unlike Seat.
constexpr WireFieldSpec kReadySeats[] = {{F::U16}, {F::Byte}, {F::Byte}, {F::Byte}, {F::Byte}};

// Ties a layout to its record type. The spec keeps only a span over the field array and the name
// pointer, so both must have static storage, as the arrays above and string literals do.
template <class Record, size_t N>
constexpr GameMessageSpec Message(uint16_t id, const char* name, const WireFieldSpec (&fields)[N])
{
    // Keeps the cast to the 16-bit recordSize from cutting the value.
    static_assert(sizeof(Record) < 65536);
    return {id, name, fields, static_cast<uint16_t>(sizeof(Record))};
}

// The GM_MELD layout reads as the seat followed by one meld record.
static_assert(WireRecordSize(kSeatMeld) == 1 + WireRecordSize(kMeld));

// Must stay sorted by id. Several ids may share one record and layout, as the seat-and-tile
// messages do.
constexpr GameMessageSpec kServerToClient[] = {
    Message<GameNoticeRecord>(GM_HAND_START, "GM_HAND_START", kNotice),
    Message<GameNoticeRecord>(GM_HAND_FINISH, "GM_HAND_FINISH", kNotice),
    Message<GameNoticeRecord>(GM_TABLE_REFRESH, "GM_TABLE_REFRESH", kNotice),
    Message<GameNoticeRecord>(GM_TABLE_REFRESH_2, "GM_TABLE_REFRESH_2", kNotice),
    Message<GameTrustRecord>(GM_TRUST, "GM_TRUST", kSeatByte),
    Message<GameOfferActionsRecord>(GM_OFFER_ACTIONS, "GM_OFFER_ACTIONS", kOfferActions),
    Message<GameMakeHandStageRecord>(GM_MAKE_HAND_STAGE, "GM_MAKE_HAND_STAGE", kByte),
    Message<GameTurnClockRecord>(GM_TURN_CLOCK, "GM_TURN_CLOCK", kSeatByte),
    Message<GameTileListRecord>(GM_MAKE_HAND_TILES, "GM_MAKE_HAND_TILES", kTileList160),
    Message<GameMakeHandPermitRecord>(GM_MAKE_HAND_PERMIT, "GM_MAKE_HAND_PERMIT", kMakeHandPermit),
    Message<GameNoticeRecord>(GM_MAKE_HAND_END, "GM_MAKE_HAND_END", kNotice),
    Message<GameWallRecord>(GM_WALL, "GM_WALL", kWall),
    Message<GameWallTakeRecord>(GM_WALL_TAKE_A, "GM_WALL_TAKE_A", kWallTake),
    Message<GameWallTakeRecord>(GM_WALL_TAKE_B, "GM_WALL_TAKE_B", kWallTake),
    Message<GameDiceRecord>(GM_DICE, "GM_DICE", kDice),
    Message<GameNoticeRecord>(GM_DEAL_DONE, "GM_DEAL_DONE", kNotice),
    Message<GameSeatHandRecord>(GM_SEAT_HAND, "GM_SEAT_HAND", kSeatHand),
    Message<GameSeatHandHiddenRecord>(GM_SEAT_HAND_HIDDEN, "GM_SEAT_HAND_HIDDEN", kSeatHandHidden),
    Message<GameWildTilesRecord>(GM_WILD_TILES, "GM_WILD_TILES", kWildTiles),
    Message<GameSeatTileRecord>(GM_FLOWER_REPLACE, "GM_FLOWER_REPLACE", kSeatByte),
    Message<GameSeatTileRecord>(GM_DRAW, "GM_DRAW", kSeatByte),
    Message<GameSeatTileRecord>(GM_DISCARD, "GM_DISCARD", kSeatByte),
    Message<GameSeatRecord>(GM_WIN, "GM_WIN", kSeat),
    Message<GameWinnersRecord>(GM_WINNERS, "GM_WINNERS", kWinners),
    Message<GameSeatMeldRecord>(GM_MELD, "GM_MELD", kSeatMeld),
    Message<GameRoundInfoRecord>(GM_ROUND_INFO, "GM_ROUND_INFO", kRoundInfo),
    Message<GameTableStatusRecord>(GM_TABLE_STATUS, "GM_TABLE_STATUS", kTableStatus),
    Message<GameSeatFlowersRecord>(GM_SEAT_FLOWERS, "GM_SEAT_FLOWERS", kSeatFlowers),
    Message<GameSeatTilesRecord>(GM_SEAT_DISCARDS, "GM_SEAT_DISCARDS", kSeatTiles),
    Message<GameWinFansRecord>(GM_WIN_FANS, "GM_WIN_FANS", kWinFans),
    Message<GameTableTextRecord>(GM_TABLE_TEXT, "GM_TABLE_TEXT", kTableText),
    Message<GameSeatRecord>(GM_DECLARE_READY, "GM_DECLARE_READY", kSeat),
    Message<GameSeatRecord>(GM_DECLARE_READY_2, "GM_DECLARE_READY_2", kSeat),
    Message<GameSeatRecord>(GM_READY_ACTIVE, "GM_READY_ACTIVE", kSeat),
    Message<GameSeatTilesRecord>(GM_READY_TILES, "GM_READY_TILES", kSeatTiles),
};

// Ids that also occur in the server table use the same record and layout here, except
// GM_MAKE_HAND_END, which carries a seat in this direction and an unread byte in the other.
constexpr GameMessageSpec kClientToServer[] = {
    Message<GameTrustRecord>(GM_TRUST, "GM_TRUST", kSeatByte),
    Message<GameContinueRecord>(GM_CONTINUE, "GM_CONTINUE", kContinue),
    Message<GameSeatRecord>(GM_MAKE_HAND_REQUEST, "GM_MAKE_HAND_REQUEST", kSeat),
    Message<GameMakeHandSetHandRecord>(GM_MAKE_HAND_SET_HAND, "GM_MAKE_HAND_SET_HAND", kMakeHandSetHand),
    Message<GameSeatTileRecord>(GM_MAKE_HAND_SET_TILE, "GM_MAKE_HAND_SET_TILE", kSeatByte),
    Message<GameTileListRecord>(GM_MAKE_HAND_SET_WALL, "GM_MAKE_HAND_SET_WALL", kTileList160),
    Message<GameSeatRecord>(GM_MAKE_HAND_END, "GM_MAKE_HAND_END", kSeat),
    Message<GameSeatTileRecord>(GM_FLOWER_REPLACE, "GM_FLOWER_REPLACE", kSeatByte),
    Message<GameSeatTileRecord>(GM_DISCARD, "GM_DISCARD", kSeatByte),
    Message<GameSeatRecord>(GM_PASS, "GM_PASS", kSeat),
    Message<GameSeatRecord>(GM_WIN, "GM_WIN", kSeat),
    Message<GameSeatMeldRecord>(GM_MELD, "GM_MELD", kSeatMeld),
    Message<GameSeatRecord>(GM_DECLARE_READY, "GM_DECLARE_READY", kSeat),
    Message<GameSeatRecord>(GM_DECLARE_1024, "GM_DECLARE_1024", kSeat),
    Message<GameSeatRecord>(GM_DECLARE_512, "GM_DECLARE_512", kSeat),
    Message<GamePiaoRecord>(GM_PIAO, "GM_PIAO", kPiao),
    Message<GameReadySeatsRecord>(GM_READY_SEATS, "GM_READY_SEATS", kReadySeats),
};

// Each layout's size equals its record's: the walker's offsets and the
// structs agree as long as the fields are listed in record order.
constexpr bool SizesAgree(std::span<const GameMessageSpec> specs)
{
    // Equal totals catch a missing or surplus field, but not two swapped fields: exchanging a Seat
    // and a Byte leaves the sum unchanged.
    for (const GameMessageSpec& m : specs)
        if (WireRecordSize(m.fields) != m.recordSize)
            return false;
    return true;
}
static_assert(SizesAgree(kServerToClient));
static_assert(SizesAgree(kClientToServer));

// The comparison is strict, so a duplicate id fails the build as well as a misplaced one.
constexpr bool Ascending(std::span<const GameMessageSpec> specs)
{
    for (size_t i = 1; i < specs.size(); ++i)
        if (specs[i - 1].id >= specs[i].id)
            return false;
    return true;
}
static_assert(Ascending(kServerToClient));
static_assert(Ascending(kClientToServer));

} // namespace

std::span<const GameMessageSpec> GameMessageSpecs(GameWireDirection direction)
{
    if (direction == GameWireDirection::ServerToClient)
        return kServerToClient;
    return kClientToServer;
}

// The search yields the first id not below the key, which still has to be compared. Asking for
// 0x209 from the server lands on 0x20b and gives null; an id above the last entry gives end() and
// also null. The pointer refers to a static table and stays valid.
const GameMessageSpec* FindGameMessage(GameWireDirection direction, uint16_t id)
{
    const std::span<const GameMessageSpec> specs = GameMessageSpecs(direction);
    const auto it = std::lower_bound(specs.begin(), specs.end(), id,
                                     [](const GameMessageSpec& m, uint16_t key) { return m.id < key; });
    return it != specs.end() && it->id == id ? &*it : nullptr;
}
