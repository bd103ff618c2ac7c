#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "mahjong/rules/Decomposition.h"
#include "mahjong/rules/table/TableTypes.h"

// What one top-level search learns and may reuse while it runs: the table
// state does not change while a hand is valued, so the candidates of a seat
// and the answer "is this fan present in some decomposition of the seat"
// stay the same for the length of the call. Cleared when the call ends.
class SearchMemo {
public:
    void Clear();

    const CandidateList* FindCandidates(std::int16_t seat) const;
    const CandidateList& StoreCandidates(std::int16_t seat, CandidateList candidates);

    std::optional<bool> FindFanAnswer(std::int16_t seat, FanId id) const;
    void StoreFanAnswer(std::int16_t seat, FanId id, bool present);

private:
    // std::map keeps references to stored lists valid while others are added.
    std::map<std::int16_t, CandidateList> candidates_;
    std::map<std::pair<std::int16_t, FanId>, bool> fanAnswers_;
};
