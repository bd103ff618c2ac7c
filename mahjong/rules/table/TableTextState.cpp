/*
 * Writes and reads the text forms of the wall state, the table values, the round values and the
 * rule options. A writer gathers pieces in a fixed order and joins them with ";"; its reader
 * splits the text, checks that enough pieces are there and then stores them through the ordinary
 * setters. Both sides rely on the same order, so a change to one needs the same change in the
 * other. Pieces beyond the expected number are ignored. SetRuleOptionsText returns nothing, so its
 * caller is not told of a refusal.
 */
#include "mahjong/rules/table/MahTableState.h"
#include "mahjong/rules/table/TableText.h"

namespace {

using table_text::Pieces;

// The 64-bit signed parameter holds each value passed in this code unchanged.
std::string Num(int64_t v) { return std::to_string(v); }

} // namespace

// Modes: 0 "0;count", 1 "1;count;positions;skip lists", 2 "2;wall tiles",
// 3 "3;wall tiles;positions;skip lists". Positions are the draw and
// replacement draw positions and wall values 3 to 5.
bool MahTableState::GetWallStateText(int16_t mode, std::string& out) const
{
    // Cleared before the mode is checked, so a refused mode leaves an empty text and not the
    // caller's old one.
    out.clear();
    if (mode < 0 || mode > 3)
        return false;
    Pieces pieces{Num(mode)};
    if (mode == 0 || mode == 1) {
        // The count travels as one byte, the same width to which the reader cuts it.
        pieces.push_back(Num(static_cast<uint8_t>(GetWallCount())));
    } else {
        pieces.emplace_back();
        GetWallText(pieces.back());
    }
    if (mode == 1 || mode == 3) {
        // The reader takes these from pieces 2 to 6 in this order, and the skip lists from pieces
        // 7 and 8.
        for (int16_t v : {GetDrawPosition(), GetReplacementDrawPosition(), GetWallValue3(),
                 GetWallValue4(), GetWallValue5()})
            pieces.push_back(Num(v));
        // An empty skip list still adds its empty piece, which keeps the total at the nine pieces
        // the reader asks for.
        pieces.emplace_back();
        GetSkipPositionsAText(pieces.back());
        pieces.emplace_back();
        GetSkipPositionsBText(pieces.back());
    }
    out = table_text::Join(pieces, ";");
    return true;
}

bool MahTableState::SetWallStateText(const std::string& text)
{
    Pieces pieces = table_text::Split(text, ";");
    // An empty text splits into no pieces, so pieces[0] would not exist.
    if (pieces.empty())
        return false;
    const int32_t mode = table_text::ToInt(pieces[0]);
    const bool withPositions = mode == 1 || mode == 3;
    if (mode < 0 || mode > 3 || pieces.size() < (withPositions ? 9u : 2u))
        return false;
    // The wall is read into a local list first. A bad tile code therefore returns before the wall,
    // the positions or the skip lists have changed.
    TileList wall;
    // These modes carry a number and no codes: "0;84" makes a wall of 84 face-down tiles, so
    // GetWallCount still gives 84.
    if (mode == 0 || mode == 1)
        wall = table_text::FaceDownTiles(table_text::ToByte(pieces[1]));
    else if (!table_text::ReadTileList(pieces[1], wall))
        return false;
    SetWall(wall);
    if (withPositions) {
        SetDrawPosition(table_text::ToInt16(pieces[2]));
        SetReplacementDrawPosition(table_text::ToInt16(pieces[3]));
        SetWallValue3(table_text::ToInt16(pieces[4]));
        SetWallValue4(table_text::ToInt16(pieces[5]));
        SetWallValue5(table_text::ToInt16(pieces[6]));
        // Skip lists cannot fail at this point: entries that do not fit are dropped, so the wall
        // stored above needs no undoing.
        SetSkipPositionsAText(pieces[7]);
        SetSkipPositionsBText(pieces[8]);
    } else {
        // A new wall: start positions, wall value 5 kept.
        SetDrawPosition(0);
        SetReplacementDrawPosition(1);
        SetWallValue3(0);
        SetWallValue4(1);
        ClearSkipPositionsA();
        ClearSkipPositionsB();
    }
    return true;
}

// "phases;flower,discard,drawn,kong,draw position,discarder,current seat".
// Hiding writes the face-down code for the tiles other seats may not see.
bool MahTableState::GetTableValuesText(uint8_t hide, std::string& out) const
{
    auto shown = [&](uint8_t tile) { return hide ? kFaceDownTile : tile; };
    std::string phases;
    GetPhaseHistoryText(phases);
    // The last discard is written openly even when hiding. The four tile codes must stay in front,
    // because the reader checks the first four values as tiles.
    Pieces values{Num(shown(GetFlowerTile())), Num(GetLastDiscard()),
        Num(shown(GetLastDrawnTile())), Num(shown(GetKongTile())), Num(GetLastDrawPosition()),
        Num(GetLastDiscarder()), Num(GetCurrentSeat())};
    // The phases are separated by "," as well, so only the ";" tells where the values begin.
    out = phases + ";" + table_text::Join(values, ",");
    return true;
}

