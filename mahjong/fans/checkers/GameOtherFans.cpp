/*
 * Answers the fans 1001 to 1009 from embedded generic checkers, the loaded groups or the table
 * state. The checkers hold no state of their own, so each answer follows from the evaluation under
 * way. Those that need the winner's seat for a table lookup take it from GetSeat, not from the
 * parameter.
 */
#include "mahjong/fans/checkers/GameOtherFans.h"

#include "mahjong/fans/MahFanCalc.h"
#include "mahjong/fans/checkers/SuitFans.h"
#include "mahjong/fans/checkers/WinCircumstanceFans.h"
#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/table/MahTableState.h"

std::int16_t GameSelfDrawnWildPair::Check(std::int16_t seat, std::uint8_t flag)
{
    return CheckEmbedded<SelfDrawnWildPair>(seat, flag);
}

// The result is a count, so a run of 2 answers 2.
std::int16_t GameWildDiscardRun::Check(std::int16_t seat, std::uint8_t flag)
{
    if (GetOwner()->GetWinPatternId() == 2)
        return 0;
    return CheckEmbedded<WildDiscardRunLength>(seat, flag);
}

std::int16_t MiddleTileWait::Check(std::int16_t, std::uint8_t)
{
    TileList claim;
    GetTableState()->GetClaimTile(GetSeat(), claim);
    // Exactly one claim tile is needed, which also makes front() valid below.
    if (claim.size() != 1)
        return 0;
    for (const MahMeld& group : AllGroups()) {
        // Index 1 is the middle face: a hand chow with faces 3, 4, 5 passes on a claimed 4, not on
        // a 3 or 5.
        if (group.type == MeldHandChow && group.faces.size() > 1 && group.faces[1] == claim.front())
            return 1;
    }
    return 0;
}

std::int16_t OneSuitOrHonours::Check(std::int16_t seat, std::uint8_t)
{
    return CheckEmbedded<OneSuitOnly>(seat, 1) != 0 || CheckEmbedded<OneSuitWithHonours>(seat, 1) != 0 ||
                   CheckEmbedded<AllHonourGroups>(seat, 1) != 0
               ? 1
               : 0;
}

std::int16_t AllPungsHand::Check(std::int16_t, std::uint8_t)
{
    // Without this test, a hand of another win pattern with no chow among its groups would pass.
    if (GetOwner()->GetWinPatternId() != 1)
        return 0;
    for (const MahMeld& group : AllGroups()) {
        if (group.type == MeldChow || group.type == MeldHandChow)
            return 0;
    }
    return 1;
}

std::int16_t OthersWithoutClaims::Check(std::int16_t, std::uint8_t)
{
    const MahTableState* table = GetTableState();
    const std::int16_t winner = GetSeat();
    const auto players = static_cast<std::int16_t>(table->GetPlayerCount());
    for (std::int16_t other = 0; other < players; ++other) {
        if (other == winner)
            continue;
        MeldList melds;
        table->GetMelds(other, melds);
        for (const MahMeld& meld : melds) {
            // Any other meld type counts against the fan, concealed kongs included.
            if (meld.type != MeldHonourSet)
                return 0;
        }
    }
    return 1;
}

std::int16_t NeverFan::Check(std::int16_t, std::uint8_t)
{
    return 0;
}

std::int16_t GameSelfDrawnWin::Check(std::int16_t, std::uint8_t)
{
    // 3 is the value GroupScan.h names kPhaseDraw, so a win in a kong phase answers 0.
    return Phase(0) == 3 ? 1 : 0;
}

std::int16_t GameAllSimples::Check(std::int16_t, std::uint8_t)
{
    const MahRuleEngine* rules = GetRuleEngine();
    for (const MahMeld& group : AllGroups()) {
        // Faces are read instead of tiles, so a wild tile is judged by the tile it stands for.
        for (const MahTile face : group.faces) {
            if (rules->IsHonourTile(face) || rules->IsRank1(face) || rules->IsRank9(face))
                return 0;
        }
    }
    return 1;
}
