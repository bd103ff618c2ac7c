// The loaded groups of MahFanCalc and the queries the fan checkers ask of
// them.
#include "mahjong/fans/MahFanCalc.h"

#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/table/MahTableState.h"

// Replaces out with one flat copy, first list ahead of second, so callers can change it without
// touching the loaded groups.
bool MahFanCalc::GetAllGroups(MeldList& out) const
{
    out = loaded_.first;
    out.insert(out.end(), loaded_.second.begin(), loaded_.second.end());
    return true;
}

// Swaps the list only. The index and the second-special count are left as they were, so
// BuildGroupIndex has to run before an index-backed count or tile listing is asked about the new
// groups; SetSecondGroups follows the same rule.
bool MahFanCalc::SetFirstGroups(const MeldList& groups)
{
    loaded_.first = groups;
    return true;
}

const MeldList& MahFanCalc::FirstGroups() const
{
    return loaded_.first;
}

bool MahFanCalc::GetFirstGroups(MeldList& out) const
{
    out = loaded_.first;
    return true;
}

bool MahFanCalc::SetSecondGroups(const MeldList& groups)
{
    loaded_.second = groups;
    return true;
}

const MeldList& MahFanCalc::SecondGroups() const
{
    return loaded_.second;
}

bool MahFanCalc::GetSecondGroups(MeldList& out) const
{
    out = loaded_.second;
    return true;
}

// Reads both lists directly instead of the index, so it does not depend on BuildGroupIndex having
// run.
std::int16_t MahFanCalc::CountGroupsOfType(std::int16_t type) const
{
    std::int16_t count = 0;
    for (const MeldList* list : {&loaded_.first, &loaded_.second}) {
        for (const MahMeld& group : *list)
            count += group.type == type ? 1 : 0;
    }
    return count;
}

std::int16_t MahFanCalc::CountGroupsLike(const TileList& faces) const
{
    return loaded_.index.CountLike(faces);
}

namespace {

// Removes and answers the first group whose faces are the wanted tiles.
bool TakeExactGroup(MeldList& groups, const TileList& wanted, MahMeld* taken)
{
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        // Taking the group out of the working list means a repeated wish needs a repeated group:
        // {0x11, 0x12, 0x13} wanted twice matches only if two such groups are left.
        if (it->faces == wanted) {
            if (taken)
                *taken = std::move(*it);
            groups.erase(it);
            return true;
        }
    }
    return false;
}

} // namespace

bool MahFanCalc::MatchWithWildStandIn(const MeldList* first, const TileListList& wanted,
                                      MeldList& out) const
{
    // Each wanted tile list is matched, in order, by an exact group of the
    // first list (when given; nothing is reported for it), else an exact
    // group of the second list, else the first group of the second list made
    // only of wild tiles, reported as standing for the wanted tiles.
    out.clear();
    // Groups are used up on these copies, so loaded_ stays intact and the method can be const.
    MeldList firstLeft = first ? *first : MeldList();
    MeldList secondLeft = loaded_.second;
    TileList wildTiles;
    tableState_->GetWildTiles(wildTiles);
    for (const TileList& tiles : wanted) {
        // A hit here adds nothing to out, so out can hold fewer entries than wanted, or none, when
        // the answer is true.
        if (first && TakeExactGroup(firstLeft, tiles, nullptr))
            continue;
        MahMeld group;
        if (TakeExactGroup(secondLeft, tiles, &group)) {
            out.push_back(std::move(group));
            continue;
        }
        auto standIn = secondLeft.end();
        if (!wildTiles.empty()) {
            for (auto it = secondLeft.begin(); it != secondLeft.end(); ++it) {
                if (!it->faces.empty() && tableState_->AreAllWildTiles(it->faces)) {
                    standIn = it;
                    break;
                }
            }
        }
        if (standIn == secondLeft.end()) {
            // Drops the matches made so far, so failure leaves out empty.
            out.clear();
            return false;
        }
        MahMeld stood = std::move(*standIn);
        // Only the faces change; the type and other fields remain those of the wild group. The
        // erase below then keeps one wild group from standing for two wanted lists.
        stood.faces = tiles;
        out.push_back(std::move(stood));
        secondLeft.erase(standIn);
    }
    return true;
}

bool MahFanCalc::MatchGroups(const TileListList& wanted, MeldList& out) const
{
    return MatchWithWildStandIn(&loaded_.first, wanted, out);
}

bool MahFanCalc::MatchFirstGroups(const TileListList& wanted) const
{
    MeldList left = loaded_.first;
    for (const TileList& tiles : wanted) {
        if (!TakeExactGroup(left, tiles, nullptr))
            return false;
    }
    return true;
}

bool MahFanCalc::MatchSecondGroups(const TileListList& wanted, MeldList& out) const
{
    // The null list turns the first-list step off, so a group there cannot satisfy a wanted list.
    return MatchWithWildStandIn(nullptr, wanted, out);
}

// Also sets the second-special count back to zero, so a value put there before this call is lost.
bool MahFanCalc::BuildGroupIndex()
{
    loaded_.index.Build(loaded_.first, loaded_.second);
    loaded_.secondSpecial = 0;
    return true;
}

std::int32_t MahFanCalc::GetGroupCount() const
{
    return static_cast<std::int32_t>(loaded_.first.size() + loaded_.second.size());
}

std::int16_t MahFanCalc::CountChowsFrom(MahTile tile) const
{
    // Only a suited tile below rank 8 can start a chow.
    const std::uint8_t category = ruleEngine_->GetTileCategory(tile);
    if (category < 1 || category > 3 || ruleEngine_->IsRank8(tile) || ruleEngine_->IsRank9(tile))
        return 0;
    // For 0x17 this asks for {0x17, 0x18, 0x19}. The rank test above matters because 0x18 would
    // run on to 0x1A, past rank 9.
    return CountGroupsLike({tile, static_cast<MahTile>(tile + 1), static_cast<MahTile>(tile + 2)});
}

std::int16_t MahFanCalc::CountPungs(MahTile tile) const
{
    return CountGroupsLike({tile, tile, tile});
}

std::int16_t MahFanCalc::CountKongGroups(MahTile tile) const
{
    return CountGroupsLike({tile, tile, tile, tile});
}

std::int16_t MahFanCalc::CountPairGroups(MahTile tile) const
{
    return CountGroupsLike({tile, tile});
}

bool MahFanCalc::ListGroupTiles(TileListList& out) const
{
    loaded_.index.ListTiles(out);
    return true;
}

std::int16_t MahFanCalc::GetSpecialGroupCount() const
{
    return loaded_.index.SpecialCount();
}

std::int16_t MahFanCalc::GetSecondSpecialGroupCount() const
{
    return loaded_.secondSpecial;
}