// Refused as a whole, history included, when the values are incomplete or a
// tile code is out of range.
bool MahTableState::SetTableValuesText(const std::string& text)
{
    Pieces pieces = table_text::Split(text, ";");
    if (pieces.size() < 2)
        return false;
    Pieces values = table_text::Split(pieces[1], ",");
    if (values.size() < 7)
        return false;
    TileList tiles;
    // Joining the first four values again lets one call check all the tile codes. Empty pieces are
    // kept, so success yields exactly four tiles and the indices 0 to 3 below are valid.
    if (!table_text::ReadTileNumbers(
            table_text::Join({values.begin(), values.begin() + 4}, ","), ",", tiles))
        return false;
    SetPhaseHistoryText(pieces[0]);
    SetFlowerTile(tiles[0]);
    SetLastDiscard(tiles[1]);
    SetLastDrawnTile(tiles[2]);
    SetKongTile(tiles[3]);
    SetLastDrawPosition(table_text::ToInt16(values[4]));
    SetLastDiscarder(table_text::ToInt16(values[5]));
    SetCurrentSeat(table_text::ToInt16(values[6]));
    return true;
}

// "value1;value2;value3;value4;wind;dealer;base score" (round value 5 is not
// carried).
bool MahTableState::GetRoundValuesText(std::string& out) const
{
    // Unsigned values are written as signed because the reader parses a signed 32-bit number.
    // 4294967295 goes out as -1, and the cast on reading restores the same bits.
    out = table_text::Join(
        {Num(static_cast<int32_t>(GetRoundValue1())), Num(static_cast<int32_t>(GetRoundValue2())),
            Num(static_cast<int32_t>(GetRoundValue3())),
            Num(static_cast<int16_t>(GetRoundValue4())), Num(GetRoundWind()),
            Num(static_cast<int16_t>(GetDealer())), Num(static_cast<int32_t>(GetBaseScore()))},
        ";");
    return true;
}

bool MahTableState::SetRoundValuesText(const std::string& text)
{
    Pieces pieces = table_text::Split(text, ";");
    if (pieces.size() < 7)
        return false;
    SetRoundValue1(static_cast<uint32_t>(table_text::ToInt(pieces[0])));
    SetRoundValue2(static_cast<uint32_t>(table_text::ToInt(pieces[1])));
    SetRoundValue3(static_cast<uint32_t>(table_text::ToInt(pieces[2])));
    SetRoundValue4(static_cast<uint16_t>(table_text::ToInt(pieces[3])));
    SetRoundWind(table_text::ToByte(pieces[4]));
    SetDealer(static_cast<uint16_t>(table_text::ToInt(pieces[5])));
    SetBaseScore(static_cast<uint32_t>(table_text::ToInt(pieces[6])));
    return true;
}

namespace {

// The flags the rule-options text carries after the layout and the hand size.
using FlagGetter = uint8_t (MahTableState::*)() const;
using FlagSetter = void (MahTableState::*)(uint8_t);
// Pairs the getter and setter of one flag, so that writing and reading walk the same list.
struct CarriedFlag {
    FlagGetter get;
    FlagSetter set;
};
// The order of the rows is the order of the pieces in the text. Adding, removing or moving a row
// changes the format and the number of pieces the reader requires.
const CarriedFlag kCarriedFlags[] = {
    {&MahTableState::GetChowAllowed, &MahTableState::SetChowAllowed},
    {&MahTableState::GetPungAllowed, &MahTableState::SetPungAllowed},
    {&MahTableState::GetExposedKongAllowed, &MahTableState::SetExposedKongAllowed},
    {&MahTableState::GetConcealedKongAllowed, &MahTableState::SetConcealedKongAllowed},
    {&MahTableState::GetAddedKongAllowed, &MahTableState::SetAddedKongAllowed},
    {&MahTableState::GetDeclareReadyAllowed, &MahTableState::SetDeclareReadyAllowed},
    {&MahTableState::GetRuleOption11, &MahTableState::SetRuleOption11},
    {&MahTableState::GetRuleOption12, &MahTableState::SetRuleOption12},
    {&MahTableState::GetKongAfterClaimAllowed, &MahTableState::SetKongAfterClaimAllowed},
    {&MahTableState::GetRuleOption14, &MahTableState::SetRuleOption14},
    {&MahTableState::GetRuleOption16, &MahTableState::SetRuleOption16},
};

} // namespace

// "layout;hand size;eleven flags as 0 or 1".
void MahTableState::GetRuleOptionsText(std::string& out) const
{
    Pieces pieces;
    pieces.emplace_back();
    // The layout must not contain ";", or the pieces after it would shift when the text is split.
    GetWallLayout(pieces.back());
    pieces.push_back(Num(GetHandSize()));
    // Any nonzero flag becomes "1", so a stored 2 reads back as 1.
    for (const CarriedFlag& f : kCarriedFlags)
        pieces.push_back((this->*f.get)() ? "1" : "0");
    out = table_text::Join(pieces, ";");
}

// A flag piece sets 0 only when it is exactly "0"; anything else sets 1.
void MahTableState::SetRuleOptionsText(const std::string& text)
{
    Pieces pieces = table_text::Split(text, ";");
    // With eleven rows this asks for 13 pieces; a shorter text changes no option at all.
    if (pieces.size() < 2 + std::size(kCarriedFlags))
        return;
    SetWallLayout(pieces[0]);
    SetHandSize(table_text::ToByte(pieces[1]));
    // Flags start after the layout and the hand size; the check above guarantees a piece for the
    // last row, index 12.
    size_t piece = 2;
    for (const CarriedFlag& f : kCarriedFlags)
        (this->*f.set)(pieces[piece++] == "0" ? 0 : 1);
}
