// The claim and kong checks of the logic client, and the meld check steps
// built on them.

#include "table/client/logic/MahLogicClient.h"

#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/table/MahTableState.h"

namespace {

// What distinguishes the three claims on a discard.
struct ClaimRule {
    // Each claim differs only in the table and engine methods it asks, so CheckClaim reaches them
    // through member pointers and needs no branch per claim.
    std::uint8_t (MahTableState::*allowed)() const;
    // Not a const method, so CheckClaim must hold the table by a mutable reference although it
    // records nothing itself.
    bool (MahTableState::*declined)(std::int16_t, MahTile);
    std::uint8_t (MahTableState::*wildAllowed)() const;
    bool (MahRuleEngine::*shape)(const TileList&, MahTile) const;
    bool nextSeatOnly; // a chow is only for the next active seat
};

constexpr ClaimRule kChowRule{&MahTableState::GetChowAllowed, &MahTableState::HasDeclinedChow,
                              &MahTableState::GetClaimWildForChow, &MahRuleEngine::CanChowWith,
                              true};
constexpr ClaimRule kPungRule{&MahTableState::GetPungAllowed, &MahTableState::HasDeclinedPung,
                              &MahTableState::GetClaimWildForPung, &MahRuleEngine::CanPungWith,
                              false};
constexpr ClaimRule kKongRule{&MahTableState::GetExposedKongAllowed,
                              &MahTableState::HasDeclinedKong, &MahTableState::GetClaimWildForKong,
                              &MahRuleEngine::CanExposedKongWith, false};

} // namespace

// One body for the three claims on the last discard.
static ActionResult CheckClaim(MahLogicClient& client, std::int16_t seat, const ClaimRule& rule)
{
    // The first failing test gives the answer, so the order of the tests decides which reason the
    // caller sees: a seat that has acted and also plays a ready hand gets kActionAlreadyActed. The
    // table is only read once this test has passed.
    if (!client.IsReady())
        return kActionNotReady;
    if (!client.IsValidSeat(seat))
        return kActionBadSeat;
    MahTableState& s = *client.GetTableState();
    if (!(s.*rule.allowed)())
        return kActionRuleOff;
    if (s.GetSeatFlag1(seat))
        return kActionAlreadyActed;
    if (s.GetReadyHand(seat))
        return kActionReadyHand;
    // A claim stands only while the discard is the latest phase; once RecordPhase has pushed
    // another phase, the same discard is refused here.
    if (s.GetPhase(0) != kPhaseDiscard)
        return kActionWrongPhase;
    const std::int16_t discarder = s.GetLastDiscarder();
    // With seat 1 discarding, only seat 2 may chow, or seat 3 if seat 2 is no longer playing. A
    // pung or kong is open to each seat but the discarder.
    if (rule.nextSeatOnly ? seat != client.NextActiveSeat(discarder) : seat == discarder)
        return kActionWrongSeat;
    const MahTile discard = s.GetLastDiscard();
    if ((s.*rule.declined)(seat, discard))
        return kActionDeclined;
    // A wild discard needs its own option on top of the rule that allows the claim. This holds
    // whatever the engine's claim maps contain.
    if (s.IsWildTile(discard) && !(s.*rule.wildAllowed)())
        return kActionWildClaim;
    TileList hand;
    s.GetHand(seat, hand);
    return (client.GetRuleEngine()->*rule.shape)(hand, discard) ? kActionOk : kActionNoShape;
}

