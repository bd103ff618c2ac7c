#pragma once

#include "mahjong/rules/table/MahTableState.h"

// The game's table state. It adds nothing to the generic one yet; it exists
// so the game creates its own type through CreateTableState.
class GameTableState : public MahTableState {
public:
    GameTableState() = default;
    ~GameTableState() override;
};
