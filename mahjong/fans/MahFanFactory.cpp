/*
 * Builds one checker pool per generic fan id up front, then lends and takes back checkers by id.
 */
#include "mahjong/fans/MahFanFactory.h"

#include "mahjong/fans/MahFanChecker.h"
#include "mahjong/fans/checkers/GenericCheckerTable.h"

MahFanFactory::MahFanFactory()
{
    // Slots 0 and 81 stay null, so each access tests HasGenericPool before touching pools_.
    for (FanId id = 1; id <= kLastGenericFan; ++id) {
        if (HasGenericPool(id))
            pools_[id] = std::make_unique<FanCheckerPool>(GenericCheckerCreator(id));
    }
}

MahFanFactory::~MahFanFactory() = default;

MahFanChecker* MahFanFactory::GetChecker(FanId id)
{
    return HasGenericPool(id) ? pools_[id]->Take() : nullptr;
}

bool MahFanFactory::ReleaseChecker(MahFanChecker* checker)
{
    if (!checker)
        return false;
    const FanId id = checker->GetFanId();
    return HasGenericPool(id) && pools_[id]->Give(checker);
}
