#pragma once

#include <array>
#include <memory>

#include "mahjong/fans/FanCheckerPool.h"
#include "mahjong/rules/table/TableTypes.h"
#include "ui/controls/ObjectBase.h"

class MahFanChecker;

// Lends fan checkers from one pool per generic fan id (1 to 177, there is no
// fan 81). A pool hands back its oldest idle checker before it creates one.
class MahFanFactory : public ObjectBase {
public:
    static constexpr FanId kLastGenericFan = 177;

    MahFanFactory();
    MahFanFactory(const MahFanFactory&) = delete;
    MahFanFactory& operator=(const MahFanFactory&) = delete;
    ~MahFanFactory() override;

    // A checker of the id's class, or null for an id without a pool.
    virtual MahFanChecker* GetChecker(FanId id);
    // Returns a lent checker to the pool of its id; false (the caller keeps
    // it) for null, an id without a pool, or a checker already given back.
    virtual bool ReleaseChecker(MahFanChecker* checker);

    static bool HasGenericPool(FanId id) { return id >= 1 && id <= kLastGenericFan && id != 81; }

private:
    std::array<std::unique_ptr<FanCheckerPool>, kLastGenericFan + 1> pools_;
};
