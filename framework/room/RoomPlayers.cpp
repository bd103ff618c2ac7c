// The framework's player table: framework messages 4 to 9 fill and empty
// it, and the lookups hand its players to the game and the room panels.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "engine/LogFile.h"
#include "framework/uiGameFramework.h"

// The pointer must have been made from a uiGameFramework pointer, since a cast from void does no
// adjustment for base classes. It must not be null.
GameGuiBase* uiGameFramework::GameGuiOf(const void* framework)
{
    return static_cast<const uiGameFramework*>(framework)->gameGui_;
}

// --- Lookups ---

int uiGameFramework::GetPlayerById(uint32_t nid, uint32_t bid, PlayerInfo** out) const
{
    // The out pointer may be null when only the answer matters; otherwise it is written in both
    // cases, with null for an unknown player.
    PlayerInfo* player = players_.Find(nid, bid);
    if (out != nullptr)
        *out = player;
    return player != nullptr ? 1 : 0;
}

int uiGameFramework::GetSelf(PlayerInfo** out) const
{
    // Cleared first, so the caller does not keep an old pointer when the own id is not known yet.
    if (out != nullptr)
        *out = nullptr;
    uint32_t nid = 0, bid = 0;
    if (!GetSelfId(&nid, &bid))
        return 0;
    return GetPlayerById(nid, bid, out);
}

int uiGameFramework::GetPlayerBySeat(int32_t seat, PlayerInfo** out) const
{
    PlayerInfo* player = players_.FindBySeat(seat);
    if (out != nullptr)
        *out = player;
    return player != nullptr ? 1 : 0;
}

int uiGameFramework::FindPlayer(intptr_t a, intptr_t b, intptr_t c, PlayerInfo** out) const
{
    // The game decides what the three values mean and answers 0 for a match. Without a game the
    // first player visited is taken.
    PlayerInfo* player =
        players_.FindIf([&](PlayerInfo* p) { return gameGui_ == nullptr || gameGui_->MatchPlayer(a, b, c, p) == 0; });
    if (out != nullptr)
        *out = player;
    return player != nullptr ? 1 : 0;
}

PlayerInfo* uiGameFramework::FindPlayerById(uint32_t nid, uint32_t bid) const { return players_.Find(nid, bid); }

PlayerInfo* uiGameFramework::FindPlayerByPtNumId(uint32_t low, uint32_t high) const
{
    // The two halves are joined by the same PlayerKey that joins nid and bid elsewhere, and must
    // be passed in this order.
    return players_.FindByPtNumber(PlayerKey(low, high));
}

int uiGameFramework::GetPlayerIdBySeat(int32_t seat, uint32_t* nid, uint32_t* bid)
{
    PlayerInfo* player = players_.FindBySeat(seat);
    if (player == nullptr)
        return 0;
    if (nid != nullptr)
        *nid = player->GetNid();
    if (bid != nullptr)
        *bid = player->GetBid();
    // An entry whose ids are both 0 answers 0, although the zeros have been written out; callers
    // should go by the answer and not by the values.
    return player->GetNid() != 0 || player->GetBid() != 0 ? 1 : 0;
}

namespace {

// A copy of the values, so the props and the tournament hold no pointer into the player table.
RoomPlayerRef RefOf(const PlayerInfo& player)
{
    RoomPlayerRef ref;
    ref.nid = player.GetNid();
    ref.bid = player.GetBid();
    ref.ptnumid = static_cast<uint64_t>(player.PtNumber());
    ref.seat = player.GetSeat();
    return ref;
}

} // namespace

int uiGameFramework::FindRoomPlayer(uint32_t nid, uint32_t bid, RoomPlayerRef* out)
{
    PlayerInfo* player = players_.Find(nid, bid);
    // An unknown player leaves the caller's struct as it was; only the answer 0 tells.
    if (player != nullptr && out != nullptr)
        *out = RefOf(*player);
    return player != nullptr ? 1 : 0;
}

int uiGameFramework::FindRoomPlayerBySeat(int32_t seat, RoomPlayerRef* out)
{
    PlayerInfo* player = players_.FindBySeat(seat);
    if (player != nullptr && out != nullptr)
        *out = RefOf(*player);
    return player != nullptr ? 1 : 0;
}

