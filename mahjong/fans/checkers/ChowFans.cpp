/*
 * Tests whether the chows that start at a given tile repeat, step through a suit or run across
 * suits. Each function asks the calculator for chow counts at the tile and at fixed offsets from
 * it: small offsets move the rank, 0x10 moves the suit. The header binds these functions to fan
 * ids.
 */
#include "mahjong/fans/checkers/ChowFans.h"

namespace chows {

namespace {

// Chows from the tile and from each step from it.
bool ChowsAt(const MahFanCalc& calc, MahTile tile, std::initializer_list<int> steps)
{
    return HasAtSteps(tile, steps, [&](MahTile t) { return calc.CountChowsFrom(t) >= 1; });
}

} // namespace

bool FourStepFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile)
{
    // From 0x14 the first run asks 0x14 to 0x17; from 0x15 it would need 0x18, which
    // CountChowsFrom answers with 0.
    return rules.IsSuitedTile(tile) && (ChowsAt(calc, tile, {1, 2, 3}) || ChowsAt(calc, tile, {2, 4, 6}));
}

bool ThreeIdenticalFrom(const MahFanCalc& calc, const MahRuleEngine&, MahTile tile)
{
    // Exactly three, so a chow held four times does not count here.
    return calc.CountChowsFrom(tile) == 3;
}

bool StraightFrom(const MahFanCalc& calc, const MahRuleEngine&, MahTile tile)
{
    return ChowsAt(calc, tile, {3, 6});
}

bool ThreeStepFrom(const MahFanCalc& calc, const MahRuleEngine&, MahTile tile)
{
    return ChowsAt(calc, tile, {1, 2}) || ChowsAt(calc, tile, {2, 4});
}

bool SameThreeSuitsFrom(const MahFanCalc& calc, const MahRuleEngine&, MahTile tile)
{
    return ChowsAt(calc, tile, {0x10, 0x20});
}

bool StepThreeSuitsFrom(const MahFanCalc& calc, const MahRuleEngine&, MahTile tile)
{
    return StepsThroughSuits(tile, [&](MahTile t) { return calc.CountChowsFrom(t) >= 1; });
}

bool TwoIdenticalFrom(const MahFanCalc& calc, const MahRuleEngine&, MahTile tile)
{
    return calc.CountChowsFrom(tile) > 1;
}

bool SameTwoSuitsFrom(const MahFanCalc& calc, const MahRuleEngine&, MahTile tile)
{
    // The second offset catches the first and third suits, as with 0x11 and 0x31.
    return ChowsAt(calc, tile, {0x10}) || ChowsAt(calc, tile, {0x20});
}

bool ThreeApartFrom(const MahFanCalc& calc, const MahRuleEngine&, MahTile tile)
{
    return ChowsAt(calc, tile, {3});
}

bool TerminalPairFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile)
{
    return rules.IsRank1(tile) && ChowsAt(calc, tile, {6});
}

} // namespace chows

std::int16_t FourIdenticalChows::Check(std::int16_t, std::uint8_t)
{
    const MahFanCalc& calc = *GetOwner();
    return AnyGroup(calc, [&](const MahMeld& group) {
               return IsChowGroup(group) && calc.CountGroupsLike(group.faces) == 4;
           })
        ? 1
        : 0;
}
