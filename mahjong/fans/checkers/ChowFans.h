#pragma once

#include "mahjong/fans/checkers/GroupScan.h"

// Fans of chows that repeat, step through a suit or run across the suits,
// over the groups and over the hand. Fans 124, 131 and 133 share the check
// of fans 108, 110 and 75.

namespace chows {

bool FourStepFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);
bool ThreeIdenticalFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);
bool StraightFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);
bool ThreeStepFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);
bool SameThreeSuitsFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);
bool StepThreeSuitsFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);
bool TwoIdenticalFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);
bool SameTwoSuitsFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);
bool ThreeApartFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);
bool TerminalPairFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);

} // namespace chows

// 63: one chow four times.
class FourIdenticalChows final : public FanCheckerOf<63> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 65: four chows stepping by one or by two ranks in a suit.
class FourStepChows final : public AnyFaceFan<65, chows::FourStepFrom> {};
// 70: one chow exactly three times.
class ThreeIdenticalChows final : public AnyFaceFan<70, chows::ThreeIdenticalFrom> {};
// 75 and 133: 1-2-3, 4-5-6 and 7-8-9 of one suit (from any start).
class OneSuitStraight final : public AnyFaceFan<75, chows::StraightFrom> {};
class OneSuitStraightAlt final : public AnyFaceFan<133, chows::StraightFrom> {};
// 77: three chows stepping by one or by two ranks.
class ThreeStepChows final : public AnyFaceFan<77, chows::ThreeStepFrom> {};
// 87: one chow in the three suits.
class SameChowThreeSuits final : public AnyFaceFan<87, chows::SameThreeSuitsFrom> {};
// 91: chows stepping by one rank through the three suits.
class StepChowsThreeSuits final : public AnyFaceFan<91, chows::StepThreeSuitsFrom> {};
// 108 and 124: one chow twice or more.
class TwoIdenticalChows final : public AnyFaceFan<108, chows::TwoIdenticalFrom> {};
class TwoIdenticalChowsAlt final : public AnyFaceFan<124, chows::TwoIdenticalFrom> {};
// 109: one chow in two suits.
class SameChowTwoSuits final : public AnyFaceFan<109, chows::SameTwoSuitsFrom> {};
// 110 and 131: two chows three ranks apart.
class ChowsThreeApart final : public AnyFaceFan<110, chows::ThreeApartFrom> {};
class ChowsThreeApartAlt final : public AnyFaceFan<131, chows::ThreeApartFrom> {};
// 111: 1-2-3 and 7-8-9 of one suit.
class OneSuitTerminalChows final : public AnyFaceFan<111, chows::TerminalPairFrom> {};

// The hand twins: the same tests on the tiles of the hand and claim tile.
class TwoIdenticalChowsHand final : public AnyHandTileFan<125, chows::TwoIdenticalFrom> {};
class SameChowThreeSuitsHand final : public AnyHandTileFan<130, chows::SameThreeSuitsFrom> {};
class ChowsThreeApartHand final : public AnyHandTileFan<132, chows::ThreeApartFrom> {};
class OneSuitStraightHand final : public AnyHandTileFan<134, chows::StraightFrom> {};
