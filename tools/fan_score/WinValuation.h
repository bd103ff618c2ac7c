#pragma once
// Values a win the way the client does when the server announces it: the
// game's logic client with the game's rules, the winner's tiles and melds
// set as the client holds them at that moment (the phases, the drawn tile
// or the last discard), then the logic client's own win step, which finds
// the best decomposition and its fans.
#include <cstdint>
#include <string>

#include "mahjong/rules/table/TableTypes.h"
#include "tools/fan_score/WinRequest.h"

struct WinValue {
    FanCountList fans;
    std::vector<std::int32_t> points;  // per fan, in the order of fans
    std::int32_t total = 0;            // the fans' total (their product: the game multiplies)
};

// False with the reason when the logic client refuses the win (no winning
// shape, or the rules could not be set up).
bool ValueWin(const WinRequest& request, WinValue* value, std::string* why);
