#include "mahjong/rules/TileText.h"
#include "mahjong/rules/table/MahTableState.h"
#include "mahjong/rules/table/TableText.h"

// Rule entry: "key;tile,tile,...;value". Entries of the whole map are joined
// by "|" in key order.

bool MahTableState::GetRuleEntryText(int32_t key, std::string& out) const
{
    RuleEntry entry;
    if (!GetRuleEntry(key, entry) || entry.tiles.empty())
        return false;
    out = std::to_string(key) + ";" + table_text::TileNumbersText(entry.tiles, ",") + ";"
        + std::to_string(entry.value);
    return true;
}

bool MahTableState::SetRuleEntryText(const std::string& text)
{
    table_text::Pieces pieces = table_text::Split(text, ";");
    RuleEntry entry;
    if (pieces.size() < 3 || !table_text::ReadTileNumbers(pieces[1], ",", entry.tiles))
        return false;
    entry.value = table_text::ToInt(pieces[2]);
    return SetRuleEntry(table_text::ToInt(pieces[0]), entry);
}

// An entry that cannot be written (no tiles) leaves an empty piece.
bool MahTableState::GetRuleEntriesText(std::string& out) const
{
    table_text::Pieces pieces;
    for (const auto& [key, entry] : Data().ruleEntries) {
        pieces.emplace_back();
        GetRuleEntryText(key, pieces.back());
    }
    out = table_text::Join(pieces, "|");
    return true;
}

// Pieces that are refused (such as the empty piece of an entry without tiles)
// are skipped.
bool MahTableState::SetRuleEntriesText(const std::string& text)
{
    ClearRuleEntries();
    for (const std::string& piece : table_text::Split(text, "|"))
        SetRuleEntryText(piece);
    return true;
}

// "wild,wild,...;substitute,...".
bool MahTableState::GetWildContextText(std::string& out) const
{
    WildContext context;
    GetWildContext(context);
    FormatWildContextText(context, out);
    return true;
}

bool MahTableState::SetWildContextText(const std::string& text)
{
    table_text::Pieces pieces = table_text::Split(text, ";");
    WildContext context;
    if (pieces.size() < 2 || !table_text::ReadTileNumbers(pieces[0], ",", context.wildTiles)
        || !table_text::ReadTileNumbers(pieces[1], ",", context.substituteTiles))
        return false;
    SetWildContext(context);
    return true;
}

// Newest first; reading pushes the pieces in text order, so the last piece
// becomes the current phase and a written history reads back reversed.
bool MahTableState::GetPhaseHistoryText(std::string& out) const
{
    out = table_text::TileNumbersText(Data().phases, ",");
    return true;
}

bool MahTableState::SetPhaseHistoryText(const std::string& text)
{
    ClearPhases();
    for (const std::string& piece : table_text::Split(text, ","))
        PushPhase(table_text::ToByte(piece));
    return true;
}
