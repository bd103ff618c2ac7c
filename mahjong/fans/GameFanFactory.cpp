/*
 * Serves the game's fan ids from its own checker pools and hands other ids to the base factory,
 * both when taking a checker and when giving it back.
 */
#include "mahjong/fans/GameFanFactory.h"

#include "mahjong/fans/MahFanChecker.h"
#include "mahjong/fans/checkers/GameCheckerTable.h"

GameFanFactory::GameFanFactory()
{
    for (FanId id = kFirstGameFan; id <= kLastGameFan; ++id)
        pools_[id - kFirstGameFan] = std::make_unique<FanCheckerPool>(GameCheckerCreator(id));
}

// The game's pools go first (members), then the generic ones (base).
GameFanFactory::~GameFanFactory() = default;

MahFanChecker* GameFanFactory::GetChecker(FanId id)
{
    if (HasGamePool(id))
        return pools_[id - kFirstGameFan]->Take();
    return MahFanFactory::GetChecker(id);
}

bool GameFanFactory::ReleaseChecker(MahFanChecker* checker)
{
    // A null checker goes to the base. The pool is chosen by the checker's own GetFanId, so that
    // must match the id it was taken with.
    if (checker && HasGamePool(checker->GetFanId()))
        return pools_[checker->GetFanId() - kFirstGameFan]->Give(checker);
    return MahFanFactory::ReleaseChecker(checker);
}
