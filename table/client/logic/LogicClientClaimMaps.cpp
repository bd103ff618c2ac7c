// The rule engine's claim maps: filled from the table's combination lists at
// the start of every hand, then trimmed of the claims on wild tiles that the
// rule options forbid once the wild tiles are known. Only the claim maps are
// trimmed; the decompositions keep the full lists.

#include "table/client/logic/MahLogicClient.h"

#include <algorithm>

#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/table/MahTableState.h"

void MahLogicClient::RebuildClaimMaps()
{
    if (!IsReady())
        return;
    const MahTableState& s = *GetTableState();
    MahRuleEngine& engine = *GetRuleEngine();
    ComboList chows;
    ComboList pungs;
    ComboList kongs;
    s.GetChowCombos(chows);
    s.GetPungCombos(pungs);
    s.GetKongCombos(kongs);
    engine.ClearChowCombos();
    engine.AddChowCombos(chows);
    engine.ClearPungCombos();
    engine.AddPungCombos(pungs);
    engine.ClearExposedKongCombos();
    engine.AddExposedKongCombos(kongs);
    engine.ClearConcealedKongCombos();
    engine.AddConcealedKongCombos(kongs);
    engine.ClearExtraKongCombos();
    engine.AddExtraKongCombos(kongs);
    // The decompositions read the full lists, which the wild-tile trimming
    // of the claim maps does not touch.
    engine.ClearSetCombos();
    engine.AddChowSetCombos(chows);
    engine.AddPungSetCombos(pungs);
}

void MahLogicClient::AdjustClaimMapsForWilds()
{
    RemoveWildChowCombos();
    RemoveWildPungCombos();
    RemoveWildExposedKongCombos();
    RemoveWildConcealedKongCombos();
    RemoveWildAddedKongCombos();
    AddSubstituteChowCombos();
}

namespace {

constexpr MahTile kEast = 'A';
constexpr MahTile kSouth = 'B';
constexpr MahTile kWest = 'C';
constexpr MahTile kNorth = 'D';

// The wind triples that hold the wind, each in ascending order.
std::vector<TileList> WindTriplesHolding(MahTile wind)
{
    switch (wind) {
    case kEast: return {{'A', 'B', 'C'}, {'A', 'B', 'D'}, {'A', 'C', 'D'}};
    case kSouth: return {{'A', 'B', 'C'}, {'A', 'B', 'D'}, {'B', 'C', 'D'}};
    case kWest: return {{'A', 'B', 'C'}, {'A', 'C', 'D'}, {'B', 'C', 'D'}};
    default: return {{'A', 'B', 'D'}, {'A', 'C', 'D'}, {'B', 'C', 'D'}};
    }
}

MahTile Offset(MahTile tile, int delta) { return static_cast<MahTile>(tile + delta); }

} // namespace

void MahLogicClient::RemoveWildChowCombos()
{
    if (!IsReady())
        return;
    const MahTableState& s = *GetTableState();
    MahRuleEngine& engine = *GetRuleEngine();
    if (s.GetRuleOption35() || s.GetClaimWildForChow())
        return;
    TileList wilds;
    s.GetWildTiles(wilds);
    for (const MahTile w : wilds) {
        switch (engine.GetTileCategory(w)) {
        case 1: case 2: case 3:
            // Runs past the suit's ends are not in the map; removing them
            // changes nothing.
            for (int start = -2; start <= 0; ++start)
                engine.RemoveChowCombo({Offset(w, start), Offset(w, start + 1), Offset(w, start + 2)});
            break;
        case 4:
            for (const TileList& triple : WindTriplesHolding(w))
                engine.RemoveChowCombo(triple);
            break;
        case 5:
            engine.RemoveChowCombo({'Q', 'R', 'S'});
            break;
        default:
            break;
        }
    }
}

// Removes the wild tiles' n-of-a-kind combinations from one claim map unless
// the option allows such claims.
static void RemoveWildSets(MahLogicClient& client, std::uint8_t allowed, std::size_t size,
                           bool (MahRuleEngine::*remove)(const TileList&))
{
    if (!client.IsReady() || allowed)
        return;
    TileList wilds;
    client.GetTableState()->GetWildTiles(wilds);
    for (const MahTile w : wilds)
        (client.GetRuleEngine()->*remove)(TileList(size, w));
}

void MahLogicClient::RemoveWildPungCombos()
{
    if (IsReady())
        RemoveWildSets(*this, GetTableState()->GetClaimWildForPung(), 3,
                       &MahRuleEngine::RemovePungCombo);
}

void MahLogicClient::RemoveWildExposedKongCombos()
{
    if (IsReady())
        RemoveWildSets(*this, GetTableState()->GetClaimWildForKong(), 4,
                       &MahRuleEngine::RemoveExposedKongCombo);
}

void MahLogicClient::RemoveWildConcealedKongCombos()
{
    if (IsReady())
        RemoveWildSets(*this, GetTableState()->GetWildConcealedKongAllowed(), 4,
                       &MahRuleEngine::RemoveConcealedKongCombo);
}

void MahLogicClient::RemoveWildAddedKongCombos()
{
    if (IsReady())
        RemoveWildSets(*this, GetTableState()->GetWildAddedKongAllowed(), 4,
                       &MahRuleEngine::RemoveExtraKongCombo);
}

void MahLogicClient::AddSubstituteChowCombos()
{
    if (!IsReady())
        return;
    const MahTableState& s = *GetTableState();
    MahRuleEngine& engine = *GetRuleEngine();
    if (!s.GetRuleOption4())
        return;
    TileList substitutes;
    TileList wilds;
    s.GetSubstituteTiles(substitutes);
    s.GetWildTiles(wilds);
    for (const MahTile sub : substitutes) {
        for (const MahTile w : wilds) {
            const std::uint8_t category = engine.GetTileCategory(w);
            if (category >= 1 && category <= 3) {
                // Only runs inside the wild tile's suit: the substitute takes
                // the wild tile's place, the other two places are real tiles
                // of that suit.
                const int rank = TileRank(w);
                if (rank >= 3)
                    engine.AddChowCombo({Offset(w, -2), Offset(w, -1), sub});
                if (rank >= 2 && rank <= 8)
                    engine.AddChowCombo({Offset(w, -1), sub, Offset(w, 1)});
                if (rank <= 7)
                    engine.AddChowCombo({sub, Offset(w, 1), Offset(w, 2)});
            } else if (category == 4 && s.GetHonourChowsAllowed()) {
                for (TileList triple : WindTriplesHolding(w)) {
                    std::replace(triple.begin(), triple.end(), w, sub);
                    engine.AddChowCombo(triple);
                }
            }
        }
    }
}
