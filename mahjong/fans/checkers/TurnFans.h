#pragma once

#include "mahjong/fans/checkers/GroupScan.h"

// Fans of when and how the winning tile came: the dealer's and the other
// seats' first turns, replacement draws, the end of the wall, the seat's
// win status, and the last visible copy of a tile.

// 33: one tile left in the hand.
class SingleTileLeft final : public FanCheckerOf<33> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 37: won on a tile of which three copies are already visible (on the
// table among the discards, chows and pungs).
class LastVisibleCopyWin final : public FanCheckerOf<37> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 40: won on the draw that replaced a flower.
class FlowerReplacementWin final : public FanCheckerOf<40> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 41: the dealer wins on a draw before any discard stays on the table.
class DealerFirstDrawWin final : public FanCheckerOf<41> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 42: won on the dealer's discard before any other discard stays on the
// table.
class DealerFirstDiscardWin final : public FanCheckerOf<42> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 43: a seat other than the dealer wins on its first draw.
class NonDealerFirstDrawWin final : public FanCheckerOf<43> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 44: a seat other than the dealer wins before it has drawn.
class NonDealerNoDrawWin final : public FanCheckerOf<44> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 52: won on a draw when the wall is down to its reserved tiles.
class LastWallTileDraw final : public FanCheckerOf<52> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 53: won on a discard when the wall is down to its reserved tiles.
class LastWallTileDiscard final : public FanCheckerOf<53> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 89 and 118: always apply.
template <FanId Id>
class AlwaysAppliesFan : public FanCheckerOf<Id> {
public:
    std::int16_t Check(std::int16_t, std::uint8_t) override { return 1; }
};

class AlwaysApplies final : public AlwaysAppliesFan<89> {};
class AlwaysAppliesAlt final : public AlwaysAppliesFan<118> {};

// 90: won on a tile another seat drew to replace a kong.
class WinOnKongTile final : public FanCheckerOf<90> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};
