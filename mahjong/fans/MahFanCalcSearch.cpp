// Decomposition search and choice of MahFanCalc: collecting the candidate
// decompositions of a seat's hand, loading one at a time, and choosing among
// them.
#include "mahjong/fans/MahFanCalc.h"

#include "mahjong/fans/FanFactoryAccess.h"
#include "mahjong/fans/MahFanCalcScopes.h"
#include "mahjong/fans/MahFanChecker.h"
#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/table/MahTableState.h"

bool MahFanCalc::CollectDecompositions(std::int16_t seat, CandidateList& out)
{
    if (const CandidateList* known = searchDepth_ > 0 ? memo_.FindCandidates(seat) : nullptr)
        out = *known;
    else
        CollectFromTable(seat, out);
    return !out.empty();
}

void MahFanCalc::CollectFromTable(std::int16_t seat, CandidateList& out)
{
    // The seat's hand with the tile it could win on, sorted, decomposed for
    // every win pattern of the table in the table's order.
    out.clear();
    WildContext wild;
    tableState_->GetWildContext(wild);
    TileList tiles;
    tableState_->GetHandWithClaimTile(seat, tiles);
    ruleEngine_->SortHand(tiles, wild);
    WinPatternList patterns;
    tableState_->GetWinPatterns(patterns);
    for (const auto pattern : patterns) {
        const auto id = static_cast<WinPatternId>(pattern);
        CandidateList found;
        if (id >= 1 && id <= 8) {
            if (!ruleEngine_->DecomposeByPattern(id, tiles, wild, found))
                continue;
        } else {
            DecomposeCustomPattern(seat, id, found);
        }
        out.insert(out.end(), std::make_move_iterator(found.begin()),
                   std::make_move_iterator(found.end()));
    }
}

const CandidateList& MahFanCalc::CandidatesOf(std::int16_t seat)
{
    if (const CandidateList* known = memo_.FindCandidates(seat))
        return *known;
    CandidateList found;
    CollectDecompositions(seat, found);
    return memo_.StoreCandidates(seat, std::move(found));
}

bool MahFanCalc::DecomposeCustomPattern(std::int16_t, WinPatternId, CandidateList&)
{
    return false;
}

bool MahFanCalc::LoadDecomposition(std::int16_t seat, const DecompositionCandidate& candidate)
{
    // The seat's declared melds come first, then the candidate's groups.
    loaded_.seat = seat;
    loaded_.winPattern = static_cast<std::int16_t>(candidate.patternId);
    loaded_.first.clear();
    loaded_.second.clear();
    tableState_->GetMelds(seat, loaded_.second);
    loaded_.second.insert(loaded_.second.end(), candidate.melds.begin(), candidate.melds.end());
    return BuildGroupIndex();
}

bool MahFanCalc::FindWinningDecomposition(std::int16_t seat)
{
    SearchScope scope(searchDepth_, memo_);
    loaded_.seat = seat;
    for (const DecompositionCandidate& candidate : CandidatesOf(seat)) {
        LoadDecomposition(seat, candidate);
        if (ReachesThreshold())
            return true;
    }
    return false;
}

bool MahFanCalc::BestDecomposition(std::int16_t seat, MeldList& groups, FanCountList& fans)
{
    // The last of equal totals wins; the calculator is left holding the last
    // candidate it loaded, not the chosen one.
    SearchScope scope(searchDepth_, memo_);
    groups.clear();
    fans.clear();
    bool chosen = false;
    std::int32_t best = 0;
    for (const DecompositionCandidate& candidate : CandidatesOf(seat)) {
        LoadDecomposition(seat, candidate);
        FanCountList found;
        std::int32_t total = 0;
        EvaluateFans(found, total);
        if (total >= best) {
            best = total;
            groups = candidate.melds;
            fans = std::move(found);
            chosen = true;
        }
    }
    return chosen;
}

bool MahFanCalc::SearchFan(std::int16_t seat, FanId id)
{
    MahFanChecker* checker = GetFanChecker(id);
    if (!checker)
        return false;
    checker->SetOwner(this);
    bool found = false;
    for (const DecompositionCandidate& candidate : CandidatesOf(seat)) {
        LoadDecomposition(seat, candidate);
        if (RunChecker(*checker, 0) > 0) {
            found = true;
            break;
        }
    }
    ReleaseFanChecker(checker);
    return found;
}

bool MahFanCalc::HasFanInAnyDecomposition(std::int16_t seat, FanId id)
{
    SearchScope scope(searchDepth_, memo_);
    if (checkDepth_ == 0)
        return SearchFan(seat, id);
    // Inside a fan check: the fans evaluated after the caller must still see
    // the decomposition being valued, and the answer cannot change before
    // the outermost call ends.
    if (const auto known = memo_.FindFanAnswer(seat, id))
        return *known;
    LoadedState saved = loaded_;
    const bool found = SearchFan(seat, id);
    loaded_ = std::move(saved);
    memo_.StoreFanAnswer(seat, id, found);
    return found;
}
