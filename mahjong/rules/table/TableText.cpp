/*
 * Turns state text into pieces, numbers and tile lists and back, mostly by wrapping helpers that
 * fill an out parameter so that they return a value. Tile codes are checked on reading, not on
 * writing.
 */
#include "mahjong/rules/table/TableText.h"

#include "mahjong/rules/TileText.h"
#include "ui/controls/StrUtil.h"

namespace table_text {

Pieces Split(const std::string& text, const char* separator)
{
    Pieces pieces;
    StrUtil::Split(text, separator, pieces);
    return pieces;
}

std::string Join(const Pieces& pieces, const char* separator)
{
    std::string out;
    StrUtil::Join(pieces, separator, out);
    return out;
}

int32_t ToInt(const std::string& text) { return StrUtil::ToInt(text); }

bool ReadTileNumbers(const std::string& text, const char* separator, TileList& out)
{
    // Collected apart so that a late failure leaves out alone: "5,200" is refused at 200 and the 5
    // is dropped too. An empty piece reads as 0, so "5,,6" gives 5, 0, 6.
    TileList tiles;
    for (const std::string& piece : Split(text, separator)) {
        int32_t code = ToInt(piece);
        if (code < 0 || code >= kTileCodeCount)
            return false;
        tiles.push_back(static_cast<MahTile>(code));
    }
    out = std::move(tiles);
    return true;
}

bool ReadTileList(const std::string& text, TileList& out)
{
    return ReadTileNumbers(text, "'", out);
}

std::string TileNumbersText(const TileList& tiles, const char* separator)
{
    std::string out;
    JoinNumbers(tiles, separator, out);
    return out;
}

std::string TileListText(const TileList& tiles)
{
    std::string out;
    FormatTileList(tiles, out);
    return out;
}

TileList FaceDownTiles(size_t n) { return TileList(n, kFaceDownTile); }

} // namespace table_text
