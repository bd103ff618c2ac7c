#pragma once

#include "mahjong/fans/MahFanCalc.h"

// The game's fan calculator; it values hands exactly as the generic one.
class GameFanCalc : public MahFanCalc {
public:
    GameFanCalc() = default;
    ~GameFanCalc() override;
};
