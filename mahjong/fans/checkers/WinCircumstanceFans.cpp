/*
 * Scores three win circumstances from the table's phases, the last drawn tile and the hand's
 * groups, where the run of wild discards is read only once the self-drawn wild pair check has
 * passed.
 */
#include "mahjong/fans/checkers/WinCircumstanceFans.h"

#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/TileList.h"
#include "mahjong/rules/table/MahTableState.h"

namespace {

constexpr std::uint8_t kPhaseDraw = 3;

bool IsKongPhase(std::uint8_t phase)
{
    return phase >= 6 && phase <= 8;
}

} // namespace

std::int16_t KongReplacementWin::Check(std::int16_t, std::uint8_t)
{
    return IsKongPhase(Phase(1)) && Phase(0) == kPhaseDraw ? 1 : 0;
}

std::int16_t WildDiscardRunLength::Check(std::int16_t seat, std::uint8_t)
{
    if (CheckEmbedded<SelfDrawnWildPair>(seat, 1) == 0)
        return 0;
    TileList run;
    GetTableState()->GetWildDiscardRun(seat, run);
    return static_cast<std::int16_t>(run.size());
}

std::int16_t SelfDrawnWildPair::Check(std::int16_t, std::uint8_t)
{
    if (Phase(0) != kPhaseDraw)
        return 0;
    const MahTile drawn = GetTableState()->GetLastDrawnTile();
    const WildContext wild = TableWildContext();
    for (const MahMeld& group : AllGroups()) {
        if (group.type != MeldPair && group.type != MeldWildPair)
            continue;
        TileList rest = group.tiles;
        // The tile left beside the drawn one must be wild, so a drawn wild tile paired with a
        // plain tile does not count; working on a copy leaves the group intact.
        if (RemoveTile(rest, drawn) && !rest.empty() && GetRuleEngine()->IsWildTile(rest.front(), wild))
            return 1;
    }
    return 0;
}
