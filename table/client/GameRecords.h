#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The fixed-size records of the table game messages. A received body is
// decoded field by field into a zeroed record (GameMessageCodec); a record
// handed to an encoder is written out field by field. Every field is made of
// bytes, so a record has no padding and its size is exact; handlers compare
// the size they are given with these.
//
// Seats: a field named `seat` (or a seat list) is checked by the decoder to
// be below the player count. Fields named `...SeatRaw` may legitimately hold
// "no seat" and are passed on as received: check them (IsValidSeat) before
// using them as an index.

// A byte-stream list kept with its length byte: `count` bytes of `bytes` are
// used, the rest is zero. Decoded lists always have count < N; lists handed
// to the client-to-server encoders are read up to their zero terminator.
template <size_t N>
struct ByteList {
    uint8_t count;
    uint8_t bytes[N];

    std::span<const uint8_t> View() const { return {bytes, std::min<size_t>(count, N)}; }

    // Fills the list (at most N - 1 items, so a terminator always follows).
    bool Assign(std::span<const uint8_t> items)
    {
        if (items.size() >= N)
            return false;
        std::fill(std::begin(bytes), std::end(bytes), uint8_t{0});
        std::copy(items.begin(), items.end(), bytes);
        count = static_cast<uint8_t>(items.size());
        return true;
    }
};

// An integer field of a record as it lies on the wire: little-endian bytes
// at any address. Records hold these instead of packed integers, so a field
// can be read, compared or bound to a reference without a misaligned access.
template <class T>
struct WireInt {
    uint8_t bytes[sizeof(T)];

    WireInt() = default;
    constexpr WireInt(T v) { *this = v; }
    constexpr WireInt& operator=(T v)
    {
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes[i] = static_cast<uint8_t>(v >> (8 * i));
        return *this;
    }
    constexpr operator T() const
    {
        T v = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            v = static_cast<T>(v | static_cast<T>(bytes[i]) << (8 * i));
        return v;
    }
};
using WireU16 = WireInt<uint16_t>;
using WireU32 = WireInt<uint32_t>;

// One meld: type (MeldType), the seat its claimed tile came from, its tiles
// (list A) and the claimed tile or tiles (list B).
struct GameMeldRecord {
    uint8_t type;
    uint8_t source;   // a seat, or 0xFF when the meld claimed nothing
    ByteList<22> tiles;
    ByteList<22> claimed;

    // The source widened as the rules hold it: 0xFF is -1 ("none").
    int16_t SourceSeat() const { return source == 0xFF ? int16_t{-1} : int16_t{source}; }
};
inline constexpr size_t kMaxSeatMelds = 9;
inline constexpr uint8_t kNoSourceSeat = 0xFF;

// GM_HAND_START, GM_HAND_FINISH, GM_TABLE_REFRESH, GM_TABLE_REFRESH_2,
// GM_DEAL_DONE and GM_MAKE_HAND_END from the server: one byte, not read.
struct GameNoticeRecord {
    uint8_t unused;
};

// GM_TRUST, both directions.
struct GameTrustRecord {
    uint8_t seat;
    uint8_t on;   // 1 = trust on
};

struct GameOfferActionsRecord {
    uint8_t seat;
    WireU32 actions;   // ActionMask
};

struct GameMakeHandStageRecord {
    uint8_t stage;
};

struct GameTurnClockRecord {
    uint8_t seat;
    uint8_t seconds;
};

// GM_MAKE_HAND_TILES from the server, GM_MAKE_HAND_SET_WALL to it.
struct GameTileListRecord {
    ByteList<160> tiles;
};

struct GameMakeHandPermitRecord {
    uint8_t unused;
    uint8_t permissions;   // 1 hand, 2 single tile, 4 wall, 8 request
};

struct GameWallRecord {
    uint8_t tileCount;             // at most the wall size
    uint8_t drawPosition;          // below the wall size
    uint8_t replacementPosition;   // below the wall size
    uint8_t value3;
    uint8_t value4;
    uint8_t redraw;
};

// GM_WALL_TAKE_A and GM_WALL_TAKE_B.
struct GameWallTakeRecord {
    uint8_t position;   // below the wall size
    uint8_t value;
};

struct GameDiceRecord {
    uint8_t unused;
    ByteList<5> dice;
};

struct GameSeatHandRecord {
    uint8_t seat;
    uint8_t meldCount;   // at most 9
    GameMeldRecord melds[kMaxSeatMelds];
    ByteList<22> hand;
    uint8_t hasDrawn;
    uint8_t drawnTile;   // on the wire only when hasDrawn is not 0
};

