#pragma once

#include <cstddef>
#include <cstdint>

#include "table/client/InputStream.h"

// The framework messages: game-stream records with sub-ids 1 to 19 from the
// server. Each reader zeroes its record, reads the wire fields in order and
// throws biosexception / agproexception on a short body or a text over its
// field; the router then drops the record.
enum FrameworkMessageId : uint16_t {
    kFmRoomChatLine = 1,
    kFmRoomPlace = 2,
    kFmUserListColumns = 3,
    kFmPlayerRecord = 4,
    kFmPlayerStatus = 5,
    kFmPlayerChange = 6,
    kFmPlayerLeft = 7,
    kFmPlayerValue = 8,
    kFmPlayerValues = 9,
    kFmGameStarted = 10,
    kFmGameEnded = 11,
    kFmSixValues12 = 12,
    kFmSixValues13 = 13,
    kFmPlayerCard = 15,
    kFmPlayerNote = 16,
    kFmEnterButtons = 17,
    kFmAdvertisement = 18,
    kFmReportedKeywords = 19,
};

struct RoomChatLine {
    uint32_t bid;
    uint32_t nid;
    uint8_t flags;
    uint8_t value1;
    uint8_t value2;
    uint32_t value3;
    uint32_t colour;
    char name[64];
    char message[256];
};

struct RoomPlaceRecord {
    uint32_t value1;
    uint32_t value2;
    uint16_t value3;
    uint16_t value4;
    uint16_t value5;
    uint16_t value6;
};

// Column codes and widths, one byte per column.
struct UserListColumns {
    static constexpr size_t kMaxColumns = 64;
    uint8_t count;
    uint8_t codes[64];
    uint8_t widths[64];
};

struct PlayerStatus {
    uint32_t bid;
    uint32_t nid;
    uint8_t state;
};

struct PlayerIdValue {  // messages 6 (u8 value) and 8 (u32 value)
    uint32_t bid;
    uint32_t nid;
    uint32_t value;
};

struct PlayerLeftRecord {
    uint32_t bid;
    uint32_t nid;
    char text[64];
};

struct PlayerValuesRecord {
    uint32_t bid;
    uint32_t nid;
    uint32_t values[3];
};

struct SixValues {
    uint32_t values[6];
};

struct PlayerCardRecord {
    char text1[32];
    uint32_t value1;
    char text2[50];
    char text3[20];
    uint32_t value2;
};

struct PlayerNoteRecord {
    uint32_t values[3];
    uint8_t flag;
};

struct AdvertisementRecord {
    uint8_t place;
    char url[256];
};

struct ReportedKeywordsRecord {
    char text[1024];
};

void ReadRoomChatLine(InputStream& in, RoomChatLine& out);
void ReadRoomPlace(InputStream& in, RoomPlaceRecord& out);
// A count above 64 columns drops the record (agproexception).
void ReadUserListColumns(InputStream& in, UserListColumns& out);
void ReadPlayerStatus(InputStream& in, PlayerStatus& out);
void ReadPlayerChange(InputStream& in, PlayerIdValue& out);
void ReadPlayerLeft(InputStream& in, PlayerLeftRecord& out);
void ReadPlayerValue(InputStream& in, PlayerIdValue& out);
void ReadPlayerValues(InputStream& in, PlayerValuesRecord& out);
void ReadSixValues(InputStream& in, SixValues& out);
void ReadPlayerCard(InputStream& in, PlayerCardRecord& out);
void ReadPlayerNote(InputStream& in, PlayerNoteRecord& out);
void ReadAdvertisement(InputStream& in, AdvertisementRecord& out);
void ReadReportedKeywords(InputStream& in, ReportedKeywordsRecord& out);
