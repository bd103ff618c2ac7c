// The player's actions: each checks that the own player is at the table and
// that its seat is known, then what the server offered (or the make-hand
// stage), and only then builds the body and sends it. The actions keep no
// state and leave the offered actions alone: the server judges a repeated
// action and its next GM_OFFER_ACTIONS replaces the mask.

#include <algorithm>

#include "mahjong/rules/table/MahTableState.h"
#include "table/client/GameMessageType.h"
#include "table/client/MahTableClientInl.h"

bool MahTableClient::IsOwnPlayerAway() const
{
    auto own = OwnPlayer();
    return own && own->state == kPlayerAway;
}

bool MahTableClient::HasOfferedAction(ActionMask mask) const
{
    int16_t own = ActingSeat();
    ActionMask offered = 0;
    return own >= 0 && GetTableState()->GetOfferedActions(own, offered) && (offered & mask) != 0;
}

bool MahTableClient::HasMakeHandStage() const
{
    return IsReady() && GetTableState()->GetMakeHandStage() != 0;
}

int16_t MahTableClient::ActingSeat() const
{
    // An unknown own player would otherwise act as seat 0.
    auto own = OwnPlayer();
    if (!own || !IsValidSeat(own->seat))
        return -1;
    return own->seat;
}

void MahTableClient::EndPlay()
{
    playEnded_ = true;
    if (!IsReady())
        return;
    const int16_t own = ActingSeat();
    if (own >= 0)
        GetTableState()->SetOfferedActions(own, 0);
    StopTurnClock();
    HideClaimPanels();
    HidePicker();
    HideHandButtons();
    HideWallButtons();
    // The trust panel, when the seat is in trust, stays over the hand; only
    // its button goes with the trust button.
    commands_.ShowControl("KW_BTN_TRUST", 0, 0);
    commands_.ShowControl("KW_BTN_NOT_TRUST", 0, 0);
}

namespace {
uint8_t SeatByte(int16_t seat) { return static_cast<uint8_t>(seat & 0xFF); }

// The picked tiles as a tile list of the message; nothing when they do not
// fit its list.
template <size_t N>
bool FillList(ByteList<N>& list, const std::vector<uint8_t>& tiles)
{
    return !tiles.empty() && list.Assign(tiles);
}
}  // namespace

int MahTableClient::SendContinue()
{
    if (IsOwnPlayerAway())
        return 1;
    int16_t seat = ActingSeat();
    if (seat < 0)
        return 0;
    GameContinueRecord r{static_cast<uint8_t>(GetTableState()->GetMakeHandStage() & 0xFF), SeatByte(seat)};
    return Send(GM_CONTINUE, r);
}

int MahTableClient::SendTrust(int on)
{
    if (IsOwnPlayerAway())
        return 1;
    int16_t seat = ActingSeat();
    if (seat < 0)
        return 0;
    return Send(GM_TRUST, GameTrustRecord{SeatByte(seat), uint8_t(on != 0 ? 1 : 0)});
}

int MahTableClient::SendMeld(const MahMeld& meld)
{
    if (IsOwnPlayerAway())
        return 1;
    int16_t seat = ActingSeat();
    if (seat < 0 || !HasMakeHandStage())
        return 0;
    GameSeatMeldRecord r{};
    r.seat = SeatByte(seat);
    if (!MeldToRecord(meld, r.meld))
        return 0;   // a list longer than the message holds is not sent
    return Send(GM_MELD, r);
}

int MahTableClient::SendDiscard(uint8_t tile)
{
    if (IsOwnPlayerAway())
        return 1;
    if (!HasOfferedAction(kActDiscard))
        return 0;
    return Send(GM_DISCARD, GameSeatTileRecord{SeatByte(ActingSeat()), tile});
}

int MahTableClient::SendFlowerReplace(uint8_t tile)
{
    if (IsOwnPlayerAway())
        return 1;
    if (!HasOfferedAction(kActFlower))
        return 0;
    return Send(GM_FLOWER_REPLACE, GameSeatTileRecord{SeatByte(ActingSeat()), tile});
}

int MahTableClient::SendSeatOnly(uint16_t id, bool allowed)
{
    if (IsOwnPlayerAway())
        return 1;
    int16_t seat = ActingSeat();
    if (seat < 0 || !allowed)
        return 0;
    return Send(id, GameSeatRecord{SeatByte(seat)});
}

int MahTableClient::SendPass() { return SendSeatOnly(GM_PASS, HasOfferedAction(kActPass)); }
int MahTableClient::SendWin() { return SendSeatOnly(GM_WIN, HasOfferedAction(kActWin)); }
int MahTableClient::SendDeclareReady() { return SendSeatOnly(GM_DECLARE_READY, HasOfferedAction(kActDeclareReady)); }

int MahTableClient::SendMakeHandRequest()
{
    return SendSeatOnly(GM_MAKE_HAND_REQUEST, IsReady() && GetTableState()->GetMakeHandStage() == 10);
}

int MahTableClient::SendMakeHandEnd()
{
    uint32_t stage = IsReady() ? GetTableState()->GetMakeHandStage() : 0;
    return SendSeatOnly(GM_MAKE_HAND_END, stage == 3 || stage == 10);
}

int MahTableClient::SendMakeHandHand()
{
    if (IsOwnPlayerAway())
        return 1;
    int16_t seat = ActingSeat();
    if (seat < 0 || GetTableState()->GetMakeHandStage() != 3)
        return 0;
    GameMakeHandSetHandRecord r{};
    r.seat = SeatByte(seat);
    if (!FillList(r.tiles, aux_.pickedTiles))
        return 0;
    return Send(GM_MAKE_HAND_SET_HAND, r);
}

int MahTableClient::SendMakeHandTile()
{
    if (IsOwnPlayerAway())
        return 1;
    int16_t seat = ActingSeat();
    if (seat < 0 || GetTableState()->GetMakeHandStage() != 3 || aux_.pickedTiles.empty())
        return 0;
    return Send(GM_MAKE_HAND_SET_TILE, GameSeatTileRecord{SeatByte(seat), aux_.pickedTiles.front()});
}

int MahTableClient::SendMakeHandWall()
{
    if (IsOwnPlayerAway())
        return 1;
    int16_t seat = ActingSeat();
    if (seat < 0 || GetTableState()->GetMakeHandStage() != 10)
        return 0;
    GameTileListRecord r{};
    if (!FillList(r.tiles, aux_.pickedTiles))
        return 0;
    return Send(GM_MAKE_HAND_SET_WALL, r);
}

void MahTableClient::OnPickedTileClicked(uint8_t tile)
{
    auto it = std::find(aux_.pickedTiles.begin(), aux_.pickedTiles.end(), tile);
    if (it == aux_.pickedTiles.end())
        return;
    aux_.pickedTiles.erase(it);
    aux_.offeredTiles.push_back(tile);
    ShowPicker();
    ShowPicked();
}
