// The apply operations of the logic client for tiles and melds: composite
// operations and their take and record steps. A take step checks everything
// before it changes the model, so a refused step leaves the model as it was.

#include "table/client/logic/MahLogicClient.h"

#include <algorithm>

#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/TileList.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/logic/HandTiles.h"

// ---- composite operations -------------------------------------------------

ActionResult MahLogicClient::RunTileAction(std::int16_t seat, MahTile tile, TileStep take,
                                           TileStep record)
{
    // The record step runs only when the take step succeeded, and the caller gets the code of the
    // first step that failed. The record steps refuse only through SeatGate, which the take step
    // has already passed for the same seat.
    ActionResult r = (this->*take)(seat, tile);
    if (r == kActionOk)
        r = (this->*record)(seat, tile);
    // Sorting waits for both steps because either the played tile has left a gap or a drawn tile
    // may have been appended at the end of the hand.
    if (r == kActionOk)
        SortHand(seat);
    return r;
}

ActionResult MahLogicClient::RunMeldAction(std::int16_t seat, MahMeld meld, MeldStep take,
                                           MeldStep record)
{
    // The take step receives a copy of the meld, since the record step still needs its tiles and
    // source seat; only the second call may move it.
    const ActionResult r = (this->*take)(seat, meld);
    return r != kActionOk ? r : (this->*record)(seat, std::move(meld));
}

ActionResult MahLogicClient::ReplaceFlower(std::int16_t seat, MahTile tile)
{
    return RunTileAction(seat, tile, &MahLogicClient::TakeFlowerTile,
                         &MahLogicClient::ApplyFlowerReplacement);
}

ActionResult MahLogicClient::DrawTile(std::int16_t seat, MahTile tile)
{
    // The order matters: ReceiveDrawnTile looks at the current phase to see whether a discard is
    // still pending, so it must run before ApplyDraw records the draw phase.
    return RunTileAction(seat, tile, &MahLogicClient::ReceiveDrawnTile, &MahLogicClient::ApplyDraw);
}

ActionResult MahLogicClient::DiscardTile(std::int16_t seat, MahTile tile)
{
    return RunTileAction(seat, tile, &MahLogicClient::TakeDiscardTile,
                         &MahLogicClient::ApplyDiscard);
}

ActionResult MahLogicClient::ApplyChowMeld(std::int16_t seat, MahMeld meld)
{
    // The take step adds the meld to the seat before the record step counts the seat's melds
    // against the claim limits, so the new meld is part of that count. Pung and exposed kong work
    // the same way.
    return RunMeldAction(seat, std::move(meld), &MahLogicClient::TakeChowTiles,
                         &MahLogicClient::RecordChow);
}

ActionResult MahLogicClient::ApplyPungMeld(std::int16_t seat, MahMeld meld)
{
    return RunMeldAction(seat, std::move(meld), &MahLogicClient::TakePungTiles,
                         &MahLogicClient::RecordPung);
}

ActionResult MahLogicClient::ApplyExposedKongMeld(std::int16_t seat, MahMeld meld)
{
    return RunMeldAction(seat, std::move(meld), &MahLogicClient::TakeExposedKongTiles,
                         &MahLogicClient::RecordExposedKong);
}

ActionResult MahLogicClient::ApplyConcealedKongMeld(std::int16_t seat, MahMeld meld)
{
    return RunMeldAction(seat, std::move(meld), &MahLogicClient::TakeConcealedKongTiles,
                         &MahLogicClient::RecordConcealedKong);
}

ActionResult MahLogicClient::ApplyAddedKongMeld(std::int16_t seat, MahMeld meld)
{
    // For this kind the passed meld only tells which tile is added. The seat's meld list does not
    // grow, because the tile joins a pung already held.
    return RunMeldAction(seat, std::move(meld), &MahLogicClient::TakeAddedKongTile,
                         &MahLogicClient::RecordAddedKong);
}

ActionResult MahLogicClient::ApplyPass(std::int16_t seat)
{
    // This form of the gate relies on kActionOk being zero: any other answer is returned at once,
    // before the table state is touched.
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    // The flag makes CanWin, CanReplaceFlower and CanDeclareReady answer kActionAlreadyActed, and
    // the emptied offer makes IsActionOffered false for the seat. The flag lasts until
    // ApplyDiscard clears it for all seats.
    GetTableState()->SetSeatFlag1(seat, 1);
    GetTableState()->SetOfferedActions(seat, 0);
    return kActionOk;
}

// ---- shared take helpers --------------------------------------------------

