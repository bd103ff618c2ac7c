/*
 * Creates the shared fan factory on the first acquire, deletes it on the last release, and
 * forwards checker requests to it in between.
 */
#include "mahjong/fans/FanFactoryAccess.h"

#include "mahjong/fans/GameFactories.h"
#include "mahjong/fans/MahFanFactory.h"

namespace {

MahFanFactory* g_factory = nullptr;
std::int32_t g_factoryRefs = 0;

} // namespace

void AcquireFanFactory()
{
    if (g_factoryRefs == 0) {
        g_factory = CreateFanFactory();
        // A failed creation leaves the count at 0, so the next acquire tries again.
        if (!g_factory)
            return;
    }
    ++g_factoryRefs;
}

std::int32_t ReleaseFanFactory()
{
    if (g_factoryRefs > 0 && --g_factoryRefs == 0) {
        delete g_factory;
        g_factory = nullptr;
    }
    return g_factoryRefs;
}

MahFanChecker* GetFanChecker(FanId id)
{
    return g_factory ? g_factory->GetChecker(id) : nullptr;
}

bool ReleaseFanChecker(MahFanChecker* checker)
{
    return g_factory ? g_factory->ReleaseChecker(checker) : false;
}
