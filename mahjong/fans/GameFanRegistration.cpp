/*
 * Sets up a calculator's score mode, fans and allowed pairs. Fans are evaluated in table order
 * and, with default mode 0, one already found blocks later ones it is not paired with.
 */
#include "mahjong/fans/GameFanRegistration.h"

#include "mahjong/fans/MahFanCalc.h"

namespace {

struct GameFan {
    FanId id;
    const char* name;
    std::int32_t points;
};

// The order decides between hand fans: 1012 stands before 1011 and 1016, so when a hand meets all
// three, 1012 counts with 20 points and the 6-point fans are skipped.
constexpr GameFan kGameFans[] = {
    {1014, "硬胡x2", 2},     {1012, "将一色七对", 20}, {1013, "清一色七对", 20},
    {1010, "风一色", 20},    {1011, "将一色", 6},      {1016, "七对", 6},
    {1017, "清一色", 6},     {1015, "杠开x2", 2},      {39, "杠开", 3},
};

constexpr FanId kHandFans[] = {1012, 1013, 1010, 1011, 1016, 1017};

} // namespace

void RegisterGameFans(MahFanCalc& calc)
{
    calc.SetScoreMode(1);
    calc.SetDefaultExclusionMode(0);
    for (const GameFan& fan : kGameFans)
        calc.RegisterFan(fan.id, fan.name, fan.points);
    for (const FanId hand : kHandFans)
        calc.SetFanAllowedWith(1014, hand, 1);
    calc.SetFanAllowedWith(1014, 1015, 1);
    calc.SetFanAllowedWith(1014, 39, 1);
    for (const FanId hand : kHandFans)
        calc.SetFanAllowedWith(1015, hand, 1);
    for (const FanId hand : kHandFans)
        calc.SetFanAllowedWith(39, hand, 1);
}