bool MahLogicClient::TakeFromHand(std::int16_t seat, const TileList& tiles)
{
    // The hand is fetched as a copy and written back only after all tiles were found. The
    // drawn-tile slot is not consulted, so callers that may use the drawn tile handle it
    // themselves.
    TileList hand;
    GetTableState()->GetHand(seat, hand);
    if (!TakeHandTiles(hand, tiles))
        return false;
    GetTableState()->SetHand(seat, hand);
    return true;
}

ActionResult MahLogicClient::TakeTileLikeDiscard(std::int16_t seat, MahTile tile)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    MahTableState& s = *GetTableState();
    TileList hand;
    TileList drawn;
    s.GetHand(seat, hand);
    s.GetDrawnTile(seat, drawn);
    // An unknown tile gets the same answer as a missing one. Both lists are local copies, so
    // leaving here changes nothing on the table.
    if (!IsKnownTile(tile) || !TakeTileAsDiscard(hand, drawn, tile))
        return kActionTilesMissing;
    // Both lists go back, since a tile played from the hand changes both: the hand loses it and
    // takes in the drawn tile, and the slot becomes empty.
    s.SetHand(seat, hand);
    s.SetDrawnTiles(seat, drawn);
    return kActionOk;
}

ActionResult MahLogicClient::TakeClaimedMeldTiles(std::int16_t seat, const MahMeld& meld,
                                                  ActionResult missingCode)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    if (!IsKnownMeld(meld))
        return kActionBadSeat;
    // Only the unclaimed part of the meld comes from the hand: a pung of three tiles with one
    // claimed takes two, an exposed kong of four with one claimed takes three.
    TileList fromHand = meld.tiles;
    if (!RemoveTiles(fromHand, meld.claimed))
        return kActionBadSeat; // a claimed tile that is not part of the meld
    // This is the last test and also the first change, so the meld below is added only when the
    // hand has really paid for it.
    if (!TakeFromHand(seat, fromHand))
        return missingCode;
    GetTableState()->AddMeld(seat, meld);
    return kActionOk;
}

// ---- take steps -----------------------------------------------------------

ActionResult MahLogicClient::TakeFlowerTile(std::int16_t seat, MahTile tile)
{
    // A flower leaves the concealed tiles exactly as a discard does; the difference lies in
    // ApplyFlowerReplacement, which files it under the seat's flowers.
    return TakeTileLikeDiscard(seat, tile);
}

ActionResult MahLogicClient::TakeDiscardTile(std::int16_t seat, MahTile tile)
{
    return TakeTileLikeDiscard(seat, tile);
}

ActionResult MahLogicClient::ReceiveDrawnTile(std::int16_t seat, MahTile tile)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    if (!IsKnownTile(tile))
        return kActionBadSeat;
    MahTableState& s = *GetTableState();
    TileList drawn;
    s.GetDrawnTile(seat, drawn);
    // A tile still in the slot joins the hand before the count is taken. A count of 13 leaves
    // remainder 1 and puts the new tile in the slot; a count of 14 leaves 2 and the new tile goes
    // straight into the hand.
    if (drawn.size() == 1) {
        s.AddHandTile(seat, drawn.front());
        s.ClearDrawnTile(seat);
    }
    // A hand of 3n + 1 tiles keeps the new tile apart as its drawn tile.
    if (s.GetHandCount(seat) % 3 == 1)
        s.SetDrawnTile(seat, tile);
    else
        s.AddHandTile(seat, tile);
    // A draw after an unclaimed discard leaves that discard on the table.
    if (CurrentPhase() == kPhaseDiscard) {
        // ApplyDiscard stored the discard and its seat; they are read here, before the draw is
        // recorded, and filed both under the discarder and in the list for the whole table.
        const std::int16_t discarder = s.GetLastDiscarder();
        s.AddDiscardOnTable(discarder, s.GetLastDiscard());
        s.AddTableDiscard(s.GetLastDiscard());
    }
    return kActionOk;
}

ActionResult MahLogicClient::TakeChowTiles(std::int16_t seat, MahMeld meld)
{
    return TakeClaimedMeldTiles(seat, meld, kActionTilesMissing);
}

ActionResult MahLogicClient::TakePungTiles(std::int16_t seat, MahMeld meld)
{
    return TakeClaimedMeldTiles(seat, meld, kActionTilesMissing);
}

ActionResult MahLogicClient::TakeExposedKongTiles(std::int16_t seat, MahMeld meld)
{
    return TakeClaimedMeldTiles(seat, meld, kActionTilesMissing);
}

