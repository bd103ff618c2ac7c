#pragma once

#include "mahjong/fans/checkers/GroupScan.h"

// Fans of the suits, ranks and fixed tile sets the groups are made of.

namespace tileset {

bool IsGreenTile(const MahRuleEngine& rules, MahTile face);
bool IsTerminal(const MahRuleEngine& rules, MahTile face);
bool IsEvenRank(const MahRuleEngine& rules, MahTile face);
bool IsUpperThree(const MahRuleEngine& rules, MahTile face);
bool IsMiddleThree(const MahRuleEngine& rules, MahTile face);
bool IsLowerThree(const MahRuleEngine& rules, MahTile face);
bool IsRankFive(const MahRuleEngine& rules, MahTile face);
bool IsUpperFour(const MahRuleEngine& rules, MahTile face);
bool IsLowerFour(const MahRuleEngine& rules, MahTile face);
bool IsChosenDotBambooWhite(const MahRuleEngine& rules, MahTile face);
bool IsSimple(const MahRuleEngine& rules, MahTile face);
bool IsNotHonour(const MahRuleEngine& rules, MahTile face);
bool IsHonour(const MahRuleEngine& rules, MahTile face);

} // namespace tileset

// 3: only green tiles (2, 3, 4, 6, 8 of bamboo and the green dragon).
class GreenTilesOnly final : public EveryFaceFan<3, tileset::IsGreenTile> {};

// 4: a concealed hand of 1-1-1, 2 to 8 and 9-9-9 of the winning tile's suit.
class SuitTripleEndsWait final : public FanCheckerOf<4> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 8: only ranks 1 and 9, and some face seen.
class AllSuitTerminals final : public FanCheckerOf<8> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 26: the groups' suits are exactly two (honour groups are passed over).
class TwoSuitsOnly final : public FanCheckerOf<26> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 67: only terminals and honours, both seen.
class TerminalsAndHonours final : public FanCheckerOf<67> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 69, 72 to 74, 82, 83, 86, 107, 114, 156: every face within a band of ranks
// or a set of tiles.
class AllEvenRanks final : public EveryFaceFan<69, tileset::IsEvenRank> {};
class UpperThreeRanks final : public EveryFaceFan<72, tileset::IsUpperThree> {};
class MiddleThreeRanks final : public EveryFaceFan<73, tileset::IsMiddleThree> {};
class LowerThreeRanks final : public EveryFaceFan<74, tileset::IsLowerThree> {};
class UpperFourRanks final : public EveryFaceFan<82, tileset::IsUpperFour> {};
class LowerFourRanks final : public EveryFaceFan<83, tileset::IsLowerFour> {};
class ChosenDotBambooWhiteTiles final : public EveryFaceFan<86, tileset::IsChosenDotBambooWhite> {};
class AllSimples final : public EveryFaceFan<107, tileset::IsSimple> {};
class NoHonours final : public EveryFaceFan<114, tileset::IsNotHonour> {};
class AllHonourTiles final : public EveryFaceFan<156, tileset::IsHonour> {};

// 78 and 96: a five, or a terminal, in every group.
class FiveInEveryGroup final : public FaceInEveryGroupFan<78, tileset::IsRankFive> {};
class TerminalInEveryGroup final : public FaceInEveryGroupFan<96, tileset::IsTerminal> {};

// 92: characters, bamboo, dots, a wind and a dragon among the faces.
class AllFiveKinds final : public FanCheckerOf<92> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};
