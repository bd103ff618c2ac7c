/*
 * Values a win by setting up the moment before it on a new logic client and letting the client's
 * own win step judge it. The state first gets the rules, the wall, the melds and the hand, then
 * either a last discard or a draw, and only then is the win applied. The fans and their total are
 * read back from that same state.
 */
#include "tools/fan_score/WinValuation.h"

#include <memory>

#include "mahjong/fans/MahFanCalc.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/logic/LogicTypes.h"
#include "table/client/logic/MahLogicClient.h"
#include "table/game/GameLogicClient.h"
#include "table/game/GameRuleSetup.h"

namespace {

constexpr std::int16_t kWinner = 0;
constexpr std::int16_t kDiscarder = 3;
// The client's wall holds face-down tiles; a few are enough for a draw.
constexpr size_t kWallTiles = 20;

// Searches from the last meld back, so an added kong listed after a concealed one decides the
// phase. Zero means that there is no kong, which ValueWin reports as an error.
std::uint8_t KongPhase(const MeldList& melds)
{
    for (auto it = melds.rbegin(); it != melds.rend(); ++it) {
        if (it->type == MeldExposedKong)
            return kPhaseExposedKong;
        if (it->type == MeldConcealedKong)
            return kPhaseConcealedKong;
        if (it->type == MeldAddedKong)
            return kPhaseAddedKong;
    }
    return 0;
}

}  // namespace

bool ValueWin(const WinRequest& request, WinValue* value, std::string* why)
{
    *value = WinValue{};
    std::unique_ptr<MahLogicClient> client(CreateGameLogicClient());
    if (!client || !SetupGameRules(*client)) {
        *why = "the game's rules could not be set up";
        return false;
    }
    client->ResetForNewHand();
    MahTableState& s = *client->GetTableState();
    s.SetDealer(0);
    s.SetWall(TileList(kWallTiles, kFaceDownTile));
    s.SetMelds(kWinner, request.melds);
    s.SetHand(kWinner, request.hand);
    client->SortHand(kWinner);
    s.PushPhase(kPhaseDiscard);
    // On a discard the winning tile is not put into the hand: it is recorded as the last discard
    // of another seat, and the hand keeps its tiles as requested.
    if (request.way == WinWay::kDiscard) {
        s.SetLastDiscard(request.tile);
        s.SetLastDiscarder(kDiscarder);
        s.SetCurrentSeat(kWinner);
    } else {
        s.SetCurrentSeat(kWinner);
        if (request.way == WinWay::kKongDraw) {
            const std::uint8_t phase = KongPhase(request.melds);
            if (phase == 0) {
                *why = "a kong draw without a kong";
                return false;
            }
            s.PushPhase(phase);
            s.DrawReplacementTile();
        } else {
            s.DrawNextTile();
        }
        // The wall was filled with face-down tiles only, so the tile really drawn has to be named
        // from the request.
        if (client->DrawTile(kWinner, request.tile) != kActionOk) {
            *why = "the draw was refused";
            return false;
        }
    }
    if (client->ApplyWin(kWinner) != kActionOk) {
        *why = "no winning hand";
        return false;
    }
    s.GetWinFans(kWinner, value->fans);
    const MahFanCalc& calc = *client->GetFanCalc();
    // Points are stored at the same index as their fan and are not multiplied by its count.
    for (const FanCount& fan : value->fans)
        value->points.push_back(calc.GetFanPoints(fan.fanId));
    value->total = static_cast<std::int32_t>(s.GetWinFanTotal(kWinner));
    return true;
}