struct GameSeatHandHiddenRecord {
    uint8_t seat;
    uint8_t meldCount;   // at most 9
    GameMeldRecord melds[kMaxSeatMelds];
    uint8_t handCount;   // at most 21
    uint8_t drawnFlag;   // 1 = holds a drawn tile
};
inline constexpr uint8_t kMaxHandTiles = 21;

struct GameWildTilesRecord {
    ByteList<8> wild;
    ByteList<16> substitutes;
};

// GM_FLOWER_REPLACE, GM_DRAW and GM_DISCARD, both directions; also
// GM_MAKE_HAND_SET_TILE to the server.
struct GameSeatTileRecord {
    uint8_t seat;
    uint8_t tile;
};

// GM_WIN, GM_DECLARE_READY, GM_DECLARE_READY_2 and GM_READY_ACTIVE from the
// server; GM_MAKE_HAND_REQUEST, GM_MAKE_HAND_END, GM_PASS, GM_WIN,
// GM_DECLARE_READY, GM_DECLARE_1024 and GM_DECLARE_512 to it.
struct GameSeatRecord {
    uint8_t seat;
};

struct GameWinnersRecord {
    ByteList<8> seats;
};

// GM_MELD, both directions.
struct GameSeatMeldRecord {
    uint8_t seat;
    GameMeldRecord meld;
};

struct GameRoundInfoRecord {
    WireU32 value1;
    WireU32 value2;
    WireU32 value3;
    uint8_t value4;
    uint8_t roundWind;   // 'A'-'D'
    uint8_t dealerSeatRaw;
    WireU32 baseScore;
    WireU32 value5;
};

struct GameTableStatusRecord {
    ByteList<64> phases;   // newest first
    uint8_t flowerTile;
    uint8_t lastDiscard;
    uint8_t lastDrawnTile;
    uint8_t kongTile;
    uint8_t lastDrawPosition;
    uint8_t lastDiscarderSeatRaw;
    uint8_t currentSeatRaw;
};

struct GameSeatFlowersRecord {
    uint8_t seat;
    ByteList<52> flowers;
};

// GM_SEAT_DISCARDS and GM_READY_TILES.
struct GameSeatTilesRecord {
    uint8_t seat;
    ByteList<160> tiles;
};

struct GameFanEntry {
    WireU16 fanId;
    uint8_t count;
};

struct GameWinFansRecord {
    uint8_t seat;
    uint8_t count;
    GameFanEntry fans[255];
};

struct GameTableTextRecord {
    char text[255];   // zero-terminated
};

// Client to server only.

struct GameContinueRecord {
    uint8_t stage;   // the make-hand stage's low byte
    uint8_t seat;
};

struct GameMakeHandSetHandRecord {
    uint8_t seat;
    ByteList<22> tiles;
};

struct GamePiaoRecord {
    uint8_t seat;
    WireU32 value;
};

struct GameReadySeatsRecord {
    WireU16 seat;
    uint8_t ready[4];   // 1 at the own seat, 0 elsewhere

    static std::optional<GameReadySeatsRecord> ForSeat(int seat)
    {
        if (seat < 0 || seat >= 4)
            return std::nullopt;
        GameReadySeatsRecord r{};
        r.seat = static_cast<uint16_t>(seat);
        r.ready[seat] = 1;
        return r;
    }
};

static_assert(sizeof(GameMeldRecord) == 48);
static_assert(sizeof(GameOfferActionsRecord) == 5);
static_assert(sizeof(GameTileListRecord) == 161);
static_assert(sizeof(GameDiceRecord) == 7);
static_assert(sizeof(GameSeatHandRecord) == 459);
static_assert(sizeof(GameSeatHandHiddenRecord) == 436);
static_assert(sizeof(GameWildTilesRecord) == 26);
static_assert(sizeof(GameWinnersRecord) == 9);
static_assert(sizeof(GameSeatMeldRecord) == 49);
static_assert(sizeof(GameRoundInfoRecord) == 23);
static_assert(sizeof(GameTableStatusRecord) == 72);
static_assert(sizeof(GameSeatFlowersRecord) == 54);
static_assert(sizeof(GameSeatTilesRecord) == 162);
static_assert(sizeof(GameWinFansRecord) == 767);
static_assert(sizeof(GameTableTextRecord) == 255);
static_assert(sizeof(GameMakeHandSetHandRecord) == 24);
static_assert(sizeof(GamePiaoRecord) == 5);
static_assert(sizeof(GameReadySeatsRecord) == 6);

inline constexpr size_t kMaxGameRecordSize = sizeof(GameWinFansRecord);
