#pragma once
// What a player-area widget shows, read back for the table client's tests:
// the tile codes of its rows and melds, and the text form the scenarios and
// the refused-record checks compare.

#include <cstdio>
#include <string>
#include <vector>

#include "ui/controls/mahjong/CombMahUI.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/PlayerMahUI.h"

// The entries of a row (both groups, in display order).
inline MahTileList RowEntries(const HandMahUI* row)
{
    MahTileEntry buffer[64];
    uint8_t count = 0;
    if (row)
        row->GetAllTiles(buffer, 64, &count);
    return MahTileList(buffer, buffer + count);
}

inline std::vector<uint8_t> EntryCodes(const MahTileList& entries)
{
    std::vector<uint8_t> out;
    for (const MahTileEntry& e : entries)
        out.push_back(e.code);
    return out;
}

inline std::string HexCodes(const MahTileList& entries)
{
    std::string out;
    char buf[4];
    for (const MahTileEntry& e : entries) {
        std::snprintf(buf, sizeof buf, "%s%02x", out.empty() ? "" : " ", e.code);
        out += buf;
    }
    return out;
}

// One row of an area as text: "main", "single", "meldN" (its shown tiles),
// or "shown" (1 when the area is visible).
inline std::string AreaRowText(const PlayerMahUI* area, const std::string& row)
{
    if (!area)
        return "no area";
    if (row == "main")
        return HexCodes(RowEntries(area->GetMainHand()));
    if (row == "single")
        return HexCodes(RowEntries(area->GetSecondHand()));
    if (row == "shown")
        return std::to_string(area->IsVisible());
    if (row.rfind("meld", 0) == 0) {
        size_t i = std::stoul(row.substr(4));
        return i < area->Melds().size() ? HexCodes(area->Melds()[i]->GetMeld().list1) : "no meld";
    }
    return "unknown row " + row;
}

// Everything the area shows, for "nothing changed" checks.
inline std::string AreaText(const PlayerMahUI* area)
{
    if (!area)
        return "-";
    std::string out = AreaRowText(area, "shown") + "|" + AreaRowText(area, "main") + "|" +
                      AreaRowText(area, "single");
    for (const CombMahUI* m : area->Melds())
        out += "|" + std::to_string(m->GetMeld().kind) + ":" + HexCodes(m->GetMeld().list1);
    return out;
}
