#pragma once

#include <cstdint>

#include "table/client/logic/LogicTypes.h"

// The key of the voice and animation tables that an announced meld plays, by
// its meld type: chow, pung and the three kongs by their own action bits.
// The game's set meld (15: the dragons or the winds laid out together) and a
// tile added to one (16) are called out as a concealed kong: they are laid
// from the seat's own tiles and counted like kongs. 0, no voice, for any
// other type.
constexpr uint8_t MeldVoiceKey(uint8_t meldType)
{
    switch (meldType) {
    case 1: return kActChow;
    case 2: return kActPung;
    case 3: return kActExposedKong;
    case 4: return kActConcealedKong;
    case 5: return kActAddedKong;
    case 15:
    case 16: return kActConcealedKong;
    default: return 0;
    }
}
