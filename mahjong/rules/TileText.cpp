/*
 * Turns tiles, melds and wild-tile contexts into text and back. Everything goes through one pair
 * of helpers, JoinNumbers and ParseNumberList, and the larger forms only choose separators and put
 * the pieces together. Each level has its own separator, so splitting at an outer one never cuts
 * an inner list: apostrophes inside a meld's tile lists, dots between its fields and commas
 * between melds.
 */
#include "mahjong/rules/TileText.h"

#include "ui/controls/StrUtil.h"

bool FormatNumbers(const TileList& list, std::vector<std::string>& out)
{
    std::vector<std::string> texts;
    texts.reserve(list.size());
    // Tiles are written as decimal codes, so 0x11 becomes 17.
    for (MahTile t : list)
        texts.push_back(std::to_string(static_cast<unsigned>(t)));
    out = std::move(texts);
    return true;
}

bool JoinNumbers(const TileList& list, std::string_view separator, std::string& out)
{
    std::vector<std::string> texts;
    FormatNumbers(list, texts);
    StrUtil::Join(texts, separator, out);
    return true;
}

bool ParseNumberList(std::string_view text, std::string_view separator, TileList& out)
{
    std::vector<std::string> pieces;
    StrUtil::Split(text, separator, pieces);
    TileList tiles;
    tiles.reserve(pieces.size());
    for (const std::string& piece : pieces)
        tiles.push_back(static_cast<MahTile>(StrUtil::ToInt(piece)));
    out = std::move(tiles);
    return true;
}

bool FormatTileList(const TileList& list, std::string& out)
{
    return JoinNumbers(list, "'", out);
}

bool ParseTileList(std::string_view text, TileList& out)
{
    return ParseNumberList(text, "'", out);
}

bool FormatMeldText(const MahMeld& meld, std::string& out)
{
    std::string tiles;
    std::string claimed;
    FormatTileList(meld.tiles, tiles);
    FormatTileList(meld.claimed, claimed);
    // The faces are not written. The seat keeps its sign, so -1 is written as it stands.
    out = tiles + "." + claimed + "." + StrUtil::Format("%d", meld.sourceSeat) + "."
          + StrUtil::Format("%d", meld.type);
    return true;
}

bool ParseMeldText(std::string_view text, MahMeld& meld)
{
    std::vector<std::string> pieces;
    StrUtil::Split(text, ".", pieces);
    // Tested before any field is assigned, so a refused text cannot leave the meld half read.
    if (pieces.size() != 4)
        return false;
    ParseTileList(pieces[0], meld.tiles);
    ParseTileList(pieces[1], meld.claimed);
    meld.sourceSeat = static_cast<std::int16_t>(StrUtil::ToInt(pieces[2]));
    meld.type = static_cast<std::uint8_t>(StrUtil::ToInt(pieces[3]));
    // The text has no field for the faces, so they start as a copy of the tiles just read; this
    // must follow the parsing of the tiles.
    meld.faces = meld.tiles;
    return true;
}

bool FormatMeldListText(const MeldList& melds, std::string& out)
{
    // One string for each meld is made beforehand, because FormatMeldText writes into an existing
    // string.
    std::vector<std::string> texts(melds.size());
    for (std::size_t i = 0; i < melds.size(); ++i)
        FormatMeldText(melds[i], texts[i]);
    StrUtil::Join(texts, ",", out);
    return true;
}

bool FormatWildContextText(const WildContext& context, std::string& out)
{
    std::string wild;
    std::string substitutes;
    // Commas separate tiles here, unlike the apostrophes of a meld, so this text needs its own
    // reader.
    JoinNumbers(context.wildTiles, ",", wild);
    JoinNumbers(context.substituteTiles, ",", substitutes);
    out = wild + ";" + substitutes;
    return true;
}

bool ParseWildContextText(std::string_view text, WildContext& context)
{
    std::vector<std::string> pieces;
    StrUtil::Split(text, ";", pieces);
    // Pieces after the second are ignored. 53;83 gives the wild tile 0x35 and the substitute 0x53.
    if (pieces.size() < 2)
        return false;
    ParseNumberList(pieces[0], ",", context.wildTiles);
    ParseNumberList(pieces[1], ",", context.substituteTiles);
    return true;
}

// The result is true whatever the text holds, so it cannot be used to detect text without a
// number.
bool TextToInt16(std::string_view text, std::int16_t& out)
{
    out = static_cast<std::int16_t>(StrUtil::ToInt(text));
    return true;
}
