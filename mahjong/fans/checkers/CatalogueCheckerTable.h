#pragma once

#include "mahjong/fans/FanCheckerPool.h"
#include "mahjong/rules/table/TableTypes.h"

// The creator of a catalogue checker class: the generic fans outside the
// few the game's own fans build on (11, 31, 32, 39, 58 and 59). Null for an
// id without such a class.
FanCheckerCreator CatalogueCheckerCreator(FanId id);
