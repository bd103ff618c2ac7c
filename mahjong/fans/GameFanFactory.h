#pragma once

#include <array>

#include "mahjong/fans/MahFanFactory.h"

// The game's fan factory: adds one pool per game fan id (1001 to 1017) and
// passes every other id to the generic pools.
class GameFanFactory : public MahFanFactory {
public:
    static constexpr FanId kFirstGameFan = 1001;
    static constexpr FanId kLastGameFan = 1017;

    GameFanFactory();
    ~GameFanFactory() override;

    MahFanChecker* GetChecker(FanId id) override;
    bool ReleaseChecker(MahFanChecker* checker) override;

    static bool HasGamePool(FanId id) { return id >= kFirstGameFan && id <= kLastGameFan; }

private:
    std::array<std::unique_ptr<FanCheckerPool>, kLastGameFan - kFirstGameFan + 1> pools_;
};
