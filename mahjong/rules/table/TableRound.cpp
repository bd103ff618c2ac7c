/*
 * Holds the state of the running round in the shared record behind Data(): round values, wind and
 * dealer, the phase history, the last tiles and seats involved, the table discards and a text.
 * Apart from the round wind, the numeric values are stored without a range check, so callers must
 * pass sensible ones. The phase history runs newest first, and its front entry selects which of
 * the stored tiles the claim-tile lookup reports.
 */
#include "mahjong/rules/table/MahTableState.h"
#include "mahjong/rules/table/TableText.h"

void MahTableState::SetAuxValue(uint16_t v) { Data().auxValue = v; }
uint16_t MahTableState::GetAuxValue() const { return Data().auxValue; }

void MahTableState::SetRoundValue5(uint32_t v) { Data().roundValue5 = v; }
uint32_t MahTableState::GetRoundValue5() const { return Data().roundValue5; }

bool MahTableState::SetRoundValue1(uint32_t v)
{
    Data().roundValue1 = v;
    return true;
}
uint32_t MahTableState::GetRoundValue1() const { return Data().roundValue1; }

bool MahTableState::SetRoundValue2(uint32_t v)
{
    Data().roundValue2 = v;
    return true;
}
uint32_t MahTableState::GetRoundValue2() const { return Data().roundValue2; }

bool MahTableState::SetRoundValue3(uint32_t v)
{
    Data().roundValue3 = v;
    return true;
}
uint32_t MahTableState::GetRoundValue3() const { return Data().roundValue3; }

bool MahTableState::SetRoundValue4(uint16_t v)
{
    Data().roundValue4 = v;
    return true;
}
uint16_t MahTableState::GetRoundValue4() const { return Data().roundValue4; }

// Takes just the bytes 'A' to 'D'; anything else, such as the number 0, is refused and the earlier
// wind stays.
bool MahTableState::SetRoundWind(uint8_t wind)
{
    if (wind < 'A' || wind > 'D')
        return false;
    Data().roundWind = wind;
    return true;
}
uint8_t MahTableState::GetRoundWind() const { return Data().roundWind; }

bool MahTableState::SetDealer(uint16_t seat)
{
    Data().dealer = seat;
    return true;
}
uint16_t MahTableState::GetDealer() const { return Data().dealer; }

bool MahTableState::SetBaseScore(uint32_t v)
{
    Data().baseScore = v;
    return true;
}
uint32_t MahTableState::GetBaseScore() const { return Data().baseScore; }

// A lower bound takes effect gradually: one push removes at most one entry.
void MahTableState::SetPhaseHistoryLimit(uint32_t limit) { Data().phaseLimit = limit; }

void MahTableState::ClearPhases() { Data().phases.clear(); }

// The newest code goes in front and the oldest falls off the back. With limit 3 and history 4, 2,
// 1, pushing 3 gives 3, 4, 2, 1 and then 3, 4, 2. With limit 0 and an empty history the new code
// is dropped at once.
bool MahTableState::PushPhase(uint8_t code)
{
    TileList& phases = Data().phases;
    phases.insert(phases.begin(), code);
    if (phases.size() > Data().phaseLimit)
        phases.pop_back();
    return true;
}

// Index 0 is the current phase. An index outside the history gives 0, which cannot be told from a
// stored 0.
uint8_t MahTableState::GetPhase(int index) const
{
    const TileList& phases = Data().phases;
    if (index < 0 || static_cast<size_t>(index) >= phases.size())
        return 0;
    return phases[static_cast<size_t>(index)];
}

// Takes the list whole, newest first, without cutting it to the limit: five entries under limit 3
// stay five, and are still five after the next push.
bool MahTableState::SetPhaseHistory(const TileList& phases)
{
    Data().phases = phases;
    return true;
}

bool MahTableState::GetPhaseHistory(TileList& out) const
{
    out = Data().phases;
    return true;
}

// Reported as the claim tile while the current phase is 1.
bool MahTableState::SetFlowerTile(uint8_t v)
{
    Data().flowerTile = v;
    return true;
}
uint8_t MahTableState::GetFlowerTile() const { return Data().flowerTile; }

// Reported as the claim tile in phase 2; set it together with the last discarder, who is left out
// of that claim.
bool MahTableState::SetLastDiscard(uint8_t v)
{
    Data().lastDiscard = v;
    return true;
}
uint8_t MahTableState::GetLastDiscard() const { return Data().lastDiscard; }

bool MahTableState::SetLastDrawnTile(uint8_t v)
{
    Data().lastDrawnTile = v;
    return true;
}
uint8_t MahTableState::GetLastDrawnTile() const { return Data().lastDrawnTile; }

bool MahTableState::SetLastDrawPosition(int16_t v)
{
    Data().lastDrawPosition = v;
    return true;
}
int16_t MahTableState::GetLastDrawPosition() const { return Data().lastDrawPosition; }

// Serves phases 6, 7 and 8 alike as the claim tile.
bool MahTableState::SetKongTile(uint8_t v)
{
    Data().kongTile = v;
    return true;
}
uint8_t MahTableState::GetKongTile() const { return Data().kongTile; }

bool MahTableState::SetLastDiscarder(int16_t seat)
{
    Data().lastDiscarder = seat;
    return true;
}
int16_t MahTableState::GetLastDiscarder() const { return Data().lastDiscarder; }

// Decides who gets the last drawn tile in phase 3 and who is left out of the claim in phases 1, 6,
// 7 and 8.
bool MahTableState::SetCurrentSeat(int16_t seat)
{
    Data().currentSeat = seat;
    return true;
}
int16_t MahTableState::GetCurrentSeat() const { return Data().currentSeat; }

void MahTableState::ClearTableDiscards() { Data().tableDiscards.clear(); }

int MahTableState::GetTableDiscardCount() const
{
    return static_cast<int>(Data().tableDiscards.size());
}

// The parser writes straight into the stored list, and its result is passed on as it is.
bool MahTableState::SetTableDiscardsText(const std::string& text)
{
    return table_text::ReadTileList(text, Data().tableDiscards);
}

bool MahTableState::SetTableDiscards(const TileList& tiles)
{
    Data().tableDiscards = tiles;
    return true;
}

bool MahTableState::GetTableDiscardsText(std::string& out) const
{
    out = table_text::TileListText(Data().tableDiscards);
    return true;
}

bool MahTableState::GetTableDiscards(TileList& out) const
{
    out = Data().tableDiscards;
    return true;
}

bool MahTableState::AddTableDiscard(MahTile tile)
{
    Data().tableDiscards.push_back(tile);
    return true;
}

void MahTableState::SetEndKind(uint8_t kind) { Data().endKind = kind; }
uint8_t MahTableState::GetEndKind() const { return Data().endKind; }

// Scans upward from seat 0, so the lowest seat wins if several share an order; -1 means that no
// seat has it.
int16_t MahTableState::FindSeatByFinishOrder(uint8_t order) const
{
    for (int16_t seat = 0; seat < static_cast<int16_t>(GetPlayerCount()); ++seat)
        if (GetFinishOrder(seat) == order)
            return seat;
    return -1;
}

void MahTableState::SetTableText(const std::string& text) { Data().tableText = text; }
void MahTableState::GetTableText(std::string& out) const { out = Data().tableText; }

void MahTableState::AppendTableText(const std::string& piece)
{
    std::string& text = Data().tableText;
    // The separator goes between pieces and not before the first: "a" then "b" gives "a;b". An
    // empty piece added to "a" gives "a;".
    if (!text.empty())
        text += ";";
    text += piece;
}
