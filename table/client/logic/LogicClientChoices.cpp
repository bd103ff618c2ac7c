// The melds a seat may form with an offered claim or kong, for the action
// panel's choice lists.

#include "table/client/logic/MahLogicClient.h"

#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/table/MahTableState.h"

bool MahLogicClient::ListChoices(std::int16_t seat, ActionMask action, MeldList& out)
{
    out.clear();
    // The action must equal one of these values exactly. A mask joining other actions ends in the
    // default branch, which answers false with the list already emptied.
    switch (action) {
    case kActChow: return ListChowChoices(seat, out);
    case kActPung: return ListPungChoices(seat, out);
    case kActExposedKong: return ListExposedKongChoices(seat, out);
    case kActConcealedKong: return ListConcealedKongChoices(seat, out);
    case kActAddedKong: return ListAddedKongChoices(seat, out);
    case kActKongs: return ListKongChoices(seat, out);
    default: return false;
    }
}

namespace {

using ClaimLister = bool (MahRuleEngine::*)(const TileList&, MahTile, std::uint8_t,
                                            MeldList&) const;

} // namespace

// The melds of a claim on the last discard, made with the seat's hand.
static bool ListClaimChoices(MahLogicClient& client, std::int16_t seat, ActionMask bit,
                             ClaimLister lister, MeldList& out)
{
    // The list is emptied before the offer is tested, so a refused seat never keeps melds from an
    // earlier call.
    out.clear();
    if (!client.IsActionOffered(seat, bit))
        return false;
    MahTableState& s = *client.GetTableState();
    TileList hand;
    // A claim is made from the hand alone, without the drawn-tile slot. The discarder goes along
    // as the source of the new melds, and true means the action was offered, even if no meld was
    // found.
    s.GetHand(seat, hand);
    (client.GetRuleEngine()->*lister)(hand, s.GetLastDiscard(),
                                      static_cast<std::uint8_t>(s.GetLastDiscarder()), out);
    return true;
}

bool MahLogicClient::ListChowChoices(std::int16_t seat, MeldList& out)
{
    // The three claim lists differ only in the offer bit and in the engine method passed as a
    // member pointer.
    return ListClaimChoices(*this, seat, kActChow, &MahRuleEngine::ListChowMelds, out);
}

bool MahLogicClient::ListPungChoices(std::int16_t seat, MeldList& out)
{
    return ListClaimChoices(*this, seat, kActPung, &MahRuleEngine::ListPungMelds, out);
}

bool MahLogicClient::ListExposedKongChoices(std::int16_t seat, MeldList& out)
{
    return ListClaimChoices(*this, seat, kActExposedKong, &MahRuleEngine::ListExposedKongMelds,
                            out);
}

bool MahLogicClient::ListConcealedKongChoices(std::int16_t seat, MeldList& out)
{
    out.clear();
    if (!IsActionOffered(seat, kActConcealedKong))
        return false;
    TileList tiles;
    // A concealed kong may include the tile just drawn, so hand and slot are joined. The seat
    // itself is passed as the source, since no other seat gives a tile.
    GetTableState()->GetHandWithDrawn(seat, tiles);
    GetRuleEngine()->ListConcealedKongMelds(tiles, static_cast<std::uint8_t>(seat), out);
    return true;
}

bool MahLogicClient::ListAddedKongChoices(std::int16_t seat, MeldList& out)
{
    out.clear();
    if (!IsActionOffered(seat, kActAddedKong))
        return false;
    // Both sides are needed: the melds the seat already holds, and the hand with the drawn tile
    // that may extend one of them.
    MeldList melds;
    GetTableState()->GetMelds(seat, melds);
    TileList tiles;
    GetTableState()->GetHandWithDrawn(seat, tiles);
    GetRuleEngine()->ListAddedKongMelds(melds, tiles, out);
    return true;
}

bool MahLogicClient::ListKongChoices(std::int16_t seat, MeldList& out)
{
    out.clear();
    // One list serves all three calls because each lister empties it first. A kind that is not
    // offered therefore adds nothing, and its false answer can be ignored.
    MeldList part;
    ListExposedKongChoices(seat, part);
    AppendMelds(out, part);
    ListConcealedKongChoices(seat, part);
    AppendMelds(out, part);
    ListAddedKongChoices(seat, part);
    AppendMelds(out, part);
    // True is returned even when no kong is offered; callers must look at the list to see whether
    // there is a choice.
    return true;
}

bool MahLogicClient::ListFlowerTiles(std::int16_t seat, TileList& out)
{
    // Unlike the meld lists, this one does not ask whether an action is offered. A seat refused by
    // the gate gets an empty list and still the answer true.
    out.clear();
    if (SeatGate(seat) != kActionOk)
        return true;
    TileList tiles;
    GetTableState()->GetHandWithDrawn(seat, tiles);
    GetRuleEngine()->FilterFlowerTiles(tiles, out);
    return true;
}
