// Feeds arbitrary text to every text import of the table state, then writes
// every text form back out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "mahjong/rules/table/MahTableState.h"

// Results are ignored, so an input fails only by a crash, a hang or a sanitizer report. All
// imports work on one state, and each meets what the earlier ones left behind.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Built with the size, so zero bytes inside the input stay part of the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    MahTableState s;
    s.SetWallLayout("34,34,34,34");
    s.SetRuleEntriesText(text);
    s.SetWallText(text);
    s.SetSkipPositionsAText(text);
    s.SetSkipPositionsBText(text);
    s.SetWallStateText(text);
    s.SetWildContextText(text);
    s.SetTableValuesText(text);
    s.SetRoundValuesText(text);
    s.SetRuleOptionsText(text);
    s.SetSeatText(text);
    s.SetMeldsText(1, text);
    s.SetSeatFlowersText(text);
    s.SetSeatDrawsText(text);
    // The per-seat imports take a seat from the first byte, out of range too.
    const int16_t seat = size ? static_cast<int16_t>(data[0] % 7) - 1 : 0;
    s.SetRuleEntryText(text);
    s.SetPhaseHistoryText(text);
    s.SetHandText(seat, text);
    s.SetDrawnTileText(seat, text);
    s.SetDiscardsText(text);
    s.SetDiscardsOnTableText(text);
    s.SetTableDiscardsText(text);
    // Drawing after the imports runs the position stepping on whatever wall, positions and skip
    // lists the text has set.
    s.DrawNextTile();
    s.DrawReplacementTile();
    std::string out;
    std::vector<TileList> groups;
    s.ParseTileGroups(groups);
    s.GetWallPictureText(out);
    for (int16_t mode = 0; mode < 4; ++mode)
        s.GetWallStateText(mode, out);
    for (int16_t seat = 0; seat < 4; ++seat)
        s.GetSeatText(seat, out, 0);
    s.GetTableValuesText(1, out);
    s.GetRuleEntriesText(out);
    // Here seat is again the value from the first byte, used as the number of a rule entry; the
    // loop above had a seat of its own.
    s.GetRuleEntryText(seat, out);
    s.GetPhaseHistoryText(out);
    s.GetTableDiscardsText(out);
    for (int16_t each = -1; each < 5; ++each) {
        s.GetHandText(each, out, 0);
        s.GetDrawnTileText(each, out, 1);
        s.GetDiscardsText(each, out);
        s.GetDiscardsOnTableText(each, out);
    }
    // libFuzzer expects 0 for an input it may keep in its corpus.
    return 0;
}
