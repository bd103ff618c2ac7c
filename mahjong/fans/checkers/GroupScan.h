#pragma once
// Shared scans of the generic fan checkers. Every scan walks the loaded
// groups in place, the first group list before the second (the order of
// MahFanCalc::GetAllGroups), and each group's faces in order; "any" scans
// stop at the first hit, "every" scans at the first miss.

#include <bitset>
#include <cstdint>
#include <initializer_list>

#include "mahjong/fans/MahFanCalc.h"
#include "mahjong/fans/MahFanChecker.h"
#include "mahjong/rules/MahMeld.h"
#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/MahTile.h"
#include "mahjong/rules/table/MahTableState.h"

// Tile arithmetic stays on the byte: a step past the tile set lands on a
// code no group holds, so every group query counts 0 for it.
constexpr MahTile Step(MahTile tile, int delta)
{
    return static_cast<MahTile>(tile + delta);
}

constexpr MahTile kEastWind = 0x41;
constexpr MahTile kFirstDragon = 0x51;

constexpr std::uint8_t kPhaseDiscard = 2;
constexpr std::uint8_t kPhaseDraw = 3;

inline bool IsKongPhase(std::uint8_t phase)
{
    return phase >= 6 && phase <= 8;
}

// Groups of a claimed pung, the three kongs, or a pung of the decomposition.
inline bool IsPungOrKongGroup(const MahMeld& group)
{
    switch (group.type) {
    case MeldPung:
    case MeldExposedKong:
    case MeldConcealedKong:
    case MeldAddedKong:
    case MeldHandPung:
        return true;
    default:
        return false;
    }
}

inline bool IsChowGroup(const MahMeld& group)
{
    return group.type == MeldChow || group.type == MeldHandChow;
}

template <class Visit>
bool AnyGroup(const MahFanCalc& calc, Visit&& visit)
{
    for (const MahMeld& group : calc.FirstGroups()) {
        if (visit(group))
            return true;
    }
    for (const MahMeld& group : calc.SecondGroups()) {
        if (visit(group))
            return true;
    }
    return false;
}

template <class Test>
bool EveryGroup(const MahFanCalc& calc, Test&& test)
{
    return !AnyGroup(calc, [&](const MahMeld& group) { return !test(group); });
}

template <class Test>
int CountGroupsWhere(const MahFanCalc& calc, Test&& test)
{
    int count = 0;
    AnyGroup(calc, [&](const MahMeld& group) {
        count += test(group) ? 1 : 0;
        return false;
    });
    return count;
}

template <class Test>
bool AnyFace(const MahFanCalc& calc, Test&& test)
{
    return AnyGroup(calc, [&](const MahMeld& group) {
        for (const MahTile face : group.faces) {
            if (test(face))
                return true;
        }
        return false;
    });
}

template <class Test>
bool EveryFace(const MahFanCalc& calc, Test&& test)
{
    return !AnyFace(calc, [&](MahTile face) { return !test(face); });
}

template <class Test>
bool AnyTile(const TileList& tiles, Test&& test)
{
    for (const MahTile tile : tiles) {
        if (test(tile))
            return true;
    }
    return false;
}

// A pung or a kong of the tile somewhere among the groups.
inline bool HasPungOrKong(const MahFanCalc& calc, MahTile tile)
{
    return calc.CountPungs(tile) >= 1 || calc.CountKongGroups(tile) >= 1;
}

// The tile and each step from it pass the test (steps tried in order).
template <class Has>
bool HasAtSteps(MahTile tile, std::initializer_list<int> steps, Has&& has)
{
    if (!has(tile))
        return false;
    for (const int step : steps) {
        if (!has(Step(tile, step)))
            return false;
    }
    return true;
}

// The tile and the two other tiles of a one-rank step through the three
// suits pass the test, for any place the tile may take in the step. There
// is no suit test: from an honour the offsets fall on codes no group holds.
template <class Has>
bool StepsThroughSuits(MahTile tile, Has&& has)
{
    static constexpr int kOthers[][2] = {{0x11, 0x22},  {0x12, 0x21},  {-0x0F, 0x12},
                                         {-0x0E, 0x11}, {-0x0F, -0x1E}, {-0x0E, -0x1F}};
    if (!has(tile))
        return false;
    for (const auto& others : kOthers) {
        if (has(Step(tile, others[0])) && has(Step(tile, others[1])))
            return true;
    }
    return false;
}

