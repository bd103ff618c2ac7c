/*
 * Turns a table state into text lines for scripts and comparisons. TableStateLines walks the two
 * name tables and asks TableStateField for each value, reusing one string. With four players that
 * gives 9 lines for each seat and 3 for the table, 39 in all.
 */
#include "table/game/automation/TableStateText.h"

#include <map>

#include "mahjong/rules/table/MahTableState.h"

namespace {

// The order here is the order of the output. A name added here also needs a branch in
// TableStateField, or TableStateLines leaves its line out without a word.
const char* const kSeatFields[] = {"hand", "drawn", "melds", "discards", "flowers", "fans", "finish", "total",
                                   "offer"};
const char* const kTableFields[] = {"wall", "phase", "current"};

}  // namespace

bool IsSeatField(const std::string& field)
{
    for (const char* f : kSeatFields)
        if (field == f)
            return true;
    return false;
}

bool TableStateField(const MahTableState& s, const std::string& field, int seat, std::string* text)
{
    const auto s16 = static_cast<int16_t>(seat);
    std::string& got = *text;
    // Cleared first, since the caller's string may still hold the previous field and the fans
    // branch appends to it.
    got.clear();
    if (field == "hand")
        s.GetHandText(s16, got, 0);
    else if (field == "drawn")
        s.GetDrawnTileText(s16, got, 0);
    else if (field == "melds")
        s.GetMeldsText(s16, got, 0);
    else if (field == "discards")
        s.GetDiscardsText(s16, got);
    else if (field == "flowers")
        s.GetSeatFlowersText(s16, got);
    else if (field == "fans") {
        FanCountList fans;
        s.GetWinFans(s16, fans);
        // Each fan is written as id, x and count, parted by commas: fan 12 once and fan 30 twice
        // give "12x1,30x2".
        for (const FanCount& f : fans)
            got += (got.empty() ? "" : ",") + std::to_string(f.fanId) + "x" + std::to_string(f.count);
    } else if (field == "finish")
        got = std::to_string(s.GetFinishOrder(s16));
    else if (field == "total")
        got = std::to_string(s.GetWinFanTotal(s16));
    else if (field == "offer") {
        // The actions the server offers the seat, so a script can wait for
        // an offer before it clicks: a click ahead of it sends nothing.
        std::map<int16_t, ActionMask> offered;
        s.GetOfferedActionMap(offered);
        const auto it = offered.find(s16);
        // A seat missing from the map has no offer and reads as 0; otherwise the action mask is
        // written in decimal.
        got = std::to_string(it == offered.end() ? 0 : it->second);
    }
    else if (field == "wall")
        got = std::to_string(s.GetWallCount());
    else if (field == "phase")
        got = std::to_string(s.GetPhase(0));
    else if (field == "current")
        got = std::to_string(s.GetCurrentSeat());
    else
        return false;
    // An empty text still counts as success; false means only that the field name is unknown.
    return true;
}

std::vector<std::string> TableStateLines(const MahTableState& state, int playerCount)
{
    std::vector<std::string> lines;
    std::string text;
    // All fields of seat 0 come before those of seat 1. An empty text adds no trailing space, so a
    // seat without melds gives "melds 2".
    for (int seat = 0; seat < playerCount; ++seat)
        for (const char* field : kSeatFields)
            if (TableStateField(state, field, seat, &text))
                lines.push_back(std::string(field) + " " + std::to_string(seat) + (text.empty() ? "" : " " + text));
    // Table fields ignore the seat, so the 0 is only a filler.
    for (const char* field : kTableFields)
        if (TableStateField(state, field, 0, &text))
            lines.push_back(std::string(field) + " " + text);
    return lines;
}
