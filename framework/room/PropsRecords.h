#pragma once
// The props commands' bodies: the replies the server sends about props
// (own data, use results, attribute and timed-props updates, use notices)
// and the two use requests. Readers zero their record first; a list count
// above the record's room or an over-long text throws agproexception, a
// short body biosexception, and the dispatch drops the packet, so a refused
// packet never reaches the props store.
#include <cstddef>
#include <cstdint>
#include <string>

#include "table/client/InputStream.h"
#include "table/client/OutputStream.h"

inline constexpr size_t kPropsAttributeRoom = 10;
inline constexpr size_t kPropsOwnedRoom = 99;
inline constexpr size_t kPropsTimedRoom = 10;
// The texts of the props records and requests have room for 503 bytes.
inline constexpr size_t kPropsTextRoom = 503;

// Reply 11051.
struct PropsDataRecord {
    uint8_t flag;
    uint32_t ingots;
    uint32_t attribute1;
    uint32_t attribute2;
    uint8_t attributeCount;
    uint32_t attributes[kPropsAttributeRoom];
    uint8_t ownedCount;
    uint32_t ownedIds[kPropsOwnedRoom];
    uint32_t ownedCounts[kPropsOwnedRoom];
    uint8_t timedCount;
    uint32_t timedIds[kPropsTimedRoom];
    uint32_t timedValues[kPropsTimedRoom];
};

// Reply 11053.
struct UsePropsResult {
    uint8_t result;  // 0: the use succeeded
    uint32_t propId;
    uint32_t countUsed;
    uint32_t ingotsSpent;
    char message[kPropsTextRoom + 1];
};

// Reply 11054.
struct AttUpdateRecord {
    uint32_t nid;
    uint32_t bid;
    uint32_t attribute1;
    uint32_t attribute2;
    uint8_t attributeCount;
    uint32_t attributes[kPropsAttributeRoom];
};

// Reply 11055.
struct TimePropsRecord {
    uint32_t nid;
    uint32_t bid;
    uint8_t timedCount;
    uint32_t timedIds[kPropsTimedRoom];
    uint32_t timedValues[kPropsTimedRoom];
};

// Reply 11056: six values for the game's notice and its text.
struct HintUsePropsRecord {
    uint32_t values[6];
    char text[kPropsTextRoom + 1];
};

// Request 11052.
struct UsePropsRequest {
    uint32_t propId;
    uint32_t ownedCount;
    std::string target;
    uint32_t itemId;
};
inline constexpr size_t kUsePropsRequestMax = 516;

// Request 11273. The first field once carried a window handle; nothing of
// this process's addresses goes on the wire, so it is always sent as 0.
struct UsePropsOnPlayerRequest {
    uint32_t windowValue;
    uint32_t roomPlace;
    uint32_t propId;
    uint32_t targetBid;
    uint32_t targetNid;
    uint64_t targetPtNumId;
    uint32_t ownedCount;
    uint8_t mode;
};
inline constexpr size_t kUsePropsOnPlayerRequestMax = 544;

void ReadPropsDataRecord(InputStream& in, PropsDataRecord& out);
void ReadUsePropsResult(InputStream& in, UsePropsResult& out);
void ReadAttUpdateRecord(InputStream& in, AttUpdateRecord& out);
void ReadTimePropsRecord(InputStream& in, TimePropsRecord& out);
void ReadHintUsePropsRecord(InputStream& in, HintUsePropsRecord& out);
// A target text over 503 bytes throws agproexception (nothing is sent).
void WriteUsePropsRequest(OutputStream& out, const UsePropsRequest& request);
void WriteUsePropsOnPlayerRequest(OutputStream& out, const UsePropsOnPlayerRequest& request);
// Request 11050: u32 0.
void WritePropsDataRequest(OutputStream& out);
