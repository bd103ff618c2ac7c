#pragma once

#include "mahjong/fans/checkers/ConcealedFans.h"
#include "mahjong/fans/checkers/GroupScan.h"

// Fans of how many pungs and kongs a hand holds: hands without chows,
// concealed pungs, and sets of one kind. Fans 12 and 23 also write the
// groups as they read them (wild sets as pungs) back to the calculator.

// 12: five groups, all concealed pungs or kongs and a pair; a discard may
// only have completed the pair. The rewritten groups are stored under
// flag 0.
class FourConcealedPungs final : public FanCheckerOf<12> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 23: sets and a pair without a chow; wild sets are stored as pungs under
// either flag.
class NoChowsSetsAndPair final : public FanCheckerOf<23> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 80: three concealed pungs or kongs.
class ThreeConcealedPungs final : public FanCheckerOf<80> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 121: the number of pung and kong groups.
class PungKongGroupCount final : public FanCheckerOf<121> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 122: exactly three pung and kong groups.
class ThreePungKongGroups final : public FanCheckerOf<122> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 123: concealed, fourteen tiles, self-drawn, and fan 23.
class ConcealedSelfDrawnNoChows final : public AllOfFan<123, ConcealedFourteenSelfDrawn, NoChowsSetsAndPair> {};

// A fan that applies when Threshold sets are of one kind (characters,
// bamboo, dots, winds, dragons), counted over the groups or over the hand.
template <FanId Id, int Threshold, bool OverHand>
class SetsOfOneKindFan : public FanCheckerOf<Id> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 141 to 144: three or four sets of one kind, over the groups or the hand.
class ThreeSetsOneKind final : public SetsOfOneKindFan<141, 3, false> {};
class ThreeSetsOneKindHand final : public SetsOfOneKindFan<142, 3, true> {};
class FourSetsOneKind final : public SetsOfOneKindFan<143, 4, false> {};
class FourSetsOneKindHand final : public SetsOfOneKindFan<144, 4, true> {};

// The highest number of sets of one kind, over the groups or over the hand
// and claim tile.
int MostSetsOfOneKindInGroups(const MahFanCalc& calc, const MahRuleEngine& rules);
int MostSetsOfOneKindInHand(const MahFanCalc& calc, const MahRuleEngine& rules, const TileList& tiles);

template <FanId Id, int Threshold, bool OverHand>
std::int16_t SetsOfOneKindFan<Id, Threshold, OverHand>::Check(std::int16_t seat, std::uint8_t)
{
    const MahFanCalc& calc = *this->GetOwner();
    const MahRuleEngine& rules = *this->GetRuleEngine();
    const int most = OverHand ? MostSetsOfOneKindInHand(calc, rules, this->SeatTiles(seat))
                              : MostSetsOfOneKindInGroups(calc, rules);
    return most >= Threshold ? 1 : 0;
}
