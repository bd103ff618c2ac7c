#pragma once

#include <cstdint>

#include "mahjong/rules/table/TableTypes.h"

class MahFanChecker;
class MahFanFactory;

// The one fan factory of the process, shared through a reference count. The
// first acquire creates it with the game's factory function, the last
// release deletes it with every idle checker. UI thread only.
void AcquireFanFactory();
// Answers the remaining count; with a count of 0 nothing happens.
std::int32_t ReleaseFanFactory();
// The factory's checker for the id; null without a factory.
MahFanChecker* GetFanChecker(FanId id);
// Gives a checker back to the factory; false without a factory.
bool ReleaseFanChecker(MahFanChecker* checker);
