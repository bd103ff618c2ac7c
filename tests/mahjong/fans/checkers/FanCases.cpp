/*
 * Builds groups for the case tables and turns a row into one checker's answer: the strings fill a
 * GameTable, the setup adjusts its state, the decomposition is loaded, and a checker tied to that
 * table's calculator is asked.
 */
#include "tests/mahjong/fans/checkers/FanCases.h"

#include "mahjong/fans/FanFactoryAccess.h"
#include "mahjong/fans/MahFanChecker.h"

std::int16_t RunFanCase(const FanCase& row)
{
    GameTable table(false);
    table.Set(row.seat, row.table, row.wild);
    // Runs after Set so that its values land on top of the row's strings; calling an empty
    // std::function would throw.
    if (row.setup)
        row.setup(table.State());
    table.Calc().LoadDecomposition(0, {row.pattern, row.groups});
    MahFanChecker* checker = GetFanChecker(row.id);
    // Differs from 0, so a row expecting 0 still fails when the fan has no checker.
    if (!checker)
        return -1000;
    checker->SetOwner(&table.Calc());
    const std::int16_t answer = checker->Check(0, 1);
    ReleaseFanChecker(checker);
    return answer;
}

MahMeld Chow(MahTile first, std::uint8_t type)
{
    return Group({first, static_cast<MahTile>(first + 1), static_cast<MahTile>(first + 2)}, type);
}

MahMeld Pung(MahTile tile, std::uint8_t type)
{
    return Group({tile, tile, tile}, type);
}

MahMeld Kong(MahTile tile, std::uint8_t type)
{
    return Group({tile, tile, tile, tile}, type);
}

MahMeld Pair(MahTile tile)
{
    return Group({tile, tile}, MeldPair);
}

MahMeld WildGroup(MahTile wild, const TileList& faces)
{
    return Group(TileList(faces.size(), wild), faces.size() == 2 ? MeldWildPair : MeldWildSet, faces);
}

MeldList Chows(std::initializer_list<MahTile> firsts)
{
    MeldList groups;
    for (const MahTile first : firsts)
        groups.push_back(Chow(first));
    return groups;
}

MeldList Pairs(std::initializer_list<MahTile> tiles)
{
    MeldList groups;
    for (const MahTile tile : tiles)
        groups.push_back(Pair(tile));
    return groups;
}