// Makes a meld wholly from the seat's own tiles, the drawn one included. It works on copies and
// writes hand, slot and meld only after every test has passed.
ActionResult MahLogicClient::TakeOwnMeldTiles(std::int16_t seat, const MahMeld& meld)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    if (!IsKnownMeld(meld))
        return kActionBadSeat;
    MahTableState& s = *GetTableState();
    TileList hand;
    TileList drawn;
    s.GetHand(seat, hand);
    s.GetDrawnTile(seat, drawn);
    TileList fromHand = meld.tiles;
    // When the drawn tile is part of the meld, the hand has one tile less to give. A concealed
    // kong from 13 tiles plus a drawn one then leaves 13 - 3 = 10; without the drawn tile in it,
    // 13 - 4 + 1 = 10 as well.
    const bool drawnInMeld = drawn.size() == 1 && RemoveTile(fromHand, drawn.front());
    if (!TakeHandTiles(hand, fromHand))
        return kActionTilesMissing;
    if (drawn.size() == 1 && !drawnInMeld)
        hand.push_back(drawn.front());
    s.SetHand(seat, hand);
    // The slot ends up empty in both cases, because its tile went either into the meld or into the
    // hand.
    s.ClearDrawnTile(seat);
    s.AddMeld(seat, meld);
    return kActionOk;
}

ActionResult MahLogicClient::TakeTileIntoMeld(std::int16_t seat, const MahMeld& meld,
                                              bool (*fits)(const MahMeld&, MahTile),
                                              std::uint8_t newType)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    if (!IsKnownMeld(meld))
        return kActionBadSeat;
    // The first tile of the passed meld is the one to add. The meld it joins is looked up among
    // those the seat already holds.
    const MahTile tile = meld.tiles.front();
    MahTableState& s = *GetTableState();
    TileList hand;
    TileList drawn;
    MeldList melds;
    s.GetHand(seat, hand);
    s.GetDrawnTile(seat, drawn);
    s.GetMelds(seat, melds);
    // The tile and the meld it joins must both be there before anything
    // changes.
    if (!TakeTileAsDiscard(hand, drawn, tile))
        return kActionTilesMissing;
    // The first held meld accepted by the predicate is taken. The tile has left only the local
    // copies so far, so finding no such meld still leaves the table as it was.
    const auto target = std::find_if(melds.begin(), melds.end(),
                                     [fits, tile](const MahMeld& m) { return fits(m, tile); });
    if (target == melds.end())
        return kActionBadSeat;
    // The held meld is changed in place and keeps its source seat. CountMeldsClaimedFrom therefore
    // still counts it once, now as an added kong, against the seat the pung was claimed from.
    target->type = newType;
    target->tiles.push_back(tile);
    target->faces.push_back(tile);
    s.SetHand(seat, hand);
    s.SetDrawnTiles(seat, drawn);
    s.SetMelds(seat, melds);
    return kActionOk;
}

ActionResult MahLogicClient::TakeConcealedKongTiles(std::int16_t seat, MahMeld meld)
{
    return TakeOwnMeldTiles(seat, meld);
}

ActionResult MahLogicClient::TakeAddedKongTile(std::int16_t seat, MahMeld meld)
{
    // The lambda must stay without captures, as only then does it convert to the plain function
    // pointer that TakeTileIntoMeld expects.
    const auto isPungOf = [](const MahMeld& held, MahTile tile) {
        return held.type == MeldPung && !held.tiles.empty() && held.tiles.front() == tile;
    };
    return TakeTileIntoMeld(seat, meld, isPungOf, MeldAddedKong);
}

// ---- record steps ---------------------------------------------------------

ActionResult MahLogicClient::ApplyFlowerReplacement(std::int16_t seat, MahTile tile)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    GetTableState()->SetFlowerTile(tile);
    GetTableState()->AddSeatFlower(seat, tile);
    RecordPhase(seat, kPhaseFlower);
    return kActionOk;
}

ActionResult MahLogicClient::ApplyDraw(std::int16_t seat, MahTile tile)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    GetTableState()->AddSeatDraw(seat, tile);
    RecordPhase(seat, kPhaseDraw);
    return kActionOk;
}

ActionResult MahLogicClient::ApplyDiscard(std::int16_t seat, MahTile tile)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    MahTableState& s = *GetTableState();
    // Later steps depend on these two values: CanWin and ListClaimChoices read them while the
    // discard is open, and ReceiveDrawnTile files them when the next tile is drawn.
    s.SetLastDiscard(tile);
    s.SetLastDiscarder(seat);
    s.AddDiscard(seat, tile);
    s.PushPhase(kPhaseDiscard);
    // The turn moves on with the discard itself, so in the discard phase the current seat is no
    // longer a guide to who discarded. That is why CanWin compares with the last discarder there.
    s.SetCurrentSeat(NextActiveSeat(s.GetCurrentSeat()));
    // A pass counts for one discard only; with the flags cleared each seat can answer the new one.
    s.ClearSeatFlag1All();
    // A discard that is not wild ends the seat's run of wild discards.
    if (s.IsWildTile(tile))
        s.AddWildDiscard(seat, tile);
    else
        s.ClearWildDiscardRun(seat);
    // A declared waiting hand takes effect with the seat's next discard.
    if (s.GetReadyDeclared(seat))
        StartReadyHand(seat, true);
    return kActionOk;
}

