#include "table/client/logic/SelfDrawValuation.h"

#include "mahjong/rules/table/MahTableState.h"
#include "table/client/logic/LogicTypes.h"

SelfDrawValuation::SelfDrawValuation(MahTableState& state, std::int16_t seat)
    : m_state(state)
{
    // Only a draw by this very seat is valued on the table's last drawn tile.
    if (state.GetEndKind() == kSeatNoWinner || state.GetPhase(0) != kPhaseDraw ||
        state.GetCurrentSeat() != seat)
        return;
    TileList drawn;
    state.GetDrawnTile(seat, drawn);
    if (drawn.size() != 1 || drawn.front() == state.GetLastDrawnTile())
        return;
    m_saved = state.GetLastDrawnTile();
    m_active = true;
    state.SetLastDrawnTile(drawn.front());
}

SelfDrawValuation::~SelfDrawValuation()
{
    if (m_active)
        m_state.SetLastDrawnTile(m_saved);
}
