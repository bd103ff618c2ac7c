// Feeds random bodies to every game-message decoder. The body sits in a
// buffer of exactly its size, so any read past it trips AddressSanitizer.
// Whatever decodes must encode again, and the encoding must be stable:
// decode(encode(record)) encodes to the same bytes.

#include <cstdlib>
#include <cstring>
#include <vector>

#include "table/client/GameMessageCodec.h"

namespace {

void Require(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const GameWireDirection dir =
        (data[0] & 0x80) ? GameWireDirection::ClientToServer : GameWireDirection::ServerToClient;
    const auto specs = GameMessageSpecs(dir);
    // Mostly a message the direction carries, sometimes any id at all.
    const uint16_t id = (data[0] & 0x40) ? static_cast<uint16_t>(data[1] | data[2] << 8)
                                         : specs[data[1] % specs.size()].id;
    GameWireLimits limits;
    if (data[0] & 0x20)
        limits = {3, 144};
    const std::vector<uint8_t> body(data + 3, data + size);

    std::vector<uint8_t> record(kMaxGameRecordSize);
    const GameWireResult decoded = DecodeGameMessage(dir, id, body, record, limits);
    if (!decoded) {
        Require(decoded.size == 0);
        return 0;
    }
    Require(decoded.size == GameRecordSize(dir, id));

    std::vector<uint8_t> first(decoded.size);
    const GameWireResult encoded = EncodeGameMessage(dir, id, record, first);
    Require(static_cast<bool>(encoded) && encoded.size <= decoded.size);
    first.resize(encoded.size);

    std::vector<uint8_t> again(kMaxGameRecordSize);
    Require(static_cast<bool>(DecodeGameMessage(dir, id, first, again, limits)));
    std::vector<uint8_t> second(decoded.size);
    const GameWireResult reencoded = EncodeGameMessage(dir, id, again, second);
    Require(static_cast<bool>(reencoded));
    second.resize(reencoded.size);
    Require(first == second);
    return 0;
}
