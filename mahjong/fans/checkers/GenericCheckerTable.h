#pragma once

#include "mahjong/fans/FanCheckerPool.h"
#include "mahjong/rules/table/TableTypes.h"

// The creator of the generic checker class of a fan id (1 to 177), or null
// when the id has no class.
FanCheckerCreator GenericCheckerCreator(FanId id);
