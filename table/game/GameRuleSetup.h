#pragma once
// The rules of the game, fixed once per table before the first hand: the
// tile set, the win patterns, the claim combination lists, the wall layout,
// the rule options and the fans with the pairs that may count together.
// Everything set here survives the resets between hands; the claim maps are
// filled from these lists by the setup and rebuilt at the start of every hand.

class MahFanCalc;
class MahLogicClient;
class MahRuleEngine;
class MahTableState;

// Sets the rules on the objects; the fan part is skipped without a
// calculator. The player count is not touched.
void SetupGameRules(MahTableState& state, MahRuleEngine& engine, MahFanCalc* fans);
// The same on the logic client's objects, then the rule engine's claim maps
// filled from the lists; false when it is not ready.
bool SetupGameRules(MahLogicClient& client);
