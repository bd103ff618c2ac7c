#pragma once
// What the props and the tournament need to know of a player in the room:
// the id pair, the platform number sent with a use on that player and the
// seat. The framework fills it from its player table.
#include <cstdint>

struct RoomPlayerRef {
    uint32_t nid = 0;
    uint32_t bid = 0;
    uint64_t ptnumid = 0;
    int32_t seat = -1;
};
