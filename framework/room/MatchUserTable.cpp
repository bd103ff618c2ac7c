/*
 * Keeps the latest record of each listed user and hands out pointers into the map, which stay
 * valid until that user is erased or the table is cleared.
 */
#include "framework/room/MatchUserTable.h"

#include <algorithm>

void MatchUserTable::Apply(const MatchPlayerRecord& record)
{
    if (record.present != 0)
        users_[record.Id()] = record;
    else
        users_.erase(record.Id());
}

const MatchPlayerRecord* MatchUserTable::Find(uint64_t id) const
{
    const auto it = users_.find(id);
    return it != users_.end() ? &it->second : nullptr;
}

std::vector<const MatchPlayerRecord*> MatchUserTable::ByRank() const
{
    std::vector<const MatchPlayerRecord*> list;
    list.reserve(users_.size());
    for (const auto& entry : users_)
        list.push_back(&entry.second);
    // The map yields ascending ids, so users of equal rank come out by id.
    std::stable_sort(list.begin(), list.end(),
                     [](const MatchPlayerRecord* a, const MatchPlayerRecord* b) { return a->rank < b->rank; });
    return list;
}
