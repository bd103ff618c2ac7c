/*
 * Takes records through the codec and back and compares bodies and records byte for byte.
 * SampleRecords builds filled records under short names, kRoundTrips ties a direction and id to
 * such a name, and the round-trip test encodes and decodes each pair. The remaining tests pin the
 * byte layout with bodies written by hand, the optional drawn tile, the longest fan list, the
 * missing source seat and the check on record size. Round trips compare records in full, so unused
 * space in a sample must be zero.
 */
#include "table/client/GameMessageCodec.h"
#include "table/client/GameMessageType.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "tests/table/client/GameMessageTestUtil.h"

namespace {

using namespace wiretest;
constexpr auto kIn = GameWireDirection::ServerToClient;
constexpr auto kOut = GameWireDirection::ClientToServer;

GameMeldRecord Meld(uint8_t type, uint8_t source, std::initializer_list<uint8_t> tiles,
                    std::initializer_list<uint8_t> claimed)
{
    GameMeldRecord m{};
    m.type = type;
    m.source = source;
    m.tiles = List<22>(tiles);
    m.claimed = List<22>(claimed);
    return m;
}

// One filled record per record shape.
std::map<std::string, Bytes> SampleRecords()
{
    std::map<std::string, Bytes> r;
    r["notice"] = RecordBytes(GameNoticeRecord{});
    r["trust"] = RecordBytes(GameTrustRecord{2, 1});
    r["offer"] = RecordBytes(GameOfferActionsRecord{3, 0x80001FFF});
    r["stage"] = RecordBytes(GameMakeHandStageRecord{7});
    r["clock"] = RecordBytes(GameTurnClockRecord{1, 15});
    {
        GameTileListRecord t{};
        // 159 tiles is the longest run for a 160-byte field, whose last byte stays zero.
        std::vector<uint8_t> tiles(159);
        // The values cycle through 0x11 to 0x19 and never hit 0, which would end the list early.
        for (size_t i = 0; i < tiles.size(); ++i)
            tiles[i] = static_cast<uint8_t>(0x11 + i % 9);
        t.tiles.Assign(tiles);
        r["tiles160"] = RecordBytes(t);
    }
    r["permit"] = RecordBytes(GameMakeHandPermitRecord{0, 12});
    r["wall"] = RecordBytes(GameWallRecord{136, 135, 0, 3, 4, 1});
    r["walltake"] = RecordBytes(GameWallTakeRecord{57, 0x72});
    r["dice"] = RecordBytes(GameDiceRecord{0, List<5>({3, 6})});
    {
        // Value-initialised so that the seven melds not filled below are zero, as the full
        // comparison needs.
        GameSeatHandRecord h{};
        h.seat = 2;
        h.meldCount = 2;
        h.melds[0] = Meld(2, 3, {0x25, 0x25, 0x25}, {0x25});
        h.melds[1] = Meld(4, kNoSourceSeat, {0x41, 0x41, 0x41, 0x41}, {});
        h.hand = List<22>({0x11, 0x12, 0x13, 0x31, 0x31, 0x52, 0x52, 0x53});
        // drawnTile is sent only when this flag is set; with the flag at 0 the tile would not come
        // back.
        h.hasDrawn = 1;
        h.drawnTile = 0x33;
        r["seathand"] = RecordBytes(h);
    }
    {
        GameSeatHandHiddenRecord h{};
        h.seat = 1;
        h.meldCount = 1;
        h.melds[0] = Meld(1, 0, {0x12, 0x13, 0x14}, {0x13});
        h.handCount = 10;
        h.drawnFlag = 1;
        r["hidden"] = RecordBytes(h);
    }
    r["wild"] = RecordBytes(GameWildTilesRecord{List<8>({0x35}), List<16>({0x36, 0x37})});
    r["seattile"] = RecordBytes(GameSeatTileRecord{3, 0x19});
    r["seat"] = RecordBytes(GameSeatRecord{2});
    // Seat 0 in the list is a zero byte, so the record comes back equal only if the encoder goes
    // by the count here and does not stop at the first zero.
    r["winners"] = RecordBytes(GameWinnersRecord{List<8>({2, 0})});
    r["meld"] = RecordBytes(GameSeatMeldRecord{0, Meld(1, 3, {0x12, 0x13, 0x14}, {0x13})});
    r["round"] = RecordBytes(GameRoundInfoRecord{1, 0x02030405, 3, 4, 'B', 1, 500, 9});
    r["status"] = RecordBytes(GameTableStatusRecord{List<64>({3, 2, 1}), 0x61, 0x19, 0x21, 0, 40, 0xFF, 2});
    r["flowers"] = RecordBytes(GameSeatFlowersRecord{3, List<52>({0x61, 0x62})});
    r["seattiles"] = RecordBytes(GameSeatTilesRecord{1, List<160>({0x11, 0x11, 0x29, 0x41})});
    {
        GameWinFansRecord f{};
        f.seat = 0;
        f.count = 3;
        f.fans[0] = {1014, 1};
        f.fans[1] = {39, 2};
        f.fans[2] = {0x1234, 7};
        r["fans"] = RecordBytes(f);
    }
    {
        // The field stays zero behind the copied text, which the full comparison relies on. The
        // length on the wire counts bytes, not characters, so a Chinese character counts more than
        // once.
        GameTableTextRecord t{};
        std::strcpy(t.text, "庄家连庄 x2");
        r["text"] = RecordBytes(t);
    }
    r["continue"] = RecordBytes(GameContinueRecord{10, 2});
    r["sethand"] = RecordBytes(GameMakeHandSetHandRecord{1, List<22>({0x11, 0x12, 0x13, 0x14, 0x15})});
    r["piao"] = RecordBytes(GamePiaoRecord{2, 100000});
    r["readyseats"] = RecordBytes(*GameReadySeatsRecord::ForSeat(2));
    return r;
}

struct RoundTripCase {
    GameWireDirection dir;
    uint16_t id;
    // Key into SampleRecords; at() throws when no sample has that name.
    const char* record;
};

// Every message of both directions.
const RoundTripCase kRoundTrips[] = {
    {kIn, GM_HAND_START, "notice"},       {kIn, GM_HAND_FINISH, "notice"},
    {kIn, GM_TABLE_REFRESH, "notice"},    {kIn, GM_TABLE_REFRESH_2, "notice"},
    {kIn, GM_TRUST, "trust"},             {kIn, GM_OFFER_ACTIONS, "offer"},
    {kIn, GM_MAKE_HAND_STAGE, "stage"},   {kIn, GM_TURN_CLOCK, "clock"},
    {kIn, GM_MAKE_HAND_TILES, "tiles160"}, {kIn, GM_MAKE_HAND_PERMIT, "permit"},
    {kIn, GM_MAKE_HAND_END, "notice"},    {kIn, GM_WALL, "wall"},
    {kIn, GM_WALL_TAKE_A, "walltake"},    {kIn, GM_WALL_TAKE_B, "walltake"},
    {kIn, GM_DICE, "dice"},               {kIn, GM_DEAL_DONE, "notice"},
    {kIn, GM_SEAT_HAND, "seathand"},      {kIn, GM_SEAT_HAND_HIDDEN, "hidden"},
    {kIn, GM_WILD_TILES, "wild"},         {kIn, GM_FLOWER_REPLACE, "seattile"},
    {kIn, GM_DRAW, "seattile"},           {kIn, GM_DISCARD, "seattile"},
    {kIn, GM_WIN, "seat"},                {kIn, GM_WINNERS, "winners"},
    {kIn, GM_MELD, "meld"},               {kIn, GM_ROUND_INFO, "round"},
    {kIn, GM_TABLE_STATUS, "status"},     {kIn, GM_SEAT_FLOWERS, "flowers"},
    {kIn, GM_SEAT_DISCARDS, "seattiles"}, {kIn, GM_WIN_FANS, "fans"},
    {kIn, GM_TABLE_TEXT, "text"},         {kIn, GM_DECLARE_READY, "seat"},
    {kIn, GM_DECLARE_READY_2, "seat"},    {kIn, GM_READY_ACTIVE, "seat"},
    {kIn, GM_READY_TILES, "seattiles"},
    {kOut, GM_TRUST, "trust"},            {kOut, GM_CONTINUE, "continue"},
    {kOut, GM_MAKE_HAND_REQUEST, "seat"}, {kOut, GM_MAKE_HAND_SET_HAND, "sethand"},
    {kOut, GM_MAKE_HAND_SET_TILE, "seattile"}, {kOut, GM_MAKE_HAND_SET_WALL, "tiles160"},
    {kOut, GM_MAKE_HAND_END, "seat"},     {kOut, GM_FLOWER_REPLACE, "seattile"},
    {kOut, GM_DISCARD, "seattile"},       {kOut, GM_PASS, "seat"},
    {kOut, GM_WIN, "seat"},               {kOut, GM_MELD, "meld"},
    {kOut, GM_DECLARE_READY, "seat"},     {kOut, GM_DECLARE_1024, "seat"},
    {kOut, GM_DECLARE_512, "seat"},       {kOut, GM_PIAO, "piao"},
    {kOut, GM_READY_SEATS, "readyseats"},
};

TEST(GameMessageCodecTest, EveryMessageRoundTrips)
{
    const auto samples = SampleRecords();
    size_t covered[2] = {0, 0};
    for (const RoundTripCase& c : kRoundTrips) {
        SCOPED_TRACE(FindGameMessage(c.dir, c.id) ? FindGameMessage(c.dir, c.id)->name : "unknown");
        const Bytes& record = samples.at(c.record);
        ASSERT_EQ(GameRecordSize(c.dir, c.id), record.size());
        GameWireError error = GameWireError::None;
        const Bytes body = Encode(c.dir, c.id, record, &error);
        ASSERT_EQ(error, GameWireError::None);
        // A list goes out as a length and its used entries, while the record holds the full field,
        // so a buffer of the record's size is enough for the body.
        EXPECT_LE(body.size(), record.size());
        Bytes back;
        const GameWireResult r = Decode(c.dir, c.id, body, back);
        ASSERT_TRUE(r) << GameWireErrorText(r.error);
        EXPECT_EQ(r.size, record.size());
        EXPECT_EQ(back, record);
        ++covered[c.dir == kIn ? 0 : 1];
    }
    // Compares totals, so a message added to the codec's table without a row above fails here.
    // Each message needs exactly one row, since a duplicate would count as well.
    EXPECT_EQ(covered[0], GameMessageSpecs(kIn).size());
    EXPECT_EQ(covered[1], GameMessageSpecs(kOut).size());
}

TEST(GameMessageCodecTest, BodiesWrittenOutByHand)
{
    // GM_OFFER_ACTIONS: seat 2, mask 0x111.
    GameOfferActionsRecord offer{};
    ASSERT_TRUE(DecodeGameRecord(kIn, GM_OFFER_ACTIONS, Bytes{0x02, 0x11, 0x01, 0x00, 0x00}, offer));
    EXPECT_EQ(offer.seat, 2);
    EXPECT_EQ(offer.actions, 0x111u);

    // A pung of three 0x25 by seat 0 whose claimed tile came from seat 3. The
    // count bytes of the lists are not read: the runs end at their zeros.
    GameSeatMeldRecord meld{0, Meld(2, 3, {0x25, 0x25, 0x25}, {0x25})};
    meld.meld.tiles.count = 0;
    meld.meld.claimed.count = 9;
    Bytes body(64);
    const GameWireResult sent = EncodeGameRecord(kOut, GM_MELD, meld, body);
    ASSERT_TRUE(sent);
    body.resize(sent.size);
    // Seat 0, type 2, source 3, then length 3 with three tiles and length 1 with the claimed one.
    // The lengths come from the runs, not from the 0 and 9 stored as counts.
    EXPECT_EQ(body, (Bytes{0x00, 0x02, 0x03, 0x03, 0x25, 0x25, 0x25, 0x01, 0x25}));

    // GM_ROUND_INFO: packed integers, little-endian.
    const Bytes round = {0x01, 0, 0, 0, 0x02, 0x01, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 4, 'C', 3,
                         0xF4, 0x01, 0, 0, 0x78, 0x56, 0x34, 0x12};
    GameRoundInfoRecord info{};
    // Three 32-bit values, three single bytes and two more 32-bit values make 23 bytes with no
    // padding; f4 01 00 00 is 244 + 256 = 500.
    ASSERT_TRUE(DecodeGameRecord(kIn, GM_ROUND_INFO, round, info));
    EXPECT_EQ(info.value1, 1u);
    EXPECT_EQ(info.value2, 0x102u);
    EXPECT_EQ(info.value3, 0xFFFFFFFFu);
    EXPECT_EQ(info.value4, 4);
    EXPECT_EQ(info.roundWind, 'C');
    EXPECT_EQ(info.dealerSeatRaw, 3);
    EXPECT_EQ(info.baseScore, 500u);
    EXPECT_EQ(info.value5, 0x12345678u);

    // GM_READY_SEATS for seat 2.
    body.assign(16, 0);
    const GameWireResult ready = EncodeGameRecord(kOut, GM_READY_SEATS, *GameReadySeatsRecord::ForSeat(2), body);
    ASSERT_TRUE(ready);
    body.resize(ready.size);
    EXPECT_EQ(body, (Bytes{0x02, 0x00, 0x00, 0x00, 0x01, 0x00}));
    EXPECT_FALSE(GameReadySeatsRecord::ForSeat(4));
    EXPECT_FALSE(GameReadySeatsRecord::ForSeat(-1));
}

TEST(GameMessageCodecTest, SeatHandWithoutDrawnTile)
{
    // Seat 1, no melds, 13 hand tiles, no drawn tile: 17 bytes on the wire.
    Bytes body = {0x01, 0x00, 13};
    for (int i = 0; i < 13; ++i)
        body.push_back(static_cast<uint8_t>(0x11 + i % 9));
    body.push_back(0x00);
    ASSERT_EQ(body.size(), 17u);
    GameSeatHandRecord hand{};
    const GameWireResult r = DecodeGameRecord(kIn, GM_SEAT_HAND, body, hand);
    ASSERT_TRUE(r);
    // The size reported is that of the record, not of the 17 bytes read. It is seat and meld count
    // (2), nine melds of 48, a hand list of 23, the flag and the drawn tile: 2 + 432 + 23 + 2 =
    // 459.
    EXPECT_EQ(r.size, 459u);
    EXPECT_EQ(hand.seat, 1);
    EXPECT_EQ(hand.hand.count, 13);
    // Tile 12 is 0x11 + 12 % 9 = 0x14, and the byte behind it is the zero that ends the list.
    EXPECT_EQ(hand.hand.bytes[12], 0x14);
    EXPECT_EQ(hand.hand.bytes[13], 0);
    EXPECT_EQ(hand.hasDrawn, 0);
    EXPECT_EQ(hand.drawnTile, 0);

    // With the flag set the drawn tile follows; without it the body is short.
    body.back() = 1;
    EXPECT_EQ(DecodeError(kIn, GM_SEAT_HAND, body), GameWireError::BodyTooShort);
    body.push_back(0x37);
    ASSERT_TRUE(DecodeGameRecord(kIn, GM_SEAT_HAND, body, hand));
    EXPECT_EQ(hand.drawnTile, 0x37);
}

TEST(GameMessageCodecTest, FullFanListFillsTheRecord)
{
    Bytes body = {0x03, 255};
    // Three bytes an entry: id low byte, id high byte, count. The last one, i = 254, has id 1762
    // (0x06E2) and count 3, so it goes in as e2 06 03.
    for (int i = 0; i < 255; ++i) {
        const uint16_t id = static_cast<uint16_t>(1000 + i * 3);
        body.push_back(static_cast<uint8_t>(id & 0xFF));
        body.push_back(static_cast<uint8_t>(id >> 8));
        body.push_back(static_cast<uint8_t>(i % 4 + 1));
    }
    GameWinFansRecord fans{};
    const GameWireResult r = DecodeGameRecord(kIn, GM_WIN_FANS, body, fans);
    ASSERT_TRUE(r);
    // Seat and count plus 255 entries of three bytes: 2 + 765 = 767. 255 is the most a one-byte
    // count can say, so this is the upper end.
    EXPECT_EQ(r.size, 767u);
    EXPECT_EQ(fans.seat, 3);
    EXPECT_EQ(fans.count, 255);
    EXPECT_EQ(fans.fans[0].fanId, 1000);
    EXPECT_EQ(fans.fans[254].fanId, 1000 + 254 * 3);
    EXPECT_EQ(fans.fans[254].count, 254 % 4 + 1);
}

TEST(GameMessageCodecTest, MeldSourceNoneReadsBackAsMinusOne)
{
    const Bytes body = {0x02, 0x04, 0xFF, 4, 0x41, 0x41, 0x41, 0x41, 0};
    GameSeatMeldRecord meld{};
    ASSERT_TRUE(DecodeGameRecord(kIn, GM_MELD, body, meld));
    EXPECT_EQ(meld.meld.type, 4);
    // The byte 0xFF is turned into -1, the form MahMeld uses for no source, while a real seat such
    // as 3 comes back as it is.
    EXPECT_EQ(meld.meld.SourceSeat(), -1);
    EXPECT_EQ(meld.meld.tiles.View().size(), 4u);
    EXPECT_TRUE(meld.meld.claimed.View().empty());

    const Bytes claimed = {0x02, 0x02, 0x03, 3, 0x25, 0x25, 0x25, 1, 0x25};
    ASSERT_TRUE(DecodeGameRecord(kIn, GM_MELD, claimed, meld));
    EXPECT_EQ(meld.meld.SourceSeat(), 3);
}

TEST(GameMessageCodecTest, TypedCallsCheckTheRecordSize)
{
    GameSeatRecord small{};
    // The one-byte body is too short for a meld as well, yet the record size is what gets
    // reported, so that check comes first. The same holds for the empty output buffer below, which
    // has no room either.
    EXPECT_EQ(DecodeGameRecord(kIn, GM_MELD, Bytes{0}, small).error, GameWireError::RecordSize);
    EXPECT_EQ(EncodeGameRecord(kOut, GM_MELD, small, std::span<uint8_t>()).error, GameWireError::RecordSize);
    // A meld message needs a record of 49 bytes, the seat and a meld of 48; the untyped call
    // checks this too.
    Bytes record(10);
    EXPECT_EQ(DecodeGameMessage(kIn, GM_MELD, Bytes{0}, record).error, GameWireError::RecordSize);
}

} // namespace
