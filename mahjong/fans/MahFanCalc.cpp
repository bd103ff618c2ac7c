/*
 * Keeps the registered fans and their relations, and values the decomposition currently loaded.
 * Registration fills the order, record and checker tables; EvaluateFans then runs the checkers in
 * that order, dropping fans the relations refuse and building the total as it goes. Without a
 * factory at registration, fans get no checker. A decomposition has to be loaded before checks
 * run, because the checkers are given its seat.
 */
#include "mahjong/fans/MahFanCalc.h"

#include "mahjong/fans/FanFactoryAccess.h"
#include "mahjong/fans/FanTotalMath.h"
#include "mahjong/fans/MahFanCalcScopes.h"
#include "mahjong/fans/MahFanChecker.h"

MahFanCalc::MahFanCalc() = default;

MahFanCalc::~MahFanCalc()
{
    // A checker the factory does not take back (the factory is already gone)
    // is still ours to free.
    for (auto& [id, checker] : checkers_) {
        if (!ReleaseFanChecker(checker))
            delete checker;
    }
}

void MahFanCalc::Init() {}

// Both pointers are kept without taking ownership, so the objects must outlive their use here.
bool MahFanCalc::Attach(MahTableState* tableState, MahRuleEngine* ruleEngine)
{
    tableState_ = tableState;
    ruleEngine_ = ruleEngine;
    return true;
}

MahTableState* MahFanCalc::GetTableState() const
{
    return tableState_;
}

MahRuleEngine* MahFanCalc::GetRuleEngine() const
{
    return ruleEngine_;
}

bool MahFanCalc::RegisterFan(FanId id, const std::string& name, std::int32_t points)
{
    // An id registered twice is evaluated twice but keeps its first record
    // and checker.
    evaluationOrder_.push_back(id);
    records_.try_emplace(id, FanRecord{id, name, points});
    // A repeated id still takes a checker, which then goes straight back because the map keeps the
    // first one. An id without a checker stays in the order and falls to CheckCustomFan.
    if (MahFanChecker* checker = GetFanChecker(id)) {
        checker->SetOwner(this);
        if (!checkers_.try_emplace(id, checker).second)
            ReleaseFanChecker(checker);
    }
    return true;
}

std::string MahFanCalc::GetFanName(FanId id) const
{
    const auto it = records_.find(id);
    return it == records_.end() ? std::string() : it->second.name;
}

std::int32_t MahFanCalc::GetFanPoints(FanId id) const
{
    const auto it = records_.find(id);
    return it == records_.end() ? 0 : it->second.points;
}

bool MahFanCalc::SetFanExclusionMode(FanId id, std::int32_t mode)
{
    exclusionModes_[id] = mode;
    return true;
}

bool MahFanCalc::SetDefaultExclusionMode(std::int32_t mode)
{
    defaultExclusionMode_ = mode;
    return true;
}

// The default is looked up at each call, so changing it later also affects every fan without a
// mode of its own.
std::int32_t MahFanCalc::GetFanExclusionMode(FanId id) const
{
    const auto it = exclusionModes_.find(id);
    return it == exclusionModes_.end() ? defaultExclusionMode_ : it->second;
}

std::int32_t MahFanCalc::GetDefaultExclusionMode() const
{
    return defaultExclusionMode_;
}

// Stored in both directions, so a lookup works whichever fan was found first. A value of 0 reads
// the same as no entry.
bool MahFanCalc::SetFanAllowedWith(FanId a, FanId b, std::int16_t value)
{
    allowedWith_[a][b] = value;
    allowedWith_[b][a] = value;
    return true;
}

bool MahFanCalc::SetFanExcludedWith(FanId a, FanId b, std::int16_t value)
{
    excludedWith_[a][b] = value;
    excludedWith_[b][a] = value;
    return true;
}

namespace {

// The relation value of two fans, 0 when none was set.
std::int16_t RelationValue(const std::map<FanId, std::map<FanId, std::int16_t>>& relation, FanId a,
                           FanId b)
{
    const auto row = relation.find(a);
    if (row == relation.end())
        return 0;
    const auto cell = row->second.find(b);
    return cell == row->second.end() ? 0 : cell->second;
}

} // namespace

bool MahFanCalc::IsFanCompatible(FanId found, FanId candidate) const
{
    // The found fan's mode decides: mode 0 allows only what it is paired
    // with, any other mode refuses only what it is paired against.
    if (GetFanExclusionMode(found) == 0)
        return RelationValue(allowedWith_, found, candidate) != 0;
    return RelationValue(excludedWith_, found, candidate) == 0;
}

bool MahFanCalc::IsCompatibleWithFound(const FanCountList& found, FanId candidate) const
{
    for (const FanCount& entry : found) {
        if (!IsFanCompatible(entry.fanId, candidate))
            return false;
    }
    return true;
}

bool MahFanCalc::SetScoreMode(std::int32_t mode)
{
    scoreMode_ = mode;
    return true;
}

std::int32_t MahFanCalc::GetScoreMode() const
{
    return scoreMode_;
}

// The neutral start: 1 for multiplying, 0 for adding. In multiply mode a hand without fans
// therefore totals 1.
std::int32_t MahFanCalc::StartTotal() const
{
    return scoreMode_ != 0 ? 1 : 0;
}