// Every tile of the list has a pung, or every tile has a kong.
template <std::size_t N>
bool AllPungsOrAllKongs(const MahFanCalc& calc, const MahTile (&tiles)[N])
{
    bool pungs = true;
    bool kongs = true;
    for (const MahTile tile : tiles) {
        pungs = pungs && calc.CountPungs(tile) >= 1;
        kongs = kongs && calc.CountKongGroups(tile) >= 1;
    }
    return pungs || kongs;
}

// Tries the test once per distinct tile, in the order the tiles come; the
// group queries are pure, so a repeated tile cannot answer otherwise.
class SeenTiles {
public:
    bool FirstTime(MahTile tile)
    {
        const bool seen = tried_[tile];
        tried_[tile] = true;
        return !seen;
    }

private:
    std::bitset<256> tried_;
};

template <class Test>
bool AnyDistinctFace(const MahFanCalc& calc, Test&& test)
{
    SeenTiles distinct;
    return AnyFace(calc, [&](MahTile face) { return distinct.FirstTime(face) && test(face); });
}

template <class Test>
bool AnyDistinctTile(const TileList& tiles, Test&& test)
{
    SeenTiles distinct;
    return AnyTile(tiles, [&](MahTile tile) { return distinct.FirstTime(tile) && test(tile); });
}

// The per-tile test of many fans: a question about one tile, asked of the
// group queries.
using TileQuery = bool (*)(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile);

// A fan that applies when some face of the groups passes its query.
template <FanId Id, TileQuery Query>
class AnyFaceFan : public FanCheckerOf<Id> {
public:
    std::int16_t Check(std::int16_t, std::uint8_t) override
    {
        const MahFanCalc& calc = *this->GetOwner();
        const MahRuleEngine& rules = *this->GetRuleEngine();
        return AnyDistinctFace(calc, [&](MahTile face) { return Query(calc, rules, face); }) ? 1 : 0;
    }
};

// A fan that applies when some tile of the seat's hand and claim tile passes
// its query (the hand twin of an AnyFaceFan).
template <FanId Id, TileQuery Query>
class AnyHandTileFan : public FanCheckerOf<Id> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t) override
    {
        const MahFanCalc& calc = *this->GetOwner();
        const MahRuleEngine& rules = *this->GetRuleEngine();
        return AnyDistinctTile(this->SeatTiles(seat), [&](MahTile tile) { return Query(calc, rules, tile); }) ? 1 : 0;
    }
};

// A test of one face against the tile rules alone.
using FaceTest = bool (*)(const MahRuleEngine& rules, MahTile face);

// A fan that applies when every face passes its test (and when there is no
// group at all).
template <FanId Id, FaceTest Test>
class EveryFaceFan : public FanCheckerOf<Id> {
public:
    std::int16_t Check(std::int16_t, std::uint8_t) override
    {
        const MahRuleEngine& rules = *this->GetRuleEngine();
        return EveryFace(*this->GetOwner(), [&](MahTile face) { return Test(rules, face); }) ? 1 : 0;
    }
};

// A fan that applies when every group has a face that passes its test.
template <FanId Id, FaceTest Test>
class FaceInEveryGroupFan : public FanCheckerOf<Id> {
public:
    std::int16_t Check(std::int16_t, std::uint8_t) override
    {
        const MahRuleEngine& rules = *this->GetRuleEngine();
        return EveryGroup(*this->GetOwner(), [&](const MahMeld& group) {
                   return AnyTile(group.faces, [&](MahTile face) { return Test(rules, face); });
               })
            ? 1
            : 0;
    }
};

// A fan that applies when each embedded fan applies, tested in order with
// the composite's own seat and flag; the first that fails decides.
template <FanId Id, class... Parts>
class AllOfFan : public FanCheckerOf<Id> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override
    {
        return ((this->template CheckEmbedded<Parts>(seat, flag) > 0) && ...) ? 1 : 0;
    }
};

// A fan of one value read from the table state about the seat.
using SeatCount = std::int16_t (*)(const MahTableState& table, std::int16_t seat);

template <FanId Id, SeatCount Count>
class SeatCountFan : public FanCheckerOf<Id> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t) override { return Count(*this->GetTableState(), seat); }
};

// A fan that applies when the loaded win pattern is the given one.
template <FanId Id, WinPatternId Pattern>
class WinPatternFan : public FanCheckerOf<Id> {
public:
    std::int16_t Check(std::int16_t, std::uint8_t) override
    {
        return this->GetOwner()->GetWinPatternId() == Pattern ? 1 : 0;
    }
};
