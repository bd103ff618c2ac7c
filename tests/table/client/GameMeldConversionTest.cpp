/*
 * Converts melds to their fixed-size records and back, and checks what survives: tiles, claimed
 * tiles, type and source seat do, while faces are rebuilt from the tiles.
 */
#include "table/client/GameMeldConversion.h"

#include <gtest/gtest.h>

namespace {

TEST(GameMeldConversionTest, RoundTripsThroughTheRecord)
{
    MahMeld pung;
    pung.tiles = {0x25, 0x25, 0x25};
    pung.faces = pung.tiles;
    pung.claimed = {0x25};
    pung.sourceSeat = 3;
    pung.type = MeldPung;

    MahMeld concealed;
    concealed.tiles = {0x41, 0x41, 0x41, 0x41};
    concealed.faces = concealed.tiles;
    // No source seat is -1 in the meld and 0xFF in the record.
    concealed.sourceSeat = -1;
    concealed.type = MeldConcealedKong;

    for (const MahMeld& meld : {pung, concealed}) {
        GameMeldRecord record;
        ASSERT_TRUE(MeldToGameMeldRecord(meld, record));
        EXPECT_EQ(record.tiles.count, meld.tiles.size());
        EXPECT_EQ(record.claimed.count, meld.claimed.size());
        EXPECT_EQ(GameMeldRecordToMeld(record), meld);
    }
    GameMeldRecord record;
    MeldToGameMeldRecord(concealed, record);
    EXPECT_EQ(record.source, 0xFF);
}

TEST(GameMeldConversionTest, FacesComeFromTheTilesAndOversizeMeldsAreRefused)
{
    MahMeld wild;
    wild.tiles = {0x12, 0x35, 0x14};
    wild.faces = {0x12, 0x13, 0x14};   // the faces do not travel
    wild.type = MeldChow;
    wild.sourceSeat = 1;
    GameMeldRecord record;
    ASSERT_TRUE(MeldToGameMeldRecord(wild, record));
    EXPECT_EQ(GameMeldRecordToMeld(record).faces, wild.tiles);

    MahMeld huge = wild;
    // The tile field holds 22 bytes and its last must stay zero, so 21 tiles fit and 22 do not.
    huge.tiles.assign(22, 0x11);
    EXPECT_FALSE(MeldToGameMeldRecord(huge, record));
    // The record was filled by the conversion above, so type 0 shows that a refusal does not leave
    // the earlier meld behind.
    EXPECT_EQ(record.type, 0);
    huge.tiles.assign(21, 0x11);
    EXPECT_TRUE(MeldToGameMeldRecord(huge, record));
}

} // namespace
