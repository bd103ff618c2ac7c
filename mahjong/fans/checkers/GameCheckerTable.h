#pragma once

#include "mahjong/fans/FanCheckerPool.h"
#include "mahjong/rules/table/TableTypes.h"

// The creator of the game's checker class of a fan id (1001 to 1017), or
// null for any other id.
FanCheckerCreator GameCheckerCreator(FanId id);
