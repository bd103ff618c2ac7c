#include "table/game/GameRuleSetup.h"

#include "mahjong/fans/GameFanRegistration.h"
#include "mahjong/fans/MahFanCalc.h"
#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/logic/MahLogicClient.h"

void SetupGameRules(MahTableState& state, MahRuleEngine& engine, MahFanCalc* fans)
{
    // 136 tiles: the three suits, the winds and the dragons; no flowers.
    for (int kind = 1; kind <= 5; ++kind)
        engine.AddStandardKindTiles(kind);
    state.AddWinPattern(1); // pair and sets
    state.AddWinPattern(2); // seven pairs
    // Runs only in the suits: no wind or dragon chows.
    for (std::uint8_t kind = 1; kind <= 3; ++kind)
        state.AddKindChowCombos(kind);
    for (std::uint8_t kind = 1; kind <= 5; ++kind)
        state.AddKindPungCombos(kind);
    for (std::uint8_t kind = 1; kind <= 5; ++kind)
        state.AddKindKongCombos(kind);
    state.SetWallLayout("34,34,34,34");

    // Rule options in the game's order; every other option keeps its default
    // (wins on another seat's discard, no robbing of exposed or concealed
    // kongs, no claims on wild tiles, no substitute chows).
    state.SetHandSize(14);
    state.SetReservedWallTiles(14);
    state.SetRuleOption21(0);
    state.SetChowAllowed(1);
    state.SetPungAllowed(1);
    state.SetConcealedKongAllowed(1);
    state.SetExposedKongAllowed(1);
    state.SetAddedKongAllowed(1);
    state.SetKongAfterClaimAllowed(1);
    state.SetRuleOption14(1);
    state.SetRobAddedKongAllowed(1);
    state.SetDealerStaysOnNoWinner(0);
    state.SetRuleOption19(0);
    state.SetRuleOption20(0);
    state.SetDeclareReadyAllowed(0);
    state.SetRuleOption12(0);
    state.SetRuleOption11(0);
    state.SetNoWinOnWildDiscard(1);

    if (fans)
        RegisterGameFans(*fans);
}

bool SetupGameRules(MahLogicClient& client)
{
    if (!client.IsReady())
        return false;
    SetupGameRules(*client.GetTableState(), *client.GetRuleEngine(), client.GetFanCalc());
    // The claim maps and the decompositions' set maps come from the lists
    // just set; the hand-start reset rebuilds them, but a client that joins
    // after that notice must not play with empty maps until the next hand.
    client.RebuildClaimMaps();
    return true;
}