std::vector<RoomPlayerRef> uiGameFramework::RoomPlayers()
{
    std::vector<RoomPlayerRef> out;
    // Answering false keeps the walk going, so it visits the whole table; the search result itself
    // is not needed.
    players_.FindIf([&out](PlayerInfo* p) {
        out.push_back(RefOf(*p));
        return false;
    });
    return out;
}

void uiGameFramework::StoreMatchPlayerValues(uint32_t nid, uint32_t bid, const int32_t (&values)[5])
{
    // Values for somebody who is not in the table are dropped without a log line.
    if (PlayerInfo* player = players_.Find(nid, bid)) {
        MatchPlayerValues match;
        std::copy(std::begin(values), std::end(values), match.values);
        player->SetMatchValues(match);
    }
}

PlayerInfo* uiGameFramework::FindSeatedPlayer(uint32_t nid, uint32_t bid) const
{
    PlayerInfo* player = players_.Find(nid, bid);
    // State 5 is treated as having no seat at the table: such a player stays listed but gets no
    // face, menu or state requests through this lookup.
    return player != nullptr && player->GetState() != 5 ? player : nullptr;
}

// Messages 6 and 8 stop when this answers false. Messages 7 and 9 call it just for the log line
// and carry on.
bool uiGameFramework::IsInRoom(uint32_t nid, uint32_t bid, const char* what) const
{
    if (players_.Find(nid, bid) != nullptr)
        return true;
    WriteLog(kLogToFile, "uiGameFramework => %s for player %s, who is not in the room; ignored", what,
             std::to_string(static_cast<uint64_t>(PlayerKey(nid, bid))).c_str());
    return false;
}

bool uiGameFramework::IsSelf(uint32_t nid, uint32_t bid) const
{
    uint32_t ownNid = 0, ownBid = 0;
    // False as well while the own id is unknown, so a caller cannot tell "somebody else" from "not
    // known yet".
    return GetSelfId(&ownNid, &ownBid) && ownNid == nid && ownBid == bid;
}

// --- Framework messages ---

void uiGameFramework::OnPlayerRecord(uint32_t nid, uint32_t bid, const PlayerRecord* record,
                                     const PlayerStatus* status)
{
    // The own player comes first; anybody else before it is ignored.
    if (players_.Empty() && !IsSelf(nid, bid))
        return;
    // A server that sends more players than any room holds would grow the
    // table and the list without end.
    if (players_.Size() >= kMaxRoomPlayers && players_.Find(nid, bid) == nullptr) {
        // One line per full spell: the flag stays set until a departure brings the table below the
        // limit, otherwise each further newcomer would add a line. Players already listed are
        // still updated when the room is full.
        if (!roomFullLogged_)
            WriteLog(kLogToFile, "uiGameFramework => the room already lists %zu players, the most it keeps; "
                                 "player %u/%u and any further newcomer are left out",
                     kMaxRoomPlayers, static_cast<unsigned>(nid), static_cast<unsigned>(bid));
        roomFullLogged_ = true;
        return;
    }
    // A player already listed is updated in place, so a repeated record adds no second entry.
    PlayerInfo* player = players_.FindOrAdd(nid, bid);
    if (player == nullptr)
        return;
    // Either part may be missing; the values stored earlier then stay.
    if (record != nullptr)
        player->SetRecord(*record);
    if (status != nullptr)
        player->SetStatus(*status);
    ApplyMatchPlayerValues(0);
    // The tournament's list names the room's players too; it is rebuilt once
    // before the next frame, not once per record (which made every join cost
    // as much as the whole room).
    matchListDirty_ = true;
    // Written after the record and status are stored, since the cells are formatted from the
    // player's present values.
    panels_.SetRow(nid, bid, player);
    if (gameGui_ != nullptr)
        gameGui_->OnPlayerEnter(nid, bid, 0);
    // The game may have answered anything; the player is still in the table.
    if (PlayerInfo* still = players_.Find(nid, bid); still != nullptr && still->GetState() != 5)
        ShowPlayerFace(nid, bid);
}

void uiGameFramework::OnPlayerChanged(uint32_t nid, uint32_t bid, uint8_t value)
{
    // The game hears of the message first, even for a player who is not in the table. The lookups
    // below come after that call and so see whatever it changed.
    if (gameGui_ != nullptr)
        gameGui_->OnPlayerFlag(nid, bid, value);
    if (!IsInRoom(nid, bid, "framework message 6") || FindSeatedPlayer(nid, bid) == nullptr)
        return;
    // Both old pictures are taken down before new data is requested. The answers are ignored
    // because a seat need not have either control.
    ClearFaceImage(nid, bid, kFaceKindPlayer);
    ClearFaceImage(nid, bid, kFaceKindMatch);
    AskPlayerState(nid, bid);
    ReqPlayerFaceFrame(nid, bid, 4);
    RequestPropsData();
    ShowDiamondSign(nid, bid);
}

