/*
 * Keeps the room's players in an ordered map of plain pointers, which the table frees through
 * Release. Lookups by id use the key; those by seat or number walk the map through FindIf.
 */
#include "framework/room/PlayerTable.h"

#include <new>

PlayerInfo* PlayerTable::Find(uint32_t nid, uint32_t bid) const
{
    // The key is bid first, the reverse of the parameters.
    auto it = players_.find({bid, nid});
    return it != players_.end() ? it->second : nullptr;
}

PlayerInfo* PlayerTable::FindOrAdd(uint32_t nid, uint32_t bid)
{
    if (PlayerInfo* player = Find(nid, bid))
        return player;
    auto* player = new (std::nothrow) PlayerInfo(source_, owner_);
    // When memory runs out the caller gets null and the table is unchanged.
    if (player == nullptr)
        return nullptr;
    players_.emplace(Key{bid, nid}, player);
    return player;
}

bool PlayerTable::Remove(uint32_t nid, uint32_t bid)
{
    auto it = players_.find({bid, nid});
    if (it == players_.end())
        return false;
    it->second->Release();
    players_.erase(it);
    return true;
}

void PlayerTable::Clear()
{
    // The map holds plain pointers, so clearing it alone would leak the players.
    for (auto& entry : players_)
        entry.second->Release();
    players_.clear();
}

PlayerInfo* PlayerTable::FindBySeat(int32_t seat) const
{
    // The cast keeps the low 16 bits, so 65535 matches a stored seat of -1.
    return FindIf([seat](PlayerInfo* p) { return p->GetSeat() == static_cast<int16_t>(seat) && p->GetState() != 5; });
}

PlayerInfo* PlayerTable::FindByPtNumber(int64_t number) const
{
    // A ptnumid that is not a number reads as 0, so searching for 0 finds the first such player.
    return FindIf([number](PlayerInfo* p) { return p->PtNumber() == number; });
}

PlayerInfo* PlayerTable::FindIf(const std::function<bool(PlayerInfo*)>& match) const
{
    for (const auto& entry : players_)
        if (match(entry.second))
            return entry.second;
    return nullptr;
}