// One body for the two kongs made from the seat's own tiles.
static ActionResult CheckOwnKong(MahLogicClient& client, std::int16_t seat, bool added)
{
    if (!client.IsReady())
        return kActionNotReady;
    if (!client.IsValidSeat(seat))
        return kActionBadSeat;
    MahTableState& s = *client.GetTableState();
    if (!(added ? s.GetAddedKongAllowed() : s.GetConcealedKongAllowed()))
        return kActionRuleOff;
    if (s.GetSeatFlag1(seat))
        return kActionAlreadyActed;
    if (s.GetReadyHand(seat))
        return kActionReadyHand;
    const std::uint8_t phase = s.GetPhase(0);
    // With the option on, a kong may also follow the seat's own chow or pung; otherwise only a
    // draw opens it.
    const bool phaseOk = s.GetKongAfterClaimAllowed()
                             ? phase == kPhaseDraw || phase == kPhaseChow || phase == kPhasePung
                             : phase == kPhaseDraw;
    if (!phaseOk)
        return kActionWrongPhase;
    if (seat != s.GetCurrentSeat())
        return kActionWrongSeat;
    const MahRuleEngine& engine = *client.GetRuleEngine();
    // The added kong is tested against the melds and the hand with the drawn tile, so a fourth
    // tile held since an earlier turn counts as well as one just drawn.
    if (added) {
        MeldList melds;
        s.GetMelds(seat, melds);
        TileList tiles;
        s.GetHandWithDrawn(seat, tiles);
        return engine.CanAddedKong(melds, tiles) ? kActionOk : kActionNoShape;
    }
    // After a chow or pung the seat holds no drawn tile: no concealed kong.
    TileList drawn;
    s.GetDrawnTile(seat, drawn);
    if (drawn.empty())
        return kActionNoShape;
    TileList hand;
    s.GetHand(seat, hand);
    // The engine gets the drawn tile apart from the hand, which is why an empty drawn list had to
    // be answered before front() is called.
    return engine.CanConcealedKong(hand, drawn.front()) ? kActionOk : kActionNoShape;
}

ActionResult MahLogicClient::CanChow(std::int16_t seat) { return CheckClaim(*this, seat, kChowRule); }
ActionResult MahLogicClient::CanPung(std::int16_t seat) { return CheckClaim(*this, seat, kPungRule); }
ActionResult MahLogicClient::CanExposedKong(std::int16_t seat)
{
    return CheckClaim(*this, seat, kKongRule);
}
ActionResult MahLogicClient::CanConcealedKong(std::int16_t seat)
{
    return CheckOwnKong(*this, seat, false);
}
ActionResult MahLogicClient::CanAddedKong(std::int16_t seat)
{
    return CheckOwnKong(*this, seat, true);
}

// Only an exposed kong has to name its claimed tile; the other meld types pass with an empty
// claimed list.
bool MahLogicClient::IsMeldUsable(const MahMeld& meld)
{
    return !(meld.type == MeldExposedKong && meld.claimed.empty());
}

// Tests the form of the meld, then whether the seat may chow at all. The meld's tiles are not
// matched with the hand here, and an unusable meld shares the code of an invalid seat.
ActionResult MahLogicClient::CheckChowMeld(std::int16_t seat, MahMeld meld)
{
    return IsMeldUsable(meld) ? CanChow(seat) : kActionBadSeat;
}

ActionResult MahLogicClient::CheckPungMeld(std::int16_t seat, MahMeld meld)
{
    return IsMeldUsable(meld) ? CanPung(seat) : kActionBadSeat;
}

ActionResult MahLogicClient::CheckExposedKongMeld(std::int16_t seat, MahMeld meld)
{
    return IsMeldUsable(meld) ? CanExposedKong(seat) : kActionBadSeat;
}

// The claimed list plays no part for a concealed kong, so in practice the answer is that of
// CanConcealedKong unless the meld is typed as an exposed kong without a claimed tile.
ActionResult MahLogicClient::CheckConcealedKongMeld(std::int16_t seat, MahMeld meld)
{
    return IsMeldUsable(meld) ? CanConcealedKong(seat) : kActionBadSeat;
}

ActionResult MahLogicClient::CheckAddedKongMeld(std::int16_t seat, MahMeld meld)
{
    return IsMeldUsable(meld) ? CanAddedKong(seat) : kActionBadSeat;
}
