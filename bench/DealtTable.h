#pragma once
// The dealt hand the table benchmarks start from: the own seat 2 holds
// thirteen tiles, the dealer (seat 0) fourteen face down and the others
// thirteen, so every row has something to show. `msg` (id, body) delivers
// one game message to the table under test.
#include <cstdint>
#include <vector>

#include "table/client/GameMessageType.h"

template <typename SendMessage>
void DealBenchHand(SendMessage&& msg)
{
    msg(GM_HAND_START, std::vector<uint8_t>{0});
    msg(GM_MAKE_HAND_STAGE, std::vector<uint8_t>{10});
    msg(GM_ROUND_INFO, std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x41, 0, 10, 0, 0, 0, 100, 0, 0, 0});
    msg(GM_WALL, std::vector<uint8_t>{0x88, 0x00, 0x87, 0x00, 0x00, 0x01});
    msg(GM_SEAT_HAND,
        std::vector<uint8_t>{2, 0, 13, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x32, 0x33, 0x41, 0x41, 0x41, 0x25, 0});
    for (uint8_t seat : {0, 1, 3})
        msg(GM_SEAT_HAND_HIDDEN, std::vector<uint8_t>{seat, 0, 13, uint8_t(seat == 0 ? 1 : 0)});
    msg(GM_DEAL_DONE, std::vector<uint8_t>{0});
}
