#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "mahjong/fans/FanRecord.h"
#include "mahjong/fans/GroupIndex.h"
#include "mahjong/fans/SearchMemo.h"
#include "mahjong/rules/Decomposition.h"
#include "mahjong/rules/MahMeld.h"
#include "mahjong/rules/table/TableTypes.h"
#include "ui/controls/ObjectBase.h"

class MahFanChecker;
class MahRuleEngine;
class MahTableState;

// The scoring context of one table: the registry of the fans the game uses
// (names, points, checkers), the exclusion relations, the score mode, and
// the decomposition of a winning hand that is loaded for the checkers.
//
// Valuing a winning hand:
//   1. collect every candidate decomposition of the seat's hand, pattern by
//      pattern in the table's order;
//   2. load one candidate after the seat's declared melds and index its
//      groups by their faces;
//   3. run the registered fans in registration order, skipping a fan that
//      may not be counted with those already found;
//   4. total the fans found: points added (score mode 0) or multiplied,
//      each fan found n times weighing points x 2^(n-1);
//   5. keep the best total; a later equal total replaces an earlier one.
// Totals saturate at the limits of 32 bits. A search run from inside a
// fan check leaves the loaded decomposition as it found it.
class MahFanCalc : public ObjectBase {
public:
    using TileListList = std::vector<TileList>;

    MahFanCalc();
    MahFanCalc(const MahFanCalc&) = delete;
    MahFanCalc& operator=(const MahFanCalc&) = delete;
    // Gives every registered checker back to the fan factory.
    ~MahFanCalc() override;

    virtual void Init();
    virtual bool Attach(MahTableState* tableState, MahRuleEngine* ruleEngine);
    virtual MahTableState* GetTableState() const;
    virtual MahRuleEngine* GetRuleEngine() const;

    // Registry and relations.
    virtual bool RegisterFan(FanId id, const std::string& name, std::int32_t points);
    virtual std::string GetFanName(FanId id) const;
    virtual std::int32_t GetFanPoints(FanId id) const;
    virtual bool SetFanExclusionMode(FanId id, std::int32_t mode);
    virtual bool SetDefaultExclusionMode(std::int32_t mode);
    virtual std::int32_t GetFanExclusionMode(FanId id) const;
    virtual std::int32_t GetDefaultExclusionMode() const;
    virtual bool SetFanAllowedWith(FanId a, FanId b, std::int16_t value);
    virtual bool SetFanExcludedWith(FanId a, FanId b, std::int16_t value);
    // May the candidate be counted when the found fan already is?
    virtual bool IsFanCompatible(FanId found, FanId candidate) const;
    virtual bool SetScoreMode(std::int32_t mode);
    virtual std::int32_t GetScoreMode() const;

    // Decomposition search and choice.
    virtual bool FindWinningDecomposition(std::int16_t seat);
    // The best decomposition's own groups and fans; false with both outputs
    // emptied when the hand has no decomposition to value.
    virtual bool BestDecomposition(std::int16_t seat, MeldList& groups, FanCountList& fans);
    virtual bool HasFanInAnyDecomposition(std::int16_t seat, FanId id);
    virtual bool CollectDecompositions(std::int16_t seat, CandidateList& out);
    virtual bool DecomposeCustomPattern(std::int16_t seat, WinPatternId pattern, CandidateList& out);

    virtual std::int32_t FanTotal(const FanCountList& fans) const;
    virtual std::int16_t CheckCustomFan(FanId id);
    virtual std::int16_t CheckOneFan(FanId id);
    virtual std::int16_t GetSeat() const;
    virtual std::int16_t GetWinPatternId() const;

    // Loaded groups and the queries the checkers ask of them.
    virtual bool GetAllGroups(MeldList& out) const;
    virtual bool SetFirstGroups(const MeldList& groups);
    virtual const MeldList& FirstGroups() const;
    virtual bool GetFirstGroups(MeldList& out) const;
    virtual bool SetSecondGroups(const MeldList& groups);
    virtual const MeldList& SecondGroups() const;
    virtual bool GetSecondGroups(MeldList& out) const;
    virtual std::int16_t CountGroupsOfType(std::int16_t type) const;
    virtual std::int16_t CountGroupsLike(const TileList& faces) const;
    virtual bool MatchGroups(const TileListList& wanted, MeldList& out) const;
    virtual bool MatchFirstGroups(const TileListList& wanted) const;
    virtual bool MatchSecondGroups(const TileListList& wanted, MeldList& out) const;
    virtual bool BuildGroupIndex();
    virtual std::int32_t GetGroupCount() const;
    virtual std::int16_t CountChowsFrom(MahTile tile) const;
    virtual std::int16_t CountPungs(MahTile tile) const;
    virtual std::int16_t CountKongGroups(MahTile tile) const;
    virtual std::int16_t CountPairGroups(MahTile tile) const;
    virtual bool ListGroupTiles(TileListList& out) const;
    virtual std::int16_t GetSpecialGroupCount() const;
    virtual std::int16_t GetSecondSpecialGroupCount() const;

    // "id,count;id,count" and "name,points,count;...".
    virtual bool FanListText(const FanCountList& fans, std::string& out) const;
    virtual bool FanListToDisplayText(const FanCountList& fans, std::string& out) const;

    virtual bool LoadDecomposition(std::int16_t seat, const DecompositionCandidate& candidate);
    virtual bool EvaluateFans(FanCountList& fans, std::int32_t& total);
    virtual bool ReachesThreshold();
    virtual bool IsReservedFlagSet() const;
    virtual std::uint32_t GetReservedValue() const;

private:
    // Everything a load replaces; saved and restored around a search that
    // runs inside a fan check.
    struct LoadedState {
        std::int16_t seat = 0;
        std::int16_t winPattern = 0;
        MeldList first;
        MeldList second;
        GroupIndex index;
        std::int16_t secondSpecial = 0;
    };

    std::int16_t RunChecker(MahFanChecker& checker, std::uint8_t flag);
    bool IsCompatibleWithFound(const FanCountList& found, FanId candidate) const;
    std::int32_t StartTotal() const;
    bool SearchFan(std::int16_t seat, FanId id);
    bool MatchWithWildStandIn(const MeldList* first, const TileListList& wanted,
                              MeldList& out) const;
    void CollectFromTable(std::int16_t seat, CandidateList& out);
    // The seat's candidates, collected once per top-level call.
    const CandidateList& CandidatesOf(std::int16_t seat);

    MahTableState* tableState_ = nullptr;
    MahRuleEngine* ruleEngine_ = nullptr;
    std::vector<FanId> evaluationOrder_;
    std::map<FanId, FanRecord> records_;
    std::map<FanId, MahFanChecker*> checkers_;
    std::int32_t defaultExclusionMode_ = 0;
    std::map<FanId, std::int32_t> exclusionModes_;
    std::map<FanId, std::map<FanId, std::int16_t>> allowedWith_;
    std::map<FanId, std::map<FanId, std::int16_t>> excludedWith_;
    std::int32_t scoreMode_ = 0;
    std::int32_t winThreshold_ = 1;
    LoadedState loaded_;
    std::uint32_t reservedValue_ = 0;

    // Depth of fan checks in progress and of top-level searches; a search
    // remembers its candidates and nested answers while it runs.
    int checkDepth_ = 0;
    int searchDepth_ = 0;
    SearchMemo memo_;
};
