/*
 * Guards both ends of the table's message traffic. Incoming bodies are tested before a handler
 * reads them as a typed record, and outgoing records are encoded into one member buffer that each
 * send overwrites.
 */
#pragma once
// The template helpers of MahTableClient, shared by its source files.

#include "engine/LogFile.h"
#include "table/client/GameMessageCodec.h"
#include "table/client/MahTableClient.h"

template <class Record>
const Record* MahTableClient::Accept(const char* handler, const void* record, size_t size) const
{
    // This refusal is silent; only a bad record is logged.
    if (!IsReady())
        return nullptr;
    if (!record || size != sizeof(Record)) {
        WriteLog(kLogToFile, "table: %s refused a record of %zu bytes", handler, size);
        return nullptr;
    }
    // The result points into the caller's bytes, not a copy, so it lasts only as long as they do.
    return static_cast<const Record*>(record);
}

template <class Record>
const Record* MahTableClient::AcceptSeat(const char* handler, const void* record, size_t size) const
{
    const Record* r = Accept<Record>(handler, record, size);
    return r && CheckSeat(handler, r->seat) ? r : nullptr;
}

template <class F>
void MahTableClient::ForSeats(int16_t view, F one)
{
    if (view == AllSeats()) {
        // With four players, view 4 runs seats 0 to 3; -1 or 5 runs nothing.
        for (int16_t v = 0; v < AllSeats(); ++v)
            one(v);
    } else if (view >= 0 && view < AllSeats()) {
        one(view);
    }
}

template <class Record>
int MahTableClient::Send(uint16_t id, const Record& record)
{
    if (playEnded_) {
        WriteLog(kLogToFile, "table: message 0x%x not sent: the stay at the table is over", id);
        return 0;
    }
    auto result = EncodeGameRecord(GameWireDirection::ClientToServer, id, record, std::span(sendBuffer_));
    if (!result) {
        WriteLog(kLogToFile, "table: message 0x%x not sent: %s", id, GameWireErrorText(result.error));
        return 0;
    }
    // The size is bounded by the 2048-byte buffer, so it fits 16 bits.
    sendLength_ = static_cast<uint16_t>(result.size);
    if (!host_)
        return 0;
    return host_->SendGameData(id, {sendBuffer_, sendLength_});
}