ActionResult MahLogicClient::RecordChow(std::int16_t seat, MahMeld meld)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    RecordPhase(seat, kPhaseChow);
    // The two calls file the same claim from both sides: the first lists the source under the
    // claiming seat, the second lists the claiming seat under the source. Each has its own limit.
    CheckClaimedFromLimit(seat, meld.sourceSeat);
    CheckClaimedByLimit(meld.sourceSeat, seat);
    return kActionOk;
}

ActionResult MahLogicClient::RecordPung(std::int16_t seat, MahMeld meld)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    RecordPhase(seat, kPhasePung);
    CheckClaimedFromLimit(seat, meld.sourceSeat);
    CheckClaimedByLimit(meld.sourceSeat, seat);
    return kActionOk;
}

ActionResult MahLogicClient::RecordExposedKong(std::int16_t seat, MahMeld meld)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    RecordPhase(seat, kPhaseExposedKong);
    // The claimed tile names the kong when there is one; a meld that lists no claimed tile falls
    // back to its own tiles.
    const TileList& from = meld.claimed.empty() ? meld.tiles : meld.claimed;
    if (!from.empty())
        GetTableState()->SetKongTile(from.front());
    CheckClaimedFromLimit(seat, meld.sourceSeat);
    CheckClaimedByLimit(meld.sourceSeat, seat);
    return kActionOk;
}

ActionResult MahLogicClient::RecordConcealedKong(std::int16_t seat, MahMeld meld)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    // Nothing was claimed from another seat, so the claim limits are not checked here.
    RecordPhase(seat, kPhaseConcealedKong);
    if (!meld.tiles.empty())
        GetTableState()->SetKongTile(meld.tiles.front());
    return kActionOk;
}

ActionResult MahLogicClient::RecordAddedKong(std::int16_t seat, MahMeld meld)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    // The claim limits are left alone: this meld was already counted as a pung, and turning it
    // into a kong does not change the count.
    RecordPhase(seat, kPhaseAddedKong);
    if (!meld.tiles.empty())
        GetTableState()->SetKongTile(meld.tiles.front());
    return kActionOk;
}

int MahLogicClient::CountMeldsClaimedFrom(std::int16_t a, std::int16_t b) const
{
    MeldList melds;
    GetTableState()->GetMelds(a, melds);
    return static_cast<int>(std::count_if(melds.begin(), melds.end(), [b](const MahMeld& m) {
        // Concealed kongs are left out whatever their source seat says, as their tiles were not
        // claimed.
        const bool claimedKind = m.type == MeldChow || m.type == MeldPung ||
                                 m.type == MeldExposedKong || m.type == MeldAddedKong;
        return claimedKind && m.sourceSeat == b;
    }));
}

void MahLogicClient::CheckClaimedFromLimit(std::int16_t seat, std::int16_t source)
{
    if (SeatGate(seat) != kActionOk)
        return;
    MahTableState& s = *GetTableState();
    // Equality, not "at least": each seat enters the list once, when the
    // count reaches the limit.
    if (CountMeldsClaimedFrom(seat, source) == s.GetClaimedFromSeatLimit() &&
        !s.HasClaimedFromSeat(seat, source))
        s.AddClaimedFromSeat(seat, source);
}

void MahLogicClient::CheckClaimedByLimit(std::int16_t source, std::int16_t seat)
{
    // The gate tests the source here, because it is the source's list that gets the entry. A
    // source that is refused simply records nothing.
    if (SeatGate(source) != kActionOk)
        return;
    MahTableState& s = *GetTableState();
    // With a limit of 3, the third meld claimed from this source adds the seat; a fourth gives 4,
    // which no longer equals the limit.
    if (CountMeldsClaimedFrom(seat, source) == s.GetClaimedBySeatLimit() &&
        !s.HasClaimedBySeat(source, seat))
        s.AddClaimedBySeat(source, seat);
}

void MahLogicClient::SortHand(std::int16_t seat)
{
    if (SeatGate(seat) != kActionOk)
        return;
    MahTableState& s = *GetTableState();
    TileList hand;
    s.GetHand(seat, hand);
    // The rule engine needs the wild context to place wild tiles in the order. The drawn tile is
    // not fetched, so it stays apart in its slot.
    WildContext wild;
    s.GetWildContext(wild);
    GetRuleEngine()->SortHand(hand, wild);
    s.SetHand(seat, hand);
}