void uiGameFramework::OnPlayerArrived(uint32_t nid, uint32_t bid, uint32_t value)
{
    if (gameGui_ != nullptr)
        gameGui_->OnPlayerValue(nid, bid, value);
    // The first test logs an unknown player; the second quietly drops one in state 5.
    if (!IsInRoom(nid, bid, "framework message 8") || FindSeatedPlayer(nid, bid) == nullptr)
        return;
    if (IsSelf(nid, bid)) {
        ShowEnableControl("KW_BTN_START_GAME", 0, 1);
        ShowEnableControl("KW_BTN_CHANGE_SEAT", 0, 1);
    }
    AskPlayerState(nid, bid);
}

void uiGameFramework::AskPlayerState(uint32_t nid, uint32_t bid)
{
    // These two requests need only the ids and go out even for a player not in the table. The
    // friend query needs the nickname and is sent only for a listed one.
    ReqGetUserRecent(nid, bid);
    ReqQueryFollowState(nid, bid);
    if (PlayerInfo* player = players_.Find(nid, bid)) {
        // The nickname is copied: the request's reply may change the table.
        const std::string name = player->GetNickname();
        FriendOpMsg(nid, bid, name.c_str(), kFriendOpQuery);
    }
}

// Handles two cases: somebody else leaving removes one entry, while the own player leaving empties
// the whole table. Without the own id the two cannot be told apart, so nothing is done.
void uiGameFramework::OnPlayerLeft(uint32_t nid, uint32_t bid, const char* text)
{
    uint32_t ownNid = 0, ownBid = 0;
    if (!GetSelfId(&ownNid, &ownBid))
        return;
    const std::string rest = text != nullptr ? text : "";
    if (nid != ownNid || bid != ownBid) {
        // The answer is not used: for an unknown player the game is still told and the row still
        // removed.
        IsInRoom(nid, bid, "framework message 7");
        // The game is told while the player is still in the table, so it can look up the one who
        // is leaving.
        if (gameGui_ != nullptr)
            gameGui_->OnPlayerLeave(nid, bid, rest);
        panels_.SetRow(nid, bid, nullptr);
        // Looked up only after the game's callback, which may have changed the table.
        if (PlayerInfo* player = players_.Find(nid, bid)) {
            // Must come before Remove, because the face control is found through the player's
            // entry.
            if (player->GetState() != 5)
                HidePlayerFace(nid, bid);
            players_.Remove(nid, bid);
        }
        if (players_.Size() < kMaxRoomPlayers)
            roomFullLogged_ = false;
        return;
    }
    // The own player left: everybody goes, the own player included.
    std::vector<std::pair<uint32_t, uint32_t>> everybody;
    // The ids are collected first and worked through afterwards, so the game's callbacks do not
    // run in the middle of a walk over the table.
    players_.FindIf([&](PlayerInfo* p) {
        everybody.emplace_back(p->GetNid(), p->GetBid());
        return false;
    });
    for (const auto& [playerNid, playerBid] : everybody) {
        // Each player is looked up afresh, as an earlier callback in this loop may have removed
        // the entry.
        if (PlayerInfo* player = players_.Find(playerNid, playerBid); player != nullptr && player->GetState() != 5)
            HidePlayerFace(playerNid, playerBid);
        if (gameGui_ != nullptr)
            gameGui_->OnPlayerLeave(playerNid, playerBid, rest);
        panels_.SetRow(playerNid, playerBid, nullptr);
    }
    // Cleared last, so faces and game callbacks could still find their players. With the table
    // empty, OnPlayerRecord again waits for the own player before it takes anybody else.
    players_.Clear();
    roomFullLogged_ = false;
}

void uiGameFramework::OnPlayerMessage9(uint32_t nid, uint32_t bid, const uint32_t (&values)[3])
{
    IsInRoom(nid, bid, "framework message 9");
    // The first two values are passed in swapped order and the third is not passed: 7, 8, 9 reach
    // the game as 8, 7.
    if (gameGui_ != nullptr)
        gameGui_->OnFrameworkMessage9(nid, bid, values[1], values[0]);
}
