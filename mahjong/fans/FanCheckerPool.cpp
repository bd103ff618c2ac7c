/*
 * Recycles fan checkers through a first-in, first-out idle queue, calling the creator found by
 * table lookup only when that queue is empty.
 */
#include "mahjong/fans/FanCheckerPool.h"

#include <algorithm>
#include <cassert>

#include "mahjong/fans/MahFanChecker.h"

FanCheckerCreator FindCheckerCreator(std::span<const FanCheckerEntry> table, FanId id)
{
    // If an id has several rows, the earliest one wins.
    for (const FanCheckerEntry& entry : table) {
        if (entry.id == id)
            return entry.create;
    }
    return nullptr;
}

FanCheckerPool::~FanCheckerPool()
{
    for (MahFanChecker* checker : idle_)
        delete checker;
}

MahFanChecker* FanCheckerPool::Take()
{
    if (!idle_.empty()) {
        MahFanChecker* checker = idle_.front();
        idle_.pop_front();
        return checker;
    }
    return creator_ ? creator_() : nullptr;
}

bool FanCheckerPool::Give(MahFanChecker* checker)
{
    const bool alreadyIdle = std::find(idle_.begin(), idle_.end(), checker) != idle_.end();
    assert(!alreadyIdle && "fan checker released twice");
    // Still needed after the assert: with NDEBUG defined the assert vanishes, and this return
    // alone keeps the queue unchanged.
    if (alreadyIdle)
        return false;
    idle_.push_back(checker);
    return true;
}
