/*
 * Probes the limits of the game-message codec with bodies built byte by byte, at a limit and just
 * past it. A body goes through DecodeError with a direction, an id and sometimes explicit table
 * limits, and the answer is compared with one exact error, so a refused body should break a single
 * rule and be well formed otherwise. Lists, counts, seats, wall positions, unknown ids and the
 * encoder's own refusals are covered in turn. Without explicit limits the seat and wall cases
 * expect four seats and a wall of 136.
 */
#include "table/client/GameMessageCodec.h"
#include "table/client/GameMessageType.h"
#include "table/client/OutputStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/table/client/GameMessageTestUtil.h"

namespace {

using namespace wiretest;
constexpr auto kBoundsIn = GameWireDirection::ServerToClient;
constexpr auto kBoundsOut = GameWireDirection::ClientToServer;

TEST(GameMessageBoundsTest, EveryDecoderRefusesAShortBodyAndIgnoresTrailingBytes)
{
    for (GameWireDirection dir : {kBoundsIn, kBoundsOut}) {
        for (const GameMessageSpec& spec : GameMessageSpecs(dir)) {
            SCOPED_TRACE(spec.name);
            // The shortest body: the zeroed record encoded (empty lists, no entries).
            const Bytes zero(spec.recordSize, 0);
            const Bytes body = Encode(dir, spec.id, zero);
            ASSERT_FALSE(body.empty());
            Bytes record;
            ASSERT_TRUE(Decode(dir, spec.id, body, record));
            EXPECT_EQ(record, zero);

            // Nothing in the shortest body is optional, so dropping one byte must fail for each
            // message.
            const Bytes shortBody(body.begin(), body.end() - 1);
            EXPECT_EQ(DecodeError(dir, spec.id, shortBody), GameWireError::BodyTooShort);

            Bytes longer = body;
            longer.insert(longer.end(), {0xFF, 0x7F, 0x01});
            ASSERT_TRUE(Decode(dir, spec.id, longer, record));
            EXPECT_EQ(record, zero);
        }
    }
}

// One list inside a message. The body is before, the length-prefixed list, then after, so the list
// under test is the only part that can fail. For the tile list of a hand's meld, before is 1, 1,
// 2, 3 (seat, one meld, type, source) and after is 0, 0, 0 (no claimed tiles, no hand, no drawn
// tile).
struct ListCase {
    GameWireDirection dir;
    uint16_t id;
    Bytes before;   // the fields ahead of the list
    // Size of the list's field. The longest list accepted is one shorter, so 5 for the dice means
    // four dice pass and five do not.
    size_t bound;
    Bytes after;    // the fields behind it
    uint8_t item;
};

TEST(GameMessageBoundsTest, ListsAtAndBelowTheirBound)
{
    const ListCase cases[] = {
        {kBoundsIn, GM_MAKE_HAND_TILES, {}, 160, {}, 0x11},
        {kBoundsIn, GM_DICE, {0}, 5, {}, 6},
        {kBoundsIn, GM_SEAT_HAND, {1, 0}, 22, {0}, 0x11},
        {kBoundsIn, GM_SEAT_HAND, {1, 1, 2, 3}, 22, {0, 0, 0}, 0x25},   // a meld's tile list
        {kBoundsIn, GM_WILD_TILES, {}, 8, {0}, 0x35},
        {kBoundsIn, GM_WILD_TILES, {0}, 16, {}, 0x35},
        {kBoundsIn, GM_WINNERS, {}, 8, {}, 1},
        {kBoundsIn, GM_MELD, {1, 2, 3, 3, 0x25, 0x25, 0x25}, 22, {}, 0x25},
        {kBoundsIn, GM_TABLE_STATUS, {}, 64, {0, 0, 0, 0, 0, 0, 0}, 2},
        {kBoundsIn, GM_SEAT_FLOWERS, {2}, 52, {}, 0x61},
        {kBoundsIn, GM_SEAT_DISCARDS, {2}, 160, {}, 0x19},
        {kBoundsIn, GM_READY_TILES, {2}, 160, {}, 0x19},
        {kBoundsIn, GM_TABLE_TEXT, {}, 255, {}, 'a'},
        {kBoundsOut, GM_MAKE_HAND_SET_HAND, {1}, 22, {}, 0x11},
        {kBoundsOut, GM_MAKE_HAND_SET_WALL, {}, 160, {}, 0x11},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(std::string(FindGameMessage(c.dir, c.id)->name) + " bound " + std::to_string(c.bound));
        for (size_t n : {c.bound - 1, c.bound}) {
            Bytes body(c.before);
            Bytes list(1024);
            OutputStream out(list.data(), list.size());
            // For the text bound of 255, n = 254 still has a one-byte length, while n = 255
            // already switches to ff ff 00, a form the decoder refuses with the same ListTooLong.
            out.WriteString(std::string(n, static_cast<char>(c.item)));
            body.insert(body.end(), list.begin(), list.begin() + out.Written());
            body.insert(body.end(), c.after.begin(), c.after.end());
            EXPECT_EQ(DecodeError(c.dir, c.id, body),
                      n < c.bound ? GameWireError::None : GameWireError::ListTooLong)
                << n;
        }
        // Lists and the table text take the one-byte length form alone, even
        // for a text that would fit (GM_TABLE_TEXT with ff 0a 00 + 10 bytes).
        const uint8_t fits = static_cast<uint8_t>(std::min<size_t>(c.bound - 1, 10));
        // For the dice, fits is min(4, 10) = 4 and the body is 00 ff 04 00 06 06 06 06: four dice
        // would fit, but the escaped length alone causes the refusal.
        Bytes escaped(c.before);
        escaped.insert(escaped.end(), {0xFF, fits, 0});
        escaped.insert(escaped.end(), fits, c.item);
        escaped.insert(escaped.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(DecodeError(c.dir, c.id, escaped), GameWireError::ListTooLong);
    }
}

TEST(GameMessageBoundsTest, CountsAboveTheirBound)
{
    // Nine empty melds (type 4, no source, two empty lists) and no hand tiles decode; ten do not.
    auto seatHand = [](uint8_t melds) {
        // Seat 0, the meld count, four bytes for each meld, then an empty hand and no drawn tile.
        // Nine melds make 2 + 36 + 2 = 40 bytes.
        Bytes body = {0, melds};
        for (int i = 0; i < melds; ++i)
            body.insert(body.end(), {4, 0xFF, 0, 0});
        body.insert(body.end(), {0, 0});
        return body;
    };
    EXPECT_EQ(DecodeError(kBoundsIn, GM_SEAT_HAND, seatHand(9)), GameWireError::None);
    EXPECT_EQ(DecodeError(kBoundsIn, GM_SEAT_HAND, seatHand(10)), GameWireError::CountTooLarge);

    auto hidden = [](uint8_t melds, uint8_t handCount) {
        Bytes body = {3, melds};
        for (int i = 0; i < melds; ++i)
            body.insert(body.end(), {4, 0xFF, 0, 0});
        body.insert(body.end(), {handCount, 1});
        return body;
    };
    EXPECT_EQ(DecodeError(kBoundsIn, GM_SEAT_HAND_HIDDEN, hidden(9, 21)), GameWireError::None);
    EXPECT_EQ(DecodeError(kBoundsIn, GM_SEAT_HAND_HIDDEN, hidden(10, 0)), GameWireError::CountTooLarge);
    // The count is held to 21, the number of tiles an open hand's field can carry, although no
    // tile list is behind it here.
    EXPECT_EQ(DecodeError(kBoundsIn, GM_SEAT_HAND_HIDDEN, hidden(0, 22)), GameWireError::CountTooLarge);
    EXPECT_EQ(DecodeError(kBoundsIn, GM_SEAT_HAND_HIDDEN, hidden(0, 255)), GameWireError::CountTooLarge);
}

struct RefusalCase {
    uint16_t id;
    Bytes body;
    GameWireError expected;
};

TEST(GameMessageBoundsTest, SeatsAreCheckedAgainstThePlayerCount)
{
    // Each refused body has its bad seat in the first byte, except for the winners, where the list
    // entries are checked: 2, 1, 4 is a length of 2 and fails on its second seat. Seat 0 is a real
    // winner, so 2, 3, 0 passes.
    const RefusalCase cases[] = {
        {GM_TRUST, {4, 1}, GameWireError::SeatOutOfRange},
        {GM_TRUST, {3, 1}, GameWireError::None},
        {GM_OFFER_ACTIONS, {0xFF, 1, 0, 0, 0}, GameWireError::SeatOutOfRange},
        {GM_TURN_CLOCK, {4, 10}, GameWireError::SeatOutOfRange},
        {GM_SEAT_HAND, {4, 0, 0, 0}, GameWireError::SeatOutOfRange},
        {GM_SEAT_HAND_HIDDEN, {9, 0, 13, 0}, GameWireError::SeatOutOfRange},
        {GM_DRAW, {5, 0x11}, GameWireError::SeatOutOfRange},
        {GM_DISCARD, {4, 0x11}, GameWireError::SeatOutOfRange},
        {GM_FLOWER_REPLACE, {4, 0x61}, GameWireError::SeatOutOfRange},
        {GM_WIN, {4}, GameWireError::SeatOutOfRange},
        {GM_WINNERS, {2, 1, 4}, GameWireError::SeatOutOfRange},
        {GM_WINNERS, {2, 3, 0}, GameWireError::None},
        {GM_MELD, {4, 2, 3, 0, 0}, GameWireError::SeatOutOfRange},
        {GM_SEAT_FLOWERS, {4, 0}, GameWireError::SeatOutOfRange},
        {GM_SEAT_DISCARDS, {4, 0}, GameWireError::SeatOutOfRange},
        {GM_WIN_FANS, {4, 0}, GameWireError::SeatOutOfRange},
        {GM_DECLARE_READY, {4}, GameWireError::SeatOutOfRange},
        {GM_DECLARE_READY_2, {4}, GameWireError::SeatOutOfRange},
        {GM_READY_ACTIVE, {4}, GameWireError::SeatOutOfRange},
        {GM_READY_TILES, {4, 0}, GameWireError::SeatOutOfRange},
        // A meld's source that is no seat reads as none; the record is kept.
        {GM_MELD, {1, 2, 4, 0, 0}, GameWireError::None},
        {GM_MELD, {1, 2, 0xFE, 0, 0}, GameWireError::None},
        {GM_MELD, {1, 4, 0xFF, 0, 0}, GameWireError::None},
        {GM_SEAT_HAND, {1, 1, 2, 7, 0, 0, 0, 0}, GameWireError::None},
        // Seats that may mean "none" pass as they are, for the handler to check.
        {GM_ROUND_INFO, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'A', 0xFF, 0, 0, 0, 0, 0, 0, 0, 0},
         GameWireError::None},
        {GM_TABLE_STATUS, {0, 0, 0, 0, 0, 0, 0xFF, 0xFF}, GameWireError::None},
    };
    for (const RefusalCase& c : cases)
        EXPECT_EQ(DecodeError(kBoundsIn, c.id, c.body), c.expected) << FindGameMessage(kBoundsIn, c.id)->name;

    // The meld source at the edges: the last seat stays, the first non-seat
    // reads as none.
    for (auto [source, expected] : {std::pair<uint8_t, uint8_t>{3, 3}, {4, 0xFF}, {200, 0xFF}, {0xFF, 0xFF}}) {
        GameSeatMeldRecord meld{};
        // A source outside the table is replaced, not refused, so the call succeeds and the type
        // next to it is untouched.
        ASSERT_TRUE(DecodeGameRecord(kBoundsIn, GM_MELD, Bytes{1, 2, source, 0, 0}, meld)) << int(source);
        EXPECT_EQ(meld.meld.source, expected) << int(source);
        EXPECT_EQ(meld.meld.type, 2);
    }

    // A three-player table refuses seat 3.
    const GameWireLimits three{3, 136};
    // The limits are the player count, then the wall size. Seat 3 passes at a table of four, so
    // the refusal here comes from the player count.
    EXPECT_EQ(DecodeError(kBoundsIn, GM_DISCARD, {3, 0x11}, three), GameWireError::SeatOutOfRange);
    EXPECT_EQ(DecodeError(kBoundsIn, GM_DISCARD, {2, 0x11}, three), GameWireError::None);
}

TEST(GameMessageBoundsTest, WallCountsAndPositionsStayInsideTheWall)
{
    // The first byte of GM_WALL is a count and may equal the wall size, 136. The next two are
    // positions from 0, so 135 is the highest allowed.
    const RefusalCase cases[] = {
        {GM_WALL, {136, 135, 135, 0, 1, 0}, GameWireError::None},
        {GM_WALL, {137, 0, 1, 0, 1, 0}, GameWireError::WallOutOfRange},
        {GM_WALL, {100, 136, 1, 0, 1, 0}, GameWireError::WallOutOfRange},
        {GM_WALL, {100, 0, 200, 0, 1, 0}, GameWireError::WallOutOfRange},
        {GM_WALL_TAKE_A, {135, 0x72}, GameWireError::None},
        {GM_WALL_TAKE_A, {136, 0x72}, GameWireError::WallOutOfRange},
        {GM_WALL_TAKE_B, {255, 0x72}, GameWireError::WallOutOfRange},
    };
    for (const RefusalCase& c : cases)
        EXPECT_EQ(DecodeError(kBoundsIn, c.id, c.body), c.expected) << FindGameMessage(kBoundsIn, c.id)->name;

    // Position 140 would be outside a wall of 136 and is inside one of 144, which shows the check
    // follows the limits passed in.
    const GameWireLimits bigWall{4, 144};
    EXPECT_EQ(DecodeError(kBoundsIn, GM_WALL, {144, 143, 140, 0, 1, 0}, bigWall), GameWireError::None);
    EXPECT_EQ(DecodeError(kBoundsIn, GM_WALL_TAKE_B, {140, 0x72}, bigWall), GameWireError::None);
}

TEST(GameMessageBoundsTest, IdsADirectionDoesNotCarryAreIgnored)
{
    for (uint16_t id : {0x200, 0x209, 0x20a, 0x20d, 0x20e, 0x20f, 0x21c, 0x22a, 1033, 0})
        EXPECT_EQ(DecodeError(kBoundsIn, id, {0, 0, 0, 0}), GameWireError::UnknownMessage) << id;
    for (uint16_t id : {0x201, 0x206, 0x229, 1036})
        EXPECT_EQ(DecodeError(kBoundsOut, id, {0, 0, 0, 0}), GameWireError::UnknownMessage) << id;
    // Size 0 stands for an id the direction does not carry.
    EXPECT_EQ(GameRecordSize(kBoundsIn, 0x209), 0u);
    EXPECT_EQ(GameRecordSize(kBoundsOut, GM_CONTINUE), 2u);
}

TEST(GameMessageBoundsTest, EncoderRefusals)
{
    // A tile list with no terminator inside its field is refused, not overrun.
    GameMakeHandSetHandRecord hand{};
    hand.seat = 1;
    std::fill(std::begin(hand.tiles.bytes), std::end(hand.tiles.bytes), uint8_t{0x11});
    Bytes body(64);
    EXPECT_EQ(EncodeGameRecord(kBoundsOut, GM_MAKE_HAND_SET_HAND, hand, body).error, GameWireError::ListTooLong);
    // With a zero in the last of 22 bytes the run is 21 tiles long: seat, length byte and 21 tiles
    // make 23. The record's count is still 0 and is not used.
    hand.tiles.bytes[21] = 0;
    EXPECT_EQ(EncodeGameRecord(kBoundsOut, GM_MAKE_HAND_SET_HAND, hand, body).size, 23u);

    // An unterminated table text, an over-full fan list.
    GameTableTextRecord text;
    std::fill(std::begin(text.text), std::end(text.text), 'x');
    // 300 bytes leave room for the text, so the missing terminator and not the buffer decides the
    // error.
    body.assign(300, 0);
    EXPECT_EQ(EncodeGameRecord(kBoundsIn, GM_TABLE_TEXT, text, body).error, GameWireError::ListTooLong);
    GameSeatHandRecord seatHand{};
    // The record has space for nine melds, so a count of ten would lead the encoder past them.
    seatHand.meldCount = 10;
    EXPECT_EQ(EncodeGameRecord(kBoundsIn, GM_SEAT_HAND, seatHand, body).error, GameWireError::CountTooLarge);

    // A body buffer too small for the encoding.
    GameSeatMeldRecord meld{};
    meld.meld.tiles.Assign(std::vector<uint8_t>{0x25, 0x25, 0x25});
    // The encoding needs eight bytes: seat, type, source, length 3, three tiles and an empty
    // claimed list.
    Bytes tiny(4);
    EXPECT_EQ(EncodeGameRecord(kBoundsOut, GM_MELD, meld, tiny).error, GameWireError::NoRoom);
    EXPECT_EQ(EncodeGameMessage(kBoundsOut, 0x201, RecordBytes(meld), body).error, GameWireError::UnknownMessage);
}

} // namespace
