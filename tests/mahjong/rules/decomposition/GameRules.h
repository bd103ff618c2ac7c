#pragma once

#include <memory>

#include "mahjong/rules/MahRuleEngine.h"

// The rule engine as the table client sets it up for the game: kinds 1 to 5
// in the tile set, suit runs but no honour chows, pungs and kongs of every
// tile; the claim maps filled from those lists and, for a table with wild
// tiles, trimmed of every combination that holds one; the set maps of the
// decompositions filled from the untrimmed lists.

const ComboList& GameChowCombos();
const ComboList& GamePungCombos();
const ComboList& GameKongCombos();

// The five claim maps and the set maps, untrimmed.
std::unique_ptr<MahRuleEngine> MakeGameEngine();
// Removes from the claim maps every combination holding a wild tile.
void TrimWildCombos(MahRuleEngine& engine, const WildContext& context);
// Adds the substitute runs within each suited wild tile's suit.
void AddSubstituteChows(MahRuleEngine& engine, const WildContext& context);
// MakeGameEngine, then TrimWildCombos.
std::unique_ptr<MahRuleEngine> MakeTrimmedEngine(const WildContext& context);
