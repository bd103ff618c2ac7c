#pragma once

#include "mahjong/fans/checkers/GroupScan.h"

// Fans of pungs that step through a suit, repeat a rank across suits, or
// hold terminals and honours, over the groups and over the hand.

namespace pungs {

bool FourStepFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);
bool ThreeStepFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);
bool ThreeStepAnyKindFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);
bool StepThreeSuitsFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);
bool SameRankTwoSuitsFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);
bool OneAndNineFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);
bool SameRankThreeSuitsFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);

} // namespace pungs

// 64: pungs of four consecutive ranks of a suit.
class FourStepPungs final : public AnyFaceFan<64, pungs::FourStepFrom> {};
// 71: pungs of three consecutive ranks of a suit.
class ThreeStepPungs final : public AnyFaceFan<71, pungs::ThreeStepFrom> {};
// 88: pungs stepping by one rank through the three suits.
class StepPungsThreeSuits final : public AnyFaceFan<88, pungs::StepThreeSuitsFrom> {};
// 104: pungs of one rank in two suits.
class SameRankPungsTwoSuits final : public AnyFaceFan<104, pungs::SameRankTwoSuitsFrom> {};
// 145: pungs of three consecutive tiles in the hand (honours included).
class ThreeStepPungsHand final : public AnyHandTileFan<145, pungs::ThreeStepAnyKindFrom> {};
// 168 and 169: pungs (or kongs) of the 1 and the 9 of a suit.
class OneAndNineSets final : public AnyFaceFan<168, pungs::OneAndNineFrom> {};
class OneAndNineSetsHand final : public AnyHandTileFan<169, pungs::OneAndNineFrom> {};
// 172: pungs (or kongs) of one rank in three suits, from the hand.
class SameRankSetsThreeSuitsHand final : public AnyHandTileFan<172, pungs::SameRankThreeSuitsFrom> {};

// 79: a pung or kong of one rank in each of the three suits.
class SameRankPungsThreeSuits final : public FanCheckerOf<79> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 103: how many tiles occur four times among the faces without a kong.
class UnkongedFourOfAKind final : public FanCheckerOf<103> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 105: the hand holds pung tiles (and concealed kongs) adding up to two.
class ConcealedPungTiles final : public FanCheckerOf<105> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 112: how many groups hold a terminal or honour that has a pung or kong.
class TerminalHonourPungCount final : public FanCheckerOf<112> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};
