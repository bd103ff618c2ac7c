#include "mahjong/rules/TileText.h"
#include "mahjong/rules/table/MahTableState.h"
#include "mahjong/rules/table/TableText.h"

namespace {

using table_text::Pieces;

// One MeldText ("tiles.claimed.seat.type"); false when the piece is not one
// or a tile code is out of range. The codes are checked before the tile
// model's reader cuts them to bytes.
bool ReadMeld(const std::string& piece, MahMeld& meld)
{
    Pieces fields = table_text::Split(piece, ".");
    TileList check;
    if (fields.size() != 4 || !table_text::ReadTileList(fields[0], check)
        || !table_text::ReadTileList(fields[1], check))
        return false;
    meld = MahMeld{};
    ParseMeldText(piece, meld);
    return true;
}

bool ReadMelds(const std::string& text, MeldList& out)
{
    MeldList melds;
    for (const std::string& piece : table_text::Split(text, ",")) {
        MahMeld meld;
        if (!ReadMeld(piece, meld))
            return false;
        melds.push_back(std::move(meld));
    }
    out = std::move(melds);
    return true;
}

// The drawn-tile list holds at most one tile: a longer list keeps its first.
bool ReadDrawnTile(const std::string& text, TileList& out)
{
    if (!table_text::ReadTileList(text, out))
        return false;
    if (out.size() > 1)
        out.resize(1);
    return true;
}

std::string MaybeFaceDown(const TileList& tiles, uint8_t faceDown)
{
    return table_text::TileListText(faceDown ? table_text::FaceDownTiles(tiles.size()) : tiles);
}

} // namespace

// Concealed kongs show face-down tiles: all of them when hiding, else all but
// the last, the one tile a concealed kong shows to the table.
bool MahTableState::GetMeldsText(int16_t seat, std::string& out, uint8_t hide) const
{
    MeldList melds;
    GetMelds(seat, melds);
    for (MahMeld& m : melds) {
        if (m.type != 4)
            continue;
        size_t n = hide ? m.tiles.size() : (m.tiles.empty() ? 0 : m.tiles.size() - 1);
        std::fill_n(m.tiles.begin(), n, kFaceDownTile);
    }
    FormatMeldListText(melds, out);
    return true;
}

bool MahTableState::SetMeldsText(int16_t seat, const std::string& text)
{
    MeldList melds;
    if (!ReadMelds(text, melds))
        return false;
    return SetMelds(seat, melds);
}

bool MahTableState::GetHandText(int16_t seat, std::string& out, uint8_t faceDown) const
{
    TileList hand;
    GetHand(seat, hand);
    out = MaybeFaceDown(hand, faceDown);
    return true;
}

bool MahTableState::SetHandText(int16_t seat, const std::string& text)
{
    TileList hand;
    return table_text::ReadTileList(text, hand) && SetHand(seat, hand);
}

bool MahTableState::GetDrawnTileText(int16_t seat, std::string& out, uint8_t faceDown) const
{
    TileList drawn;
    GetDrawnTile(seat, drawn);
    out = MaybeFaceDown(drawn, faceDown);
    return true;
}

bool MahTableState::SetDrawnTileText(int16_t seat, const std::string& text)
{
    TileList drawn;
    return ReadDrawnTile(text, drawn) && SetDrawnTiles(seat, drawn);
}

// "seat;tiles" for the flowers, discards, discards on table and draw history.
bool MahTableState::GetSeatListText(
    int16_t seat, TileList SeatRecord::*list, std::string& out) const
{
    TileList tiles;
    GetSeatList(seat, list, tiles);
    out = std::to_string(seat) + ";" + table_text::TileListText(tiles);
    return true;
}

bool MahTableState::SetSeatListText(const std::string& text, TileList SeatRecord::*list)
{
    Pieces pieces = table_text::Split(text, ";");
    TileList tiles;
    if (pieces.size() < 2 || !table_text::ReadTileList(pieces[1], tiles))
        return false;
    int16_t seat = 0;
    TextToInt16(pieces[0], seat);
    InsertSeat(seat).*list = std::move(tiles);
    return true;
}

// Mode 0: "0;seat;melds;hand;drawn"; mode 1: "1;seat;hidden melds;hand
// count;drawn count"; any other mode: "1;seat;win melds;0;0".
bool MahTableState::GetSeatText(int16_t seat, std::string& out, uint8_t mode) const
{
    if (!IsValidSeat(seat))
        return false;
    Pieces pieces{"", std::to_string(seat), "", "", ""};
    if (mode == 0) {
        pieces[0] = "0";
        GetMeldsText(seat, pieces[2], 0);
        GetHandText(seat, pieces[3], 0);
        GetDrawnTileText(seat, pieces[4], 0);
    } else if (mode == 1) {
        pieces[0] = "1";
        GetMeldsText(seat, pieces[2], 1);
        pieces[3] = std::to_string(GetHandCount(seat));
        pieces[4] = std::to_string(GetDrawnTileCount(seat));
    } else {
        pieces[0] = "1";
        MeldList win;
        GetWinMelds(seat, win);
        FormatMeldListText(win, pieces[2]);
        pieces[3] = pieces[4] = "0";
    }
    out = table_text::Join(pieces, ";");
    return true;
}

// Everything is read before anything is stored, so a text that fails part
// way leaves the seat as it was.
bool MahTableState::SetSeatText(const std::string& text)
{
    Pieces pieces = table_text::Split(text, ";");
    if (pieces.size() < 5)
        return false;
    const int32_t mode = table_text::ToInt(pieces[0]);
    const int16_t seat = table_text::ToInt16(pieces[1]);
    MeldList melds;
    TileList hand, drawn;
    if (!ReadMelds(pieces[2], melds))
        return false;
    if (mode == 0) {
        if (!table_text::ReadTileList(pieces[3], hand) || !ReadDrawnTile(pieces[4], drawn))
            return false;
    } else {
        hand = table_text::FaceDownTiles(table_text::ToByte(pieces[3]));
        drawn = table_text::FaceDownTiles(table_text::ToByte(pieces[4]));
    }
    SetMelds(seat, melds);
    SetHand(seat, hand);
    SetDrawnTiles(seat, drawn);
    return true;
}
