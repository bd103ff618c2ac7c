#pragma once
// One fan asked about one hand-built decomposition and table, as a row of a
// case table; the theme tests run their rows, and the catalogue test checks
// that every fan has a row where it applies and one where it does not.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/mahjong/fans/GameTable.h"

struct FanCase {
    FanId id = 0;
    std::int16_t expected = 0;
    // The groups of the decomposition, after the seat's declared melds.
    MeldList groups = {};
    // "phases;flower,discard,drawn,kong,drawpos,discarder,current"; phases
    // oldest first. By default seat 0 has just drawn.
    std::string table = "3;0,0,0,0,0,0,0";
    // "0;seat;melds;hand;drawn" for seat 0.
    std::string seat = "0;0;;;";
    WinPatternId pattern = 1;
    // "wild,...;substitute,...", decimal codes.
    std::string wild = ";";
    // Further table values.
    std::function<void(MahTableState&)> setup = {};
};

using FanCaseList = std::vector<FanCase>;

// Seat 0 holding a concealed thirteen-tile hand (the row's "seat" form).
inline constexpr const char* kHand13 = "0;0;;17'17'17'18'19'20'33'33'33'49'50'51'21;";

// The loaded decomposition's answer for the row's fan (asked alone, flag 1,
// on a fresh checker of the factory's class).
std::int16_t RunFanCase(const FanCase& row);

// Groups as the decompositions make them (faces = tiles unless given).
MahMeld Chow(MahTile first, std::uint8_t type = MeldHandChow);
MahMeld Pung(MahTile tile, std::uint8_t type = MeldHandPung);
MahMeld Kong(MahTile tile, std::uint8_t type = MeldConcealedKong);
MahMeld Pair(MahTile tile);
// Chows from each first tile; pairs of each tile.
MeldList Chows(std::initializer_list<MahTile> firsts);
MeldList Pairs(std::initializer_list<MahTile> tiles);
// A group of wild tiles standing for the faces (type 10 for three, 11 for
// two).
MahMeld WildGroup(MahTile wild, const TileList& faces);

// The case tables of the themes.
FanCaseList CircumstanceCases();
FanCaseList PatternCases();
FanCaseList TileSetCases();
FanCaseList HonourCases();
FanCaseList PungKongCases();
FanCaseList ChowCases();
