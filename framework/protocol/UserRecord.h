#pragma once

#include <cstddef>
#include <cstdint>

#include "table/client/InputStream.h"

// The server's description of one player: 314 bytes, packed, little-endian.
#pragma pack(push, 1)
struct UserRecord {
    char Nickname[64];
    char ptnumid[64];
    uint8_t Sex;
    int32_t MemberLevel;
    int64_t Bank;
    int32_t Rights;
    int32_t Charm;
    int32_t Contribution;
    int32_t Ingots;
    int32_t Clan;
    int16_t Post;
    int32_t Face;
    int64_t TypeScore;
    int64_t Wealth;
    int64_t Score;
    int64_t GameBeans;
    int32_t Experience;
    int32_t Wins;
    int32_t Losses;
    int32_t Draws;
    int32_t Escapes;
    int16_t State;
    int16_t Seat;
    // Optional from here on: each is read only when its bytes are there.
    int32_t Client;
    int32_t IpValue;
    char IpText[64];
    int16_t NetSpeed;
    int32_t ClientType;
    int32_t HardwareFlag;
    int32_t SpareValue;
    int32_t Robot;
    uint8_t Anonymous;
};

// Framework message 4: the id pair, then the record.
struct PlayerRecord {
    uint32_t bid;
    uint32_t nid;
    UserRecord user;
};
#pragma pack(pop)
static_assert(sizeof(UserRecord) == 314);
static_assert(sizeof(PlayerRecord) == 322);

// Reads framework message 4 into a zeroed record: the id pair and the fields
// up to Seat are required, the rest optional. Texts take the one-byte length
// form below 64 bytes.
void ReadPlayerRecord(InputStream& in, PlayerRecord& out);