std::int32_t MahFanCalc::FanTotal(const FanCountList& fans) const
{
    // Multiply mode weighs a fan found n times by n here, where the
    // evaluation weighs it by 2^(n-1); both agree for counts 1 and 2.
    std::int32_t total = StartTotal();
    // For a 2-point fan found 3 times in multiply mode this gives 1 x 2 x 3 = 6, while
    // EvaluateFans gets 2 x 4 = 8.
    for (const FanCount& entry : fans) {
        const std::int32_t points = GetFanPoints(entry.fanId);
        if (scoreMode_ == 0) {
            total = SaturatingAdd(total, static_cast<std::int64_t>(points) * entry.count);
        } else {
            total = SaturatingMultiply(total, points);
            total = SaturatingMultiply(total, entry.count);
        }
    }
    return total;
}

std::int16_t MahFanCalc::CheckCustomFan(FanId)
{
    return 0;
}

std::int16_t MahFanCalc::RunChecker(MahFanChecker& checker, std::uint8_t flag)
{
    CheckScope scope(checkDepth_);
    return checker.Check(loaded_.seat, flag);
}

bool MahFanCalc::EvaluateFans(FanCountList& fans, std::int32_t& total)
{
    SearchScope scope(searchDepth_, memo_);
    fans.clear();
    total = StartTotal();
    // Earlier fans win over later ones. With the game's fans, 1014 (2 points) and 1016 (6 points)
    // found once each give 1 x 2 = 2, then 2 x 6 = 12; 1017 is then skipped without running its
    // checker, because 1016 has no allowed pair with it.
    for (const FanId id : evaluationOrder_) {
        if (!IsCompatibleWithFound(fans, id))
            continue;
        const auto checker = checkers_.find(id);
        std::int16_t count = 0;
        if (checker != checkers_.end()) {
            count = RunChecker(*checker->second, 1);
        } else {
            CheckScope checking(checkDepth_);
            count = CheckCustomFan(id);
        }
        // Zero and negative counts mean not found; skipping them also meets FanCountWeight's need
        // for a count of at least 1.
        if (count <= 0)
            continue;
        fans.push_back({id, count});
        // In multiply mode the product is taken in doubles, which hold a result within 32 bits
        // exactly; a larger one, even infinity, is cut to the limit afterwards.
        const std::int32_t points = GetFanPoints(id);
        if (scoreMode_ == 0)
            total = SaturatingAdd(total, static_cast<std::int64_t>(points) * count);
        else
            total = SaturateToInt32(static_cast<double>(points) * FanCountWeight(count) *
                                    static_cast<double>(total));
    }
    return true;
}

bool MahFanCalc::ReachesThreshold()
{
    // Points only, no counts and no custom checks; stops at the first fan
    // that lifts the total to the threshold.
    SearchScope scope(searchDepth_, memo_);
    FanCountList found;
    std::int32_t total = StartTotal();
    for (const FanId id : evaluationOrder_) {
        if (!IsCompatibleWithFound(found, id))
            continue;
        const auto checker = checkers_.find(id);
        if (checker == checkers_.end())
            continue;
        const std::int16_t count = RunChecker(*checker->second, 1);
        if (count <= 0)
            continue;
        found.push_back({id, count});
        const std::int32_t points = GetFanPoints(id);
        total = scoreMode_ == 0 ? SaturatingAdd(total, points) : SaturatingMultiply(total, points);
        // Tested only after a fan is found, so a hand without fans answers false even though
        // multiply mode starts at 1, the default threshold.
        if (total >= winThreshold_)
            return true;
    }
    return false;
}

std::int16_t MahFanCalc::CheckOneFan(FanId id)
{
    // Borrows a checker from the factory instead of using the registered one, so the id need not
    // be registered here. Relations and points play no part in the answer.
    MahFanChecker* checker = GetFanChecker(id);
    if (!checker)
        return 0;
    SearchScope scope(searchDepth_, memo_);
    // The owner is set on each loan, since a pooled checker may have served another calculator
    // before.
    checker->SetOwner(this);
    const std::int16_t count = RunChecker(*checker, 0);
    ReleaseFanChecker(checker);
    return count;
}

std::int16_t MahFanCalc::GetSeat() const
{
    return loaded_.seat;
}

std::int16_t MahFanCalc::GetWinPatternId() const
{
    return loaded_.winPattern;
}

namespace {

// Joins one text per entry with ";".
template <class Piece>
bool JoinFanEntries(const FanCountList& fans, std::string& out, Piece piece)
{
    out.clear();
    for (std::size_t i = 0; i < fans.size(); ++i) {
        // Separators go between entries only, so an empty list gives an empty text.
        if (i > 0)
            out += ';';
        out += piece(fans[i]);
    }
    return true;
}

} // namespace

bool MahFanCalc::FanListText(const FanCountList& fans, std::string& out) const
{
    return JoinFanEntries(fans, out, [](const FanCount& entry) {
        return std::to_string(entry.fanId) + ',' + std::to_string(entry.count);
    });
}

bool MahFanCalc::FanListToDisplayText(const FanCountList& fans, std::string& out) const
{
    // An id without a record shows an empty name and 0 points.
    return JoinFanEntries(fans, out, [this](const FanCount& entry) {
        return GetFanName(entry.fanId) + ',' + std::to_string(GetFanPoints(entry.fanId)) + ',' +
               std::to_string(entry.count);
    });
}

bool MahFanCalc::IsReservedFlagSet() const
{
    // Asks through the virtual getter, so an override of it changes this answer too.
    return GetReservedValue() != 0;
}

std::uint32_t MahFanCalc::GetReservedValue() const
{
    return reservedValue_;
}
