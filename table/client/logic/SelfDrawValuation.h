#pragma once

#include <cstdint>

#include "mahjong/rules/MahTile.h"

class MahTableState;

// While a hand is valued after the seat's own draw, the table's last drawn
// tile is the tile the valuation adds to the hand. The client's wall shows
// its tiles face down, so that tile may be the face-down code; the seat's
// drawn-tile slot holds the real tile. For the scope's lifetime the table's
// last drawn tile is that real tile; the previous value comes back after.
class SelfDrawValuation {
public:
    SelfDrawValuation(MahTableState& state, std::int16_t seat);
    ~SelfDrawValuation();
    SelfDrawValuation(const SelfDrawValuation&) = delete;
    SelfDrawValuation& operator=(const SelfDrawValuation&) = delete;

private:
    MahTableState& m_state;
    MahTile m_saved = 0;
    bool m_active = false;
};
