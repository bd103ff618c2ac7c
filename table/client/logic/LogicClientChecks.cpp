// The turn checks of the logic client: win, flower, discard, draw and
// waiting-hand declaration. Every check changes nothing; the first failing
// test decides the answer, so the order of the tests matters.

#include "table/client/logic/MahLogicClient.h"

#include "mahjong/fans/MahFanCalc.h"
#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/logic/SelfDrawValuation.h"

bool MahLogicClient::IsActionOffered(std::int16_t seat, ActionMask mask) const
{
    if (SeatGate(seat) != kActionOk)
        return false;
    // Zero means nothing is offered. One shared bit is enough for a true answer, so a mask that
    // joins several actions asks whether at least one of them is offered.
    ActionMask offered = 0;
    GetTableState()->GetOfferedActions(seat, offered);
    return (offered & mask) != 0;
}

// Asks first about the seat's own state, then whether the phase lets this seat win, and only then
// about the tiles. A seat barred for several reasons reports the first one met.
ActionResult MahLogicClient::CanWin(std::int16_t seat)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    MahTableState& s = *GetTableState();
    if (s.GetSeatFlag1(seat))
        return kActionAlreadyActed;
    if (s.GetWinBarred(seat))
        return kActionRuleOff;
    if (s.GetReadyDeclared(seat))
        return kActionWrongPhase;

    bool wildTest = true;
    switch (CurrentPhase()) {
    case kPhaseDraw:
        // On a draw only the seat whose turn it is can win; in the kong and flower phases below it
        // is the other way round.
        if (seat != s.GetCurrentSeat())
            return kActionWrongSeat;
        wildTest = false; // a win on the own draw may rest on a wild tile
        break;
    case kPhaseDiscard: {
        if (!s.GetWinOnOthersTileAllowed())
            return kActionWinKindOff;
        if (seat == s.GetLastDiscarder())
            return kActionWrongSeat;
        const MahTile discard = s.GetLastDiscard();
        // A declined win is remembered together with its tile, so the refusal applies to this
        // discard and not to a different one.
        if (s.HasDeclinedWin(seat, discard))
            return kActionDeclined;
        WildContext wild;
        s.GetWildContext(wild);
        if (s.GetNoWinOnWildDiscard() && GetRuleEngine()->IsWildTile(discard, wild))
            return kActionWildClaim;
        break;
    }
    case kPhaseExposedKong:
    case kPhaseConcealedKong:
    case kPhaseAddedKong: {
        // Each kind of kong has its own rule switch for being robbed, and the seat on turn cannot
        // win in these phases.
        const std::uint8_t phase = CurrentPhase();
        const bool allowed = phase == kPhaseExposedKong   ? s.GetRobExposedKongAllowed()
                             : phase == kPhaseConcealedKong ? s.GetRobConcealedKongAllowed()
                                                            : s.GetRobAddedKongAllowed();
        if (!allowed)
            return kActionWinKindOff;
        if (seat == s.GetCurrentSeat())
            return kActionWrongSeat;
        break;
    }
    case kPhaseFlower:
        if (seat == s.GetCurrentSeat())
            return kActionWrongSeat;
        break;
    default:
        return kActionWrongPhase;
    }
    // This comes before the decomposition test, so a hand that would fail both is answered with
    // kActionWildAlone.
    if (wildTest && IsWildWaitingAlone(seat))
        return kActionWildAlone;
    if (!HasWinningDecomposition(seat))
        return kActionNoDecomposition;
    // The option is stored unsigned but compared signed: a negative value
    // keeps the extra test off.
    if (static_cast<std::int32_t>(s.GetRuleOption2()) > 1 && ExtraWinRefusal(seat))
        return kActionExtraRefusal;
    return kActionOk;
}

// Tells whether the hand would already be complete apart from one wild tile, in which case nearly
// any tile would finish it. CanWin skips this for a win on the own draw.
bool MahLogicClient::IsWildWaitingAlone(std::int16_t seat)
{
    if (SeatGate(seat) != kActionOk)
        return false;
    MahTableState& s = *GetTableState();
    const MahRuleEngine& engine = *GetRuleEngine();
    TileList hand;
    s.GetHand(seat, hand);
    WildContext wild;
    s.GetWildContext(wild);
    TileCountArray counts{};
    std::uint8_t wilds = 0;
    engine.BuildTileCounts(hand, wild, counts, wilds);
    // Leaving here also keeps the number of remaining wild tiles from becoming -1. With 13 tiles
    // and one wild, the other 12 must form sets unaided; with two wilds, one may still help.
    if (wilds == 0)
        return false;
    // With one wild tile set aside, the rest already passes the shape test:
    // a win on another seat's tile would rest on that wild tile alone.
    const int rest = wilds - 1;
    // The rule option on honour chows selects the test, so sets made of different honours count
    // only where the table allows them.
    const bool standard = s.GetHonourChowsAllowed() ? engine.IsAllSetsWithHonourSets(counts, rest)
                                                    : engine.IsAllSets(counts, rest);
    if (standard)
        return true;
    // Seven pairs needs a fully concealed hand, so a single meld already rules it out.
    return s.GetMeldCount(seat) == 0 && engine.IsSevenPairs(counts, rest);
}

