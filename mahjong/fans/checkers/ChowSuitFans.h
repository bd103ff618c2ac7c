#pragma once

#include <array>

#include "mahjong/fans/checkers/GroupScan.h"

// Fans of chows held in one suit, of chows sharing a tile with a pung or a
// pair, and of chows through the fives, over the groups and over the hand.

namespace chowsuit {

bool PungTileInChow(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);
bool PairTileInTwoChows(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);
bool PungTileInChowOrTwoPairs(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);

// Chows per suit (index 1 characters to 3 dots): chow groups counted by the
// suit of their first face, or hand tiles at every third position that
// start a chow.
using SuitCounts = std::array<int, 4>;
SuitCounts ChowsPerSuitInGroups(const MahFanCalc& calc, const MahRuleEngine& rules);
SuitCounts ChowsPerSuitInHand(const MahFanCalc& calc, const MahRuleEngine& rules, const TileList& tiles);

} // namespace chowsuit

// A fan that applies when some suit holds exactly Count chows.
template <FanId Id, int Count, bool OverHand>
class ChowsOfOneSuitFan : public FanCheckerOf<Id> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t) override;
};

// 126 to 129: three or four chows of one suit, over the groups or the hand
// (the hand read at every third tile, so the answer follows its order).
class ThreeChowsOneSuit final : public ChowsOfOneSuitFan<126, 3, false> {};
class ThreeChowsOneSuitHand final : public ChowsOfOneSuitFan<127, 3, true> {};
class FourChowsOneSuit final : public ChowsOfOneSuitFan<128, 4, false> {};
class FourChowsOneSuitHand final : public ChowsOfOneSuitFan<129, 4, true> {};

// 135 to 140: a pung tile inside a chow, a pair tile inside two chows, over
// the groups and over the hand.
class PungTileInChow final : public AnyFaceFan<135, chowsuit::PungTileInChow> {};
class PairTileInTwoChows final : public AnyFaceFan<136, chowsuit::PairTileInTwoChows> {};
class PungTileInChowOrTwoPairs final : public AnyFaceFan<137, chowsuit::PungTileInChowOrTwoPairs> {};
class PungTileInChowHand final : public AnyHandTileFan<138, chowsuit::PungTileInChow> {};
class PairTileInTwoChowsHand final : public AnyHandTileFan<139, chowsuit::PairTileInTwoChows> {};
class PungTileInChowOrTwoPairsHand final : public AnyHandTileFan<140, chowsuit::PungTileInChowOrTwoPairs> {};

// 158: the chows hold the 5 of every suit.
class FiveChowInEverySuit final : public FanCheckerOf<158> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 159 and 161: more than two, or more than three, fives of the hand in chows.
class FiveInChowsHand final : public FanCheckerOf<159> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

class FiveInChowsHandFour final : public FanCheckerOf<161> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 160: four fives or more among the chows' faces.
class FourFivesInChows final : public FanCheckerOf<160> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

template <FanId Id, int Count, bool OverHand>
std::int16_t ChowsOfOneSuitFan<Id, Count, OverHand>::Check(std::int16_t seat, std::uint8_t)
{
    const MahFanCalc& calc = *this->GetOwner();
    const MahRuleEngine& rules = *this->GetRuleEngine();
    const chowsuit::SuitCounts counts = OverHand ? chowsuit::ChowsPerSuitInHand(calc, rules, this->SeatTiles(seat))
                                                 : chowsuit::ChowsPerSuitInGroups(calc, rules);
    return counts[1] == Count || counts[2] == Count || counts[3] == Count ? 1 : 0;
}
