/*
 * Keeps candidate lists by seat and fan answers by seat and id until Clear drops both, which also
 * ends the use of list pointers handed out earlier.
 */
#include "mahjong/fans/SearchMemo.h"

void SearchMemo::Clear()
{
    candidates_.clear();
    fanAnswers_.clear();
}

const CandidateList* SearchMemo::FindCandidates(std::int16_t seat) const
{
    const auto it = candidates_.find(seat);
    return it == candidates_.end() ? nullptr : &it->second;
}

const CandidateList& SearchMemo::StoreCandidates(std::int16_t seat, CandidateList candidates)
{
    return candidates_[seat] = std::move(candidates);
}

std::optional<bool> SearchMemo::FindFanAnswer(std::int16_t seat, FanId id) const
{
    const auto it = fanAnswers_.find({seat, id});
    // No value means not yet searched; a stored false is a known answer.
    if (it == fanAnswers_.end())
        return std::nullopt;
    return it->second;
}

void SearchMemo::StoreFanAnswer(std::int16_t seat, FanId id, bool present)
{
    fanAnswers_[{seat, id}] = present;
}