bool MahLogicClient::HasWinningDecomposition(std::int16_t seat)
{
    // Without a fan calculator the answer is false, which CanWin reports as
    // kActionNoDecomposition.
    if (SeatGate(seat) != kActionOk || !GetFanCalc())
        return false;
    // The scope object is built before the calculator runs and lives until the function returns,
    // so it covers the whole collection.
    const SelfDrawValuation scope(*GetTableState(), seat);
    CandidateList candidates;
    GetFanCalc()->CollectDecompositions(seat, candidates);
    return !candidates.empty();
}

bool MahLogicClient::WinHookA(std::int16_t) { return false; }
bool MahLogicClient::WinHookB(std::int16_t) { return false; }
bool MahLogicClient::ExtraWinRefusal(std::int16_t) { return true; }

ActionResult MahLogicClient::CanReplaceFlower(std::int16_t seat)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    MahTableState& s = *GetTableState();
    // A rule set without flower tiles has nothing to replace, whatever the seat and phase.
    if (GetRuleEngine()->GetFlowerTileCount() == 0)
        return kActionRuleOff;
    if (s.GetSeatFlag1(seat))
        return kActionAlreadyActed;
    // The seat is tested before the phase here.
    if (seat != s.GetCurrentSeat())
        return kActionWrongSeat;
    if (CurrentPhase() != kPhaseDraw)
        return kActionWrongPhase;
    TileList tiles;
    // The flower may be the tile just drawn or one held since the deal, so hand and drawn tile are
    // searched together.
    s.GetHandWithDrawn(seat, tiles);
    return GetRuleEngine()->HasFlowerTile(tiles) ? kActionOk : kActionTilesMissing;
}

ActionResult MahLogicClient::CheckFlowerReplacement(std::int16_t seat, MahTile)
{
    // The answer depends on the seat alone. Whether this tile is really there is found out by
    // TakeFlowerTile.
    return CanReplaceFlower(seat);
}

ActionResult MahLogicClient::CanDiscardNow(std::int16_t seat)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    MahTableState& s = *GetTableState();
    const std::uint8_t phase = CurrentPhase();
    switch (phase) {
    case kPhaseDraw: case kPhaseChow: case kPhasePung: case 10: case 11: case 12:
        break;
    default:
        return kActionWrongPhase;
    }
    if (seat != s.GetCurrentSeat())
        return kActionWrongSeat;
    // Only the draw phase asks for a drawn tile; after a chow or pung the seat discards from its
    // hand without having drawn.
    if (phase == kPhaseDraw && s.GetDrawnTileCount(seat) != 1)
        return kActionNoDrawnTile;
    return kActionOk;
}

ActionResult MahLogicClient::CheckDraw(std::int16_t seat, MahTile)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    const std::uint8_t phase = CurrentPhase();
    // A seat that just made a chow or pung discards instead of drawing.
    return phase == kPhaseChow || phase == kPhasePung ? kActionWrongPhase : kActionOk;
}

ActionResult MahLogicClient::CanDiscardTile(std::int16_t seat, MahTile tile)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    MahTableState& s = *GetTableState();
    const std::uint8_t phase = CurrentPhase();
    if (phase != kPhaseDraw && phase != kPhaseChow && phase != kPhasePung)
        return kActionWrongPhase;
    if (seat != s.GetCurrentSeat())
        return kActionWrongSeat;
    // Locked tiles matter only once the seat has a list of ready-hand tiles. Whether the hand
    // holds the tile is not tested here; TakeDiscardTile answers that with kActionTilesMissing.
    if (s.GetReadyHandTileCount(seat) != 0 && s.IsLockedTile(seat, tile))
        return kActionDeclined;
    return kActionOk;
}

ActionResult MahLogicClient::CanDeclareReady(std::int16_t seat)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    MahTableState& s = *GetTableState();
    if (!s.GetDeclareReadyAllowed())
        return kActionRuleOff;
    if (s.GetSeatFlag1(seat))
        return kActionAlreadyActed;
    if (s.GetReadyDeclared(seat))
        return kActionWrongPhase;
    if (s.GetReadyHand(seat))
        return kActionReadyHand;
    if (CurrentPhase() != kPhaseDraw)
        return kActionWrongPhase;
    if (seat != s.GetCurrentSeat())
        return kActionWrongSeat;
    // Declaring is possible only if some discard leaves the hand waiting. The declaration takes
    // effect in ApplyDiscard, with the seat's next discard.
    return HasReadyDiscard(seat) ? kActionOk : kActionNoDecomposition;
}

// These four checks refuse every seat with kActionRuleOff, without consulting the seat gate or the
// table.
ActionResult MahLogicClient::ReservedCheckA(std::int16_t) { return kActionRuleOff; }
ActionResult MahLogicClient::ReservedCheckB(std::int16_t) { return kActionRuleOff; }
ActionResult MahLogicClient::ReservedCheckC(std::int16_t) { return kActionRuleOff; }
ActionResult MahLogicClient::ReservedCheckD(std::int16_t) { return kActionRuleOff; }
