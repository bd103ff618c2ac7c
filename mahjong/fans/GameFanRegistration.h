#pragma once

class MahFanCalc;

// The game's fans on a calculator: multiply mode, default exclusion mode 0,
// the nine fans in evaluation order and the pairs that may be counted
// together. The six hand fans (1010-1013, 1016, 1017) exclude each other,
// 1015 and 39 exclude each other, 1014 combines with every other.
void RegisterGameFans(MahFanCalc& calc);
