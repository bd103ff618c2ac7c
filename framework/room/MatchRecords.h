#pragma once
// The tournament's room commands: the player count, one player of the match
// list, a hint, the round information and the batch header that announces
// a fresh list. Readers zero their record first; a short body throws
// biosexception and a text at or over its array's size agproexception, and
// the dispatch drops the packet.
#include <cstdint>

#include "table/client/InputStream.h"

// CMDT_MATCHPLAYERCOUNT 11603.
struct MatchPlayerCountRecord {
    uint32_t matchId;
    uint32_t unused;
    uint32_t playerCount;
};

// CMDT_MATCHPLAYERINFO 11604.
struct MatchPlayerRecord {
    uint32_t bid;  // high half of the 64-bit id
    uint32_t nid;  // low half
    char nickname[21];
    char second[51];
    uint8_t sex;
    uint32_t valueJY;
    uint32_t valueJF;
    uint32_t valueSR;
    int16_t countWN;
    int16_t countLS;
    int16_t countPC;
    int16_t countES;
    uint8_t clientType;
    uint32_t value1;
    int32_t rank;
    uint32_t value2;
    uint32_t value3;
    uint16_t present;  // 0: remove the user
    uint16_t value4;

    uint64_t Id() const { return static_cast<uint64_t>(bid) << 32 | nid; }
};

// CMDT_MATCHHINT 11605.
struct MatchHintRecord {
    uint32_t value1;
    uint32_t value2;
    uint32_t type;     // 5 banner, 3 sign-up state, else an ordinary hint
    uint32_t subCode;  // type 3: 0 hint, 1 diploma, 2 failure
    uint32_t autoClose;
    uint32_t seconds;
    char text[501];
};

// CMDT_MATCHINFO 11606.
struct MatchInfoRecord {
    uint32_t roundTotal;
    uint32_t currentRound;
    uint32_t turnCount;
    char roundName[200];
    uint32_t unused;
    uint8_t eliminationFlag;
    uint32_t eliminationScore;
    char eliminationName[400];
    char eliminationRule[400];
};

// CMDT_BATCHPROTOCOL 106.
struct BatchHeader {
    uint8_t phase;
    uint16_t command;
    uint16_t value;
};

void ReadMatchPlayerCountRecord(InputStream& in, MatchPlayerCountRecord& out);
void ReadMatchPlayerRecord(InputStream& in, MatchPlayerRecord& out);
void ReadMatchHintRecord(InputStream& in, MatchHintRecord& out);
void ReadMatchInfoRecord(InputStream& in, MatchInfoRecord& out);
void ReadBatchHeader(InputStream& in, BatchHeader& out);

// A text of the diploma or failure panel and the key that fills it.
struct MatchPanelRow {
    const char* keyword;
    const char* key;
};

// The list's text of a client type: 1 "电视", 2 "手机", 3 "网页", else "电脑".
const char* ClientTypeName(uint8_t type);
